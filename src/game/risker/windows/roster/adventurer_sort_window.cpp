/*
 * Runs a drop-down of sort orders from one table of button paths. Init gives the buttons their
 * words and listeners; a tap marks the order through Select and then hands it to the `chosen`
 * callback. Select changes looks alone and calls no callback, so an owner can mark the starting
 * order without setting off a sort. Init ends by hiding the panel, so `shown` is called once
 * before Init returns.
 */
#include "game/risker/windows/roster/adventurer_sort_window.h"

#include <string>
#include <utility>

#include "game/ui/ext/colors.h"

namespace game {
namespace {

// Init and Select both walk this table, so a new order needs a row here as well as a name in
// SortName.
constexpr std::pair<const char*, SortType> kSorts[] = {{"DropGrid/Level", SortType::Level},
                                                       {"DropGrid/Star", SortType::Star},
                                                       {"DropGrid/Quality", SortType::Quality},
                                                       {"DropGrid/Power", SortType::Power},
                                                       {"DropGrid/Default", SortType::Default}};

// The chosen order reads gold over its frame, the others cream.
const Color kSelectedText = HexToColor("E0B04AFF");
const Color kUnselectedText = HexToColor("FFF4DCFF");
const Color kSelectedImage = HexToColor("FFFFFFFF");
const Color kUnselectedImage = HexToColor("FFFFFFB0");

const char* SortName(SortType sort) {
  switch (sort) {
    case SortType::Default:
      return "Default";
    case SortType::Level:
      return "Level";
    case SortType::Star:
      return "Star";
    case SortType::Quality:
      return "Quality";
    case SortType::Power:
      return "Power";
  }
  return "Default";
}

}  // namespace

// Level, for one, gives "UI_Risker_Sort_Level".
std::string AdventurerSortWindow::SortKey(SortType sort) { return std::string("UI_Risker_Sort_") + SortName(sort); }

void AdventurerSortWindow::Init(Ref<Node> root, std::function<void(SortType)> chosen, std::function<void(bool)> shown) {
  chosen_ = std::move(chosen);
  shown_ = std::move(shown);
  BindControls(root);
  OnClick(close_, [this] { Show(false); });
  for (const auto& [path, sort] : kSorts) {
    const auto button = FindChild<Button>(path);
    SetWord(game::FindChild<Text>(button->GetNode(), "txt"), SortKey(sort));
    // The listener outlives this pass of the loop, so it takes its own copy of the order.
    const SortType each = sort;
    OnClick(button, SoundID::EClick, [this, each] {
      Select(each);
      if (chosen_) chosen_(each);
    });
  }
  Show(false);
}

void AdventurerSortWindow::Show(bool show) {
  if (Root()) Root()->SetActive(show);
  // Told even when there is no root, and also when the state does not change.
  if (shown_) shown_(show);
}

bool AdventurerSortWindow::IsShown() const { return Root() && Root()->IsSelfActive(); }

void AdventurerSortWindow::Select(SortType sort) {
  for (const auto& [path, each] : kSorts) {
    const auto button = FindChild<Node>(path);
    const bool on = each == sort;
    if (const auto selected = game::FindChild<Image>(button, "Selected")) {
      selected->GetNode().SetActive(on);
      selected->SetColor(on ? kSelectedImage : kUnselectedImage);
    }
    if (const auto label = game::FindChild<Text>(button, "txt")) label->SetColor(on ? kSelectedText : kUnselectedText);
  }
}

}  // namespace game
