#pragma once
// Puts a `Language` on a text element the game builds in code, set up before it first fills:
// the row, whether it is shown in capitals, and the English size (the text's own size when
// none is given). The text is filled at once when the element is shown.

namespace fw {
class GameObject;
namespace ui {
class Text;
}  // namespace ui
}  // namespace fw

namespace fw::game {

class Language;

struct LocalizeOptions {
  bool capitalize = false;
  int size = 0;  ///< 0: the size the text was made with
};

Language* Localize(ui::Text* text, int row, LocalizeOptions options = {});
/// The same for the caption of a button (the first text under it).
Language* LocalizeCaption(GameObject* button, int row, LocalizeOptions options = {});
/// A level label, "LEVEL 7" in the language shown (row 11 and the number).
Language* LocalizeLevel(ui::Text* text, int level);

}  // namespace fw::game
