#pragma once
// The game's one description of logical input: the action asset "carInputs" with its two
// maps, "carAction" (driving, menu buttons, the menu turntable) and "UI" (pointer and
// navigation), and the wrapper every component that reads actions builds for itself. Each
// wrapper makes its own asset, so enabling or reading one wrapper's actions does nothing to
// another's: the car disabling its actions leaves the menu buttons' actions working.
//
// The desktop's driving keys live in this asset too: the keyboard parts of moveV (W/S and
// Up/Down, throttle and brake) and of moveH (A/D and Left/Right, tilt). moveV and moveH also
// carry the gamepad's triggers and left stick, so a reader that wants the keyboard alone
// checks activeDevice() of the action.
//
// A damaged asset file, or a map or action missing from it, is logged as an error naming the
// file and the entry; the wrapper is still made, with stand-in actions that read 0, so the
// game keeps running.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/InputActionAsset.h"

namespace fw::game {

/// Receives every event of every "carAction" action; override the handlers of interest.
class ICarActionActions {
 public:
  virtual ~ICarActionActions() = default;
  virtual void OnMoveH(const InputActionContext&) {}
  virtual void OnMoveV(const InputActionContext&) {}
  virtual void OnBrake(const InputActionContext&) {}
  virtual void OnUp_down(const InputActionContext&) {}
  virtual void OnControllerMove(const InputActionContext&) {}
  virtual void OnButtonA(const InputActionContext&) {}
  virtual void OnEscapeB(const InputActionContext&) {}
  virtual void OnWebEscape(const InputActionContext&) {}
  virtual void OnWebPause(const InputActionContext&) {}
  virtual void OnEnterA(const InputActionContext&) {}
  virtual void OnRight(const InputActionContext&) {}
  virtual void OnLeft(const InputActionContext&) {}
  virtual void OnButtonB(const InputActionContext&) {}
  virtual void OnButtonX(const InputActionContext&) {}
  virtual void OnButtonRb(const InputActionContext&) {}
  virtual void OnButtonLb(const InputActionContext&) {}
  virtual void OnButtonStart(const InputActionContext&) {}
  virtual void OnLStick(const InputActionContext&) {}
  virtual void OnMouseX(const InputActionContext&) {}
  virtual void OnFingerX(const InputActionContext&) {}
  virtual void OnScreenShoot(const InputActionContext&) {}
  virtual void OnButtonA_Nintendo(const InputActionContext&) {}
  virtual void OnButtonB_Nintendo(const InputActionContext&) {}
};

/// Receives every event of every "UI" action.
class IUIActions {
 public:
  virtual ~IUIActions() = default;
  virtual void OnNavigate(const InputActionContext&) {}
  virtual void OnSubmit(const InputActionContext&) {}
  virtual void OnCancel(const InputActionContext&) {}
  virtual void OnPoint(const InputActionContext&) {}
  virtual void OnClick(const InputActionContext&) {}
  virtual void OnScrollWheel(const InputActionContext&) {}
  virtual void OnMiddleClick(const InputActionContext&) {}
  virtual void OnRightClick(const InputActionContext&) {}
  virtual void OnTrackedDevicePosition(const InputActionContext&) {}
  virtual void OnTrackedDeviceOrientation(const InputActionContext&) {}
};

class CarInputs {
 public:
  /// The "carAction" map seen through its wrapper.
  struct CarActionActions {
    CarInputs* m_Wrapper;
    explicit CarActionActions(CarInputs* wrapper) : m_Wrapper(wrapper) {}
    InputAction& moveH() const { return *m_Wrapper->m_carAction_moveH; }
    InputAction& up_down() const { return *m_Wrapper->m_carAction_up_down; }
    InputAction& ButtonA() const { return *m_Wrapper->m_carAction_ButtonA; }
    InputAction& EscapeB() const { return *m_Wrapper->m_carAction_EscapeB; }
    InputAction& EnterA() const { return *m_Wrapper->m_carAction_EnterA; }
    InputAction& Right() const { return *m_Wrapper->m_carAction_Right; }
    InputAction& Left() const { return *m_Wrapper->m_carAction_Left; }
    InputAction& ButtonB() const { return *m_Wrapper->m_carAction_ButtonB; }
    InputAction& ButtonX() const { return *m_Wrapper->m_carAction_ButtonX; }
    InputAction& ButtonRb() const { return *m_Wrapper->m_carAction_ButtonRb; }
    InputAction& ButtonLb() const { return *m_Wrapper->m_carAction_ButtonLb; }
    InputAction& ButtonStart() const { return *m_Wrapper->m_carAction_ButtonStart; }
    InputAction& LStick() const { return *m_Wrapper->m_carAction_LStick; }
    InputAction& MouseX() const { return *m_Wrapper->m_carAction_MouseX; }
    InputAction& FingerX() const { return *m_Wrapper->m_carAction_FingerX; }
    InputActionMap& Get() const { return *m_Wrapper->m_carAction; }
    void Enable() const { Get().Enable(); }
    void Disable() const { Get().Disable(); }
    bool enabled() const { return Get().enabled(); }
    /// Subscribes `instance` to the started, performed and canceled events of every action.
    void AddCallbacks(ICarActionActions* instance) const;
    void RemoveCallbacks(ICarActionActions* instance) const;
    /// Removes every receiver, then adds `instance` (null: none).
    void SetCallbacks(ICarActionActions* instance) const;
  };

