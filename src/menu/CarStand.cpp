/*
 * Builds the garage screen in code: the turntable with its spawn point, effects and camera anchor,
 * the car screen and the purchase confirmation. BuildCarStand adds the manager and the prompts
 * first, because the builders write their elements into both; BuildScreen and BuildConfirm then
 * return their buttons, and BuildCarStand adds the scripts and click handlers. The two panels
 * start hidden. OpenCarStand brings the car screen in through its AnimationTrigger, and
 * CloseCarStand runs the exit of each panel that is still switched on.
 */
#include "menu/CarStand.h"

#include <string>
#include <vector>

#include "bootstrap/PlayerPrefsHelper.h"
#include "input/FirstSelectedUI.h"
#include "input/GamepadStatus.h"
#include "input/TrackButtonsGamepad.h"
#include "lang/Languages.h"
#include "lang/Localize.h"
#include "level/AnimationTrigger.h"
#include "menu/AskCarBuy.h"
#include "menu/AskCarBuyButtons.h"
#include "menu/AskCarBuyClose.h"
#include "menu/CarBrowseMove.h"
#include "menu/ChangeToSelectedCar.h"
#include "menu/CheckIfUnlocked.h"
#include "menu/MainMenuCarSelectButtons.h"
#include "menu/MenuUi.h"
#include "menu/MenuUiManager.h"
#include "menu/Turntable.h"
#include "platform/anim/AnimationFiles.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "soundgen/SoundBank.h"
#include "world/GameLayers.h"

