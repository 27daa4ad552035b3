// The life of windows: creation, the frame's update, and lookup.
#include "game/ui/uui_manager.h"

#include "engine/platform/screen.h"
#include "engine/scene/frame.h"
#include "engine/scene/time.h"
#include "game/core/log/debuger.h"
#include "game/core/res/resources_manager.h"
#include "game/net/net_client.h"
#include "game/story/cutscene_mgr.h"
#include "game/ui/base/ui_root.h"
#include "game/ui/input/ui_event_listener.h"

namespace game {
namespace {

constexpr float kNewWindowBlockTime = 0.2f;
constexpr int kIndexAfterOverflow = 1000;

// Gives the first window whose root contains the node. A null node gives null, and a window
// without a root is passed over.
Ref<UUIWindow> WindowHolding(const std::vector<Owned<UUIWindow>>& windows, const Ref<Node>& node) {
  if (!node) return {};
  for (const Owned<UUIWindow>& window : windows) {
    if (window->Root() && node->IsInside(*window->Root())) return window.get();
  }
  return {};
}

std::string WindowPath(std::string_view name) { return TextUtility::Format(UUIWindow::UI_PATH, name); }

// Not every type heeds all parameters: TopInfo takes neither AutoClose nor Masked, and Window and
// BackGround are shown unmasked whatever Masked says.
void ShowByParams(UUIWindow& window, const ShowWindowParams& params) {
  switch (params.WType) {
    case WindowType::Navigation:
      window.ShowAsNavigationWindow(params.AutoClose, params.Masked);
      break;
    case WindowType::TopInfo:
      window.ShowTopInfo();
      break;
    case WindowType::Window:
    case WindowType::BackGround:
      window.ShowWindow(params.WType, false, params.AutoClose);
      break;
    default:
      window.ShowWindow(params.WType, params.Masked, params.AutoClose);
  }
}

}  // namespace

UUIManager::UUIManager() : root_(std::make_unique<UIRoot>()) {}
UUIManager::~UUIManager() = default;

void UUIManager::OnCreated() {
  GetNode().KeepAcrossScenes();
  // Has to come first, since the lines below use the controls that it binds.
  root_->BindControls(Instantiate("UIRoot", GetNode()));
  // Input is blocked while a lost connection is made again, and a press on the screen asks for the next attempt now.
  UIEventListener::Get(*root_->event_mask)->onDown = [](Node&) {
    if (NetClient::IsSingletonAvailable()) NetClient::S().ReconnectSoon();
  };
  Global<UiEvents>().clicked.Connect(*this, [this](const PointerEvent& click) {
    RecordClick(click);
    root_->tap_guard->NoteClick(WindowHolding(windows_, click.pressed), click.position);
  });
  // After all late updates, and before anything is drawn.
  OnPhase(Phase::kEffects).Connect(*this, [this] { SweepTips(); });
  Screen::Resized().Connect(*this, [this] { ForEachWindow([](UUIWindow& window) { MatchScreen(*window.Root()); }); });
}

// The order matters: a window made from the queue gets its first update in the same frame, and the
// masks come last, once windows have opened and closed. The dirty flag is cleared before the
// visits, so a request made during them is kept for the next frame.
void UUIManager::OnUpdate() {
  Guarded("a queued window", [this] { CompleteOneWorker(); });
  UpdateWindows();
  if (std::exchange(update_dirty_, false)) ForEachWindow([](UUIWindow& window) { window.UpdateUIData(false); });
  UpdateMasks();
}

void UUIManager::UpdateWindows() {
  // By index, so that a window that another opens from a hook opens in this same update.
  for (size_t i = 0; i < windows_.size();) {
    // Refers to the window itself, not to its slot, so it stays valid when a hook opens a window
    // and the vector grows.
    UUIWindow& window = *windows_[i];
    Guarded(window.ClassName(), [&] { window.UpdateUI(); });
    if (window.CanDestory()) {
      // `i` stays as it is, because the next window has moved into this place.
      DestroyWindow(window);
    } else {
      ++i;
    }
  }
}

// The window must be in `windows_`, as the entry found is used unchecked.
void UUIManager::DestroyWindow(UUIWindow& window) {
  const auto entry = std::ranges::find(windows_, &window, &Owned<UUIWindow>::get);
  // Keeps the window alive to the end of the method, while lookups made from its OnDestory no
  // longer find it.
  const Owned<UUIWindow> last_owner = std::move(*entry);
  windows_.erase(entry);
  std::erase(navigation_, &window);
  Guarded(window.ClassName(), [&] { window.OnDestory(); });
  // Comes after the hook, which can therefore still use the nodes.
  if (window.Root()) window.Root()->DestroyNow();
}

void UUIManager::ForEachWindow(const std::function<void(UUIWindow&)>& visit) {
  // The count is taken beforehand, so windows opened by a visit aren't visited. A visit must not
  // remove windows, or the index would run past the end.
  for (size_t i = 0, count = windows_.size(); i < count; ++i) {
    UUIWindow& window = *windows_[i];
    Guarded(window.ClassName(), [&] { visit(window); });
  }
}

Ref<UUIWindow> UUIManager::TryToCreateWindowByName(Name name) {
  return IsWindowClass(name) ? FindOrCreateWindow(name) : nullptr;
}

Ref<UUIWindow> UUIManager::TryToShowWindowByName(Name name, ShowWindowParams params) {
  const Ref<UUIWindow> window = TryToCreateWindowByName(name);
  if (window) ShowByParams(*window, params);
  return window;
}

void UUIManager::ShowWindowsAsync(Name name, std::function<void(UUIWindow&)> callback, ShowWindowParams params) {
  if (!IsWindowClass(name)) return;
  // CompleteOneWorker calls the callback without a check, so an empty one is replaced.
  if (!callback) callback = [](UUIWindow&) {};
  AddWorker(name, std::move(callback), params);
}

bool UUIManager::IsWindowClass(Name name) {
  if (Registry<WindowClass>::Find(name)) return true;
  // Its feature is still locked on the server; a caller that reaches it anyway changes nothing.
  if (unmade_window_classes_.emplace(name).second) Debuger::LogWaringFormat("{0} is not a window of this build", name);
  return false;
}

Ref<UUIWindow> UUIManager::FindOrCreateWindow(Name name) {
  if (const Ref<UUIWindow> existing = GetUIWindowByName(name)) return existing;
  const Shared<Template> source = ResourcesManager::S().Load<Template>(WindowPath(name));
  if (!source) return {};
  // The index is taken only once the template has loaded, so a failed load uses none up.
  const Ref<UUIWindow> window = CreateWindow(name, *source, TakeIndex());
  if (window && window->ShowBlock) MaskUI(kNewWindowBlockTime, true);
  return window;
}

Ref<UUIWindow> UUIManager::CreateWindow(Name name, const Template& source, int index) {
  const Ptr<const WindowClass> window_class = Registry<WindowClass>::Find(name);
  if (!window_class || !source.Root().Get<CanvasScaler>()) {
    Debuger::LogErrorFormat("{0} needs REGISTER_WINDOW, and a Screen or Window as the root of its template", name);
    return {};
  }
  Owned<UUIWindow> window = window_class->make();
  const Ref<Node> root = source.Instantiate(GetNode());
  // Only a window whose Init succeeds joins `windows_`. Otherwise its nodes are destroyed here,
  // and the window goes with its owner on return.
  if (window->Init(name, root, *this, index)) return windows_.emplace_back(std::move(window)).get();
  root->DestroyNow();
  return {};
}

int UUIManager::TakeIndex() {
  // Avoids overflowing the increment below: when the counter stands at the largest int, the call
  // returns 1000 instead, and the next one 1001.
  if (index_ == std::numeric_limits<int>::max()) index_ = kIndexAfterOverflow;
  return index_++;
}

void UUIManager::AddWorker(Name name, std::function<void(UUIWindow&)> callback, ShowWindowParams params) {
  // The index is taken when the window is queued, so it follows the order of the requests, not
  // that of finished loads.
  workers_.push_back({std::string(name), std::move(callback), params,
                      ResourcesManager::S().LoadAsync<Template>(WindowPath(name)), TakeIndex()});
}

void UUIManager::BlockNotifyWindows(float seconds, bool append) {
  // With a block until 12 at time 10, 3 more seconds end at 15 when appended, else at 13. Without
  // `append` a running block can thus also become shorter.
  block_time_ = (append ? std::max(block_time_, Time::Now()) : Time::Now()) + seconds;
}

// Only Notify windows wait: until the block has run out, no cutscene plays and no other Notify
// window is open. One that is ready to be destroyed doesn't count.
bool UUIManager::CanShow(const Worker& worker) const {
  if (worker.params.WType != WindowType::Notify) return true;
  const auto holds_queue = [](const auto& window) {
    return window->WType() == WindowType::Notify && !window->CanDestory();
  };
  return block_time_ <= Time::Now() && std::ranges::none_of(windows_, holds_queue) && !CutsceneMgr::S().InCutscene();
}

// Finishes at most one window a call. Failed loads are dropped first, so the asset used below is
// there.
void UUIManager::CompleteOneWorker() {
  // The load has logged the path.
  workers_.remove_if([](const Worker& worker) { return worker.request.IsDone() && !worker.request.Asset(); });
  const auto is_due = [this](const Worker& worker) { return worker.request.IsDone() && CanShow(worker); };
  // Takes the first that is due, not the first in the queue, so a waiting Notify window doesn't
  // hold up those behind it.
  const auto due = std::ranges::find_if(workers_, is_due);
  if (due == workers_.end()) return;
  const Worker worker = std::move(*due);
  // Removed before the callback runs, so a callback that queues windows finds the list without
  // this one.
  workers_.erase(due);

  // A window that already exists is only handed to the callback; the worker's show parameters are
  // not applied to it.
  if (const Ref<UUIWindow> existing = GetUIWindowByName(worker.name)) return worker.callback(*existing);
  const Ref<UUIWindow> window = CreateWindow(worker.name, *worker.request.Asset(), worker.index);
  if (!window) return;
  Guarded(worker.name, [&] { worker.callback(*window); });
  // Shown after the callback, which can thus prepare the window first.
  ShowByParams(*window, worker.params);
}

Ref<UUIWindow> UUIManager::GetUIWindowByName(Name name) const {
  const auto found = std::ranges::find(windows_, name, &UUIWindow::ClassName);
  return found == windows_.end() ? nullptr : found->get();
}

// The list holds one window at most, and none while its opening animation runs if
// `need_completed_ani` is set.
UUIManager::Windows UUIManager::GetUIWindows(Name name, bool need_completed_ani) const {
  const Ref<UUIWindow> window = GetUIWindowByName(name);
  return window && (!need_completed_ani || window->ShowAniCompleted()) ? Windows{window} : Windows{};
}

Ref<UUIWindow> UUIManager::GetUIByNamePath(Name name_path) const {
  // "Bag/List" gives "Bag"; without a slash the whole name is used.
  return GetUIWindowByName(name_path.substr(0, name_path.find('/')));
}

Ref<Node> UUIManager::GetTranByNamePath(Name name_path) const {
  if (name_path.empty()) return {};
  const size_t slash = name_path.find('/');
  // "Bag/List/Item" is split into "Bag" and "List/Item". A miss is logged, and a window still
  // animating is found too.
  return GetTranByNamePath(name_path.substr(0, slash), slash == Name::npos ? "" : name_path.substr(slash + 1), true,
                           false);
}

Ref<Node> UUIManager::GetTranByNamePath(Name object_name, Name path, bool show_log, bool need_ani_completed) const {
  Ref<Node> found;
  // Windows go before tips, and a tip counts only directly under `normal`. With
  // `need_ani_completed`, a window still animating is skipped and a tip of that name is looked
  // for.
  if (const Windows windows = GetUIWindows(object_name, need_ani_completed); !windows.empty()) {
    found = windows.front()->Root();
  } else if (const Ref<UUITip> tip = TryToGetTipByName(object_name);
             tip && tip->Rect()->ParentRect() == root_->normal) {
    found = tip->Root();
  }
  // An empty path means the root itself.
  if (found && !path.empty()) found = found->Find(path);
  if (!found && show_log) Debuger::LogWaringFormat("GetTranByNamePath no found->>[{0}]{1}", object_name, path);
  return found;
}

void UUIManager::UpdateLanguage() {
  ForEachWindow([](UUIWindow& window) {
    // Hidden windows are passed over and keep their present texts.
    if (window.IsVisable()) window.UpdateLanaguage();
  });
}

void UUIManager::CheckShowCondition() {
  ForEachWindow([](UUIWindow& window) {
    // Windows of other classes give null here and are skipped.
    if (auto* checked = dynamic_cast<UUIAutoGenWindow*>(&window)) checked->CheckShowCondition();
  });
}

}  // namespace game
