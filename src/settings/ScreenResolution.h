#pragma once
// The settings screen's resolution chooser and full-screen switch: the display's modes, one
// entry per size (modes of the same size at other refresh rates are stepped over), applied at
// once and stored ("sr" the index, "fs" the full-screen state).

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Screen.h"

namespace fw {
class AudioSource;
class GameObject;
template <class T>
class TypeBuilder;
namespace ui {
class Button;
class Slider;
class Text;
}  // namespace ui
}  // namespace fw

namespace fw::game {

class ScreenResolution : public Behaviour {
 public:
  static constexpr const char* kResolutionKey = "sr";
  static constexpr const char* kFullScreenKey = "fs";

  /// The sizes to choose from, smallest first.
  std::vector<ui::Resolution> avalible_resolution;
  /// The two widgets' containers, hidden when the screen starts.
  Ref<GameObject> fullscreen;
  Ref<GameObject> resolution;
  int current_res = 0;
  Ref<ui::Text> text;
  bool fullScreen = false;
  int currentWith = 0;
  int currentHeight = 0;
  Ref<ui::Slider> slider;
  Ref<ui::Button> left;
  Ref<ui::Button> right;
  Ref<AudioSource> click;

  void OnStart() override;

  /// The display's modes, smallest first (the list the screen starts with).
  static std::vector<ui::Resolution> DisplayModes();
  /// "1920х1080": the letter between is the Cyrillic "х".
  static std::string ResolutionText(int width, int height);

  void ShowResolutions();
  void ResolutionPlus();
  void ResolutionMinus();
  /// Moves current_res past the entries of its size in direction `one` (+1 or -1).
  void Skip(int one);
  void SetFullScreen();
  void OnValueChange();

  static void Reflect(TypeBuilder<ScreenResolution>& t);

 private:
  int last() const { return static_cast<int>(avalible_resolution.size()) - 1; }
  void Apply();
};

}  // namespace fw::game