namespace fw::game {
namespace {

const Color kCard(0.09f, 0.12f, 0.22f, 0.94f);
const Color kCardEdge(0.28f, 0.36f, 0.58f, 1.0f);
const Color kPill(0.06f, 0.08f, 0.15f, 0.78f);
const Color kGold(1.0f, 0.8f, 0.2f);
const Color kDarkGold(0.72f, 0.5f, 0.08f);
const Color kGreen(0.2f, 0.68f, 0.34f);
const Color kSlate(0.33f, 0.38f, 0.5f);
const Color kRed(0.85f, 0.3f, 0.28f);
const Color kBlue(0.2f, 0.48f, 0.9f);
// Buying: warm, and not the focus ring's gold, so the ring still shows round it.
const Color kBuy(0.93f, 0.45f, 0.12f);
const Color kSoftText(0.8f, 0.85f, 0.95f);

constexpr const char* kScreenAnimation = "ui/CarScreen.json";
constexpr const char* kConfirmAnimation = "ui/CarConfirm.json";

// ---- the screen's elements ----

using menuui::Cover;
using menuui::Element;

// The stand's shapes are rounded unless told otherwise.
ui::Image* Fill(GameObject* object, Color colour, const char* sprite = "RoundedRect") {
  return menuui::Fill(object, colour, sprite);
}

// The parameters stand in another order than menuui::Write's: colour and weight come before the
// alignment, so a call that needs only a colour can leave out the rest and get bold, centred text.
ui::Text* Write(GameObject* object, const std::string& text, int size,
                Color colour = Color::white(), bool bold = true,
                ui::TextAnchor alignment = ui::TextAnchor::MiddleCenter) {
  return menuui::Write(object, text, size, alignment, colour, bold);
}

Ref<AudioSource> Sound(GameObject* holder, const std::string& name, const char* clip,
                       float pitch = 1.0f) {
  // Each sound gets a child object of its own, so two can share a clip at different pitches:
  // `coin` serves the unlock at 0.8 and the gold at 1.
  GameObject* object = GameObject::Create(name);
  object->transform()->SetParent(holder->transform(), false);
  auto* source = object->AddComponent<AudioSource>();
  source->clip = SoundBank::Get(clip);
  source->outputGroup = AudioGroup::Ui;
  // Off, because the whole stand is switched on at the end of the build and the sounds have to
  // wait for a Play.
  source->playOnAwake = false;
  source->pitch = pitch;
  return Ref<AudioSource>(source);
}

// A button: the gold focus ring behind a coloured face with its caption, as on the level's
// panels, so the player always sees what Enter, Space or the pad's A will press.
ui::Button* MakeButton(const std::string& name, GameObject* parent, Vector2 anchor,
                       Vector2 position, Vector2 size, const std::string& caption, Color colour,
                       Color captionColour = Color::white()) {
  // The height picks the fourth value: above 100, as Back's 110, it is 50; at 100 or less it is
  // 42.
  return ui::layout::RingButton(name, parent, anchor, position, size, caption,
                                {colour, kGold, 9.0f, size.y > 100 ? 50 : 42, captionColour});
}

// A key or pad button drawn as a small cap: what to press beside what it does.
GameObject* KeyCap(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 position,
                   const std::string& label, Color colour = Color(1, 1, 1, 0.9f)) {
  // The width is reckoned from the number of bytes in the label, not measured: LB gives 26 × 2 +
  // 34 = 86 and Enter gives 164. A label with accented letters could come out too wide.
  const float width = 26.0f * static_cast<float>(label.size()) + 34.0f;
  GameObject* cap = Element(name, parent, anchor, position, {width, 56});
  Fill(cap, colour)->raycastTarget = false;
  Write(Cover("Label", cap), label, 32, kCard);
  return cap;
}

// A line of prompts: caps and what they do.
struct Prompt {
  std::string key;
  std::string action;
};
GameObject* PromptLine(const std::string& name, GameObject* parent, Vector2 anchor,
                       Vector2 position, const std::vector<Prompt>& prompts) {
  GameObject* line = Element(name, parent, anchor, position, {1400, 60});
  float width = 0;
  // The first pass sums the whole row to find where it starts. It has to use the same cap, text
  // and gap figures as the second pass: B with back takes 60 + 72 + 70 = 202, and the pad's three
  // prompts together 854, so that row starts at -427.
  for (const Prompt& p : prompts)
    width += 26.0f * static_cast<float>(p.key.size()) + 34.0f + 18.0f * p.action.size() + 70.0f;
  float x = -width * 0.5f;
  for (const Prompt& p : prompts) {
    const float cap = 26.0f * static_cast<float>(p.key.size()) + 34.0f;
    // x is the cap's left edge but the position given is its middle, which is why half the cap is
    // added and the pivot is set to the centre.
    KeyCap("Key " + p.key, line, {0.5f, 0.5f}, {x + cap * 0.5f, 0}, p.key)
        ->GetComponent<ui::RectTransform>()
        ->SetPivot({0.5f, 0.5f});
    const float text = 18.0f * static_cast<float>(p.action.size());
    // The text begins 14 after the cap. That comes out of the 70 gap, which leaves 56 before the
    // next cap.
    Write(Element("Does " + p.key, line, {0.5f, 0.5f}, {x + cap + 14 + text * 0.5f, 0}, {text, 56}),
          p.action, 32, kSoftText, false)
        ->gameObject()
        ->GetComponent<ui::RectTransform>()
        ->SetPivot({0.5f, 0.5f});
    x += cap + text + 70.0f;
  }
  return line;
}

Animator* Animate(GameObject* object, const char* controller) {
  auto* animator = object->AddComponent<Animator>();
  // Unscaled, so the panels still come and go when the time scale is 0; the entrances matter
  // because they unlock the buttons.
  animator->updateMode = Animator::UpdateMode::UnscaledTime;
  animator->SetController(FindAnimatorController(controller));
  return animator;
}

// The pointer entering a button focuses it with the hover sound, as the keys and the pad do.
void Hover(ui::Button* button, FirstSelectedUI* focus) {
  // The handler holds Refs and tests both when the pointer arrives, not when it is wired, because
  // the panel or the button may be gone by then.
  Ref<FirstSelectedUI> panel = focus;
  Ref<GameObject> target = button->gameObject();
  button->gameObject()->AddComponent<ui::EventTrigger>()->Add(ui::EventTriggerType::PointerEnter,
                                                              [panel, target] {
                                                                if (panel && target)
                                                                  panel->PointerEvent(target.get());
                                                              });
}

// Buttons pressed with the mouse, their keys and the pad's shoulders, never by the focus (the
// arrows and Back): the focus stays on Select or Buy.
void NoFocus(ui::Button* button) {
  button->navigation.mode = ui::Navigation::Mode::None;
}

void PressWith(ui::Button* button, GamepadKeys keys) {
  button->gameObject()->AddComponent<TrackButtonsGamepad>()->buttonGet = keys;
}

// ---- the stand itself ----

std::shared_ptr<Material> Paint(const char* name, Color colour, float smoothness,
                                Color emission = Color::black()) {
  auto material = Material::Create(name);
  material->color = colour;
  material->smoothness = smoothness;
  material->emissionColor = emission;
  return material;
}

GameObject* Shape(const std::string& name, Transform* parent, Vector3 position, MeshData mesh,
                  std::shared_ptr<Material> material) {
  GameObject* object = GameObject::Create(name);
  object->transform()->SetParent(parent, false);
  object->transform()->SetLocalPosition(position);
  auto* renderer = object->AddComponent<MeshRenderer>();
  renderer->SetMesh(Mesh::Create(std::move(mesh), name));
  renderer->SetSharedMaterials({std::move(material)});
  return object;
}

// Heights above the root: the plinth runs from 0 to 0.35 and the deck from 0.35 to 0.47, which is
// where the car stands. The turntable's parts are placed from these constants; the camera anchor
// has figures of its own and does not follow a change here.
constexpr float kPlinthHeight = 0.35f;
constexpr float kTopHeight = 0.12f;
constexpr float kTopRadius = 3.4f;

// Fills s.turntable, s.spawnPoint and s.cameraAnchor, and needs s.manager already set. What hangs
// on `top` turns with it: the deck, its marks, the spawn point and the shadow. The plinth, the
// glow, the effects and the camera anchor hang on the root and stay out of the turning.
void BuildTurntable(CarStand& s, GameObject* root) {
  Transform* t = root->transform();
  Shape("Plinth", t, {0, kPlinthHeight * 0.5f, 0},
        MeshBuilder::Cylinder(kTopRadius + 0.35f, kPlinthHeight, 64),
        Paint("Stand plinth", Color(0.16f, 0.17f, 0.2f), 0.55f));
  // A glowing ring round the plinth's top edge, the stand's light line.
  Shape("Glow", t, {0, kPlinthHeight - 0.02f, 0},
        MeshBuilder::Cylinder(kTopRadius + 0.12f, 0.05f, 64),
        Paint("Stand glow", kGold, 0.2f, Color(1.6f, 1.1f, 0.3f)));
  GameObject* top = GameObject::Create("Turntable");
  top->transform()->SetParent(t, false);
  top->transform()->SetLocalPosition({0, kPlinthHeight, 0});
  top->AddComponent<Turntable>();
  Shape("Deck", top->transform(), {0, kTopHeight * 0.5f, 0},
        MeshBuilder::Cylinder(kTopRadius, kTopHeight, 64),
        Paint("Stand deck", Color(0.55f, 0.57f, 0.62f), 0.75f));
  // Marks on the deck, so the turning shows even before a car is on it.
  for (int i = 0; i < 8; ++i) {
    GameObject* mark = Shape("Mark " + std::to_string(i), top->transform(), {},
                             MeshBuilder::Box({0.12f, 0.02f, 0.7f}),
                             Paint("Stand mark", Color(0.2f, 0.21f, 0.25f), 0.3f));
    // Eight marks 45 degrees apart close the circle. Mark 2 is turned by 90 and lands at x 2.9, z
    // 0, pointing outwards like the others; its 0.7 length then reaches from 2.55 to 3.25, inside
    // the deck's radius of 3.4.
    const float angle = 45.0f * static_cast<float>(i);
    mark->transform()->SetLocalRotation(Quaternion::Euler(0, angle, 0));
    mark->transform()->SetLocalPosition(Quaternion::Euler(0, angle, 0) *
                                        Vector3(0, kTopHeight + 0.005f, kTopRadius - 0.5f));
  }
  GameObject* spawn = GameObject::Create("CarSpawn");
  spawn->transform()->SetParent(top->transform(), false);
  spawn->transform()->SetLocalPosition({0, kTopHeight, 0});
  // A soft dark patch under the car, so it stands on the deck whatever the sun does.
  auto shade = Material::Create("Stand contact shadow", ShaderKind::Unlit);
  shade->color = Color(0, 0, 0, 0.32f);
  shade->surface = SurfaceType::Transparent;
  // The disc's underside is at 0.125, just clear of the deck's face at 0.12, so the two surfaces
  // do not flicker against each other.
  GameObject* patch = Shape("ContactShadow", top->transform(), {0, kTopHeight + 0.01f, 0},
                            MeshBuilder::Cylinder(1.0f, 0.01f, 40), shade);
  // A disc of radius 1 becomes an ellipse 2.2 wide and 4.6 long. Its tip at 2.3 stops short of the
  // marks, which begin at 2.55.
  patch->transform()->SetLocalScale({1.1f, 1.0f, 2.3f});
  s.turntable = top->transform();
  s.spawnPoint = spawn->transform();

  GameObject* dust = GameObject::Create("Dust");
  dust->transform()->SetParent(t, false);
  dust->transform()->SetLocalPosition({0, kPlinthHeight + kTopHeight, 0});
  auto* puff = dust->AddComponent<ParticleSystem>();
  puff->UsePreset(ParticlePreset::Dust);
  // The dust plays by being switched on: its object is left inactive below and goes to the manager
  // as dustTrigger, and without looping each activation gives one puff.
  puff->settings().playOnAwake = true;
  puff->settings().looping = false;
  dust->SetActive(false);

  GameObject* effect = GameObject::Create("BuyEffect");
  effect->transform()->SetParent(t, false);
  effect->transform()->SetLocalPosition({0, kPlinthHeight + 1.0f, 0});
  effect->transform()->SetLocalRotation(Quaternion::Euler(-90, 0, 0));
  auto* burst = effect->AddComponent<ParticleSystem>();
  burst->UsePreset(ParticlePreset::Confetti);
  // The opposite of the dust: this object is left active, so the burst and its fanfare wait to be
  // played by code.
  burst->settings().playOnAwake = false;
  burst->settings().looping = false;
  auto* fanfare = effect->AddComponent<AudioSource>();
  fanfare->clip = SoundBank::Get("purchase");
  fanfare->outputGroup = AudioGroup::Ui;
  fanfare->playOnAwake = false;

  // Seen from the front left and a little above, as a buyer walks up to it.
  GameObject* anchor = GameObject::Create("CameraAnchor");
  anchor->transform()->SetParent(t, false);
  const Vector3 eye(-4.9f, 2.7f, 6.4f);
  anchor->transform()->SetLocalPosition(eye);
  // LookRotation takes a direction, not a point, hence the subtraction: (4.9, -1.4, -6.4) looks
  // about 10 degrees down from some 8 units away.
  anchor->transform()->SetLocalRotation(
      Quaternion::LookRotation(Vector3(0, 1.3f, 0) - eye, Vector3::up()));
  s.cameraAnchor = anchor->transform();

  MenuUiManager* manager = s.manager.get();
  manager->dustTrigger = dust;
  manager->buyCarParticle = burst;
}

// ---- the screen ----

struct Screen {
  GameObject* root;
  ui::Button* select;
  ui::Button* buy;
  ui::Button* back;
  ui::Button* left;
  ui::Button* right;
};

// Needs s.manager and s.prompts set, since it dereferences both. The Owned and ForSale groups fill
// the same area with the name at the same height, and both are left switched on here; the manager
// gets them as `play` and `buy`.
Screen BuildScreen(CarStand& s, GameObject* canvas) {
  MenuUiManager& m = *s.manager;
  GamepadStatus& prompts = *s.prompts;
  GameObject* screen = Cover("CarSelect", canvas);
  screen->AddComponent<ui::CanvasGroup>();

  // The gold, top left, as in the levels.
  GameObject* gold = Element("Gold", screen, {0, 1}, {40, -36}, {340, 96});
  Fill(gold, kPill);
  Fill(Element("Coin", gold, {0, 0.5f}, {18, 0}, {66, 66}), kGold, "Circle");
  Write(Element("Mark", gold, {0, 0.5f}, {18, 0}, {66, 66}), "G", 40, kDarkGold);
  m.money = Write(Element("Amount", gold, {0, 0.5f}, {104, 0}, {220, 96}), "0", 56, kGold, true,
                  ui::TextAnchor::MiddleLeft);

  Write(Element("Title", screen, {0.5f, 1}, {0, -34}, {800, 60}), "GARAGE", 38, kSoftText);

  // Owned: the name and a line saying so.
  GameObject* play = Cover("Owned", screen);
  GameObject* ownedName = Element("Name", play, {0.5f, 1}, {0, -96}, {1200, 130});
  m.carName = Write(ownedName, "", 104);
  Write(Element("State", play, {0.5f, 1}, {0, -226}, {800, 60}), "IN YOUR GARAGE", 36, kGreen);
  m.play = play;

  // For sale: the name, the lock, the price and the buy button.
  GameObject* buy = Cover("ForSale", screen);
  GameObject* nameBox = Element("NameBox", buy, {0.5f, 1}, {0, -96}, {1200, 130});
  GameObject* lockedName = Element("Name", nameBox, {0.5f, 1}, {0, 0}, {1200, 130});
  m.carNameLocked = Write(lockedName, "", 104, Color(0.85f, 0.88f, 0.95f));
  GameObject* row = Element("Row", buy, {0.5f, 1}, {0, -226}, {560, 84});
  GameObject* lock = Element("Locked", row, {0, 0.5f}, {0, 0}, {200, 70});
  Fill(lock, kRed);
  Write(Cover("Label", lock), "LOCKED", 34);
  m.locked = lock;
  GameObject* price = Element("Price", row, {1, 0.5f}, {0, 0}, {330, 84});
  Fill(price, kPill);
  Fill(Element("Coin", price, {0, 0.5f}, {14, 0}, {60, 60}), kGold, "Circle");
  Write(Element("Mark", price, {0, 0.5f}, {14, 0}, {60, 60}), "G", 36, kDarkGold);
  m.carPriceText = Write(Element("Amount", price, {0, 0.5f}, {90, 0}, {230, 84}), "0", 54, kGold,
                         true, ui::TextAnchor::MiddleLeft);
  m.buy = buy;

  // The test-drive marker, where the owned line is.
  GameObject* testDrive = Element("OnTestDrive", screen, {0.5f, 1}, {0, -300}, {420, 64});
  Fill(testDrive, kBlue);
  Localize(Write(Cover("Label", testDrive), "ON TEST DRIVE", 34), TextRow::kTestDrive,
           {.capitalize = true});
  testDrive->SetActive(false);
  m.onTestDrive = testDrive;

  // The bottom: Select or Buy in the middle, Back on the left.
  ui::Button* select =
      MakeButton("Select", screen, {0.5f, 0}, {0, 96}, {460, 128}, "Select", kGreen);
  m.selectButton = select->gameObject();
  // Buy has the place and size of Select but is a child of the ForSale group, so it goes whenever
  // that group is hidden. Select sits on the screen itself and has to be hidden on its own,
  // through m.selectButton.
  ui::Button* buyButton = MakeButton("Buy", buy, {0.5f, 0}, {0, 96}, {460, 128}, "Buy", kBuy);
  ui::Button* back = MakeButton("Back", screen, {0, 0}, {60, 96}, {260, 110}, "Back", kSlate);
  LocalizeCaption(select->gameObject(), TextRow::kSelect);
  LocalizeCaption(buyButton->gameObject(), TextRow::kUnlock);
  LocalizeCaption(back->gameObject(), TextRow::kBack);
  NoFocus(back);
  PressWith(back, GamepadKeys::B);
  m.backButtonfromCars = back->gameObject();

  // The browse arrows at the sides, with their keys under them.
  auto arrow = [&](const std::string& name, float anchorX, float x, float turn, ui::Image** image) {
    ui::Button* button = MakeButton(name, screen, {anchorX, 0.5f}, {x, 40}, {150, 150}, "", kPill);
    GameObject* glyph = Element("Arrow", button->gameObject(), {0.5f, 0.5f}, {0, 0}, {92, 92});
    // The pivot goes to the middle before the turn, so the glyph spins in place instead of
    // swinging out of the button.
    glyph->GetComponent<ui::RectTransform>()->SetPivot({0.5f, 0.5f});
    // One picture serves both arrows: Right uses it as drawn, Left turned by 180 degrees.
    glyph->transform()->SetLocalRotation(Quaternion::Euler(0, 0, turn));
    *image = Fill(glyph, Color::white(), "Arrow");
    (*image)->type = ui::Image::Type::Simple;
    (*image)->raycastTarget = false;
    NoFocus(button);
    return button;
  };
  ui::Image* leftImage = nullptr;
  ui::Image* rightImage = nullptr;
  ui::Button* left = arrow("Left", 0, 70, 180, &leftImage);
  ui::Button* right = arrow("Right", 1, -70, 0, &rightImage);
  PressWith(left, GamepadKeys::Lb);
  PressWith(right, GamepadKeys::Rb);
  m.leftArrow = leftImage;
  m.rightArrow = rightImage;
  m.lButton = left;
  m.rButton = right;
  m.Lb = left->gameObject();
  m.Rb = right->gameObject();
  // What presses them: LB and RB on the pad, A and D (or the arrow keys) on the keyboard.
  GameObject* lbPad = KeyCap("PadLB", left->gameObject(), {0.5f, 0}, {0, -80}, "LB");
  GameObject* rbPad = KeyCap("PadRB", right->gameObject(), {0.5f, 0}, {0, -80}, "RB");
  // The key caps lie exactly on the pad caps, so only one of the two prompt lists can show at a
  // time. A new cap has to join the list of its device, or it stays in view over the other kind.
  GameObject* aKey = KeyCap("KeyA", left->gameObject(), {0.5f, 0}, {0, -80}, "A");
  GameObject* dKey = KeyCap("KeyD", right->gameObject(), {0.5f, 0}, {0, -80}, "D");
  for (GameObject* cap : {lbPad, rbPad, aKey, dKey})
    cap->GetComponent<ui::RectTransform>()->SetPivot({0.5f, 0.5f});
  prompts.RB = rbPad;
  prompts.LB = lbPad;
  prompts.gamepadButtonsList.insert(prompts.gamepadButtonsList.end(), {lbPad, rbPad});
  prompts.pc_ButtonsList.insert(prompts.pc_ButtonsList.end(), {aKey, dKey});

  // What the keys and the pad do, at the foot of the screen.
  GameObject* padHints = PromptLine("PadHints", screen, {0.5f, 0}, {0, 20},
                                    {{"LB RB", "change car"}, {"A", "choose"}, {"B", "back"}});
  GameObject* keyHints = PromptLine("KeyHints", screen, {0.5f, 0}, {0, 20},
                                    {{"A D", "change car"}, {"Enter", "choose"}, {"Esc", "back"}});
  prompts.gamepadButtonsList.push_back(padHints);
  prompts.pc_ButtonsList.push_back(keyHints);

  // The unlock: a banner over the stand while the purchase plays.
  GameObject* unlocked = Element("Unlocked", screen, {0.5f, 0.5f}, {0, 250}, {900, 150});
  unlocked->GetComponent<ui::RectTransform>()->SetPivot({0.5f, 0.5f});
  Fill(unlocked, Color(0.06f, 0.08f, 0.15f, 0.85f));
  Fill(Cover("Edge", unlocked, -6), Color(kGold.r, kGold.g, kGold.b, 0.0f));
  Write(Cover("Label", unlocked), "UNLOCKED!", 96, kGold);
  unlocked->SetActive(false);
  m.lockAni = unlocked;

  m.carSelectUI = screen;
  // Filled by position. The five buttons have one type, so swapping two still compiles and would
  // give them each other's actions.
  return {screen, select, buyButton, back, left, right};
}

struct Confirm {
  GameObject* root;
  ui::Button* yes;
  ui::Button* no;
};

Confirm BuildConfirm(CarStand& s, GameObject* canvas) {
  MenuUiManager& m = *s.manager;
  GamepadStatus& prompts = *s.prompts;
  GameObject* panel = Cover("BuyConfirm", canvas);
  // The car stays in view above the card, so the player sees what is being bought.
  Fill(panel, Color(0, 0, 0, 0.35f), nullptr);
  panel->AddComponent<ui::CanvasGroup>();
  const Vector2 size(980, 470);
  GameObject* card = Element("Card", panel, {0.5f, 0}, {0, 40}, size);
  Fill(Cover("Edge", card, 4.0f), kCardEdge);
  Fill(Cover("Back", card), kCard);
  m.confirmQuestion =
      Write(Element("Question", card, {0.5f, 1}, {0, -30}, {size.x - 60, 110}), "", 72, kGold);
  m.confirmGold = Write(Element("Gold", card, {0.5f, 1}, {0, -140}, {size.x - 60, 56}), "", 40,
                        kSoftText, false);

  // Centred 190 either side of the middle and 320 wide, Yes covers -350 to -30 and No 30 to 350.
  ui::Button* yes = MakeButton("Yes", card, {0.5f, 0}, {-190, 100}, {320, 116}, "Buy", kBuy);
  ui::Button* no = MakeButton("No", card, {0.5f, 0}, {190, 100}, {320, 116}, "No", kSlate);
  LocalizeCaption(yes->gameObject(), TextRow::kUnlock);
  LocalizeCaption(no->gameObject(), TextRow::kNo);
  PressWith(no, GamepadKeys::B);
  m.buyButton = yes->gameObject();
  // What presses each answer, under it: the pad's A or Enter, the pad's B or Esc. The
  // device prompts pick the cap; the buy prompt as a whole goes with the buy button.
  auto under = [&](ui::Button* button, const std::string& name, const std::string& pad,
                   const std::string& key) {
    GameObject* holder = Element(name, button->gameObject(), {0.5f, 0}, {0, -48}, {200, 56});
    holder->GetComponent<ui::RectTransform>()->SetPivot({0.5f, 0.5f});
    for (const auto& [label, list] :
         {std::pair{pad, &prompts.gamepadButtonsList}, std::pair{key, &prompts.pc_ButtonsList}}) {
      // Both caps lie at the holder's middle, one for each kind of device. The comparison only
      // picks the object's name, Pad or Key.
      GameObject* cap = KeyCap(label == pad ? "Pad" : "Key", holder, {0.5f, 0.5f}, {0, 0}, label);
      cap->GetComponent<ui::RectTransform>()->SetPivot({0.5f, 0.5f});
      list->push_back(cap);
    }
    return holder;
  };
  m.aImage = under(yes, "Prompt", "A", "Enter");
  under(no, "Prompt", "B", "Esc");

  // This and ComingSoon lie where Yes is: at 360 wide they cover -370 to -10, still clear of No,
  // which begins at 30. Both start hidden, and m.buyButton lets the manager hide Yes in exchange.
  GameObject* short_ = Element("NotEnough", card, {0.5f, 0}, {-190, 100}, {360, 116});
  Localize(Write(Cover("Label", short_), "Not enough gold", 42, kRed), TextRow::kNotEnoughGold);
  short_->SetActive(false);
  m.notEaughMoney = short_;
  GameObject* soon = Element("ComingSoon", card, {0.5f, 0}, {-190, 100}, {360, 116});
  Write(Cover("Label", soon), "Coming soon", 42, kSoftText);
  soon->SetActive(false);
  m.soon = soon;
  m.buyCarConfirm = panel;
  return {panel, yes, no};
}

}  // namespace

// Each stage reads what an earlier one stored in `s`: the manager and the prompts come first, then
// the turntable, the two panels, their scripts and last the click handlers. Moving a stage up
// could have it use a Ref that is still null.
CarStand BuildCarStand(GameObject& parent) {
  CarStand s;
  GameObject* root = GameObject::Create("CarStand");
  root->transform()->SetParent(parent.transform(), false);
  s.stand = root;
  // Everything is wired before anything starts: the components run their creation routines
  // when the stand is switched on at the end.
  root->SetActive(false);

  // The running profile is used when there is one, then one found in the scene; only when both
  // fail does the stand make its own, so it adds no second profile beside an existing one.
  PlayerPrefsHelper* profile = PlayerPrefsHelper::I.get();
  if (!profile) profile = GameObject::FindObjectOfType<PlayerPrefsHelper>(true);
  if (!profile) profile = root->AddComponent<PlayerPrefsHelper>();
  s.profile = profile;
  s.manager = root->AddComponent<MenuUiManager>();
  s.prompts = root->AddComponent<GamepadStatus>();
  s.prompts->menu = true;
  BuildTurntable(s, root);
  profile->spawnPoint = s.spawnPoint;
  profile->managerUI = s.manager;

  if (!ui::EventSystem::current() && !GameObject::FindObjectOfType<ui::EventSystem>(true)) {
    // Made without a parent, so it stays on when the stand's root is switched off.
    GameObject::Create("EventSystem")->AddComponent<ui::EventSystem>();
  }
  // The canvas is not put under the root: switching the root off leaves it on, and a caller has to
  // reach it through s.canvas.
  GameObject* canvas = GameObject::Create("CarStandCanvas");
  canvas->SetLayer(GameLayers::kUi);
  ui::EnsureRectTransform(canvas);
  canvas->AddComponent<ui::Canvas>()->sortingOrder = 5;
  canvas->AddComponent<ui::CanvasScaler>()->matchWidthOrHeight = 0.5f;
  s.canvas = canvas;
  MenuUiManager& m = *s.manager;
  const Screen screen = BuildScreen(s, canvas);
  const Confirm confirm = BuildConfirm(s, canvas);
  s.screen = screen.root;
  s.confirm = confirm.root;

  Ref<AudioSource> click = Sound(root, "Click", "ui_click");
  Ref<AudioSource> hover = Sound(root, "Hover", "ui_hover");
  m.carSound = Sound(root, "CarUnlocked", "coin", 0.8f);
  m.goldSound = Sound(root, "Gold", "coin");

  // The screen: its entrance unlocks its buttons; shown, it lays itself out for the car.
  GameObject* sr = screen.root;
  auto* buttons = sr->AddComponent<MainMenuCarSelectButtons>();
  s.buttons = buttons;
  auto* screenTrigger = sr->AddComponent<AnimationTrigger>();
  screenTrigger->targetAnimator = Animate(sr, kScreenAnimation);
  s.screenTrigger = screenTrigger;
  sr->AddComponent<CheckIfUnlocked>()->uiManager = s.manager;
  sr->AddComponent<ChangeToSelectedCar>()->uiManager = s.manager;
  sr->AddComponent<AskCarBuyClose>()->askCarBuy = confirm.root;
  auto* screenFocus = sr->AddComponent<FirstSelectedUI>();
  screenFocus->firstSelected = screen.select->gameObject();
  screenFocus->buttonsList = {screen.select, screen.buy, screen.back, screen.left, screen.right};
  screenFocus->ui_Sound = hover;
  for (ui::Button* b : {screen.select, screen.buy, screen.back, screen.left, screen.right})
    Hover(b, screenFocus);
  // Select and Buy can hold the focus but have no neighbour to pass it to, so a push to the side
  // changes the car without also moving the focus.
  NoFocus(screen.select);
  NoFocus(screen.buy);
  // The pad's d-pad and stick change the car too, from whichever of the two has the focus.
  for (ui::Button* focused : {screen.select, screen.buy})
    focused->gameObject()->AddComponent<CarBrowseMove>()->buttons = buttons;

  // The confirmation: its entrance unlocks its buttons; it lays itself out for the gold.
  GameObject* cr = confirm.root;
  auto* ask = cr->AddComponent<AskCarBuyButtons>();
  s.ask = ask;
  auto* confirmTrigger = cr->AddComponent<AnimationTrigger>();
  confirmTrigger->targetAnimator = Animate(cr, kConfirmAnimation);
  cr->AddComponent<AskCarBuy>()->menuUiManager = s.manager;
  auto* confirmFocus = cr->AddComponent<FirstSelectedUI>();
  confirmFocus->firstSelected = confirm.yes->gameObject();
  confirmFocus->buttonsList = {confirm.yes, confirm.no};
  confirmFocus->ui_Sound = hover;
  for (ui::Button* b : {confirm.yes, confirm.no})
    Hover(b, confirmFocus);

  buttons->enterSound = click;
  buttons->uiManager = s.manager;
  buttons->animationTriggerCarSelect = screenTrigger;
  buttons->animationTrigger1 = confirmTrigger;
  // Both scripts share this image. BackToCarScreen switches its raycastTarget on, so it has to be
  // the one that catches the pointer for Buy.
  buttons->unlockButton = screen.buy->GetComponent<ui::Image>();
  buttons->carChangeButtons = {screen.left->gameObject(), screen.right->gameObject()};
  ask->carSelectButtons = buttons;
  ask->mainScript = buttons;
  // The triggers are crossed between the two scripts: for `ask` the confirmation is its own window
  // and carSelectTrigger brings the other one back, while `buttons` has the car screen as
  // animationTriggerCarSelect and the confirmation as animationTrigger1.
  ask->animationTrigger = confirmTrigger;
  ask->carSelectTrigger = screenTrigger;
  ask->menuUi = s.manager;
  ask->cashSound = Sound(root, "Cash", "cash_register");
  ask->buttonSound = click;
  ask->unlockButton = buttons->unlockButton;

  auto bind = [](ui::Button* button, auto handler) { button->onClick.AddListener(handler); };
  // The handlers copy these Refs and test them at each click, so a press after the script is gone
  // does nothing.
  Ref<MainMenuCarSelectButtons> b = buttons;
  Ref<AskCarBuyButtons> a = ask;
  bind(screen.select, [b] {
    if (b) b->SelectButton();
  });
  bind(screen.back, [b] {
    if (b) b->BackButton();
  });
  bind(screen.buy, [b] {
    if (b) b->UnlockButton();
  });
  bind(screen.left, [b] {
    if (b) b->LeftArrow();
  });
  bind(screen.right, [b] {
    if (b) b->RightArrow();
  });
  bind(confirm.yes, [a] {
    if (a) a->Yes();
  });
  bind(confirm.no, [a] {
    if (a) a->NO();
  });

  // The panels go off before the root comes on, so the stand appears with neither over it until
  // OpenCarStand starts the entrance.
  sr->SetActive(false);
  cr->SetActive(false);
  root->SetActive(true);
  return s;
}

void OpenCarStand(const CarStand& stand) {
  // Locked before the entrance starts: the entrance is what unlocks the buttons, and setting the
  // flag after it could undo that.
  if (stand.buttons) stand.buttons->inProgress = true;
  if (stand.screenTrigger) stand.screenTrigger->TriggerEnter();
}

void CloseCarStand(const CarStand& stand) {
  // Nothing in this function takes the lock off again, so the buttons stay dead through the exit,
  // until an entrance unlocks them.
  if (stand.buttons) stand.buttons->inProgress = true;
  if (stand.screen && stand.screen->activeSelf() && stand.screenTrigger) {
    stand.screenTrigger->TriggerExit();
  }
  // Each panel is tested by its own active flag, so closing with the confirmation unopened starts
  // no exit for it.
  if (stand.ask && stand.confirm && stand.confirm->activeSelf() && stand.ask->animationTrigger) {
    stand.ask->animationTrigger->TriggerExit();
  }
}

}  // namespace fw::game
