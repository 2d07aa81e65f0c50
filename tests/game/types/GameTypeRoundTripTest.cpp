// Every component type the game registers: each field set away from its default comes back
// the same from a clone and from a scene file (one test per type, see
// tests/platform/content/TypeRoundTrip.h).

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>

#include "../../platform/app/EngineRoundTrip.h"
#include "soundgen/SoundBank.h"
#include "game/GameTypes.h"
#include "platform/app/EngineTypes.h"

namespace fw::game {
namespace {

using test::CheckRoundTrip;
using test::RoundTripResult;
using test::RoundTripSetup;

// The game's own types only: the engine's have their sweep in the app tests.
std::vector<std::string> GameTypeNames() {
  test::TypesRegisteredBy([] { RegisterEngineTypes(); });
  return test::TypesRegisteredBy([] { RegisterGameTypes(); });
}

// Clips in game types name the sound bank's sounds: the bank resolves them, as in the game.
RoundTripSetup GameSetup() {
  RoundTripSetup s = test::EngineRoundTripSetup();
  for (auto& [type, text] : s.customValues) {
    if (type == &ValueTypeOf<AudioClipPtr>()) text = "engine_rev";
  }
  return s;
}

class GameRoundTripWorld : public test::EngineRoundTripWorld {
 public:
  GameRoundTripWorld() { SoundBank::InstallAsClipResolver(); }
};

class GameTypeRoundTrip : public ::testing::TestWithParam<std::string> {};

TEST_P(GameTypeRoundTrip, EveryFieldComesBackFromACloneAndAFile) {
  GameRoundTripWorld world;
  const TypeInfo* type = TypeRegistry::Find(GetParam());
  ASSERT_NE(type, nullptr);
  const RoundTripResult r = CheckRoundTrip(*type, GameSetup());
  EXPECT_THAT(r.faults, ::testing::IsEmpty());
  for (const std::string& skip : r.skipped)
    std::printf("skipped: %s\n", skip.c_str());
}

INSTANTIATE_TEST_SUITE_P(Registered, GameTypeRoundTrip, ::testing::ValuesIn(GameTypeNames()),
                         [](const auto& info) { return test::TestNameOf(info.param); });

}  // namespace
}  // namespace fw::game
