// Every localized text of the level's interface fits its box in every language: the longest
// translations ("Recommencer", "Újrakezdés", the Thai and German panel titles) must not run out
// of their buttons and cards.

#include <gtest/gtest.h>

#include "game/GameTestWorld.h"
#include "lang/Language.h"
#include "lang/LanguageMain.h"
#include "lang/Languages.h"
#include "level/LevelInterface.h"
#include "platform/core/GameObject.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"

namespace fw::game {
namespace {

TEST(LanguageFit, EveryLevelTextFitsItsBoxInEveryLanguage) {
  GameTestWorld world;
  Prefs::UseMemory();
  Prefs::DeleteAll();
  ui::Screen::SetHeadlessSize(1920, 1080);
  LevelInterface level = BuildLevelInterface(12, "");
  BuildCheckpointLayouts(level);
  const std::vector<Language*> texts = level.canvas->GetComponentsInChildren<Language>(true);
  ASSERT_GT(texts.size(), 20u);
  for (int lang = 0; lang < kLanguageCount; ++lang) {
    LanguageMain::SetLanguage(lang);
    for (Language* text : texts) {
      if (text->sizeOnly) continue;
      text->LanguageUpdate();  // hidden ones too
      const ui::Text* label = text->GetComponent<ui::Text>();
      const float box = label->GetComponent<ui::RectTransform>()->rect().width;
      EXPECT_LE(label->preferredWidth(), box + 1.0f)
          << LanguageAt(lang).column << ": \"" << label->text() << "\" in "
          << text->gameObject()->transform()->parent()->gameObject()->name() << "/"
          << text->gameObject()->name();
    }
  }
}

}  // namespace
}  // namespace fw::game
