#pragma once

#include <list>
#include <map>
#include <set>
#include <span>

#include "engine/assets/assets.h"
#include "game/core/singleton.h"
#include "game/ui/base/click_records.h"
#include "game/ui/base/uui_tip.h"
#include "game/ui/base/uui_window.h"
#include "game/ui/input/gesture_states.h"

namespace engine {
class Template;
}

namespace game {

struct UIRoot;

// clang-format off
BOOST_DEFINE_ENUM_CLASS(AnchorType,
    Anchor_TopLeft, Anchor_TopCenter, Anchor_TopRight,
    Anchor_MiddleLeft, Anchor_MiddleCenter, Anchor_MiddleRight,
    Anchor_BottomLeft, Anchor_BottomCenter, Anchor_BottomRight)
// clang-format on

// Owns every window and tip, layers them, keeps the stack of pages, and blocks input when asked to.
class UUIManager : public XSingleton<UUIManager> {
 public:
  using Name = std::string_view;
  using Windows = std::vector<Ref<UUIWindow>>;
  // What marks a window's frame, which hides what lies beneath it and which the notices keep clear of where the screen
  // leaves them room.
  static constexpr std::string_view kFrameTag = "Frame";

  UUIManager();
  ~UUIManager() override;

  // The window of that class, made if there is none, for the caller to show. None, with an error logged, if its
  // template is missing or does not fit it.
  template <class T>
  Ref<T> TryToCreateWindow() {
    return FindOrCreateWindow(ClassNameOf<T>()).template As<T>();
  }
  // For callers that know the class by name only. A name that this build has no window for gives none, with a
  // warning the first time, so that the screen stays as it was.
  Ref<UUIWindow> TryToCreateWindowByName(Name name);
  // Made as above, and shown as the parameters say.
  Ref<UUIWindow> TryToShowWindowByName(Name name, ShowWindowParams params = {});
  // Loads it in the background, calls back, and shows it; if one is open by then, only calls back with that. Notify
  // windows wait for one another.
  template <class T>
  void ShowWindowsAsync(std::function<void(T&)> callback = {}, ShowWindowParams params = {}) {
    const auto on_created = [callback = std::move(callback)](UUIWindow& window) {
      if (callback) callback(static_cast<T&>(window));
    };
    AddWorker(ClassNameOf<T>(), on_created, params);
  }
  // The same by name; a name that this build has no window for is passed over as `TryToCreateWindowByName` does.
  void ShowWindowsAsync(Name name, std::function<void(UUIWindow&)> callback = {}, ShowWindowParams params = {});
  // Whether this build has that window, warning once of each that it has not. A caller that offers the player a way
  // into a window asks first, so that a window still to come is not offered at all.
  bool IsWindowClass(Name name);
  template <class T>
  bool IsWindowClass() {
    return IsWindowClass(ClassNameOf<T>());
  }
  // Holds the waiting notify windows back. With `append`, a block that is running gets that much longer.
  void BlockNotifyWindows(float seconds, bool append = false);

  // Shown or not.
  template <class T>
  Ref<T> GetUIWindow() const {
    return GetUIWindowByName(ClassNameOf<T>()).template As<T>();
  }
  Ref<UUIWindow> GetUIWindowByName(Name name) const;
  Windows GetUIWindows(Name name, bool need_completed_ani = false) const;
  // A name path is the class of a window or tip, and then a path below its root: "UIFountain/Frame/Polish".
  Ref<UUIWindow> GetUIByNamePath(Name name_path) const;
  Ref<Node> GetTranByNamePath(Name name_path) const;
  Ref<Node> GetTranByNamePath(Name object_name, Name path, bool show_log, bool need_ani_completed) const;
  // Whether it shows with no box or later window over it.
  bool IsNoCovered(Name name) const;
  template <class T>
  bool IsNoCovered() const {
    return IsNoCovered(ClassNameOf<T>());
  }

  void TryToHideWindow(Name name);
  template <class T>
  void TryToHideWindow() {
    TryToHideWindow(ClassNameOf<T>());
  }
  void HideAllWindow();
  // Spares the flying gains and the character creation.
  void HideAllWindowExceptSpecial();
  // This one shows the top page that remains.
  void TryToHideAllWindowByExcpet(bool force, const std::vector<std::string>& names);
  template <class T>
  void TryToHideAllWindowByExcpet() {
    HideAllBut([](const UUIWindow& window) { return dynamic_cast<const T*>(&window) != nullptr; }, true);
  }
  void HideAllDialogWindow();
  template <class T>
  void SetCanvasState(bool show) {
    if (const Ref<T> window = GetUIWindow<T>()) show ? window->EnableRender() : window->DisableRender();
  }

