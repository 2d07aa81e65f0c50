/*
 * Groups handlers by event kind in triggers, and runs the matching entries when one of the
 * header's overrides calls Fire.
 */
#include "platform/ui/EventTrigger.h"
#include "platform/core/Reflection.h"

namespace fw::ui {

void EventTrigger::Entry::Reflect(TypeBuilder<Entry>& t) {
  t.Field("eventID", &Entry::eventID);
  t.Field("callback", &Entry::callback);
}

// Joins the first entry of this kind, so repeated calls add listeners rather than entries.
void EventTrigger::Add(EventTriggerType type, std::function<void()> handler) {
  for (Entry& e : triggers) {
    if (e.eventID == type) {
      e.callback.AddListener(std::move(handler));
      return;
    }
  }
  triggers.push_back({type, {}});
  triggers.back().callback.AddListener(std::move(handler));
}

void EventTrigger::Fire(EventTriggerType type) {
  // Entries may be added by a handler; walk by index over the ones there now.
  const size_t count = triggers.size();
  // The fixed count leaves entries added meanwhile for the next event; the size check covers
  // removals.
  for (size_t i = 0; i < count && i < triggers.size(); ++i) {
    if (triggers[i].eventID == type) triggers[i].callback.Invoke();
  }
}

void EventTrigger::Reflect(TypeBuilder<EventTrigger>& t) { t.Field("triggers", &EventTrigger::triggers); }

}  // namespace fw::ui
