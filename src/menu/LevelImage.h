#pragma once
// The preview picture on a level button: on enable it finds the level of the button above it
// and shows that level's picture from the strip's picture list.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace fw {
template <class T>
class TypeBuilder;
namespace ui {
class Image;
}
}  // namespace fw

namespace fw::game {

class lvlImagesArray;

class LevelImage : public Behaviour {
 public:
  Ref<ui::Image> image;
  Ref<lvlImagesArray> imagesArray;
  /// One-based level number.
  int level_index = 0;

  void OnEnable() override;

  static void Reflect(TypeBuilder<LevelImage>& t);
};

}  // namespace fw::game
