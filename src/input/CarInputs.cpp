#include "input/CarInputs.h"

#include <algorithm>

#include "platform/content/ContentRoot.h"
#include "platform/core/Log.h"

namespace fw::game {
namespace {

// One row of a table. Member pointers tie it to no particular wrapper or receiver: Bind writes
// through `field`, and AddReceiver reads it back and calls `handler`.
template <class Receiver>
struct ActionField {
  const char* name;
  InputAction* CarInputs::*field;
  void (Receiver::*handler)(const InputActionContext&);
};

// The actions of each map in asset order, with the field and the handler of each.
const ActionField<ICarActionActions> kCarActions[] = {
    {"moveH", &CarInputs::m_carAction_moveH, &ICarActionActions::OnMoveH},
    {"moveV", &CarInputs::m_carAction_moveV, &ICarActionActions::OnMoveV},
    {"brake", &CarInputs::m_carAction_brake, &ICarActionActions::OnBrake},
    {"up_down", &CarInputs::m_carAction_up_down, &ICarActionActions::OnUp_down},
    {"ControllerMove", &CarInputs::m_carAction_ControllerMove,
     &ICarActionActions::OnControllerMove},
    {"ButtonA", &CarInputs::m_carAction_ButtonA, &ICarActionActions::OnButtonA},
    {"EscapeB", &CarInputs::m_carAction_EscapeB, &ICarActionActions::OnEscapeB},
    {"WebEscape", &CarInputs::m_carAction_WebEscape, &ICarActionActions::OnWebEscape},
    {"WebPause", &CarInputs::m_carAction_WebPause, &ICarActionActions::OnWebPause},
    {"EnterA", &CarInputs::m_carAction_EnterA, &ICarActionActions::OnEnterA},
    {"Right", &CarInputs::m_carAction_Right, &ICarActionActions::OnRight},
    {"Left", &CarInputs::m_carAction_Left, &ICarActionActions::OnLeft},
    {"ButtonB", &CarInputs::m_carAction_ButtonB, &ICarActionActions::OnButtonB},
    {"ButtonX", &CarInputs::m_carAction_ButtonX, &ICarActionActions::OnButtonX},
    {"ButtonRb", &CarInputs::m_carAction_ButtonRb, &ICarActionActions::OnButtonRb},
    {"ButtonLb", &CarInputs::m_carAction_ButtonLb, &ICarActionActions::OnButtonLb},
    {"ButtonStart", &CarInputs::m_carAction_ButtonStart, &ICarActionActions::OnButtonStart},
    {"LStick", &CarInputs::m_carAction_LStick, &ICarActionActions::OnLStick},
    {"MouseX", &CarInputs::m_carAction_MouseX, &ICarActionActions::OnMouseX},
    {"FingerX", &CarInputs::m_carAction_FingerX, &ICarActionActions::OnFingerX},
    {"ScreenShoot", &CarInputs::m_carAction_ScreenShoot, &ICarActionActions::OnScreenShoot},
    {"ButtonA_Nintendo", &CarInputs::m_carAction_ButtonA_Nintendo,
     &ICarActionActions::OnButtonA_Nintendo},
    {"ButtonB_Nintendo", &CarInputs::m_carAction_ButtonB_Nintendo,
     &ICarActionActions::OnButtonB_Nintendo},
};

const ActionField<IUIActions> kUIActions[] = {
    {"Navigate", &CarInputs::m_UI_Navigate, &IUIActions::OnNavigate},
    {"Submit", &CarInputs::m_UI_Submit, &IUIActions::OnSubmit},
    {"Cancel", &CarInputs::m_UI_Cancel, &IUIActions::OnCancel},
    {"Point", &CarInputs::m_UI_Point, &IUIActions::OnPoint},
    {"Click", &CarInputs::m_UI_Click, &IUIActions::OnClick},
    {"ScrollWheel", &CarInputs::m_UI_ScrollWheel, &IUIActions::OnScrollWheel},
    {"MiddleClick", &CarInputs::m_UI_MiddleClick, &IUIActions::OnMiddleClick},
    {"RightClick", &CarInputs::m_UI_RightClick, &IUIActions::OnRightClick},
    {"TrackedDevicePosition", &CarInputs::m_UI_TrackedDevicePosition,
     &IUIActions::OnTrackedDevicePosition},
    {"TrackedDeviceOrientation", &CarInputs::m_UI_TrackedDeviceOrientation,
     &IUIActions::OnTrackedDeviceOrientation},
};

// Every default wrapper is made from one reading of the file, read again only when the content
// folder changes.
struct DefaultLoad {
  // Both references lead into the one static reading, which a later DefaultAsset or ResetStatics
  // may overwrite, so they are for immediate use.
  const std::string& path;
  const InputAssetLoad& load;
  bool freshlyRead;  ///< read for this wrapper: the first to see a broken file reports it
};

struct DefaultReading {
  std::string path;
  InputAssetLoad load;
};

DefaultReading& Reading() {
  static DefaultReading reading;
  return reading;
}

DefaultLoad DefaultAsset() {
  DefaultReading& r = Reading();
  std::string now = CarInputs::AssetPath();
  // The stored path starts empty and AssetPath never is, so the first call reads the file. A
  // failed load is kept too: a second wrapper on the same folder gets the same error with fresh
  // false, without another read.
  const bool fresh = now != r.path;
  if (fresh) {
    r.path = std::move(now);
    r.load = LoadInputAssetFile(r.path);
  }
  return {r.path, r.load, fresh};
}

std::shared_ptr<const InputAssetData> EmptyMaps() {
  auto data = std::make_shared<InputAssetData>();
  data->name = "carInputs";
  for (const char* name : {"carAction", "UI"})
    data->maps.push_back({name, "", {}, {}});
  return data;
}

}  // namespace

void CarInputs::ResetStatics() {
  // Clearing the path along with the data makes the next default wrapper read the file again and
  // report its errors anew.
  Reading() = DefaultReading{};
}

std::string CarInputs::AssetPath() {
  // The content folder in use, so an install that names its own finds the asset there too.
  return (ContentRoot() / "input/carInputs.json").string();
}

CarInputs::CarInputs() {
  // A broken file is reported by the first wrapper that reads it; the others stay quiet.
  const DefaultLoad d = DefaultAsset();
  Build(d.load, d.path, d.freshlyRead);
}

CarInputs::CarInputs(const std::string& assetPath) {
  // A path given by the caller goes round the shared reading: the file is read each time, and its
  // errors are logged each time.
  Build(LoadInputAssetFile(assetPath), assetPath, true);
}

CarInputs::~CarInputs() = default;

void CarInputs::Fail(const std::string& message, bool report) {
  if (report) Log::Error("{}", message);
  // The text is collected even when nothing is logged, so a quiet wrapper still knows what failed.
  // Two failures "a" and "b" give "a; b".
  error_ += error_.empty() ? message : "; " + message;
}

void CarInputs::Build(const InputAssetLoad& load, const std::string& source, bool report) {
  asset_ = std::make_unique<InputActionAsset>(load.data ? load.data : EmptyMaps());
  if (load.data) {
    Bind(source, report);
    return;
  }
  // A file that did not load is one error; its actions are all stand-ins, and say nothing.
  Fail(load.error, report);
  // The empty source tells both lookups to add no errors, which leaves load.error as the only one
  // instead of one more for every map and action.
  Bind("", false);
}

InputActionMap* CarInputs::MapOrStandIn(const char* name, const std::string& source, bool report) {
  if (InputActionMap* map = asset_->FindActionMap(name)) return map;
  if (!source.empty()) Fail(source + ": no action map '" + name + "'", report);
  // Made at most once per wrapper and kept apart from asset_, so Enable and Disable do not reach
  // it.
  if (!standIn_) standIn_ = std::make_unique<InputActionAsset>(EmptyMaps());
  return standIn_->FindActionMap(name);
}

InputAction* CarInputs::ActionOrStandIn(InputActionMap* map, const char* name,
                                        const std::string& source, bool report) {
  if (InputAction* action = map->FindAction(name)) return action;
  if (!source.empty() && &map->asset() == asset_.get()) {
    Fail(source + ": no action '" + name + "' in map '" + map->name() + "'", report);
  }
  standInActions_.push_back(InputAction::CreateUnbound(name));
  return standInActions_.back().get();
}

void CarInputs::Bind(const std::string& source, bool report) {
  m_carAction = MapOrStandIn("carAction", source, report);
  for (const auto& f : kCarActions)
    this->*f.field = ActionOrStandIn(m_carAction, f.name, source, report);
  m_UI = MapOrStandIn("UI", source, report);
  for (const auto& f : kUIActions)
    this->*f.field = ActionOrStandIn(m_UI, f.name, source, report);
}

void CarInputs::Enable() {
  asset_->Enable();
}
void CarInputs::Disable() {
  asset_->Disable();
}

void CarInputs::Dispose() {
  RemoveReceiver<ICarActionActions>(m_CarActionActionsCallbackInterfaces, nullptr);
  RemoveReceiver<IUIActions>(m_UIActionsCallbackInterfaces, nullptr);
  asset_ = std::make_unique<InputActionAsset>(EmptyMaps());
  Bind("", false);
}

template <class Receiver, class Table>
void CarInputs::AddReceiver(std::vector<Receiver*>& list, Receiver* receiver, const Table& table) {
  // A second add of the same receiver does nothing; otherwise each event would call it twice.
  if (!receiver || std::find(list.begin(), list.end(), receiver) != list.end()) return;
  list.push_back(receiver);
  for (const auto& f : table) {
    InputAction& action = *(this->*f.field);
    auto handler = [receiver, h = f.handler](const InputActionContext& c) { (receiver->*h)(c); };
    // The same handler serves all three phases, so a receiver of the 23 car actions takes 69
    // subscriptions.
    for (InputActionEvent* event : {&action.started, &action.performed, &action.canceled}) {
      subscriptions_.push_back({receiver, event, event->Add(handler)});
    }
  }
}

// Removes one receiver, or every receiver of the list when `receiver` is null.
template <class Receiver>
void CarInputs::RemoveReceiver(std::vector<Receiver*>& list, Receiver* receiver) {
  for (Receiver* r : list) {
    if (receiver && r != receiver) continue;
    // The predicate also detaches the handler. erase_if calls it exactly once per element, so each
    // handle is removed from its event once.
    std::erase_if(subscriptions_, [r](const Subscription& s) {
      if (s.receiver != r) return false;
      s.event->Remove(s.handle);
      return true;
    });
  }
  // Left until the loop is over, since erasing from the list inside it would invalidate its
  // iterators.
  std::erase_if(list, [receiver](Receiver* r) { return !receiver || r == receiver; });
}

void CarInputs::CarActionActions::AddCallbacks(ICarActionActions* instance) const {
  m_Wrapper->AddReceiver(m_Wrapper->m_CarActionActionsCallbackInterfaces, instance, kCarActions);
}

void CarInputs::CarActionActions::RemoveCallbacks(ICarActionActions* instance) const {
  // Null means every receiver to RemoveReceiver, so it is stopped here: removing null must not
  // disconnect the others.
  if (instance)
    m_Wrapper->RemoveReceiver(m_Wrapper->m_CarActionActionsCallbackInterfaces, instance);
}

// Makes `instance` the only receiver of the car actions. With null it just removes them all, as
// AddReceiver ignores null.
void CarInputs::CarActionActions::SetCallbacks(ICarActionActions* instance) const {
  m_Wrapper->RemoveReceiver<ICarActionActions>(m_Wrapper->m_CarActionActionsCallbackInterfaces,
                                               nullptr);
  AddCallbacks(instance);
}

void CarInputs::UIActions::AddCallbacks(IUIActions* instance) const {
  m_Wrapper->AddReceiver(m_Wrapper->m_UIActionsCallbackInterfaces, instance, kUIActions);
}

void CarInputs::UIActions::RemoveCallbacks(IUIActions* instance) const {
  if (instance) m_Wrapper->RemoveReceiver(m_Wrapper->m_UIActionsCallbackInterfaces, instance);
}

void CarInputs::UIActions::SetCallbacks(IUIActions* instance) const {
  // Only the UI list is emptied; receivers of the car actions stay subscribed.
  m_Wrapper->RemoveReceiver<IUIActions>(m_Wrapper->m_UIActionsCallbackInterfaces, nullptr);
  AddCallbacks(instance);
}

}  // namespace fw::game