  // The stack of pages, from the bottom.
  const Windows& NavigationList() const { return navigation_; }
  // Closes the tip of the topmost shown window that holds one open; false when none does.
  bool CloseTopTip();
  // Keeps only the bottom page on the stack.
  void ClearNavigation();
  Ref<UUIWindow> GetCurrentNavigationWindow() const;
  bool NavigationContain(Name name) const;
  template <class T>
  bool NavigationContain() const {
    return NavigationContain(ClassNameOf<T>());
  }

  // Has the visible windows refresh their data in the next update; or the one of a class at once.
  void UpdateUIData() { update_dirty_ = true; }
  template <class T>
  void UpdateUIData() {
    if (const Ref<UUIWindow> window = GetUIWindow<T>()) window->UpdateUIData(true);
  }
  void UpdateLanguage();
  void CheckShowCondition();

  // Input is blocked while more masks have been raised than lowered. A change shows after its delay in seconds.
  void MaskEvent(float delay_time, Name mask_tag);
  void UnMaskEvent(float delay_time);
  int MaskCount() const { return mask_count_; }
  const std::string& MaskTag() const { return mask_tag_; }
  // Blocks input for a time.
  void MaskUI(float seconds, bool immediately = false);
  // The tutorial's own block, which is counted. `clear` lifts it whatever the count.
  void MaskGuide();
  void UnMaskGuide(bool clear = false);
  // Adds to the rectangles outside which no press counts; none ends that. A press outside shows the message.
  void SetEnableRect(Ref<UiRect> rect, std::string notify_message = {});
  // Dims all but a part of the screen, given in pixels.
  void SetRectView(Vec2 top_left, Vec2 size);
  void DisRectView();
  // Whether any of the three full blocks is up.
  bool IsInputBlocked() const;

  template <class T>
  Ref<T> TryToCreateTip() {
    return CreateTip(ClassNameOf<T>()).template As<T>();
  }
  // For callers that know the class by name only.
  Ref<UUITip> TryToCreateTipByName(Name name) { return CreateTip(name); }
  template <class T = UUITip>
  Ref<T> TryToGetTip(int id) const {
    return FindTip(id).template As<T>();
  }
  // The oldest whose root's name contains that.
  Ref<UUITip> TryToGetTipByName(Name name) const;
  // Those of a class that are alive, whether drawn yet in this frame or only in the last one, oldest first.
  template <class T>
  std::vector<Ref<T>> LiveTips() const {
    std::vector<Ref<T>> alive;
    for (const auto& [id, tip] : tips_) {
      if (const Ref<T> wanted = Ref<UUITip>(tip.get()).As<T>()) alive.push_back(wanted);
    }
    return alive;
  }
  bool IsMaskTips() const;
  void DoMasked();
  // What tips keep clear of, in their canvas units: the screen's own controls, on the bar at the top and on the page
  // beneath all others, such as the main screen's buttons.
  // They are gathered once a frame, for all tips.
  const std::vector<Box2>& ScreenControlBoxes() const;
  // Of those, the parts of the top bar and of the buttons just below it.
  const std::vector<Box2>& BarControlBoxes() const;
  // The controls of the window that the player has opened last over the screen, the one drawn on top, such as the
  // build menu along its foot or a dialog over a page; none on the screen itself.
  const std::vector<Box2>& PageControlBoxes() const;
  // The controls of every window open over the screen: the one on top, and those beneath it whose controls show round
  // it, as the warehouse's buttons below its overflow do.
  const std::vector<Box2>& OpenPagesControlBoxes() const;
  // How far a box on the screen, in canvas units, must come down to stand just clear beneath the top bar and the
  // screen's controls below it in this frame; 0 where it is clear. What is drawn over the castle near the top of the
  // screen comes down so far, where it can be seen and tapped.
  float DropClearOfTheBar(const Box2& box) const;
  // Where a box on the screen, in canvas units, may stand sideways of where it is, nearest first: there, and `gap`
  // beside each of the screen's controls that it would cover there or where it stands beside another, as far as it
  // stays whole within `edge` of the screen's sides.
  std::vector<float> SidewaysClearOfControls(const Box2& box, float gap, float edge) const;
  // The same over any set of controls, in the box's units, on a screen `width` wide.
  static std::vector<float> SidewaysClearOf(const Box2& box, std::span<const Box2> controls, float gap, float edge,
                                            float width);

