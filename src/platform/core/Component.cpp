/*
 * Answers a component's questions through the object it is on, and hands a behaviour's enabled
 * switch to Lifecycle.
 */
#include "platform/core/Component.h"

#include "platform/core/GameObject.h"
#include "platform/core/Lifecycle.h"
#include "platform/core/Transform.h"

namespace fw {
namespace {
// Returned by reference when there is no object, so it has to outlive the call.
const std::string kNoName;
}

Component::~Component() = default;

Transform* Component::transform() const {
  return gameObject_ ? gameObject_->transform() : nullptr;
}
const std::string& Component::name() const {
  return gameObject_ ? gameObject_->name() : kNoName;
}
const std::string& Component::tag() const {
  return gameObject_ ? gameObject_->tag() : kNoName;
}
bool Component::CompareTag(std::string_view tag) const {
  return gameObject_ && gameObject_->CompareTag(tag);
}

// The derived part is already destroyed here, so its overrides can no longer run.
Behaviour::~Behaviour() {
  detail::Lifecycle::Leave(this);
  StopAllRoutines();
}

void Behaviour::SetEnabled(bool enabled) {
  detail::Lifecycle::SetEnabled(this, enabled);
}

}  // namespace fw
