#pragma once
// The level strip's preview pictures, one per level in level order. Each is drawn from its
// level by tools/levelpictures and kept as content/menu/levels/NN.png; a level without a
// picture gets the neutral one, a quiet sky over a road.

#include <vector>

#include "platform/core/Component.h"
#include "platform/ui/Sprite.h"

namespace fw {
template <class T>
class TypeBuilder;
}

namespace fw::game {

class lvlImagesArray : public Behaviour {
 public:
  std::vector<ui::SpritePtr> lvlImages;

  /// Fills lvlImages with the 50 pictures (the neutral one where a level has none).
  void LoadPictures();

  /// "menu/levels/07.png": the content path of level 7's picture.
  static std::string PicturePath(int levelNumber);
  /// The neutral picture, made once.
  static ui::SpritePtr NeutralPicture();

  static void Reflect(TypeBuilder<lvlImagesArray>& t);
};

}  // namespace fw::game