  Ref<Camera> UICamera() const;
  Ref<Camera> UI3DCamera() const;
  // The layer over all windows, and the black picture of fades.
  Ref<UiRect> Top() const;
  Ref<Image> BackImage() const;
  // While the screen fades to black and back, as a talk opens or closes.
  bool IsFading() const;
  // Of the tips' layers, in canvas units.
  Vec2 Size() const { return Top()->Size(); }
  static float ResolutionRatio();
  static Box2 GetSafeArea();
  static float GetScreenMatchParam(const CanvasScaler& scaler);
  // The scale for particles, on a screen that is narrower than the reference.
  static std::optional<float> IsNeedChangeUIParticleSystemScale();
  // Where the scene's camera sees a point: in pixels, or from an anchor of a rectangle that covers the screen.
  static Vec2 OffsetInUI(Vec3 position);
  static Vec2 GetScreenPointByWorld(const UiRect& canvas, Vec3 position, AnchorType anchor);
  // Tells the scene's gestures that a list is being dragged.
  static void ScrollDrag(DragState state, PointerEvent& event);

  // Makes the texture into which the scene is drawn as a backdrop.
  void InitRenderCameraSnap();
  // The device is good enough for full-size backdrops and the filters of hole pictures.
  static bool IsPostProcessing();
  // Shared by every backdrop, so the newest picture shows in all of them.
  const Shared<RenderTexture>& MainSnap() const { return main_snap_; }
  // Takes a picture of the scene into `MainSnap`, and calls back once it is there.
  void TryRendererCameraSnap(RTMaskType type, UIAction callback);
  // Fades to black, waits `pre_dur`, calls back, waits `post_dur` and fades back, in seconds.
  void ShowBlackMask(float pre_dur, UIAction callback, float post_dur);
  // Where the player tapped the scene, in pixels.
  void AddClickEffect(Vec3 screen_position);

  void OnCreated() override;
  void OnUpdate() override;

 private:
  friend class UUIWindow;

  using WindowTest = std::function<bool(const UUIWindow&)>;

  // A window that waits for its template, or for its turn.
  struct Worker {
    std::string name;
    std::function<void(UUIWindow&)> callback;
    ShowWindowParams params;
    AssetRequest<Template> request;
    int index = 0;
  };

  static constexpr int kFirstTipId = 100000;

  Ref<UUIWindow> FindOrCreateWindow(Name name);
  Ref<UUIWindow> CreateWindow(Name name, const Template& source, int index);
  int TakeIndex();
  void AddWorker(Name name, std::function<void(UUIWindow&)> callback, ShowWindowParams params);
  bool CanShow(const Worker& worker) const;
  float CeilingOver(float left, float right) const;
  void CompleteOneWorker();
  void UpdateWindows();
  void DestroyWindow(UUIWindow& window);
  // Over those that exist now. `visit` may open and close windows, and an exception ends only its own call.
  void ForEachWindow(const std::function<void(UUIWindow&)>& visit);

  void OnRender(UUIWindow& window);
  void OnExitRender(UUIWindow& window);
  int GetNextOrder(WindowType type) const;
  void EnterNavigation(UUIWindow& window);
  void ExitNavigation(UUIWindow& window);
  void HideAllBut(const WindowTest& is_spared, bool force);
  static void MatchScreen(Node& window_root);

  void ScheduleEventMask(float delay_time);
  void UpdateMasks();
  void RecordClick(const PointerEvent& click);

  Ref<UUITip> CreateTip(Name name);
  Ref<UUITip> FindTip(int id) const;
  void OnRender(const UUITip& tip, Node& root);
  void SweepTips();
  void StackTipsByDistance();

  Coroutine TakeWholePicture();
  Coroutine TakeHolePicture();
  Coroutine FadeBlackMask(float pre_dur, UIAction callback, float post_dur);

  std::unique_ptr<UIRoot> root_;
  Shared<RenderTexture> main_snap_;
  UIAction on_take_snap_finish_;
  // Oldest first, and at most one of a class.
  std::vector<Owned<UUIWindow>> windows_;
  Windows navigation_;
  Windows shown_in_3d_;
  std::list<Worker> workers_;
  std::set<std::string, std::less<>> unmade_window_classes_;
  int index_ = 0;
  float block_time_ = -1;
  bool update_dirty_ = false;

  std::map<int, Owned<UUITip>> tips_;
  int next_tip_id_ = kFirstTipId;
  std::set<std::string, std::less<>> unmade_tip_classes_;
  struct ControlBoxes {
    int frame = -1;
    std::vector<Box2> all, bar, page, pages;
  };
  mutable ControlBoxes control_boxes_;
  const ControlBoxes& ControlBoxesOfThisFrame() const;
  bool is_tip_masked_ = false;

  int mask_count_ = 0;
  std::string mask_tag_;
  std::optional<float> event_mask_due_;
  float mask_ui_time_ = 0;
  ClickRecords click_records_;
};

}  // namespace game
