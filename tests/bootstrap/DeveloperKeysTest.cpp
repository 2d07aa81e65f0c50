/*
 * Checks CombinationMade against input state set by hand. The first test makes one whole
 * combination on one device, changes a single control through the case's function and compares the
 * verdict; the second makes each combination whole and asks whether another one answers to it.
 * Each check builds its own FakeDeveloperInput, so nothing carries over between cases and no frame
 * loop is needed.
 */
#include "bootstrap/DeveloperKeys.h"

#include <gtest/gtest.h>

#include "BootstrapWorld.h"

namespace fw::game {
namespace {

using testing::FakeDeveloperInput;
namespace C = DeveloperCombinations;

TEST(DeveloperKeys, EachFormNeedsItsPressAndEveryHeldControl) {
  struct Case {
    const char* name;
    void (*change)(FakeDeveloperInput&, const DeveloperCombination&);
    bool made;
  };
  using In = FakeDeveloperInput;
  using DC = DeveloperCombination;
  // Two held keys are indexed directly, so every combination in the loop below must list at least
  // two. Clearing keysPressed while keysHeld stays true is the state of a key that went down on an
  // earlier frame.
  const Case keyboard[] = {
      {"whole", [](In&, const DC&) {}, true},
      {"key held from an earlier frame", [](In& i, const DC& c) { i.keysPressed[c.key] = false; },
       false},
      {"first held key up", [](In& i, const DC& c) { i.keysHeld[c.heldKeys[0]] = false; }, false},
      {"second held key up", [](In& i, const DC& c) { i.keysHeld[c.heldKeys[1]] = false; }, false},
  };
  // MakeOnGamepad sets the shoulders and triggers on top of heldButtons, and the last four rows
  // expect each of them to be required, whichever combination is tried.
  const Case gamepad[] = {
      {"whole", [](In&, const DC&) {}, true},
      {"button held from an earlier frame",
       [](In& i, const DC& c) { i.buttonsPressed[c.button] = false; }, false},
      {"a face button up", [](In& i, const DC& c) { i.buttonsHeld[c.heldButtons[1]] = false; },
       false},
      {"left shoulder up",
       [](In& i, const DC&) { i.buttonsHeld[GamepadButton::LeftShoulder] = false; }, false},
      {"right shoulder up",
       [](In& i, const DC&) { i.buttonsHeld[GamepadButton::RightShoulder] = false; }, false},
      {"left trigger up",
       [](In& i, const DC&) { i.buttonsHeld[GamepadButton::LeftTrigger] = false; }, false},
      {"right trigger up",
       [](In& i, const DC&) { i.buttonsHeld[GamepadButton::RightTrigger] = false; }, false},
  };
  for (const DeveloperCombination* c : {&C::kReset, &C::kGold, &C::kUnlock}) {
    for (const Case& k : keyboard) {
      FakeDeveloperInput input;
      input.MakeOnKeyboard(*c);
      k.change(input, *c);
      EXPECT_EQ(CombinationMade(*c, input), k.made) << "keyboard: " << k.name;
    }
    for (const Case& g : gamepad) {
      FakeDeveloperInput input;
      input.MakeOnGamepad(*c);
      g.change(input, *c);
      EXPECT_EQ(CombinationMade(*c, input), g.made) << "gamepad: " << g.name;
    }
  }
}

TEST(DeveloperKeys, NoCombinationMakesAnotherOrUsesTheConfirmButton) {
  const DeveloperCombination* all[] = {&C::kReset, &C::kGold, &C::kUnlock};
  for (const DeveloperCombination* made : all) {
    EXPECT_NE(made->button, GamepadButton::South);
    for (GamepadButton held : made->heldButtons)
      EXPECT_NE(held, GamepadButton::South);
    for (const DeveloperCombination* other : all) {
      if (other == made) continue;
      // The two devices get separate inputs, so a false match shows which form caused it.
      FakeDeveloperInput keyboard, gamepad;
      keyboard.MakeOnKeyboard(*made);
      gamepad.MakeOnGamepad(*made);
      EXPECT_FALSE(CombinationMade(*other, keyboard));
      EXPECT_FALSE(CombinationMade(*other, gamepad));
    }
  }
}

}  // namespace
}  // namespace fw::game
