#pragma once

#include "engine/base/registry.h"
#include "game/ui/base/uui_element.h"
#include "game/ui/base/window_types.h"

namespace engine {
class Camera;
}

namespace game {

class UUIManager;

// A screen, box or popup, made by `UUIManager` from the template UIWindows/<class name>. Showing and hiding take effect
// in the manager's next update. docs/windows.md has a whole example.
class UUIWindow : public UUIElement {
 public:
  static constexpr std::string_view UI_PATH = "UIWindows/{0}";

  // With `auto_close`, a tap outside closes the window. With `mask`, a still picture of the scene lies behind it.
  UUIWindow& ShowWindow(bool auto_close = false, bool mask = false) { return ShowAsWindow(auto_close, mask); }
  UUIWindow& ShowWindow(WindowType type, bool mask, bool auto_close, const UIAction& callback = {});
  UUIWindow& ShowWindow(bool can_destory, WindowType type);
  UUIWindow& ShowAsWindow(bool auto_close = false, bool mask = false);
  UUIWindow& ShowAsDialog(bool auto_close = false, bool mask = false);
  UUIWindow& ShowAsConfirm(bool auto_close = false, bool mask = false);
  UUIWindow& ShowAsNotify(bool auto_close = false, bool mask = false);
  UUIWindow& ShowWindowAsBackground(bool auto_close = false);
  UUIWindow& ShowTopInfo();
  // These two darken what is behind the auto-close button.
  UUIWindow& ShowWindowWithBlackBg(WindowType type, bool mask = false);
  UUIWindow& ShowAsConfirmWithBg(bool auto_close);
  // As a page, which hides the page before it until this one goes back.
  UUIWindow& ShowAsNavigationWindow(bool auto_close = false, bool mask = false, bool translucent = false);
  // In the way that suits the class, for callers that know it only by name.
  virtual void ShowUseInnerType() { ShowAsNavigationWindow(); }
  UUIWindow& DoShow(WindowType type, bool mask, const UIAction& callback = {});

  // A page goes back. `force` lets a kept window be destroyed; `immediately` runs `OnHide` now as well as later.
  UUIWindow& HideWindow(bool force = false, bool immediately = false);
  UUIWindow& GoBack();
  UUIWindow& DoHide(bool force = false, bool immediately = false);
  void ForceHide();

  WindowState State() const { return state_; }
  WindowType WType() const { return type_; }
  bool IsVisable() const { return state_ == WindowState::SHOW; }
  bool CanDestory() const { return CanDestoryWhenHidden && state_ == WindowState::HIDDEN; }
  bool ShowMask() const { return show_mask_; }
  int Index() const { return index_; }
  // Whether the tips over the scene are hidden while this window shows.
  virtual bool NeedMaskTip() const;

  Ref<Canvas> GetRootCanvas() const { return Root()->Get<Canvas>(); }
  Ref<CanvasScaler> GetCanvasScaler() const { return Root()->Get<CanvasScaler>(); }
  bool SetCanvasState(bool enabled);
  void EnableRender();
  void DisableRender();
  void SetGraphicRaycasterEnable(bool enabled) { GetRootCanvas()->SetTakesHits(enabled); }
  // Stops the auto-close button, and lets it react again.
  virtual void SetModal();
  virtual void CancelModal();
  bool HideMainCam() const { return hide_main_cam_; }
  void SetHideMainCam(bool hide);

  // A tap outside does nothing between these two, for two seconds at most.
  void OnAnimBegin() { show_ani_completed_ = false; }
  virtual void OnAllAniComplete() { show_ani_completed_ = true; }
  bool ShowAniCompleted() const { return show_ani_completed_; }

  void UpdateUIData(bool force);
  void UpdateLanaguage() { OnUpdateLanaguage(); }
  CoroutineHandle DelayCall(float seconds, UIAction callback) { return RunAfter(*this, seconds, std::move(callback)); }

