/*
 * Picks a sprite from a shared list by level number and puts it on the button's image at each
 * enable.
 */
#include "menu/LevelImage.h"

#include "menu/LevelUnlockStatus.h"
#include "menu/lvlImagesArray.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/ui/Image.h"

namespace fw::game {

void LevelImage::OnEnable() {
  // With no such component found, level_index keeps the value it had.
  if (auto* status = gameObject()->GetComponentInParent<LevelUnlockStatus>(true))
    level_index = status->lvlNumber();
  if (!image || !imagesArray) return;
  const auto& pictures = imagesArray->lvlImages;
  // Level 1 takes picture 0; a number outside the list leaves the current sprite in place.
  if (level_index >= 1 && level_index <= static_cast<int>(pictures.size()))
    image->sprite = pictures[static_cast<size_t>(level_index - 1)];
}

void LevelImage::Reflect(TypeBuilder<LevelImage>& t) {
  t.Field("image", &LevelImage::image);
  t.Field("imagesArray", &LevelImage::imagesArray);
  t.Field("level_index", &LevelImage::level_index);
}

}  // namespace fw::game
