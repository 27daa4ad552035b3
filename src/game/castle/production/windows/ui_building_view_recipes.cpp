// The recipe wheel of a production building, from which recipes are dragged onto the lines, and the material panel
// that a pressed recipe opens.
#include "engine/canvas/layout/layout.h"
#include "engine/platform/preferences.h"
#include "engine/platform/screen.h"
#include "engine/tween/node_tweens.h"
#include "game/castle/production/windows/ui_building_view.h"
#include "game/config/rows.h"
#include "game/config/rules/config_mgr_help.h"
#include "game/config/tables/rows/city_rows.h"
#include "game/config/tables/rows/item_rows.h"
#include "game/core/app/u_appliaction.h"
#include "game/core/ext/display_text.h"
#include "game/core/log/debuger.h"
#include "game/core/res/resources_manager.h"
#include "game/data/models/building_info_data.h"
#include "game/data/player_data_manager.h"
#include "game/env/audio/audio_mgr.h"
#include "game/env/audio/sound_id.h"
#include "game/ui/canvas_units.h"
#include "game/ui/ui_tools.h"
#include "game/ui/uui_manager.h"
#include "game/ui/widgets/arc_slider.h"

namespace game {
namespace {

constexpr std::string_view kNoWorkerTint = "AAAAAAFF";
constexpr float kFlyBackSeconds = 0.3f;
// Shown once behind a recipe that has just been unlocked.
constexpr std::string_view kUnlockItemFx = "UIEffect_ItemUnlock";
constexpr float kUnlockShineSeconds = 1.5f, kUnlockFadeSeconds = 0.5f;
// With fewer than kWideFrom materials the panel is 250 wide; from there on its width follows their
// number. Three materials give 70 * 3 + 110 = 320 and five give 460, while two stay at 250.
constexpr float kMaterialWidth = 70, kMaterialPadding = 110, kNarrowMaterials = 250;
constexpr int kWideFrom = 3;

// Returns null when the item has no row, the holder is missing or the picture could not be
// created. The new node becomes a child of the holder and is stretched over it; SetRecipeData
// empties the holder first, so that GetFirstChild finds this icon when it is tinted or dragged.
Ref<Node> MakeIcon(int32_t item_id, Ref<UiRect> holder) {
  const auto item = FindRow<row::Item>(item_id);
  if (!item || !holder) return nullptr;
  const Ref<Node> icon = ToCreateImageObj(ResourcesManager::S().LoadIcon(*item), holder->GetNode());
  if (!icon) return nullptr;
  icon->Get<UiRect>()->Stretch();
  // Named the same whatever it shows, so that the tutorial can point at the picture of a recipe.
  icon->SetName("Icon");
  return icon;
}

// The panel stands beside the pressed recipe, on the side away from the wheel, so that it covers neither the recipe's
// icon nor any other recipe, level with the recipe where there is room: below the window's title and the bar at the top
// of the screen, which stays over the window (`ceiling`, the title's foot), and above the lines that the recipe is
// dragged onto (`floor`, their top), both in pixels.
void PlaceBesideTheWheel(UiRect& panel, const UiRect& recipe, const std::vector<Ref<UiRect>>& wheel, float ceiling,
                         float floor) {
  constexpr float kGap = 8;
  // The caller has just changed the panel's texts and width, so the layout is settled before its
  // box is measured; the old size would put it in the wrong place.
  RebuildLayoutNow(panel.GetNode());
  const Vec2 unit = CanvasUnitsPerPixel();
  const Box2 seen = panel.ScreenBox();
  const Vec2 size = seen.max - seen.min;
  // The recipe's whole slot, with its stars and lock.
  const Ref<UiRect> slot = recipe.ParentRect();
  const Box2 beside = slot ? slot->ScreenBox() : recipe.ScreenBox();
  // The gap is given in canvas units while the boxes are in pixels, hence the division. At half a
  // canvas unit per pixel, 8 units become 16 pixels.
  const float gap = kGap / unit.y;
  // Screen y grows upwards, and this centres the panel on the slot. A slot from 300 to 400 and a
  // panel 200 high give (300 + 400 + 200) / 2 = 450, so the panel reaches from 250 to 450.
  float top = (beside.min.y + beside.max.y + size.y) / 2;
  // The ceiling is applied last and so wins when the panel is too tall for the space. With a floor
  // of 300, a ceiling of 480, a gap of 8 and a height of 200, the floor asks for 508 but the top
  // ends at 472, and the panel's foot dips below the floor.
  top = std::min(std::max(top, floor + gap + size.y), ceiling - gap);
  float right = beside.min.x;
  for (const Ref<UiRect>& other : wheel) {
    if (!other || !other->GetNode().IsActive()) continue;
    const Box2 box = other->ScreenBox();
    // Slots whose height range misses the panel's do not count. Among the others the leftmost edge
    // decides, because the wheel is curved and a neighbour can reach further left than the pressed
    // recipe.
    if (box.min.y < top && top - size.y < box.max.y) right = std::min(right, box.min.x);
  }
  right -= kGap / unit.x;
  Box2 placed{{right - size.x, top - size.y}, {right, top}};
  // The bar check works in canvas units, so the box is converted for the call and the answer
  // converted back to pixels. Both edges then move by the same amount, which keeps the panel's
  // size.
  const float drop = UUIManager::S().DropClearOfTheBar(PixelsToCanvasUnits(placed)) / unit.y;
  placed.min.y -= drop;
  placed.max.y -= drop;
  // Shifts the panel's own origin by the distance between the wanted and the measured top right
  // corner, so the result does not depend on where the pivot lies.
  panel.MoveToScreenPoint(panel.LocalToScreen(Vec2(0)) + placed.max - seen.max);
}

// Glides the dragged copy back to where its recipe sits, and then lets the recipe show again.
void FlyBack(Node& copy, Vec3 home, Ref<Node> original) {
  // The recipe's icon was hidden when the drag began and comes back when this flight ends. Either
  // node may be gone by then, for instance after the wheel was filled again, so both are checked
  // separately.
  TweenPosition(copy, home, kFlyBackSeconds)
      .SetEase(Ease::kLinear)
      .Unscaled()
      .OnComplete([copy = Ref(&copy), original] {
        if (original) original->SetActive(true);
        if (copy) copy->Destroy();
      });
}

}  // namespace

// Fills the wheel from the recipes of this building. The buttons come first, then their tint, then
// the turn to a new recipe, because the later steps read what the earlier ones stored in recipes_.
void UIBuildingView::ShowProduce(bool) {
  is_function_view_ = false;
  ActiveSelfObject(wheel_area_, true);
  ActiveSelfObject(drag_tips_, building_data_->HasWorker());
  const auto recipes = ConfigMgrHelp::GetBuildingCanProduceRecipe(*building_data_);
  wheel_->SetChildCount(static_cast<int>(recipes.size()), "Recipe");
  // The angle is kept per building. Zero is also the answer when nothing is stored, so it leaves
  // the wheel as it stands.
  const float angle = Preferences::GetFloat("SliderAngle" + std::to_string(building_id_), 0);
  if (angle != 0) wheel_->SetAngle(angle);
  recipes_.clear();
  const auto& handles = wheel_->HandleArray();
  int unlocked = -1;
  // Stops at the shorter of the two lists, so that a recipe without a handle gets no button and a
  // handle without a recipe is not touched.
  for (int i = 0; i < std::ssize(recipes) && i < std::ssize(handles); ++i) {
    RecipeButton& button = recipes_.emplace_back();
    button.RecipeItem = recipes[i];
    button.Index = i;
    button._root = handles[i];
    SetRecipeData(button);
    const std::string unlock_key = "RecipeItem_" + std::to_string(recipes[i]->ID);
    if (Preferences::GetInt(unlock_key) == 1) {
      if (const Ref<Node> place = FindInAllChild(handles[i], "UIEffect_ItemUnlock")) {
        if (const Ref<Node> shine = ResourcesManager::S().LoadUIEffect(kUnlockItemFx, place)) {
          // The shine stays at full size for 1.5 seconds, shrinks to nothing in another 0.5 and is
          // then destroyed, about two seconds after it appeared.
          TweenScale(*shine, Vec3(0), kUnlockFadeSeconds).SetDelay(kUnlockShineSeconds).OnComplete([shine] {
            if (shine) shine->Destroy();
          });
        }
      }
      // Removed even if the effect could not be loaded, so a recipe is announced as new a single
      // time.
      Preferences::Remove(unlock_key);
      unlocked = i;
    }
  }
  // Has to follow the loop: it needs the icon and canMake of every button, and it also brings the
  // drag hint up to date.
  CheckNoWorkerGrayGoods(building_data_->IsNoWorker() || !building_data_->HasWorker());
  // Comes after the stored angle and overrides it. With several new recipes the wheel turns to the
  // last of them.
  if (unlocked >= 0) wheel_->GoToAssignIndex(unlocked);
  ActiveSelfObject(btn_back_, false);
  RefProduce();
}

void UIBuildingView::SetRecipeData(RecipeButton& button) {
  const row::RecipeItem& recipe = *button.RecipeItem;
  button._imgGoods = game::FindChild<UiRect>(button._root, "ImgGoods");
  UITools::SetItemQuality2(game::FindChild<Image>(button._root, "foodQualityIcon"), recipe.RecipeItemID);
  if (button._imgGoods) {
    for (const Ref<Node>& old : button._imgGoods->GetNode().Children()) old->Destroy();
    MakeIcon(recipe.RecipeItemID, button._imgGoods);
  }
  // Read again by the tint and by the drag, so it must be set before CheckNoWorkerGrayGoods runs.
  // A recipe that cannot be made still answers a press, since the panel tells what unlocks it.
  button.canMake = ConfigMgrHelp::ProductionCanMake(recipe);
  if (const auto lock = game::FindChild<UiRect>(button._root, "ImgLock")) ActiveSelfObject(lock, !button.canMake);
  const int index = button.Index;
  // The handler keeps the index and not a reference to the button, because recipes_ grows while it
  // is being filled and is cleared on the next ShowProduce. The bounds check covers a list that
  // has become shorter since.
  OnMousePressClick(*this, button._imgGoods, [this, index](ClickState state) {
    if (state != ClickState::EClickDown || index >= std::ssize(recipes_)) return;
    const RecipeButton& pressed = recipes_[index];
    if (pressed.isNoWorkerGray) return Notice("UI_Produce_State_NoRisker");
    ShowGoodsMaterial(pressed.RecipeItem, pressed._imgGoods, true);
  });
  OnMouseDrag(*this, button._imgGoods,
              [this, index](DragState state, PointerEvent& event) { OnRecipeDrag(index, state, event); });
}

void UIBuildingView::SetNoWorkerGrayGoods(RecipeButton& button, bool gray) {
  // Stored before the icon is looked up, so that presses, drags and the hint obey it even when the
  // recipe has no picture.
  button.isNoWorkerGray = gray;
  const Ref<Node> icon = GetFirstChild(button._imgGoods);
  const Ref<Image> image = icon ? icon->Get<Image>() : nullptr;
  if (!image) return;
  // There are three looks: white when the recipe can be made and somebody works here, tinted when
  // the worker is missing, and tinted as well as grayed when the recipe itself is locked.
  if (gray || !button.canMake) {
    SetColor(image, kNoWorkerTint);
  } else {
    image->SetColor(colors::kWhite);
  }
  SetGrayState(image, !button.canMake);
}

void UIBuildingView::CheckNoWorkerGrayGoods(bool gray) {
  for (RecipeButton& button : recipes_) SetNoWorkerGrayGoods(button, gray);
  RefDragTips();
}

// The hint asks for a recipe only while one can be dropped: somebody works here and a line stands idle.
void UIBuildingView::RefDragTips() {
  const bool can_drag =
      std::ranges::any_of(recipes_, [](const RecipeButton& button) { return !button.isNoWorkerGray; });
  ActiveSelfObject(drag_tips_, can_drag && FirstIdleRow());
}

void UIBuildingView::OnRecipeDrag(int index, DragState state, PointerEvent& event) {
  if (index >= std::ssize(recipes_)) return;
  RecipeButton& button = recipes_[index];
  if (button.isNoWorkerGray || !button.canMake || !button._imgGoods) return;
  const Ref<Node> icon = GetFirstChild(button._imgGoods);
  switch (state) {
    case DragState::Start: {
      ActiveSelfObject(drag_area_, true);
      if (!icon) return;
      // Position in the scene and not within the slot, because the copy hangs under the window's
      // panel and flies back from there.
      button._dragOrginPos = icon->Position();
      button._cloneItem = icon->Clone(panel_->GetNode());
      // The copy stays under the pointer throughout the drag and would otherwise be hit in place
      // of what lies beneath it.
      if (const auto image = button._cloneItem->Get<Image>()) image->SetTakesHits(false);
      // The icon is stretched over its holder; under the larger panel the copy needs the holder's
      // size set explicitly.
      button._cloneItem->Get<UiRect>()->SetSize(button._imgGoods->Size());
      button._cloneItem->Get<UiRect>()->MoveToScreenPoint(event.position);
      CallBackDragGoodsStart();
      AudioMgr::S().PlaySound(SoundID::EClick);
      // Hidden after it has served as the model for the copy. FlyBack shows it again.
      icon->SetActive(false);
      break;
    }
    case DragState::DragMoving:
      if (button._cloneItem) button._cloneItem->Get<UiRect>()->MoveToScreenPoint(event.position);
      CallBackDragGoodsMove(event.position);
      break;
    case DragState::End: {
      ShowGoodsMaterial(nullptr, nullptr, false);
      AudioMgr::S().PlaySound(SoundID::EClick);
      // Emptied before the drop is handled, so the button no longer refers to a copy that FlyBack
      // is about to destroy. The copy flies home whether or not the drop was accepted.
      const Ref<Node> copy = std::exchange(button._cloneItem, nullptr);
      CallBackDragGoodsEnd(button.Index, button.RecipeItem->ID);
      if (copy) FlyBack(*copy, button._dragOrginPos, icon);
      break;
    }
  }
}

// A false `show`, a null recipe or a null target closes the panel. Otherwise the contents, width
// and active state are set before the panel is placed, since the placing measures them.
void UIBuildingView::ShowGoodsMaterial(Ptr<const row::RecipeItem> recipe, Ref<UiRect> target, bool show) {
  if (!show || !recipe || !target) {
    ActiveSelfObject(obj_goods_mat_, false);
    return;
  }
  const auto item = FindRow<row::Item>(recipe->RecipeItemID);
  if (!item) return;
  SetWord(text_produce_name_, item->Name);
  SetText(txt_product_count_, std::to_string(PlayerDataManager::S().GetItemNumByType(item->ID)));
  const auto food = FindRow<row::Food>(item->ID);
  // A missing food row is logged and costs just the level badge; the rest of the panel still
  // opens.
  if (!food) Debuger::LogWaringFormat("Food table not exist item id : {0}", item->ID);
  ActiveSelfObject(food_level_, bool(food));
  if (food) SetText(item_lv_, std::to_string(food->FoodLevel));
  std::string condition;
  // A condition of zero or less means there is none to meet. When the check fails, the text it
  // filled in tells the player what is needed.
  const bool locked =
      recipe->UnlockCondition > 0 && !ConfigMgrHelp::TryGetCondition(recipe->UnlockCondition, condition);
  ActiveSelfObject(lock_condition_, locked);
  if (locked) SetText(lock_condition_, condition);
  // The time depends on who works here, so without a worker the line is hidden.
  const bool no_worker = building_data_->IsNoWorker();
  ActiveSelfObject(time_line_, !no_worker);
  if (!no_worker) {
    const float seconds = PlayerDataManager::S().GetRiskerProductTime(
        recipe, building_data_->Info().production_risker_id(), building_data_);
    SetText(time_tf_, ToSecondTimeString(seconds));
  }
  const auto needs = ConfigMgrHelp::GetProductMatericals(recipe);
  ActiveSelfObject(goods_mat_, item->Type == proto::IT_PRODUCT || !needs.empty());
  materials_.Show(needs, [](MaterialRow& row, const ConfigMgrHelp::ProductMatericalValue& need) {
    UITools::SetItemIcon(row.icon, need.matericalId);
    SetText(row.count, std::to_string(need.matericalNum));
  });
  const float width =
      std::ssize(needs) >= kWideFrom ? kMaterialWidth * needs.size() + kMaterialPadding : kNarrowMaterials;
  obj_goods_mat_->SetWidth(width);
  ActiveSelfObject(obj_goods_mat_, true);
  const auto top_of = [](Control<UiRect>& part, float otherwise) {
    return part && part->GetNode().IsActive() ? part->ScreenBox().max.y : otherwise;
  };
  const auto foot_of = [](Control<UiRect>& part, float otherwise) {
    return part && part->GetNode().IsActive() ? part->ScreenBox().min.y : otherwise;
  };
  // The limits fall back step by step: the hint's top if it is showing, else the top of the lines,
  // else 0, the bottom of the screen. The ceiling falls back from the title's foot to the screen's
  // height.
  const float floor = top_of(drag_tips_, top_of(obj_goods_, 0));
  const float ceiling = foot_of(img_title_, static_cast<float>(Screen::Size().y));
  PlaceBesideTheWheel(*obj_goods_mat_, *target, wheel_->HandleArray(), ceiling, floor);
  ActiveSelfObject(slot_tip_, false);
  update_time_desc_ = false;
}

void UIBuildingView::ShowEnterAni() {
  if (obj_goods_ && obj_goods_->GetNode().IsActive()) {
    // Relative and From together make the offset the starting point: the lines rise from 380 below
    // their place and the wheel slides in from 800 to its right. Hidden parts are skipped, so they
    // must be switched on before this is called.
    TweenAnchoredPosition(*obj_goods_, Axis::kY, -380, 0.4f).Relative().From().SetEase(Ease::kOutBack);
  }
  if (wheel_area_ && wheel_area_->GetNode().IsActive()) {
    TweenAnchoredPosition(*wheel_area_, Axis::kX, 800, 0.4f).Relative().From().SetEase(Ease::kOutBack);
  }
}

}  // namespace game
