/*
 * Applies the rows of the Open table to live windows and tips. In a row, `UINames`, `Paths` and
 * `HideType` run in parallel: entry i names an element, a part of it and the way to withhold that
 * part. Locking starts from an element and looks for the rows that name it, while lifting starts
 * from a row and looks for the elements that exist.
 */
#include "game/ui/base/feature_locks.h"

#include "game/config/rows.h"
#include "game/config/rules/system_open_manager.h"
#include "game/config/tables/rows/system_rows.h"
#include "game/core/log/debuger.h"
#include "game/ui/base/uui_element.h"
#include "game/ui/base/uui_tip.h"
#include "game/ui/ext/colors.h"
#include "game/ui/uui_manager.h"

namespace game {
namespace {

constexpr int kHidePart = 1;
constexpr int kGrayPart = 2;

// On a greyed control: a tap says what opens its feature, where the control itself stays silent.
class LockedTap : public Component, public PointerClickHandler {
 public:
  void OnPointerClick(PointerEvent& event) override {
    // Only the first click of a series counts, so a double tap does not report twice. The call is
    // made for its message; the result is not used.
    if (event.click_count == 1 && !event.dragging) SystemOpenManager::S().IsSystemOpenByName(feature, true);
  }

  std::string feature;
};

void SetLocked(const Ref<Selectable>& control, const row::Open& feature, bool locked) {
  SetGrayState(control, locked);
  if (locked) {
    // `GetOrAdd` keeps one component per control however often the lock is applied, and the last
    // feature applied is the one reported.
    control->GetNode().GetOrAdd<LockedTap>()->feature = feature.SysName;
  } else if (const Ref<LockedTap> tap = control->GetNode().Get<LockedTap>()) {
    // Without this, a control that works again would go on reporting its feature as locked.
    tap->Destroy();
  }
}

// Indexes `Paths` directly, so the caller must first have seen that this entry is not empty.
void LockPart(const row::Open& feature, size_t index, UUIElement& element, LockedElement kind) {
  const std::string& path = feature.Paths[index];
  const std::string& name = element.ClassName();
  const bool is_window = kind == LockedElement::kWindow;
  const Ref<Node> part = FindInAllChild(element.Root(), path);
  if (!part && is_window) {
    Debuger::LogWaringFormat("[Error] No UIPath:{0} UIName:{1} System:{2}", path, name, feature.SysName);
  } else if (!part) {
    Debuger::LogErrorFormat("Open Error : No UIPath ,{0}    UIName:{1}    System:{2}", path, name, feature.SysName);
  } else if (feature.HideType.Or(index) == kHidePart) {
    Debuger::LogFormat("{0}{1}  ,UIName:{2}  System:{3}", is_window ? "Open : Hide UI," : "Open : Hide Tips,", path,
                       name, feature.SysName);
    part->SetActive(false);
  } else if (feature.HideType.Or(index) == kGrayPart) {
    // The part may be a whole panel, so each control found in its tree is greyed and given its own
    // tap handler.
    for (const Ref<Selectable>& control : part->GetAllInTree<Selectable>()) SetLocked(control, feature, true);
  }
}

// False if the element has no such part.
bool UnlockPart(const row::Open& feature, size_t index, UUIElement& element) {
  const Ref<Node> part = FindInAllChild(element.Root(), feature.Paths[index]);
  if (!part) return false;
  if (feature.HideType.Or(index) == kHidePart) part->SetActive(true);
  if (feature.HideType.Or(index) == kGrayPart) {
    for (const Ref<Selectable>& control : part->GetAllInTree<Selectable>()) SetLocked(control, feature, false);
  }
  return true;
}

}  // namespace

bool ApplyFeatureLocks(UUIElement& element, LockedElement kind) {
  if (!ExcelToJSONConfigManager::Current()) return true;  // the first screens show before the tables are loaded
  const auto is_locked_here = [&](const row::Open& feature) {
    return std::ranges::count(feature.UINames, element.ClassName()) > 0 &&
           !SystemOpenManager::S().IsSystemOpenByID(feature.ID);
  };
  // `all_of` stops at the first feature that withholds the whole element: if the second of three
  // rows does, the first row's parts are already locked and the third row is not applied.
  return std::ranges::all_of(FindRows<row::Open>(is_locked_here),
                             [&](Ptr<const row::Open> feature) { return ApplyFeatureLock(*feature, element, kind); });
}

bool ApplyFeatureLock(const row::Open& feature, UUIElement& element, LockedElement kind) {
  for (size_t i = 0; i < feature.UINames.size(); ++i) {
    // The loop goes on after a match, since a row may name an element repeatedly: with names {X,
    // Y, X} and paths {a, b, c}, element X has both a and c locked.
    if (feature.UINames[i] != element.ClassName()) continue;
    // An empty path stands for the element as a whole, so there is no part to lock and the caller
    // is told not to show it.
    if (feature.Paths.Or(i).empty()) {
      Debuger::Log((kind == LockedElement::kWindow ? "Open: Windows Cant Show," : "Open: Tips Cant Show,") +
                   element.ClassName());
      return false;
    }
    LockPart(feature, i, element, kind);
  }
  return true;
}

void LiftFeatureLock(const row::Open& feature) {
  for (size_t i = 0; i < feature.UINames.size(); ++i) {
    // A wholly withheld element had no part changed by this entry, so there is nothing to give
    // back.
    if (feature.Paths.Or(i).empty()) continue;
    const auto windows = UUIManager::S().GetUIWindows(feature.UINames[i]);
    if (!windows.empty() && !UnlockPart(feature, i, *windows.front())) {
      Debuger::LogErrorFormat("Open Error : No UIPath ,{0}", feature.Paths[i]);
    }
    // Unlike for a window, a part that is missing from the tip is passed over without a log entry.
    if (const Ref<UUITip> tip = UUIManager::S().TryToGetTipByName(feature.UINames[i])) UnlockPart(feature, i, *tip);
  }
}

}  // namespace game
