#pragma once
// Animation clips and controllers as content files (JSON). The format is described in
// docs/animation.md. A controller file lists its parameters, states, transitions and usually
// its clips; a state may also name a clip file beside it ("clips/Fade.json").
//
// Damaged files never crash: loading fails with one message that names the file, the entry and
// the place (`PauseMenu.json: states[1].transitions[0].to: expected a string, found the number 3
// (line 13, column 29)`). Keys the format does not have are refused.

#include <memory>
#include <string>
#include <string_view>

#include "platform/anim/AnimationClip.h"
#include "platform/anim/AnimatorController.h"

namespace fw {

/// Reads a controller from JSON text; `file` names it in messages and is the folder that
/// clip files are looked up in. Null with a message in error on failure.
std::shared_ptr<AnimatorController> ParseAnimatorController(std::string_view json,
                                                            const std::string& file,
                                                            std::string& error);
/// Reads a single clip from JSON text.
std::shared_ptr<AnimationClip> ParseAnimationClip(std::string_view json, const std::string& file,
                                                  std::string& error);

std::shared_ptr<AnimatorController> LoadAnimatorController(const std::string& path,
                                                           std::string& error);
std::shared_ptr<AnimationClip> LoadAnimationClip(const std::string& path, std::string& error);

/// The folder content paths are relative to (the game's content folder, ContentRoot(), unless
/// set).
std::string AnimationContentRoot();
void SetAnimationContentRoot(std::string folder);
/// A controller by content path ("menus/PauseMenu.json"), read once and shared; null (with
/// an error in the log, once) when it cannot be read.
std::shared_ptr<const AnimatorController> FindAnimatorController(std::string_view contentPath);

}  // namespace fw
