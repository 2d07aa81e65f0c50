// The menu's entrance: the first visit of a run covers the view while the warm-up lists are
// drawn and then plays the long entrance; a return from a level skips the warm-up and plays
// the short one ("Enter" 1.5 s after the menu shows, the plane's sound 3 s later, the camera
// gliding in from its alternative start over 3 s). Time standing still holds the loading
// screen.

#include <gtest/gtest.h>

#include "MenuWorld.h"
#include "bootstrap/PlayerPrefsHelper.h"
#include "menu/LevelLoader.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Time.h"
#include "platform/render/MeshRenderer.h"

namespace fw::game::testing {
namespace {

bool PlaneSoundOn() {
  GameObject* plane = MenuWorld::Find("World/Plane");
  auto* source = plane ? plane->GetComponent<AudioSource>() : nullptr;
  return source && source->enabled();
}

LoadingMenu* Loading() {
  return GameObject::FindObjectOfType<LoadingMenu>();
}

TEST(MenuEntrance, TheFirstVisitWarmsUpUnderTheLoadingScreenThenPlaysTheLongEntrance) {
  MenuWorld w;
  w.OpenMenu();
  LoadingMenu* loading = Loading();
  ASSERT_NE(loading, nullptr);
  const size_t longest =
      std::max({loading->Shaders.size(), loading->Shaders2.size(), loading->Shaders3.size()});
  ASSERT_GT(longest, 3u);
  w.Frames(2);
  EXPECT_TRUE(LevelLoader::firstLevelShaderFix);
  EXPECT_TRUE(MenuWorld::Shown("Canvas/LoadingScreen")) << "the view is covered while it draws";
  EXPECT_FALSE(MenuWorld::Shown("Canvas/MainCanvas/MainMenu/Body"));
  w.Frames(static_cast<int>(longest) + 2);
  EXPECT_EQ(MenuWorld::Find("Canvas/LoadingScreen"), nullptr) << "gone at the entrance";
  for (MeshRenderer* cube : {loading->cube.get(), loading->cube2.get(), loading->cube3.get()})
    EXPECT_FALSE(cube->enabled()) << "the warm-up cubes before the camera go too";
  EXPECT_FALSE(LoadingMenu::isFirstTimeGameRun);
  EXPECT_TRUE(loading->mainCameraANI->enabled()) << "the camera's intro plays";
  EXPECT_TRUE(PlaneSoundOn());
  EXPECT_TRUE(MenuWorld::Shown("World/BigPlane"));
  EXPECT_TRUE(MenuWorld::Shown("World/Hawk"));
  // The main menu comes in once the camera's intro has swung round, and unlocks.
  auto* buttons = GameObject::FindObjectOfType<MainMenuButtonsLogic>();
  EXPECT_TRUE(buttons->inProgress);
  w.Seconds(5.5f);
  EXPECT_TRUE(MenuWorld::Shown("Canvas/MainCanvas/MainMenu/Body"));
  EXPECT_FALSE(buttons->inProgress);
  EXPECT_EQ(MenuWorld::Focused(), "Play");
  EXPECT_LT(MenuWorld::CameraFrom("MainMenuAnchor"), 0.01f);
}

TEST(MenuEntrance, AReturnFromALevelPlaysTheShortEntranceWithoutWarmUp) {
  MenuWorld w;
  LoadingMenu::isFirstTimeGameRun = false;  // the menu was seen earlier in this run
  w.OpenMenu();
  w.Frames(1);
  LoadingMenu* loading = Loading();
  EXPECT_FALSE(LevelLoader::firstLevelShaderFix) << "no warm-up";
  EXPECT_FALSE(MenuWorld::Shown("Canvas/LoadingScreen"));
  EXPECT_TRUE(MenuWorld::Shown("Canvas/FadeOUT")) << "the menu fades in from black";
  EXPECT_FALSE(loading->mainCameraANI->enabled());
  EXPECT_FALSE(MenuWorld::Shown("World/BigPlane"));
  EXPECT_FALSE(MenuWorld::Shown("World/Hawk"));
  EXPECT_TRUE(MenuWorld::Shown("World/Plane"));
  EXPECT_LT(MenuWorld::CameraFrom("AlternativeStartAnchor"), 1.0f) << "it starts far out";

  // "Enter" 1.5 s after the menu shows: the main menu's body is not there before it.
  w.Seconds(1.4f);
  EXPECT_FALSE(MenuWorld::Shown("Canvas/MainCanvas/MainMenu/Body"));
  w.Seconds(0.2f);
  EXPECT_TRUE(MenuWorld::Shown("Canvas/MainCanvas/MainMenu/Body"));
  // The glide takes 3 s of its timer; the plane's sound starts 3 s after "Enter".
  w.Seconds(1.5f);
  EXPECT_LT(MenuWorld::CameraFrom("MainMenuAnchor"), 0.01f);
  EXPECT_FALSE(PlaneSoundOn());
  w.Seconds(1.3f);  // 4.4 s in
  EXPECT_FALSE(PlaneSoundOn());
  w.Seconds(0.2f);
  EXPECT_TRUE(PlaneSoundOn());
  EXPECT_EQ(MenuWorld::Find("Canvas/LoadingScreen"), nullptr);
}

TEST(MenuEntrance, FrozenTimeHoldsTheLoadingScreenUntilItRunsAgain) {
  MenuWorld w;
  w.OpenMenu();
  Time::SetTimeScale(0.0f);
  w.Frames(60);
  EXPECT_TRUE(MenuWorld::Shown("Canvas/LoadingScreen"));
  Time::SetTimeScale(1.0f);
  w.Frames(1);
  EXPECT_EQ(MenuWorld::Find("Canvas/LoadingScreen"), nullptr)
      << "the menu shows in the first frame time runs again";
}

// Leaving a level from its pause menu leaves the mixer silenced; the menu is heard again, at
// the player's own levels.
TEST(MenuEntrance, TheMenuIsHeardAtThePlayersLevelsWhateverTheLevelLeft) {
  MenuWorld w;
  Prefs::SetInt(PlayerPrefsHelper::MusicID, 20);
  Prefs::SetInt(PlayerPrefsHelper::SoundID, 0);
  AudioMixer& mixer = AudioMixer::Main();
  mixer.SetFloat("music_volume", -80.0f);
  mixer.SetFloat("other_volume", -80.0f);
  mixer.SetFloat("music_pitch", 0.01f);
  w.OpenMenu();
  w.Frames(2);
  float music = 0, other = 0, pitch = 0;
  mixer.GetFloat("music_volume", music);
  mixer.GetFloat("other_volume", other);
  mixer.GetFloat("music_pitch", pitch);
  EXPECT_FLOAT_EQ(music, -20.0f);
  EXPECT_FLOAT_EQ(other, 0.0f);
  EXPECT_FLOAT_EQ(pitch, 1.0f);
}

}  // namespace
}  // namespace fw::game::testing