  /// The "UI" map seen through its wrapper.
  struct UIActions {
    CarInputs* m_Wrapper;
    explicit UIActions(CarInputs* wrapper) : m_Wrapper(wrapper) {}
    InputAction& Navigate() const { return *m_Wrapper->m_UI_Navigate; }
    InputAction& Submit() const { return *m_Wrapper->m_UI_Submit; }
    InputAction& Cancel() const { return *m_Wrapper->m_UI_Cancel; }
    InputAction& Point() const { return *m_Wrapper->m_UI_Point; }
    InputAction& Click() const { return *m_Wrapper->m_UI_Click; }
    InputAction& ScrollWheel() const { return *m_Wrapper->m_UI_ScrollWheel; }
    InputAction& MiddleClick() const { return *m_Wrapper->m_UI_MiddleClick; }
    InputAction& RightClick() const { return *m_Wrapper->m_UI_RightClick; }
    InputAction& TrackedDevicePosition() const { return *m_Wrapper->m_UI_TrackedDevicePosition; }
    InputAction& TrackedDeviceOrientation() const {
      return *m_Wrapper->m_UI_TrackedDeviceOrientation;
    }
    InputActionMap& Get() const { return *m_Wrapper->m_UI; }
    void Enable() const { Get().Enable(); }
    void Disable() const { Get().Disable(); }
    bool enabled() const { return Get().enabled(); }
    void AddCallbacks(IUIActions* instance) const;
    void RemoveCallbacks(IUIActions* instance) const;
    void SetCallbacks(IUIActions* instance) const;
  };

  /// Builds a new asset from content/input/carInputs.json.
  CarInputs();
  /// Builds it from another asset file (tools and tests).
  explicit CarInputs(const std::string& assetPath);
  ~CarInputs();
  CarInputs(const CarInputs&) = delete;
  CarInputs& operator=(const CarInputs&) = delete;

  /// Where the asset file lives: input/carInputs.json in the content folder in use.
  static std::string AssetPath();
  /// Forgets the reading of the asset the default wrappers share, so the next one reads (and
  /// reports) it afresh (ResetGameStatics, for test worlds).
  static void ResetStatics();

  InputActionAsset& asset() const { return *asset_; }
  void Enable();
  void Disable();
  /// Destroys the asset; the actions read 0 from then on.
  void Dispose();

  const std::optional<InputBinding>& bindingMask() const { return asset_->bindingMask(); }
  void SetBindingMask(std::optional<InputBinding> mask) { asset_->SetBindingMask(std::move(mask)); }
  const std::optional<DeviceList>& devices() const { return asset_->devices(); }
  void SetDevices(std::optional<DeviceList> devices) { asset_->SetDevices(std::move(devices)); }
  const std::vector<InputControlScheme>& controlSchemes() const { return asset_->controlSchemes(); }

