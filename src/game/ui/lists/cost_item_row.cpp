#include "game/ui/lists/cost_item_row.h"

#include "game/config/tables/rows/item_rows.h"
#include "game/core/res/resources_manager.h"
#include "game/core/text/text_utility.h"
#include "game/data/player_data_manager.h"
#include "game/ui/tips/uui_simple_item_info.h"

namespace game {
namespace {

constexpr float kIconInset = 8;

}  // namespace

void CostItemRow::OnCreate() { SetWord(get_label, "UI_UnlockCondition_Get"); }

void CostItemRow::SetCost(Ptr<const row::Item> item, int64_t needed) {
  item_data = item;
  consume_num = needed;
  // A row that is used again shows only its newest icon.
  for (const Ref<Node>& child : material_icon->GetNode().Children()) child->Destroy();
  if (item) {
    const Ref<Node> icon = ToCreateImageObj(ResourcesManager::S().LoadIcon(*item), material_icon->GetNode());
    icon->Get<UiRect>()->Stretch({Vec2(kIconInset), Vec2(kIconInset)});
  }
  UpdateItemCount();
}

int64_t CostItemRow::Owned() const { return item_data ? PlayerDataManager::S().GetItemNumByType(item_data->ID) : 0; }

void CostItemRow::UpdateItemCount() {
  const int64_t owned = Owned();
  const bool enough = consume_num <= owned;
  get->GetNode().SetActive(!enough);
  satisfy->SetActive(enough);
  // In thousands, as the bar at the top counts the same goods.
  SetText(count,
          TextUtility::Format(enough ? "{0:N0}/{1:N0}" : "<color=red>{0:N0}</color>/{1:N0}", owned, consume_num));
}

void CostItemRow::ShowTipOnIcon(Ref<Node> parent, TipOnIcon when, Ref<UiRect> clear) {
  tip_parent_ = std::move(parent);
  tip_clear_ = std::move(clear);
  if (press_) return;
  press_ = OnMousePressClick(*this, material_icon, [this, when](ClickState state) {
    const ClickState opens = when == TipOnIcon::kWhileHeld ? ClickState::EClickDown : ClickState::EClickUp;
    if (state != opens) {
      if (when == TipOnIcon::kWhileHeld) UUISimpleItemInfo::Hide();
      return;
    }
    if (!item_data) return;
    const Ref<UUISimpleItemInfo> tip = UUISimpleItemInfo::Builder()
                                           .SetParent(tip_parent_)
                                           .SetItemId(item_data->ID)
                                           .SetPosition(material_icon, Vec2(0))
                                           .Build();
    // Below the icon it would hide what the player has of the good, and the button that gets more.
    const UiRect& foot = get->GetNode().IsActive() ? *get->GetNode().Get<UiRect>() : count->Rect();
    if (tip && tip_clear_) tip->KeepClearOf(*tip_clear_, foot);
  });
}

}  // namespace game
