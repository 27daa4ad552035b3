/*
 * Builds the cards of what a city level-up brought and shows a tip over each as the scroll view
 * reports it. Init stores the scroll view, template, owner and click handler; SetItems then clones
 * a card for each item and hands their rects to the scroll view, whose callback calls ShowTip by
 * index. The cards and the callback's indices follow the order of the items.
 */
#include "game/castle/windows/city/level_up_data_list_ctrl.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/text/text.h"
#include "game/config/tables/rows/building_rows.h"
#include "game/config/tables/rows/item_rows.h"
#include "game/core/app/u_appliaction.h"
#include "game/core/res/resources_manager.h"
#include "game/ui/input/gestures.h"
#include "game/ui/widgets/ui_city_level_up_animate_scroll_view.h"

namespace game {
namespace {

constexpr float kIconSize = 80;

// A part the template lacks is skipped, so templates may leave parts out.
void ShowPart(Node& root, std::string_view name, bool show) {
  if (const Ref<Node> part = root.FindBelow(name)) part->SetActive(show);
}

void SetPartText(Node& root, std::string_view name, std::string text) {
  if (const Ref<Node> part = root.FindBelow(name); part && part->Get<Text>())
    part->Get<Text>()->SetText(std::move(text));
}

// The icon goes first under "Icon", and leaves the taps to the card.
void SetIcon(Node& root, const LevelUpData& data) {
  const Ref<Node> holder = root.FindBelow("Icon");
  if (!holder) return;
  // Building data wins over item data when both are set; with neither, no icon is made.
  const Shared<Sprite> sprite = data.buildingData ? ResourcesManager::S().LoadBuildIcon(*data.buildingData)
                                : data.itemData   ? ResourcesManager::S().LoadIcon(*data.itemData)
                                                  : nullptr;
  if (!sprite) return;
  const Ref<UiRect> rect = UiRect::Create("IconImage", holder);
  rect->SetSize(Vec2(kIconSize));
  rect->GetNode().MoveToFirst();
  const Ref<Image> image = rect->GetNode().Add<Image>();
  image->SetSprite(sprite);
  image->SetKeepAspect(true);
  image->SetTakesHits(false);
}

}  // namespace

LevelUpItemView::LevelUpItemView(Ref<Node> root, LevelUpData data, const Object& owner, LevelUpItemClick on_click)
    : root_(std::move(root)), data_(std::move(data)) {
  // The marks of the change stay hidden on the card itself, since ShowTip shows them on its copy.
  for (const std::string_view part : {"ImgNewFunc", "BgFuncDesc", "TextFuncNum"}) ShowPart(*root_, part, false);
  SetIcon(*root_, data_);
  // The card names what came new or grew from the moment it flies in; its tip, a copy, names it the same.
  const std::string& name = data_.buildingData ? data_.buildingData->Name : data_.itemData ? data_.itemData->Name : "";
  SetPartText(*root_, "TextFuncDeseName", name.empty() ? "" : UAppliaction::S().Item(name));
  // The handler holds its own copies of root and data, so it does not depend on where this view
  // lies once items_ grows.
  OnMousePressClick(owner, root_, [root = root_, data = data_, on_click = std::move(on_click)](ClickState state) {
    if (state == ClickState::EPress && on_click) on_click(true, root, data);
  });
}

void LevelUpItemView::ShowTip() {
  if (!root_ || !root_->Parent()) return;
  // A card has one tip at a time, so a repeated call replaces the old one.
  if (tip_) tip_->Destroy();
  tip_ = root_->Clone(root_->Parent());
  tip_->SetName("tip");
  tip_->SetLocalPosition(root_->LocalPosition());
  // Last among its siblings, so the tip is drawn over the cards.
  tip_->MoveToLast();
  if (const Ref<UiRect> rect = tip_->Get<UiRect>(); rect && root_->Get<UiRect>()) {
    rect->SetAnchoredPosition(root_->Get<UiRect>()->AnchoredPosition());
  }
  // The clone brings the card's press handlers along. They are removed and the group takes no
  // hits, so that taps are not caught by the tip.
  for (const Ref<OnClickPressEvent>& press : tip_->GetAllInTree<OnClickPressEvent>()) press->Destroy();
  tip_->GetOrAdd<CanvasGroup>()->SetTakesHits(false);
  tip_->GetOrAdd<CanvasGroup>()->SetAlpha(1);
  const bool is_building = data_.eShowType == ShowChangeType::EBuildingState;
  // Anything but a building is marked as new without a further check, and shows neither a level
  // nor a number.
  ShowPart(*tip_, "ImgNewFunc", is_building ? data_.IsNewGet() : true);
  ShowPart(*tip_, "BgFuncDesc", is_building && data_.IsLevelIncrease());
  ShowPart(*tip_, "TextFuncNum", is_building && data_.IsNewNum());
  // From level 3 to 5 this reads "3>5"; a count that goes from 1 to 3 reads "+2" below.
  if (data_.IsLevelIncrease())
    SetPartText(*tip_, "TextFuncDeseNum", fmt::format("{}>{}", data_.LastLevel, data_.CurLevel));
  if (data_.IsNumIncrease()) SetPartText(*tip_, "TextFuncNum", fmt::format("+{}", data_.CurNum - data_.LastNum));
  ShowPart(*tip_, "Icon", false);
  ShowPart(*tip_, "Icon", true);
}

void LevelUpDataListCtrl::Init(Ref<UICityLevelUpAnimateScrollView> scroll_view, Ref<Node> item_template,
                               const Object& owner, LevelUpItemClick on_click) {
  scroll_view_ = std::move(scroll_view);
  template_ = std::move(item_template);
  // Only the address is kept, so the owner has to outlive this list.
  owner_ = &owner;
  on_click_ = std::move(on_click);
}

void LevelUpDataListCtrl::SetItems(const std::vector<LevelUpData>& items, std::function<void()> on_end) {
  for (const LevelUpItemView& item : items_) {
    if (item.Root()) item.Root()->Destroy();
  }
  items_.clear();
  // Before Init the old cards are still cleared, but nothing is built and on_end is not called.
  if (!scroll_view_ || !template_ || !owner_) return;
  std::vector<Ref<UiRect>> cards;
  for (const LevelUpData& data : items) {
    const Ref<Node> copy = template_->Clone(template_->Parent());
    copy->SetActive(true);
    items_.emplace_back(copy, data, *owner_, on_click_);
    cards.push_back(copy->Get<UiRect>());
  }
  const int last = static_cast<int>(items.size()) - 1;
  // Captures this, so the list must live as long as the scroll view may call back.
  scroll_view_->SetItems(std::move(cards), [this, last, on_end = std::move(on_end)](int index) {
    // The cast turns a negative index into a huge one, so a single comparison rejects both ends.
    if (static_cast<size_t>(index) < items_.size()) items_[index].ShowTip();
    if (index == last && on_end) on_end();
  });
}

}  // namespace game
