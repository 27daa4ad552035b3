// Which window lies over which, the stack of pages, and hiding in groups.
#include "game/ui/base/ui_root.h"
#include "game/ui/uui_manager.h"

namespace game {
namespace {

// The gap between neighbours in a band, which leaves four free orders between one window and the
// next.
constexpr int kOrderStep = 5;

// The windows of one band are stacked on one another, from its number up.
enum class Band { kPages = 100, kTopInfo = 900, kBoxes = 1000 };

// Dialogs share the band of pages, so among these the one opened later gets the higher order.
Band BandOf(WindowType type) {
  if (type == WindowType::TopInfo) return Band::kTopInfo;
  return type == WindowType::ConfirmBox || type == WindowType::Notify ? Band::kBoxes : Band::kPages;
}

// Indexed by the enum's value: the entries must follow the order of `WindowType`, and a new type
// needs one of its own.
float PlaneDistanceOf(WindowType type) {
  static constexpr float kByType[] = {450, 450, 300, 200, 500, 100, 50};
  return kByType[static_cast<int>(type)];
}

// A higher rank covers a lower one. Backgrounds and top information have none.
std::optional<int> CoverRank(WindowType type) {
  switch (type) {
    case WindowType::Window:
    case WindowType::Navigation:
      return 0;
    case WindowType::Dialog:
      return 1;
    case WindowType::ConfirmBox:
      return 2;
    case WindowType::Notify:
      return 3;
    default:
      return std::nullopt;
  }
}

// Between different types rank alone decides, so a dialog covers a page whatever their orders.
// Within one type the higher order covers, except among navigation pages, where the stack decides
// what shows. A window never covers itself, as its order is not above its own. Notices count as
// uncovered.
bool Covers(const UUIWindow& upper, const UUIWindow& lower) {
  const WindowType type = lower.WType();
  if (!upper.IsVisable() || upper.IgnoreLayer || !CoverRank(type) || type == WindowType::Notify) return false;
  // An empty rank compares below every number, so backgrounds and top information cover nothing.
  if (upper.WType() != type) return CoverRank(upper.WType()) > CoverRank(type);
  return type != WindowType::Navigation &&
         upper.GetRootCanvas()->SortingOrder() > lower.GetRootCanvas()->SortingOrder();
}

}  // namespace

void UUIManager::OnRender(UUIWindow& window) {
  const bool is_3d = window.RType == RenderType::_3D;
  // Removed before it is added, so a window shown twice is listed once and one exit is enough to
  // let the 3D camera go off.
  std::erase(shown_in_3d_, &window);
  if (is_3d) shown_in_3d_.emplace_back(window);
  root_->camera_3d->SetEnabled(!shown_in_3d_.empty());

  window.Root()->MoveToLast();
  const Ref<Canvas> canvas = window.GetRootCanvas();
  canvas->SetMode(window.UseSpace ? CanvasMode::kOverlay : CanvasMode::kCamera);
  canvas->SetCamera(is_3d ? UI3DCamera() : UICamera());
  // Order and distance are set on the first render only. A window shown again keeps them, though
  // its node has moved to the end.
  if (window.FixedLayer || window.had_render_) return;
  canvas->SetSortingOrder(GetNextOrder(window.WType()));
  canvas->SetPlaneDistance(PlaneDistanceOf(window.WType()));
}

void UUIManager::OnExitRender(UUIWindow& window) {
  root_->tap_guard->OnClosing(window);
  std::erase(shown_in_3d_, &window);
  root_->camera_3d->SetEnabled(!shown_in_3d_.empty());
}

// Takes the highest order in the band and adds a step: an empty band of pages gives 105, and one
// holding 105 and 110 gives 115. Hidden windows count too. Backgrounds stay at 0, and top
// information is always at 905 because its band skips the search.
int UUIManager::GetNextOrder(WindowType type) const {
  if (type == WindowType::BackGround) return 0;
  const Band band = BandOf(type);
  int order = static_cast<int>(band);
  for (const auto& window : windows_) {
    if (band == Band::kTopInfo || window->IgnoreLayer || BandOf(window->WType()) != band) continue;
    order = std::max(order, window->GetRootCanvas()->SortingOrder());
  }
  return order + kOrderStep;
}

// False as well when the window does not exist or is not visible.
bool UUIManager::IsNoCovered(Name name) const {
  const Ref<UUIWindow> window = GetUIWindowByName(name);
  return window && window->IsVisable() &&
         std::ranges::none_of(windows_, [&](const auto& other) { return Covers(*other, *window); });
}

// The page is taken out first, so entering again moves it to the top without hiding it: with A
// below B, entering A hides B and leaves B below A.
void UUIManager::EnterNavigation(UUIWindow& window) {
  std::erase(navigation_, &window);
  if (!navigation_.empty()) navigation_.back()->DoHide();
  navigation_.emplace_back(window);
}

void UUIManager::ExitNavigation(UUIWindow& window) {
  // Must be read before the erase. Only the loss of the top page brings back the one below: of A,
  // B and C, removing B changes nothing on screen, while removing C shows B.
  const bool was_on_top = !navigation_.empty() && navigation_.back() == &window;
  std::erase(navigation_, &window);
  if (!was_on_top || navigation_.empty()) return;
  UUIWindow& below = *navigation_.back();
  below.DoShow(WindowType::Navigation, below.ShowMask());
}

void UUIManager::ClearNavigation() {
  // Resizing an empty stack would add a null page, hence the test. The pages dropped here are not
  // hidden by this call.
  if (!navigation_.empty()) navigation_.resize(1);
}

Ref<UUIWindow> UUIManager::GetCurrentNavigationWindow() const {
  // Searches from the bottom, so the lowest visible page of that type is the one returned.
  const auto found = std::ranges::find_if(
      navigation_, [](const auto& page) { return page->WType() == WindowType::Navigation && page->IsVisable(); });
  return found == navigation_.end() ? nullptr : *found;
}

bool UUIManager::CloseTopTip() {
  std::vector<std::pair<int, Ref<UUIWindow>>> shown;
  for (const Owned<UUIWindow>& window : windows_) {
    const Ref<Canvas> canvas = window->GetRootCanvas();
    // A window still opening counts as shown, though it may not be visible yet.
    const bool is_shown =
        (window->IsVisable() && window->Root()->IsActive()) || window->State() == WindowState::ONSHOWING;
    if (is_shown && canvas) shown.emplace_back(canvas->SortingOrder(), window.get());
  }
  std::ranges::stable_sort(shown, std::greater{}, &std::pair<int, Ref<UUIWindow>>::first);
  // Goes from the highest order down and stops at the first window that closes a tip, so one call
  // closes one at most.
  return std::ranges::any_of(shown, [](const auto& entry) { return entry.second && entry.second->CloseOpenTip(); });
}

bool UUIManager::NavigationContain(Name name) const {
  return std::ranges::any_of(navigation_, [&](const auto& page) { return page->ClassName() == name; });
}

void UUIManager::TryToHideWindow(Name name) {
  if (const Ref<UUIWindow> window = GetUIWindowByName(name)) window->HideWindow();
}

void UUIManager::HideAllWindow() {
  HideAllBut([](const UUIWindow&) { return false; }, true);
}

void UUIManager::HideAllWindowExceptSpecial() {
  // Empties the whole stack, spared windows included, which `HideAllBut` alone would leave on it.
  navigation_.clear();
  const auto is_special = [](const UUIWindow& window) {
    return window.ClassName() == "UUIResourcesGet" || window.ClassName() == "UICreateCharacter";
  };
  HideAllBut(is_special, true);
}

void UUIManager::TryToHideAllWindowByExcpet(bool force, const std::vector<std::string>& names) {
  HideAllBut([&](const UUIWindow& window) { return std::ranges::count(names, window.ClassName()) > 0; }, force);
  // The page now on top may have been hidden when another was opened over it, and `HideAllBut`
  // shows nothing.
  if (!navigation_.empty() && !navigation_.back()->IsVisable())
    navigation_.back()->DoShow(WindowType::Navigation, false);
}

void UUIManager::HideAllBut(const WindowTest& is_spared, bool force) {
  // Pages leave the stack before their windows are hidden. If hiding then leads to
  // `ExitNavigation`, the page is no longer on top and does not bring back one that is about to be
  // hidden too.
  std::erase_if(navigation_, [&](const auto& page) { return !is_spared(*page); });
  ForEachWindow([&](UUIWindow& window) {
    if (is_spared(window)) return;
    // The cast gives both branches the type void, as the conditional needs, and drops the result
    // of `HideWindow`.
    force ? window.ForceHide() : void(window.HideWindow());
  });
}

void UUIManager::HideAllDialogWindow() {
  // Goes through `ForEachWindow` because hiding a dialog may open or close other windows during
  // the walk.
  ForEachWindow([](UUIWindow& window) {
    if (window.IsVisable() && window.WType() == WindowType::Dialog) window.HideWindow();
  });
}

}  // namespace game
