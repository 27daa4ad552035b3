// The equipment making window: its frame, the recipes in their tabs and a recipe dropped to start it.
#include "game/castle/windows/smithy/uui_equip_make.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/base/text.h"
#include "engine/canvas/events.h"
#include "engine/tween/node_tweens.h"
#include "game/castle/buildings/castle_building_view.h"
#include "game/castle/camera/castle_camera_controllor.h"
#include "game/castle/production/windows/ui_building_view.h"
#include "game/castle/windows/smithy/uui_equip_map_tip.h"
#include "game/config/rows.h"
#include "game/config/rules/config_mgr_help.h"
#include "game/config/tables/rows/building_rows.h"
#include "game/config/tables/rows/item_rows.h"
#include "game/core/app/u_appliaction.h"
#include "game/core/ext/display_text.h"
#include "game/core/log/debuger.h"
#include "game/core/res/resources_manager.h"
#include "game/data/models/building_info_data.h"
#include "game/data/models/risker_info_data.h"
#include "game/data/player_data_manager.h"
#include "game/data/recent/recent_kinds.h"
#include "game/data/recent/recent_manager.h"
#include "game/env/audio/audio_mgr.h"
#include "game/env/audio/sound_id.h"
#include "game/net/call.h"
#include "game/ui/ui_tools.h"
#include "game/ui/uui_manager.h"
#include "game/ui/windows/uui_asset_not_enough_tip.h"
#include "game/ui/windows/uui_small_popups.h"