  bool Contains(const InputAction* action) const { return asset_->Contains(action); }
  InputAction* FindAction(std::string_view actionNameOrId, bool throwIfNotFound = false) const {
    return asset_->FindAction(actionNameOrId, throwIfNotFound);
  }
  std::vector<InputAction*>::const_iterator begin() const { return asset_->begin(); }
  std::vector<InputAction*>::const_iterator end() const { return asset_->end(); }

  CarActionActions carAction() { return CarActionActions(this); }
  UIActions UI() { return UIActions(this); }

  /// Empty when the asset was built whole; otherwise what went wrong (also logged).
  const std::string& error() const { return error_; }

 private:
  std::unique_ptr<InputActionAsset> asset_;

 public:
  InputActionMap* m_carAction = nullptr;
  std::vector<ICarActionActions*> m_CarActionActionsCallbackInterfaces;
  InputAction* m_carAction_moveH = nullptr;
  InputAction* m_carAction_moveV = nullptr;
  InputAction* m_carAction_brake = nullptr;
  InputAction* m_carAction_up_down = nullptr;
  InputAction* m_carAction_ControllerMove = nullptr;
  InputAction* m_carAction_ButtonA = nullptr;
  InputAction* m_carAction_EscapeB = nullptr;
  InputAction* m_carAction_WebEscape = nullptr;
  InputAction* m_carAction_WebPause = nullptr;
  InputAction* m_carAction_EnterA = nullptr;
  InputAction* m_carAction_Right = nullptr;
  InputAction* m_carAction_Left = nullptr;
  InputAction* m_carAction_ButtonB = nullptr;
  InputAction* m_carAction_ButtonX = nullptr;
  InputAction* m_carAction_ButtonRb = nullptr;
  InputAction* m_carAction_ButtonLb = nullptr;
  InputAction* m_carAction_ButtonStart = nullptr;
  InputAction* m_carAction_LStick = nullptr;
  InputAction* m_carAction_MouseX = nullptr;
  InputAction* m_carAction_FingerX = nullptr;
  InputAction* m_carAction_ScreenShoot = nullptr;
  InputAction* m_carAction_ButtonA_Nintendo = nullptr;
  InputAction* m_carAction_ButtonB_Nintendo = nullptr;
  InputActionMap* m_UI = nullptr;
  std::vector<IUIActions*> m_UIActionsCallbackInterfaces;
  InputAction* m_UI_Navigate = nullptr;
  InputAction* m_UI_Submit = nullptr;
  InputAction* m_UI_Cancel = nullptr;
  InputAction* m_UI_Point = nullptr;
  InputAction* m_UI_Click = nullptr;
  InputAction* m_UI_ScrollWheel = nullptr;
  InputAction* m_UI_MiddleClick = nullptr;
  InputAction* m_UI_RightClick = nullptr;
  InputAction* m_UI_TrackedDevicePosition = nullptr;
  InputAction* m_UI_TrackedDeviceOrientation = nullptr;

 private:
  struct Subscription {
    const void* receiver;
    InputActionEvent* event;
    int handle;
  };
  void Build(const InputAssetLoad& load, const std::string& source, bool report);
  /// Points every field at its action; a missing one is reported against `source` (none when
  /// empty) and gets a stand-in.
  void Bind(const std::string& source, bool report);
  InputActionMap* MapOrStandIn(const char* name, const std::string& source, bool report);
  InputAction* ActionOrStandIn(InputActionMap* map, const char* name, const std::string& source,
                               bool report);
  void Fail(const std::string& message, bool report);
  template <class Receiver, class Table>
  void AddReceiver(std::vector<Receiver*>& list, Receiver* receiver, const Table& table);
  template <class Receiver>
  void RemoveReceiver(std::vector<Receiver*>& list, Receiver* receiver);

  std::unique_ptr<InputActionAsset> standIn_;  ///< empty maps for a damaged or disposed asset
  std::vector<std::unique_ptr<InputAction>> standInActions_;
  std::vector<Subscription> subscriptions_;
  std::string error_;
};

}  // namespace fw::game