  // Hears each press while the window shows: whether it is over the interface, and what is selected.
  std::function<void(bool, Ref<Node>)> OnClickOverUI;
  // The back key, over all pages: closes the tip that the window holds open, as a press outside it would, and says
  // whether the key was taken. Of itself that is a tip that closes on a press outside it, which takes the key even
  // while it is too young to close; windows whose tips close on any press add theirs.
  virtual bool CloseOpenTip();
  // A window held open is not closed by a tap beside it, which it still takes: only its own buttons and the back key
  // close it.
  void HoldOpen(bool held) { held_open_ = held; }
  // The back key, while this is the top page: true when the window has gone back as its own button would take it;
  // otherwise the key hides it.
  virtual bool GoBackByKey() { return false; }
  RenderType RType = RenderType::_2D;
  RTMaskType RTType = RTMaskType::WholeType;
  // Nothing is drawn before the first show.
  bool NeedDelay = true;
  // `UUIManager::UpdateUIData()` reaches it.
  bool NeedDitryUpdate = true;
  bool CanDestoryWhenHidden = true;
  // It keeps the sorting order and plane distance of its template.
  bool FixedLayer = false;
  // It neither pushes later windows up nor covers any.
  bool IgnoreLayer = false;
  // It is drawn over all cameras.
  bool UseSpace = false;
  // Input is blocked for a moment when it is created.
  bool ShowBlock = true;
  // Opening and closing make a sound.
  bool IsPlaySound = false;

 protected:
  // In the order in which they run. Overrides of `OnShow`, `OnHide` and `OnDestory` call these.
  virtual bool OnBeforeShow() { return true; }
  virtual void OnCanvasEnable() {}
  virtual void OnUpdateLanaguage() {}
  virtual void OnShow();
  virtual void OnUpdate() {}
  virtual void OnUpdateUIData() {}
  virtual void OnHide();
  virtual void OnCanvasDisable() {}
  void OnDestory() override;
  // For `CloseOpenTip` of a box that a tap beside leaves open but that has a close or cancel of its own: the key
  // presses that once the box has stood a moment, as a tap beside would close another box, and is taken all the same
  // while the box is younger.
  bool PressByKey(Button& close);

 private:
  friend class UUIManager;

  bool Init(std::string_view class_name, Ref<Node> root, UUIManager& render, int index);
  void UpdateUI();
  void FinishShowing();
  void UpdateShown();
  void FinishHiding();
  void AppendAutoClose(UIAction close, bool is_dark);
  bool AcceptsAutoClose() const;
  Ref<Camera> MainSceneCamera();
  // The backdrop.
  void TryToAddMask();
  void ResetMask();

  Ref<UUIManager> render_;
  int index_ = 0;
  WindowState state_ = WindowState::NONE;
  WindowType type_ = WindowType::Window;
  bool had_render_ = false;
  bool show_mask_ = false;
  bool show_ani_completed_ = true;
  float animation_time_left_ = 0;
  Ref<Button> auto_close_;
  UIAction auto_close_action_;
  std::optional<float> auto_close_from_;
  bool held_open_ = false;
  bool hide_main_cam_ = false;
  Ref<Camera> main_camera_;
  // The picture of the scene behind the content, while the window is shown with a mask.
  Ref<Node> mask_obj_;
};

// The base of nearly every window: it hides or greys the parts that belong to features that are still locked.
class UUIAutoGenWindow : public UUIWindow {
 public:
  // False, and hidden, if the whole window is locked.
  bool CheckShowCondition();

 protected:
  // For parts that a `Control` cannot name, such as numbered ones.
  virtual void InitTemplate() {}
  // Listeners and first data.
  virtual void InitModel() {}

  void OnCreate() override;
  bool OnBeforeShow() override { return CheckShowCondition(); }
};

struct WindowClass {
  Owned<UUIWindow> (*make)();
};

template <std::derived_from<UUIWindow> T>
void RegisterWindow() {
  Registry<WindowClass>::Add(ClassNameOf<T>(), {[]() -> Owned<UUIWindow> { return MakeOwned<T>(); }});
}

}  // namespace game

// In the .cpp file of every window.
#define REGISTER_WINDOW(Class) AT_STARTUP(::game::RegisterWindow<Class>())
