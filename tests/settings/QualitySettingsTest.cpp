// The graphics quality: the first start's choice from the machine, what each level sets, the
// step buttons at the ends of the range, and a run with no GPU to judge storing nothing.

#include <gtest/gtest.h>

#include <string>

#include "game/GameTestWorld.h"
#include "platform/core/GameObject.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/Camera.h"
#include "platform/render/GraphicsDeviceInfo.h"
#include "platform/render/RenderSettings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "settings/FXAA.h"
#include "settings/QualitySettingsMenu.h"

namespace fw::game {
namespace {

// The version is an OpenGL one, so devices made here do not count as Vulkan. The software flag
// keeps its default and has to be set by the caller.
GraphicsDeviceInfo Device(std::string name, std::string vendor, int cores, int shader, int mb) {
  GraphicsDeviceInfo d;
  d.name = std::move(name);
  d.vendor = std::move(vendor);
  d.version = "4.6 (Core Profile)";
  d.processorCount = cores;
  d.shaderLevel = shader;
  d.memoryMB = mb;
  d.present = true;
  return d;
}

TEST(QualityChoice, FromTheGpuTheCoresAndTheMemory) {
  struct Case {
    const char* why;
    GraphicsDeviceInfo device;
    int tier, level;
  };
  const Case cases[] = {
      {"a strong phone GPU: 3 + 0.8 + 0.8 + 1 = 5.6",
       Device("Adreno (TM) 740", "Qualcomm", 8, 50, 8000), 3, 4},
      {"a weak Mali with little memory, whatever else", Device("Mali-G52 MC2", "ARM", 8, 50, 3000),
       0, 0},
      {"the same Mali with memory enough: 0 + 0.8 + 0.8 - 0.5",
       Device("Mali-G52 MC2", "ARM", 8, 50, 4000), 0, 1},
      {"two-digit Mali-G names read as tier 0: 0 + 0.8 + 0.8 - 0.5",
       Device("Mali-G78 MP24", "ARM", 8, 50, 6000), 0, 1},
      {"an unknown name with little memory", Device("Some GPU", "Vendor", 8, 50, 1500), 1, 0},
      {"an unknown name with memory enough: 1 + 0.8 + 0.8",
       Device("Some GPU", "Vendor", 8, 50, 4096), 1, 2},
      {"a desktop NVIDIA card: 1 + 0.8 + 0.8 + 0.5",
       Device("NVIDIA GeForce RTX 3060/PCIe/SSE2", "NVIDIA Corporation", 12, 50, 12288), 1, 3},
      {"few cores and an older shader level", Device("Adreno (TM) 650", "Qualcomm", 4, 45, 6000), 2,
       3},
      {"PowerVR: 3 + 0.8", Device("PowerVR Rogue GE8320", "Imagination Technologies", 8, 45, 3000),
       3, 3},
      {"Qualcomm adds one: 3 + 1", Device("Adreno (TM) 740", "Qualcomm", 4, 45, 8000), 3, 4},
      {"the vendor test is case-sensitive", Device("Adreno (TM) 740", "qualcomm", 4, 45, 8000), 3,
       3},
      {"Xclipse 920", Device("Samsung Xclipse 920", "Samsung", 8, 50, 8000), 4, 4},
  };
  // The tier is checked apart from the level, so a failure shows whether the name was misread or
  // the score was added up wrongly.
  for (const Case& c : cases) {
    EXPECT_EQ(QualitySettingsMenu::GetGPUTier(c.device.name), c.tier) << c.why;
    EXPECT_EQ(QualitySettingsMenu::InitialQuality(c.device), c.level) << c.why;
  }
}

TEST(QualityChoice, ASoftwareRasteriserGetsTheLevelThatHoldsItsFrameRate) {
  // llvmpipe reports the host's memory and cores: the name tests alone would ask for more
  // than it draws at 60 frames a second.
  GraphicsDeviceInfo d = Device("llvmpipe (LLVM 15.0.7, 256 bits)", "Mesa", 16, 50, 32000);
  // The flag, not the name, is what marks the device as software here. The expected level is the
  // menu's own constant, so retuning that constant needs no change in this test.
  d.software = true;
  EXPECT_EQ(QualitySettingsMenu::InitialQuality(d),
            QualitySettingsMenu::kSoftwareRasteriserQuality);
}

// The number in a name is judged by its family's own scale: Adreno 619 and Mali-G510 are both tier
// 2, while Apple's tier 2 covers A14 and A15. A name of no known family, such as AMD Radeon, gets
// 1 rather than 0, so an unknown GPU is not treated as the weakest.
TEST(QualityChoice, GpuTierOfEachFamily) {
  struct Case {
    const char* name;
    int tier;
  };
  const Case cases[] = {
      {"Adreno (TM) 830", 4},   {"Adreno (TM) 619", 2}, {"Adreno (TM) 506", 1},
      {"Adreno 405", 0},        {"Mali-G920", 4},       {"Mali-G710", 3},
      {"Mali-G510", 2},         {"Mali-G310", 1},       {"Mali-T880", 2},
      {"Mali-T760", 1},         {"Mali-400 MP", 1},     {"Apple A15 GPU", 2},
      {"Apple A17 Pro GPU", 3}, {"Apple A18 GPU", 4},   {"Apple A12 GPU", 1},
      {"Apple A14 GPU", 2},     {"Xclipse 540", 3},     {"Xclipse 100", 2},
      {"IMG BXM-8-256", 3},     {"AMD Radeon", 1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(QualitySettingsMenu::GetGPUTier(c.name), c.tier) << c.name;
}

// Zero stands for every kind of failure, so a caller cannot tell a missing prefix from a missing
// or oversized number. The prefixes are passed in lower case and still match names in mixed case.
// Reading stops at the first digit run, so the 24 of MP24 is not joined to the 78.
TEST(QualityChoice, TheNumberAfterAPrefix) {
  struct Case {
    const char* input;
    const char* prefix;
    int number;
  };
  const Case cases[] = {
      {"Adreno (TM) 740", "adreno", 740},   // case and the text between are skipped
      {"Mali-G78 MP24", "mali-g", 78},      // the first run of digits only
      {"Mali GPU", "mali-g", 0},            // no prefix
      {"Adreno (TM)", "adreno", 0},         // no digit after it
      {"adreno 99999999999", "adreno", 0},  // too long for a 32-bit number
  };
  for (const Case& c : cases)
    EXPECT_EQ(QualitySettingsMenu::ExtractNumberAfter(c.input, c.prefix), c.number) << c.input;
}

// Wires a settings menu by hand, as a scene would. The constructor does not tick, which lets a
// test store a level or set the graphics device before the menu starts and reads them.
class QualityWorld : public GameTestWorld {
 public:
  QualityWorld() {
    GameObject* screen = GameObject::Create("Settings");
    post = GameObject::Create("PostProcessing");
    auto button = [](const char* name) {
      return GameObject::Create(name)->AddComponent<ui::Button>();
    };
    left = button("Left");
    right = button("Right");
    slider = GameObject::Create("Slider")->AddComponent<ui::Slider>();
    // Whole steps from 0 to 4 match the five quality levels. Both are set before the listener is
    // attached, so preparing the slider cannot change the quality.
    slider->SetWholeNumbers(true);
    slider->SetMaxValue(4);
    text = GameObject::Create("Name")->AddComponent<ui::Text>();
    GameObject* view = GameObject::Create("Camera");
    camera = view->AddComponent<Camera>();
    fxaa = view->AddComponent<FXAA>();
    menu = screen->AddComponent<QualitySettingsMenu>();
    menu->postProcessing = post;
    menu->left = left;
    menu->right = right;
    menu->slider = slider;
    menu->text = text;
    menu->antialising = fxaa;
    // The slider and the menu live on separate objects, so the handler holds a Ref and tests it
    // before calling, in case the menu goes first.
    slider->onValueChanged.AddListener([m = Ref<QualitySettingsMenu>(menu)](float) {
      if (m) m->OnValueChange();
    });
  }
  GameObject* post;
  ui::Button* left;
  ui::Button* right;
  ui::Slider* slider;
  ui::Text* text;
  Camera* camera;
  FXAA* fxaa;
  QualitySettingsMenu* menu;
};

// Storing level 0 before the tick keeps the menu from judging the machine, so the walk starts at a
// known level. The settings are shared and carry over from one level to the next, so each row also
// shows that a level replaces what the previous one left, such as the cascades going from 2 to 4.
TEST(QualityLevels, EachLevelSetsThePipelineTheEffectsAndTheName) {
  QualityWorld w;
  Prefs::SetInt("ql", 0);
  w.Tick();
  struct Row {
    float scale;
    float shadows;
    bool depth, post;
    int cascades;
    AntialiasingMode aa;
    const char* name;
  };
  const Row rows[] = {
      {0.5f, 0, false, false, 1, AntialiasingMode::None, "Very Low"},
      {0.7f, 0, false, false, 1, AntialiasingMode::None, "Low"},
      {1.0f, 100, false, true, 2, AntialiasingMode::Fxaa, "Normal"},
      {1.0f, 200, true, true, 2, AntialiasingMode::Fxaa, "High"},
      {1.0f, 250, true, true, 4, AntialiasingMode::Fxaa, "Very High"},
  };
  // Level 0 is applied by the menu's start from the stored value, and the other four by button
  // steps, so both ways of setting a level are covered.
  for (int level = 0; level < 5; ++level) {
    if (level > 0) w.menu->QualityPlus();
    const Row& r = rows[level];
    const RenderPipelineSettings& p = RenderPipelineSettings::Current();
    EXPECT_EQ(QualitySettingsMenu::value, level);
    EXPECT_EQ(Prefs::GetInt("ql"), level);
    EXPECT_FLOAT_EQ(p.renderScale, r.scale) << level;
    EXPECT_FLOAT_EQ(p.shadowDistance, r.shadows) << level;
    EXPECT_EQ(p.depthTexture, r.depth) << level;
    // The opaque texture has no column of its own because it is switched together with the depth
    // texture, from level 3 up.
    EXPECT_EQ(p.opaqueTexture, r.depth) << level;
    EXPECT_EQ(p.msaaSampleCount, 1) << level;
    EXPECT_EQ(p.shadowCascadeCount, r.cascades) << level;
    EXPECT_EQ(w.post->activeSelf(), r.post) << level;
    EXPECT_EQ(w.camera->antialiasing, r.aa) << level;
    EXPECT_EQ(w.text->text(), r.name) << level;
  }
}

// Level 1 takes one cascade on the OpenGL-style default and two here. Only the version text is
// filled in, so that alone must identify Vulkan. It is set before the tick because the level is
// applied during it.
TEST(QualityLevels, TheLowestLevelsTakeTwoCascadesOnVulkan) {
  QualityWorld w;
  GraphicsDeviceInfo vulkan;
  vulkan.version = "Vulkan 1.3.250";
  GraphicsDevice::SetInfo(vulkan);
  Prefs::SetInt("ql", 1);
  w.Tick();
  EXPECT_EQ(RenderPipelineSettings::Current().shadowCascadeCount, 2);
}

TEST(QualityLevels, TheStepButtonsStopAtTheEndsOfTheRange) {
  QualityWorld w;
  Prefs::SetInt("ql", 0);
  w.Tick();
  EXPECT_FALSE(w.left->interactable()) << "at level 0 from the start";
  EXPECT_TRUE(w.right->interactable());
  w.menu->QualityMinus();
  EXPECT_EQ(QualitySettingsMenu::value, 0);
  // Six presses from level 0 are two more than the range has, so the extra ones must do nothing
  // rather than wrap or run past 4.
  for (int i = 0; i < 6; ++i)
    w.menu->QualityPlus();
  EXPECT_EQ(QualitySettingsMenu::value, 4);
  EXPECT_TRUE(w.left->interactable());
  EXPECT_FALSE(w.right->interactable());
  EXPECT_EQ(w.slider->value(), 0.0f) << "the buttons leave the slider where it was";
  // The slider still stands at 0, so moving it to 2 is a real change and its listener fires. The
  // quality then drops from 4 to 2, which must enable both buttons again.
  w.slider->SetValue(2);
  EXPECT_EQ(QualitySettingsMenu::value, 2);
  EXPECT_TRUE(w.left->interactable());
  EXPECT_TRUE(w.right->interactable());
  EXPECT_EQ(Prefs::GetInt("ql"), 2);
}

// Each block has its own world, destroyed before the next is built. The second block can only see
// a first choice if the level stored by the first is gone, so it relies on a new world starting
// without that key.
TEST(QualityFirstStart, AMachineThatDrawsStoresItsChoiceAndARunWithoutOneStoresNothing) {
  {
    QualityWorld w;  // the null device: no GPU to judge
    w.Tick();
    EXPECT_FALSE(Prefs::HasKey("ql"));
    EXPECT_EQ(w.slider->value(), QualitySettingsMenu::value);
    EXPECT_EQ(w.text->text(), QualitySettingsMenu::QualityName(QualitySettingsMenu::value));
    w.menu->QualityPlus();
    EXPECT_TRUE(Prefs::HasKey("ql")) << "the player's own choice is kept";
  }
  {
    QualityWorld w;
    GraphicsDevice::SetInfo(Device("Adreno (TM) 740", "Qualcomm", 8, 50, 8000));
    w.Tick();
    // The fallback of -1 keeps a missing key from passing for a stored level.
    EXPECT_EQ(Prefs::GetInt("ql", -1), 4);
    EXPECT_EQ(w.slider->value(), 4.0f);
  }
  {
    // A stored level is never chosen again.
    QualityWorld w;
    GraphicsDevice::SetInfo(Device("Adreno (TM) 740", "Qualcomm", 8, 50, 8000));
    // The same GPU was given level 4 in the block above, so ending at 1 shows that the stored
    // level wins over the machine.
    Prefs::SetInt("ql", 1);
    w.Tick();
    EXPECT_EQ(QualitySettingsMenu::value, 1);
    EXPECT_FLOAT_EQ(RenderPipelineSettings::Current().renderScale, 0.7f);
  }
}

// No menu or camera exists here, so the call has to work from the stored number alone. The
// antialiasing choice is therefore checked through FXAA's static flag, and 200 is the shadow
// distance of level 3.
TEST(QualityFirstStart, ALevelOpenedWithoutTheMenuGetsTheStoredQuality) {
  GameTestWorld w;
  Prefs::SetInt("ql", 3);
  QualitySettingsMenu::ApplyStoredQuality();
  EXPECT_EQ(QualitySettingsMenu::value, 3);
  EXPECT_FLOAT_EQ(RenderPipelineSettings::Current().shadowDistance, 200.0f);
  EXPECT_TRUE(FXAA::fxaa);
}

}  // namespace
}  // namespace fw::game
