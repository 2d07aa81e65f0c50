/*
 * Keeps an action's handlers under numbered handles and sends queued events to them. Dispatch
 * passes each entry to its action, and both loops test the `alive` token again before every call,
 * because any handler may destroy the action.
 */
#include "platform/input/InputActionEvent.h"

#include <algorithm>

#include "platform/input/InputAction.h"

namespace fw {

int InputActionEvent::Add(Handler handler) {
  int handle = next_++;
  handlers_.emplace_back(handle, std::move(handler));
  return handle;
}

void InputActionEvent::Remove(int handle) {
  std::erase_if(handlers_, [handle](const auto& h) { return h.first == handle; });
}

void InputActionEvent::Invoke(const InputActionContext& context, const std::weak_ptr<void>& alive) {
  // A snapshot of handles: handlers added during the call wait for the next event.
  std::vector<int> order;
  order.reserve(handlers_.size());
  for (const auto& h : handlers_)
    order.push_back(h.first);
  for (int handle : order) {
    if (alive.expired()) return;
    // Looked up afresh each time, as a handler may have changed the vector.
    auto it = std::find_if(handlers_.begin(), handlers_.end(),
                           [handle](const auto& h) { return h.first == handle; });
    if (it == handlers_.end()) continue;  // removed by an earlier handler
    Handler call = it->second;            // the handler may remove itself while it runs
    call(context);
  }
}

void InputEventQueue::Dispatch() {
  for (size_t i = 0; i < entries.size(); ++i) {
    Entry& e = entries[i];
    // The token is tested first because e.action is a plain pointer.
    if (e.alive.expired() || !e.action->enabled()) continue;
    e.action->Fire(e.context);
  }
}

}  // namespace fw
