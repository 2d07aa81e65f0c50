/*
 * Builds the list of level pictures, one sprite for each scene number from the first level to the
 * last. LoadPictures resolves each path and reads the PNG through PictureFrom; whatever fails on
 * the way falls back to one shared neutral sprite that is painted in code. The sprites made here
 * are also added to the SpriteLibrary under their names.
 */
#include "menu/lvlImagesArray.h"

#include <filesystem>
#include <system_error>

#include "level/LevelScenes.h"
#include "platform/content/ContentRoot.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/render/Image.h"
#include "platform/render/Texture.h"

namespace fw::game {
namespace {

constexpr int kNeutralWidth = 96;
constexpr int kNeutralHeight = 54;

// A picture read from its file when something first draws it: a headless run never pays.
ui::SpritePtr PictureFrom(const std::filesystem::path& file, int levelNumber) {
  // Holds the pixels as well as the size: its rgba is what the texture is created from.
  Image header;
  if (!ReadPng(file.string(), header) || header.width <= 0 || header.height <= 0) {
    Log::Warning("the picture of level {} ({}) cannot be read", levelNumber, file.string());
    return nullptr;
  }
  auto texture =
      Texture::Create(header.width, header.height, PixelFormat::Rgba8, header.rgba.data());
  if (!texture) return nullptr;
  const std::string name = fmt::format("LevelPicture{:02}", levelNumber);
  ui::SpritePtr sprite = ui::Sprite::Create(texture, {}, {}, name);
  ui::SpriteLibrary::Add(name, sprite);
  return sprite;
}

}  // namespace

std::string lvlImagesArray::PicturePath(int levelNumber) {
  return fmt::format("menu/levels/{:02}.png", levelNumber);
}

ui::SpritePtr lvlImagesArray::NeutralPicture() {
  static ui::SpritePtr neutral = [] {
    // Dusk sky over a dark road: it reads as "a level" without showing one.
    auto texture = Texture::CreateDeferred(
        kNeutralWidth, kNeutralHeight, PixelFormat::Rgba8, [](std::vector<uint8_t>& pixels) {
          // Writes by index without resizing, so pixels must already hold 96 * 54 * 4 = 20736
          // bytes.
          for (int y = 0; y < kNeutralHeight; ++y) {
            const float t = static_cast<float>(y) / (kNeutralHeight - 1);
            for (int x = 0; x < kNeutralWidth; ++x) {
              uint8_t* p = &pixels[static_cast<size_t>((y * kNeutralWidth + x) * 4)];
              // 54 * 0.72 is 38.88, so rows 39 to 53 are road; above them the red of the sky
              // climbs from 70 at row 0 to 148 at row 38.
              const bool road = y > kNeutralHeight * 0.72f;
              p[0] = static_cast<uint8_t>(road ? 52 : 70 + 110 * t);
              p[1] = static_cast<uint8_t>(road ? 56 : 88 + 70 * t);
              p[2] = static_cast<uint8_t>(road ? 66 : 150 + 40 * t);
              p[3] = 255;
            }
          }
        });
    ui::SpritePtr sprite = ui::Sprite::Create(texture, {}, {}, "LevelPictureNone");
    ui::SpriteLibrary::Add("LevelPictureNone", sprite);
    return sprite;
  }();
  return neutral;
}

void lvlImagesArray::LoadPictures() {
  lvlImages.clear();
  for (int level = kFirstLevelScene; level <= kLastLevelScene; ++level) {
    ui::SpritePtr picture;
    auto path = ResolveContentPath(PicturePath(level), "level picture");
    std::error_code ec;
    if (path && std::filesystem::is_regular_file(*path, ec)) picture = PictureFrom(*path, level);
    // A slot is pushed even when the picture is missing, so index 0 stays the first level and
    // later ones do not shift.
    lvlImages.push_back(picture ? picture : NeutralPicture());
  }
}

void lvlImagesArray::Reflect(TypeBuilder<lvlImagesArray>& t) {
  t.Field("lvlImages", &lvlImagesArray::lvlImages);
}

}  // namespace fw::game
