/*
 * Tests bindings against a mask, which is itself an InputBinding. Each field set in the mask can
 * rule a binding out, and a mask with no fields set lets everything through.
 */
#include "platform/input/InputBinding.h"

#include "platform/input/NameMatch.h"
#include "platform/input/NamedCall.h"

namespace fw {

InputBinding InputBinding::MaskByGroup(std::string_view groups) {
  InputBinding mask;
  mask.groups = std::string(groups);
  return mask;
}

bool InputBinding::Matches(const InputBinding& binding) const {
  if (!path.empty() && !SameName(path, binding.path)) return false;
  if (!action.empty() && !SameName(action, binding.action)) return false;
  if (!name.empty() && !SameName(name, binding.name)) return false;
  if (!id.empty() && id != binding.id) return false;
  if (!groups.empty()) {
    auto theirs = SplitList(binding.groups);
    // With mask "Gamepad", "Touch;Gamepad" passes, "Touch" fails, and a binding without groups
    // passes.
    if (theirs.empty()) return true;
    for (std::string_view mine : SplitList(groups)) {
      for (std::string_view group : theirs) {
        if (SameName(mine, group)) return true;
      }
    }
    return false;
  }
  return true;
}

}  // namespace fw
