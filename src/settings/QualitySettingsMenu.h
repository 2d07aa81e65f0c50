#pragma once
// The graphics quality: five levels, 0 (very low) to 4 (very high), stored under "ql". On the
// first start the level is chosen from the machine (the GPU's name and vendor, the processor
// cores, the shader level and the graphics memory); each level sets the pipeline's render
// scale, shadow distance and cascades, the depth and opaque textures, multisampling, the
// scene's post-processing object and the anti-aliasing wish. On the settings screen it is the
// quality slider with its two step buttons and the level's name.

#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace fw {
class AudioSource;
class GameObject;
struct GraphicsDeviceInfo;
template <class T>
class TypeBuilder;
namespace ui {
class Button;
class Slider;
class Text;
}  // namespace ui
}  // namespace fw

namespace fw::game {

class FXAA;

/// One row of the quality table.
struct QualityLevel {
  float renderScale;
  int shadowDistance;
  bool depthTexture;
  bool opaqueTexture;
  bool postProcessing;
  /// Cascades; the two lowest levels take 2 on Vulkan and 1 elsewhere (given as 0 here).
  int shadowCascades;
  bool fxaa;
};

class QualitySettingsMenu : public Behaviour {
 public:
  static constexpr int kLowest = 0;
  static constexpr int kHighest = 4;
  static constexpr const char* kQualityKey = "ql";
  /// The level a rasteriser on the processor starts at: the highest that holds 60 frames a
  /// second on level 1 at 1280 x 720 with llvmpipe.
  static constexpr int kSoftwareRasteriserQuality = 0;

  /// The scene's post-processing object, shown from level 2 up.
  Ref<GameObject> postProcessing;
  /// The level's name.
  Ref<ui::Text> text;
  /// Whole numbers 0..4.
  Ref<ui::Slider> slider;
  Ref<ui::Button> left;
  Ref<ui::Button> right;
  Ref<AudioSource> click;
  Ref<FXAA> antialising;

  /// The current level, shared by every scene ("ql" is its stored copy).
  static inline int value = 0;
  /// The player chose to see the frame-rate counter.
  static inline bool isShowFPS = false;
  /// Puts the statics above back to their start values (ResetGameStatics, for test worlds).
  static void ResetStatics() {
    value = 0;
    isShowFPS = false;
  }

  void OnStart() override;

  /// Chooses the level on the first start (while "ql" is absent), then applies "ql" and moves
  /// the slider to it.
  void StartSettings();
  /// Applies `value`.
  void SetQuality();
  void SettingsAsset(float renderQuality, int shadowsDistance, bool depth, bool opaque, int msaa,
                     bool postEffect);
  void QualityPlus();
  void QualityMinus();
  void OnValueChange();

  /// The quality the first start picks for a machine.
  static int InitialQuality(const GraphicsDeviceInfo& device);
  /// The GPU tier 0..4 from the GPU's name.
  static int GetGPUTier(const std::string& gpuName);
  /// The first whole number after `prefix` in `input` (both compared in lower case); 0 when
  /// there is none.
  static int ExtractNumberAfter(const std::string& input, const std::string& prefix);
  static const QualityLevel& Level(int level);
  /// The level's name in English (the language table's rows 42 to 46).
  static std::string QualityName(int level);
  /// The first-start choice when "ql" is absent, then the stored level applied to the
  /// pipeline: for scenes that start without the settings screen (a level opened directly).
  static void ApplyStoredQuality();
  /// "ql" after the first-start choice; without one (no GPU to judge) the choice unstored.
  static int StoredOrInitialQuality();

  static void Reflect(TypeBuilder<QualitySettingsMenu>& t);

 private:
  void ShowButtons();
  bool store_ = true;
};

}  // namespace fw::game