namespace game {
namespace {

constexpr float kEntrySeconds = 0.4f;
constexpr float kTabsFromX = 1140, kLinesFromY = -150, kProductsFromX = 1009.5f;
constexpr float kPreviewAlpha = 0.5f;
// How far the ray from the camera reaches when a drop is tested against the building.
constexpr float kReach = 1000;
// The material type whose id names one item. Any other type is looked up as an equipment series,
// of which every member counts.
constexpr int32_t kItemMaterial = 1;
// The marker that DragListForProduce holds while a dragged recipe is away from the recipe list.
// The list works as a flag: empty at the end of a drag means that nothing was dropped.
constexpr int kOffRecipes = 0;

std::vector<int32_t> IntsOf(std::string_view text) {
  std::vector<int32_t> values;
  for (const std::string_view part : engine::Split(text, '|')) {
    // Parts that are not numbers are left out, so "1|x|3" gives {1, 3}.
    if (const auto value = engine::ParseNumber<int32_t>(part)) values.push_back(*value);
  }
  return values;
}

}  // namespace

REGISTER_WINDOW(UUIEquipMake);

// Without a building the id is -1, which RequestProduceNewGoods' reply handler compares with the
// building it asked for.
int64_t UUIEquipMake::BuildingId() const { return building_ ? building_->ID() : -1; }

bool UUIEquipMake::HasWorker() const { return building_ && !building_->IsNoWorker(); }

void UUIEquipMake::InitModel() {
  ActiveSelfObject(slot_tip_, false);
  ActiveSelfObject(time_view_, false);
  // A reconnect runs the whole of OnShow again, so the recipes and lines are rebuilt and the entry
  // slide is replayed.
  UAppliaction::S().ReconnectDelegateEvent.Connect(*this, [this] { OnShow(); });
  Global<UiEvents>().clicked.Connect(*this, [this](const PointerEvent& click) {
    // The click signal is global and also fires for presses elsewhere, so a hidden window has to
    // ignore it.
    if (IsVisable() && click.button == PointerButton::kLeft) OnPointerPressed(click);
  });
}

// The building has to be stored first, since SetSubTypeDic reads the tabs from its config. A null
// building clears the old one and leaves the lists as they were.
void UUIEquipMake::InitData(const Shared<BuildingInfoData>& building) {
  building_ = building;
  if (!building_) return;
  MakeTypes = IntsOf(building_->Config()->EquipType);
  buildTypeIndex = building_->Config()->ID;
  SetSubTypeDic(MakeTypes);
  InitProduceLineState();
}

// Rebuilds the recipes and tabs alone and leaves the production lines untouched.
void UUIEquipMake::UpdataEquipListInfo() {
  if (building_) SetSubTypeDic(MakeTypes);
}

void UUIEquipMake::OnShow() {
  UUIAutoGenWindow::OnShow();
  PlayEntryAnimation();
  OnUpdateUIData();
}

void UUIEquipMake::OnHide() {
  UUIAutoGenWindow::OnHide();
  // A window hidden in the middle of a drag would otherwise keep the pulsing line and the preview
  // icon until the next drag.
  StopHighlight();
  HidePreview();
  if (const auto tip = UUIManager::S().GetUIWindow<UUIEquipMapTip>(); tip && tip->IsVisable()) tip->HideWindow();
}

void UUIEquipMake::OnUpdateUIData() {
  UUIAutoGenWindow::OnUpdateUIData();
  if (!building_) return;
  SetSubTypeDic(MakeTypes);
  InitProduceLineState();
}

void UUIEquipMake::PlayEntryAnimation() {
  // Slides still running are finished first, so that the parts stand at their resting places.
  // From() takes the current place as the goal, and a replay in mid-slide would otherwise settle
  // there.
  for (Tween& tween : entry_) tween.Complete();
  entry_.clear();
  const auto slide = [this](Ref<UiRect> rect, Axis axis, float from) {
    if (!rect) return;
    entry_.push_back(TweenAnchoredPosition(*rect, axis, from, kEntrySeconds).From().SetEase(Ease::kOutBack));
  };
  slide(type_tabs_root_, Axis::kX, kTabsFromX);
  slide(lines_root_, Axis::kY, kLinesFromY);
  slide(product_group_, Axis::kX, kProductsFromX);
}

// The recipes.

void UUIEquipMake::SetSubTypeDic(const std::vector<int32_t>& types) {
  // Candidates are the unlocked equipment plus what the role level lets the player see, and are
  // then thinned out per series. `unlocked` stays a separate list because the loops below read it
  // while they erase from the candidates.
  const PlayerDataManager& store = PlayerDataManager::S();
  const std::vector<int32_t>& unlocked = store.EquipMakeItems;
  std::vector<int32_t> candidates = unlocked;
  const int32_t level = store.RoleLevel();
  for (const auto equip : AllRows<row::Equip>()) {
    const auto recipe = FindRow<row::RecipeItem>(equip->ID);
    if (recipe && recipe->ShowLevel <= level && !Contains(candidates, equip->ID)) candidates.push_back(equip->ID);
  }
  // An unlocked member stands for its whole series. With the series {11, 12, 13} and only 12
  // unlocked, 11 and 13 go and 12 stays.
  for (const int32_t id : unlocked) {
    if (id <= 0) continue;
    const auto series = FindRow<row::EquipSeries>(ConfigMgrHelp::GetEquipSeriesId(id));
    if (!series) continue;
    for (const int32_t other : series->EquipIDs) {
      if (other > 0 && other != id) std::erase(candidates, other);
    }
  }
  // Locked members after the first are dropped too. With nothing unlocked in {11, 12, 13}, only 11
  // stays, shown as locked. The loop starts at 1 to spare it.
  for (const auto series : AllRows<row::EquipSeries>()) {
    for (size_t i = 1; i < series->EquipIDs.size(); ++i) {
      const int32_t member = series->EquipIDs[i];
      if (member > 0 && !Contains(unlocked, member)) std::erase(candidates, member);
    }
  }
  equipMakeList.clear();
  for (const int32_t id : candidates) {
    const auto equip = FindRow<row::Equip>(id);
    // Types the building does not make are left out. The rest is grouped by subtype, the key that
    // the tabs use.
    if (equip && Contains(types, equip->Type)) equipMakeList[equip->subtype].push_back(equip);
  }
  SetToggleGroup(IntsOf(building_->Config()->EquipSubType));
}

void UUIEquipMake::SetToggleGroup(const std::vector<int32_t>& sub_types) {
  // A rebuild keeps the player on the current tab if the building still has it, and otherwise goes
  // to the first one.
  const bool keeps_tab = Contains(sub_types, CurEquipTypeTab);
  tabs_.SetCount(static_cast<int>(sub_types.size()));
  for (size_t i = 0; i < sub_types.size(); ++i) {
    TypeTab& tab = tabs_[static_cast<int>(i)];
    tab.subtype = sub_types[i];
    SetWord(tab.label, "UI_Building_EquipMake_Tab_" + std::to_string(tab.subtype));
    // The old handlers go first, or a tab filled again would refresh the table once for each
    // earlier rebuild. The silent switch raises no change either, so the call after the loop does
    // the one refresh.
    tab.toggle->changed.DisconnectAll();
    tab.toggle->SetOnSilently(keeps_tab ? tab.subtype == CurEquipTypeTab : i == 0);
    AddListener(*this, tab.toggle, [this, subtype = tab.subtype](bool on) {
      // The tab being switched off reports a change as well, and only the one switched on may fill
      // the table.
      if (on) RefreshEquipMakeTable(subtype);
    });
  }
  if (!sub_types.empty()) RefreshEquipMakeTable(keeps_tab ? CurEquipTypeTab : sub_types.front());
}

void UUIEquipMake::RefreshEquipMakeTable(int32_t subtype) {
  // Remembered so that SetToggleGroup can return to this tab and OnCloseAssignRisker can refresh
  // it. A subtype without recipes gives an empty table.
  CurEquipTypeTab = subtype;
  const auto found = equipMakeList.find(subtype);
  const std::vector<Ptr<const row::Equip>> none;
  const auto& equips = found == equipMakeList.end() ? none : found->second;
  const bool worker = HasWorker();
  items_.SetCount(static_cast<int>(equips.size()));
  for (size_t i = 0; i < equips.size(); ++i) {
    ProduceItem& cell = items_[static_cast<int>(i)];
    // The cell's handlers read these fields when a click or drag comes, so each refill has to set
    // them anew.
    cell.window = this;
    cell.equip = equips[i];
    cell.recipe = FindRow<row::RecipeItem>(equips[i]->ID);
    UITools::SetItemIcon(cell.icon, equips[i]->ID);
    const bool unlocked = CheckUnlock(equips[i]->ID);
    ActiveSelfObject(cell.lock, !unlocked);
    // The icon is grey for either reason, a locked recipe or a missing worker, while the lock and
    // the worker sign each tell only their own.
    SetGrayState(cell.icon, !unlocked || !worker);
    ActiveSelfObject(cell.no_risker, !worker);
  }
  ActiveSelfObject(drag_tips_, worker);
}

bool UUIEquipMake::CheckUnlock(int32_t equip_id) const {
  return Contains(PlayerDataManager::S().EquipMakeItems, equip_id);
}

void UUIEquipMake::ProduceItem::OnCreate() {
  // Connected once per cell. The handlers look up the window and the recipe at the time of the
  // event, so they stay right when the cell gets another recipe.
  OnMouseSingleClick(*this, img_goods, [this] {
    if (window) window->OnClickRecipe(*this);
  });
  OnMouseDrag(*this, img_goods, [this](DragState state, PointerEvent& event) {
    if (window) window->OnRecipeDrag(*this, state, event);
  });
}

void UUIEquipMake::OnClickRecipe(ProduceItem& cell) {
  CloseSlotTip();
  if (!cell.equip) return;
  const Ref<UUIEquipMapTip> tip = UUIManager::S().TryToCreateWindow<UUIEquipMapTip>();
  if (!tip) return;
  tip->SetEquipInfo(cell.equip->ID, building_);
  tip->ShowAsWindow();
  tip->RefreshPos(cell.img_goods->ScreenBox());
}

void UUIEquipMake::OnRecipeDrag(ProduceItem& cell, DragState state, PointerEvent& event) {
  if (!cell.equip) return;
  switch (state) {
    case DragState::Start:
      CloseSlotTip();
      StopHighlight();
      StartHighlight();
      // Each drag starts without the marker, so releasing it over the recipe list starts nothing.
      DragListForProduce.clear();
      cell.clone = cell.icon->GetNode().Clone(Root());
      // The copy follows the pointer and must not catch the hits meant for what lies below it.
      if (const auto image = cell.clone->Get<Image>()) image->SetTakesHits(false);
      cell.clone->Get<UiRect>()->SetSize(cell.icon->Rect().Size());
      cell.clone->Get<UiRect>()->MoveToScreenPoint(event.position);
      AudioMgr::S().PlaySound(SoundID::EClick);
      break;
    case DragState::DragMoving:
      if (cell.clone) cell.clone->Get<UiRect>()->MoveToScreenPoint(event.position);
      // Coming back over the recipe list takes the drop back: the marker and the preview both go.
      // Leaving it sets them again.
      if (drag_area_->ContainsScreenPoint(event.position)) {
        std::erase(DragListForProduce, kOffRecipes);
        HidePreview();
      } else if (!preview_) {
        if (!Contains(DragListForProduce, kOffRecipes)) DragListForProduce.push_back(kOffRecipes);
        ShowPreview(cell.equip->ID);
      }
      break;
    case DragState::End:
      // The member is emptied before the node is destroyed, so a late move finds no copy to shift.
      if (const Ref<Node> clone = std::exchange(cell.clone, nullptr)) clone->Destroy();
      CallBackEquipDragEnd(cell.equip->ID, event.position);
      break;
  }
}

// Finds the first line that is in the normal state, has no item in work and is not a row for
// buying a line. Null means that no line is free. Highlight, preview and drop all use it, so they
// agree on the target.
Ref<UUIEquipMake::ProductionGroupTableModel> UUIEquipMake::FirstNormalRow() const {
  for (const proto::BuildingProductionInfo& line : CurProduceQueueInfos) {
    if (line.building_producter_status() != proto::NORMAL || line.item_id() > 0) continue;
    if (const auto row = lines_.Item(line.index() - 1); row && !row->IsBuyItem) return row;
  }
  return nullptr;
}

// The first free line pulses until the drag ends.
void UUIEquipMake::StartHighlight() {
  if (!HasWorker()) return;
  highlighted_ = FirstNormalRow();
  if (!highlighted_) return;
  ActiveSelfObject(highlighted_->high_img_bg, true);
  highlighted_->high_img_bg->SetAlpha(0);
  // Loops without end. StopHighlight has to kill it.
  PunchScale(highlighted_->first->GetNode(), {.offset = Vec3(0.2f, 0.2f, 0), .swings_per_second = 2}, 1).SetLoops(-1);
}

void UUIEquipMake::StopHighlight() {
  // Works on the remembered row instead of searching again, because the first free line may have
  // changed since the pulse began.
  if (!highlighted_) return;
  KillTweens(highlighted_->first->GetNode());
  // Killing the tween can leave the icon in mid-punch, so its scale is put back to 1.
  highlighted_->first->GetNode().SetLocalScale(Vec3(1));
  ActiveSelfObject(highlighted_->high_img_bg, false);
  highlighted_ = nullptr;
}

void UUIEquipMake::ShowPreview(int32_t equip_id) {
  if (!HasWorker()) return;
  const Ref<ProductionGroupTableModel> row = FirstNormalRow();
  const auto item = FindRow<row::Item>(equip_id);
  if (!row || !item) return;
  // The preview becomes a child of the free slot's icon and is stretched over it, half transparent
  // and deaf to hits.
  preview_ = ToCreateImageObj(ResourcesManager::S().LoadIcon(*item), row->slot_icon->GetNode());
  if (!preview_) return;
  preview_->Get<UiRect>()->Stretch({Vec2(0), Vec2(0)});
  if (const auto image = preview_->Get<Image>()) {
    image->SetTakesHits(false);
    image->SetAlpha(kPreviewAlpha);
  }
}

void UUIEquipMake::HidePreview() {
  if (const Ref<Node> preview = std::exchange(preview_, nullptr)) preview->Destroy();
}

bool UUIEquipMake::DroppedOnBuilding(Vec2 pointer) const {
  const auto camera = CastleCameraControllor::CurrentControllor();
  if (!camera || !building_) return false;
  // Only nodes on the "Dynamic" layer are tested. The hit counts if its click component belongs to
  // the building this window is open for, so a drop on a neighbour does nothing.
  const auto hit = camera->Raycast(pointer, kReach, LayerMask::Of({"Dynamic"}));
  const auto click = hit && hit->node ? hit->node->Get<BuildingViewClick>() : nullptr;
  return click && click->View && click->View->BuildID() == building_->ID();
}

void UUIEquipMake::CallBackEquipDragEnd(int32_t equip_id, Vec2 pointer) {
  // The pulse has to stop before the punch further down, since both move the same icon and
  // StopHighlight kills its tweens.
  StopHighlight();
  HidePreview();
  // A drop on the building itself counts even if the pointer is over the recipe list at that
  // moment.
  if (DroppedOnBuilding(pointer) && !Contains(DragListForProduce, kOffRecipes)) {
    DragListForProduce.push_back(kOffRecipes);
  }
  // Reads the flag and empties it in one step, so no early return below can carry it into the next
  // drag.
  const bool dropped = !std::exchange(DragListForProduce, {}).empty();
  if (!dropped) return;
  if (!HasWorker()) return UUITipDrawer::S().ShowNotifyWord("UI_Produce_Goods_State_Need_Risker");
  AudioMgr::S().PlaySound(SoundID::EDragProductInGrid);
  const Ref<ProductionGroupTableModel> row = FirstNormalRow();
  if (!row) return;
  PunchScale(row->first->GetNode(), {.offset = Vec3(0.2f, 0.2f, 0), .swings_per_second = 12}, 0.4f);
  if (CheckMaterialEnough(equip_id)) RequestProduceNewGoods(equip_id);
}

// True means that production may start now. False means that the shortage tip takes over, if it
// could be made, and starts production itself once confirmed. The building has to be set; the drop
// handler has made sure of that through HasWorker.
bool UUIEquipMake::CheckMaterialEnough(int32_t equip_id) {
  const PlayerDataManager& store = PlayerDataManager::S();
  // Reductions come from the player's own map for this equipment. Without one the recipe's full
  // counts apply.
  const auto paper = store.GetEquipMapDataByEquipId(equip_id);
  const auto reductions =
      paper ? ConfigMgrHelp::GetMaterialReduce(FindRow<row::EquipMap>(paper->paper_config_id()), paper.get())
            : std::nullopt;
  const auto recipe = FindRow<row::RecipeItem>(equip_id);
  if (!recipe) throw std::runtime_error(fmt::format("EquipP{} lack ReciptItem config", equip_id));
  UUIAssetNotEnoughTip::Assets missing;
  // The loop ends with the shorter of the two lists, so an id without a count is not charged. An
  // entry without a type counts as an item.
  for (size_t i = 0; i < recipe->MaterialIDs.size() && i < recipe->MaterialNums.size(); ++i) {
    const int32_t id = recipe->MaterialIDs[i];
    int64_t need = recipe->MaterialNums[i];
    int64_t held = 0;
    if (recipe->MaterialType.Or(i, kItemMaterial) == kItemMaterial) {
      held = store.GetItemDataNumByConfigId(id);
      if (reductions && reductions->contains(id)) need -= reductions->at(id);
    } else if (const auto series = FindRow<row::EquipSeries>(id)) {
      // For a series the pieces held of all members are added up: one of 11 and two of 12 cover a
      // need of 3.
      for (const int32_t member : series->EquipIDs) held += store.GetItemDataNumByConfigId(member);
    }
    // A need of 5 cut by 2 is 3. With 1 held, 2 are missing.
    if (held < need) missing[id] += need - held;
  }
  if (missing.empty()) return true;
  const Ref<UUIAssetNotEnoughTip> tip = UUIManager::S().TryToCreateWindow<UUIAssetNotEnoughTip>();
  if (!tip) return false;
  tip->SetNotEnoughAssets(missing).SetBtnSureCallback(
      [window = Ref(this), missing, equip_id, building = building_->ID()] {
        proto::C2S_DiamondBuyItem buy;
        for (const auto& [item, count] : missing) {
          buy.add_item_id(item);
          buy.add_count(static_cast<int32_t>(count));
        }
        buy.set_building_id(building);
        Call(buy, [](const proto::S2C_DiamondBuyItem&) {});
        if (window) window->RequestProduceNewGoods(equip_id);
      },
      missing);
  tip->ShowAsConfirm(/*auto_close=*/true);
  return false;
}

void UUIEquipMake::RequestProduceNewGoods(int32_t equip_id) {
  if (!building_) return;
  proto::C2S_ProductionEquip request;
  request.set_building_id(building_->ID());
  request.set_equip_id(equip_id);
  // The building's id is kept from the time of sending, as the window may show another one, or be
  // gone, when the reply comes. The player data is updated in either case, the rows only if the
  // window still shows that building.
  Call(request, [window = Ref(this), building_id = building_->ID()](const proto::S2C_ProductionEquip& reply) {
    if (!IsOk(reply.code()) || !reply.has_building_production_info()) return;
    const proto::BuildingProductionInfo& line = reply.building_production_info();
    PlayerDataManager::S().UpdateBuildingEquipMake(line);
    if (window && window->BuildingId() == building_id) window->ProduceChangeSuccess(line);
    // A worker id of 0 means that nobody is on the line, so nothing is added to the recent list.
    if (line.risker_id() != 0) {
      RecentManager::S().AddRecent(MakeShared<RecentDragInProduct>(line.risker_id(), building_id));
    }
    if (const auto panel = UUIManager::S().GetUIWindow<UIBuildingView>()) panel->RefWaringTip();
  });
}

void UUIEquipMake::ProduceChangeSuccess(const proto::BuildingProductionInfo& line) {
  // The lines are set up again before the changed row is fetched. Its index counts from 1.
  InitProduceLineState();
  if (const auto row = lines_.Item(line.index() - 1)) row->RefData();
}

// Clicks: a press anywhere closes the tips that it does not land in.
void UUIEquipMake::OnPointerPressed(const PointerEvent& click) {
  const Ref<Node> selected = click.pressed;
  const Ref<UUIEquipMapTip> tip = UUIManager::S().GetUIWindow<UUIEquipMapTip>();
  // Presses on these two leave every tip as it is. A recipe click opens the tip through
  // OnClickRecipe, and closing it here would work against that.
  if (selected && (selected->Name() == "EquipMapEntryBtn" || selected->Name() == "ImgGoods")) return;
  // Without a pressed node the graphics under the pointer decide. A hit inside the tip keeps it
  // open, and one on its masks closes only the detail part. With no such hit both tips close.
  if (!selected) {
    for (const Ref<Graphic>& hit : Global<UiEvents>().Raycast(click.position)) {
      if (!hit || !tip || !tip->Holds(hit->GetNode())) continue;
      const std::string& name = hit->GetNode().Name();
      if (name == "__MAKS" || name == "DetailPanelmask") tip->HideUIEquipMapDetail();
      return;
    }
    if (tip && tip->IsVisable()) tip->HideWindow();
    CloseSlotTip();
    return;
  }
  // An open detail part keeps the tip from closing when some other node is pressed.
  if (tip && tip->IsVisable() && !tip->IsDetailOpen()) tip->HideWindow();
  // Names are searched for a part, so numbered slots such as "ProduceSlot2" match too.
  if (selected->Name().find("ProduceSlot") == std::string::npos) CloseSlotTip();
  if (selected->Name().find("AssignBtn") != std::string::npos) {
    if (const auto panel = UUIManager::S().GetUIWindow<UIBuildingView>()) panel->AssignRisker(HasWorker());
  }
}

// While the worker list is open.

void UUIEquipMake::OnOpenAssignRisker() {
  // Shows the time view in place of the lines, tabs and recipes. OnCloseAssignRisker has to bring
  // back the same three parts.
  ActiveSelfObject(time_view_, true);
  for (const AnyNode part : {AnyNode(lines_root_), AnyNode(type_tabs_root_), AnyNode(product_group_)}) {
    ActiveSelfObject(part, false);
  }
  SetWord(time_view_tips_, "UI_BUILDING_Assign_Tips_Make",
          UAppliaction::S().Item("UI_No_Risker_Property_" + proto::RiskerPropertyType_Name(proto::MakeProduction)));
  UITools::SetRiskerProperty(time_view_property_, proto::MakeProduction);
  // Starts with the worker already on the building. With none the time stays at "0s".
  CountUpProductTime(building_ ? PlayerDataManager::S().GetRiskerInfoById(building_->Info().production_risker_id())
                               : nullptr);
}

// Only previews the time for the worker chosen in the list. No request is sent from here.
void UUIEquipMake::AssignRisker(const Shared<RiskerInfoData>& risker) { CountUpProductTime(risker); }

void UUIEquipMake::CountUpProductTime(const Shared<RiskerInfoData>& risker) {
  // The running count is killed first, or two tweens would write different times into the same
  // text.
  if (count_up_) count_up_->Kill();
  count_up_.reset();
  // This text remains if there is no worker, no building or no positive figure. Otherwise it
  // counts up within one second, so a figure of 90 passes 45 on the way.
  SetText(product_time_, "0s");
  if (!risker || !building_) return;
  const float figure = PlayerDataManager::S().GetRiskerProduceCapacity(risker, building_);
  if (figure <= 0) return;
  count_up_ = TweenNumber<float>(*this, 0.f, figure, 1.f,
                                 [this](float value) { SetText(product_time_, ToSecondTimeString(value)); });
}

void UUIEquipMake::OnCloseAssignRisker() {
  ActiveSelfObject(time_view_, false);
  for (const AnyNode part : {AnyNode(lines_root_), AnyNode(type_tabs_root_), AnyNode(product_group_)}) {
    ActiveSelfObject(part, true);
  }
  if (count_up_) count_up_->Kill();
  count_up_.reset();
  // The lock, grey and worker signs depend on HasWorker, which may have changed while the list was
  // open.
  RefreshEquipMakeTable(CurEquipTypeTab);
  PlayEntryAnimation();
}

}  // namespace game
