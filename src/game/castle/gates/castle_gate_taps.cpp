// What a tap on the castle selects and opens.
#include "engine/input/gestures.h"
#include "game/castle/buildings/building_mgr.h"
#include "game/castle/buildings/castle_building_reward_item.h"
#include "game/castle/buildings/castle_building_view.h"
#include "game/castle/camera/camera_facing.h"
#include "game/castle/camera/castle_camera_controllor.h"
#include "game/castle/gates/castle_gate.h"
#include "game/castle/gates/castle_gate_simulater.h"
#include "game/castle/grid/castle_area_inspector.h"
#include "game/castle/grid/castle_grid_manager.h"
#include "game/castle/production/windows/ui_building_view.h"
#include "game/castle/production/windows/ui_rooms.h"
#include "game/castle/tips/character_tips.h"
#include "game/castle/tips/click_unlock_tips.h"
#include "game/castle/views/castle_region_view.h"
#include "game/castle/views/characters/castle_risker_view.h"
#include "game/castle/views/characters/monster_view.h"
#include "game/castle/views/characters/npc_view.h"
#include "game/castle/views/collection_point_view.h"
#include "game/castle/views/scene_objects.h"
#include "game/castle/windows/ui_building.h"
#include "game/castle/windows/ui_building_function.h"
#include "game/castle/windows/uui_decorator_tips.h"
#include "game/castle/windows/warehouse/ui_warehouse.h"
#include "game/commission/explore_box_controller.h"
#include "game/commission/explore_views.h"
#include "game/commission/level_point_view.h"
#include "game/commission/windows/world/ui_explore_mode.h"
#include "game/config/rows.h"
#include "game/config/rules/config_mgr_help.h"
#include "game/config/rules/system_open_manager.h"
#include "game/config/tables/rows/building_rows.h"
#include "game/config/tables/rows/combat_rows.h"
#include "game/config/tables/rows/constant_rows.h"
#include "game/config/tables/rows/story_rows.h"
#include "game/config/tables/rows/system_rows.h"
#include "game/core/app/u_appliaction.h"
#include "game/core/time/timer_manager.h"
#include "game/data/models/building_info_data.h"
#include "game/data/models/regin_info_data.h"
#include "game/data/models/risker_info_data.h"
#include "game/data/player_data_manager.h"
#include "game/env/audio/audio_mgr.h"
#include "game/env/audio/sound_id.h"
#include "game/guide/visuals/guide_door_tip.h"
#include "game/net/call.h"
#include "game/risker/castle_prize_pool_cfg.h"
#include "game/risker/windows/roster/ui_adventurer_list.h"
#include "game/risker/windows/work/ui_risker_monster_fight_info.h"
#include "game/sim/elements/character.h"
#include "game/social/roam/cruise_mgr.h"
#include "game/social/roam/windows/uui_cruise_head.h"
#include "game/social/roam/windows/uui_cruise_player_info.h"
#include "game/story/cutscene_mgr.h"
#include "game/story/story_manager.h"
#include "game/story/windows/dialog/uui_dailog.h"
#include "game/story/windows/dialog/uui_npc_icon.h"
#include "game/story/windows/ui_maoshe.h"
#include "game/ui/uui_manager.h"
#include "game/ui/uui_tip_drawer.h"
#include "game/ui/windows/ui_cost_message_box.h"

namespace game {
namespace {

constexpr float kTapReach = 1000;
constexpr std::string_view kFogPrefix = "miwu_";
constexpr std::string_view kWarehouseKey = "Icon_zhuan";
constexpr std::string_view kRosterFeature = "Rikser";

// Each cast gives null for a view of the other type, so a view that is neither a building nor a
// region can be chosen but carries no mark.
void Mark(const Ref<VisableElementView>& view, bool selected) {
  if (const auto building = view.As<CastleBuildingView>()) building->IsSelected = selected;
  if (const auto region = view.As<CastleRegionView>()) region->IsSelected = selected;
}

bool InVisiting() { return CruiseMgr::S().InVisiting(); }

}  // namespace

// Keeps the mark and the choice in step: the old view loses its mark before the new one gets it,
// so at most one is marked from here. Choosing the same view again does nothing.
void CastleGate::SetCurrentElementView(Ref<VisableElementView> view) {
  if (view == current_element_view_) return;
  if (current_element_view_) Mark(current_element_view_, false);
  current_element_view_ = std::move(view);
  if (current_element_view_) Mark(current_element_view_, true);
  // The ring of buttons is hidden when nothing is chosen any more; a change from one view straight
  // to another leaves it to others.
  if (!current_element_view_) UUIManager::S().TryToHideWindow<UIBuildingFunction>();
}

// Returns the castle to rest: the choice is dropped, which also hides the ring of buttons, the
// road and decoration editors are reset, listeners are told, and the build menu is closed if it is
// showing.
void CastleGate::OnClickEmpty() {
  SetCurrentElementView(nullptr);
  BuildingMgr::S().ResetAllRoadEditorState();
  TapEmpty.Emit();
  if (const auto menu = UUIManager::S().GetUIWindow<UIBuilding>(); menu && menu->IsVisable()) menu->HideWindow();
}

// Decides who owns the tap, from the most exclusive state down: the Maoshe room, the prize room,
// walking or visiting, a cutscene, and at last the castle by its drag state. The order matters, as
// each state returns and hides the tap from those below it.
void CastleGate::OnTap(const Gesture& gesture) {
  if (UIMaoshe::InMaoShe()) {
    if (const Ref<UIMaoshe> room = UUIManager::S().GetUIWindow<UIMaoshe>()) room->onTap(gesture);
    // The tap ends here even when the room's window is not found, so it cannot reach the castle
    // behind.
    return;
  }
  if (PrizeCfg && PrizeCfg->IsInBeinRoom()) return;
  const Ref<CastleCameraControllor> camera = CameraControllor();
  if (!camera) return;
  // Tested before the cutscene, so a tap while walking goes to OnTapWalking even during one.
  if (Simulater && Simulater->StateView && Simulater->StateView->CruiseType() != sim::CruiseType::NONE) {
    return OnTapWalking(*camera, gesture);
  }
  if (CutsceneMgr::S().InCutscene()) return;
  const Vec3 effect_at{gesture.position, 0};
  switch (drag_state_) {
    case CastleDragType::None:
      // False from the handlers means that no click effect is drawn; the break leads on to the
      // effect below.
      if (!OnTapScene(*camera, gesture)) return;
      break;
    case CastleDragType::ConstructRoadDrag:
    case CastleDragType::ConstructDecorateDrag:
    case CastleDragType::ConstructDrag:
    case CastleDragType::MoveBuildingDrag:
      if (!OnTapEditing(gesture)) return;
      break;
    // In this state a tap changes nothing and just shows its effect.
    case CastleDragType::VidozUnLockLineEnd:
      break;
  }
  UUIManager::S().AddClickEffect(effect_at);
}

// While the player walks or visits, a tap selects nothing: it tells those who listen, and answers visitors.
void CastleGate::OnTapWalking(CastleCameraControllor& camera, const Gesture& gesture) {
  const std::optional<RayHit> hit = camera.Raycast(gesture.position, kTapReach, LayerMask::Of({"Dynamic", "Avatar"}));
  if (!hit || !hit->node) return;
  Node& node = *hit->node;
  // Buildings are told to listeners and not chosen, so the current selection stays as it was.
  if (const auto click = node.Get<BuildingViewClick>(); click && click->View) return TapBuilding.Emit(*click->View);
  if (const auto character = node.Get<CharacterView>()) {
    if (const auto npc = character.As<NPCView>()) {
      // On a cruise an NPC is handed to the listeners and the tap ends there. On a visit it is
      // answered as in the castle and then goes on to the Taped event below.
      if (CruiseMgr::S().InCruise()) return TapRisker.Emit(*npc);
      OnTapNpc(*npc);
    } else {
      const auto risker = character.As<CastleRiskerView>();
      if (!risker || !risker->Info) return;
      if (risker->CampType == proto::CT_Cruise) {
        // Adventurer ids are each player's own, so the player's walker is known by its figure.
        if (risker != CruiseMgr::S().Character()) ShowCruiseHead(*risker);
        return;
      }
      if (risker->CampType != proto::CT_Risker) return;
      TapRisker.Emit(*risker);
    }
    // Reached by an NPC on a visit and by adventurers of CT_Risker. Cruise walkers have returned
    // before this and do not get the event.
    if (const Shared<sim::Character> element = character->Char()) element->FireEvent(sim::RiskerEventType::Taped);
    return;
  }
  // Whatever is neither a building nor a character goes to the listeners as its bare node.
  TapAction.Emit(node);
}

// True when the tap is to show its effect.
bool CastleGate::OnTapScene(CastleCameraControllor& camera, const Gesture& gesture) {
  // Runs before the raycast, so any tap on the scene takes away the last monster's name bar, even
  // one that hits nothing. The exchange clears the field in the same step, so the bar is removed
  // once.
  if (const Ref<Node> monster = std::exchange(monster_tip_node_, nullptr)) {
    if (const auto bar = monster->Get<UUITipMonsterNPCNameBar::TipUpdater>()) bar->RemoveTip();
  }
  const std::optional<RayHit> hit = camera.Raycast(gesture.position, kTapReach, LayerMask::Of({"Dynamic", "Avatar"}));
  if (!hit || !hit->node) {
    OnClickEmpty();
    return true;
  }
  Node& node = *hit->node;
  const bool visiting = InVisiting();
  // Looked for in the parents too, since the collider that was hit may lie below the door. It
  // stands before the visiting checks, so a guide door answers on a visit as well.
  if (const auto door = node.GetInParents<GuideDoorTip>()) {
    door->OpenNewLand();
    return false;
  }
  // Buildings, explore points and explore boxes are tested before InBuilding, so they still get
  // their tap while it is set. Moving one of these below that check would turn its tap into an
  // empty one.
  if (const auto click = node.Get<BuildingViewClick>(); click && click->View) {
    if (visiting) return false;
    // The tap left the adventurers, so -1 replaces the index that OnTapRisker or an NPC's tap
    // stored.
    lastRiskerIndex = -1;
    OnTapBuilding(*click->View, /*focus=*/false);
    return true;
  }
  if (const auto point = node.Get<ExplorePointView>()) {
    if (visiting) return false;
    OnTapExplorePoint(point);
    return true;
  }
  if (const auto box = node.Get<ExploreBoxView>()) {
    if (visiting) return false;
    OnTapExploreBox(box);
    return true;
  }
  // From here on, a tap while InBuilding counts as one on empty ground, whatever was hit. On a
  // visit it does nothing at all.
  if (InBuilding) {
    if (!visiting) OnClickEmpty();
    return false;
  }
  // A collection point is not handled in this method; the tap is just given its effect, unless the
  // player is visiting.
  if (node.Get<CollectionPointView>()) return !visiting;
  if (const auto region = node.Get<CastleRegionView>()) {
    if (visiting) return false;
    OnTapRegion(region);
    return true;
  }
  if (const auto point = node.Get<LevelPointView>()) {
    if (visiting) return false;
    OnTapLevelPoint(point);
    return true;
  }
  // The effect floats over a region that can be unlocked, so the tap is passed to that region as
  // if it had been hit itself.
  if (const auto effect = node.Get<RegionCanUnlockEffect>()) {
    if (visiting) return false;
    OnTapRegion(effect->regionView);
    return true;
  }
  // Fog pieces carry no view and are known by the start of their node's name.
  if (node.Name().starts_with(kFogPrefix)) {
    OnClickFog(node);
    return false;
  }
  // While explore mode is on, characters, unlock tips and rewards further down get no taps.
  if (UIExploreMode::IsExploreModeEnable()) return false;

  // A hidden character is not answered, yet the node is still tried for tips and rewards below.
  if (const auto character = node.Get<CharacterView>(); character && character->IsVisable()) {
    // NPCs come before the visiting check because they alone among the characters answer on a
    // visit.
    if (const auto npc = character.As<NPCView>()) {
      lastRiskerIndex = npc->GetIndex();
      OnTapNpc(*npc);
    } else if (visiting) {
      return false;
    } else if (const auto monster = character.As<MonsterView>()) {
      OnTapMonster(*monster);
    } else {
      OnTapRisker(*character);
    }
  }
  // These two are tried in addition to the character and to each other, not instead: one node can
  // answer in more than one way.
  if (const auto tips = node.GetInParents<ClickUnlockTips>()) tips->OnTipsClick();
  if (const auto reward = node.Get<CastleBuildingRewardItem>()) reward->ClickItem();
  return true;
}

// While a building is placed or moved, a tap on the ground brings it there; while a road is drawn, it goes on to there.
bool CastleGate::OnTapEditing(const Gesture& gesture) {
  switch (drag_state_) {
    // Roads and decorations are drawn by the same method and differ in the editor that is passed.
    case CastleDragType::ConstructRoadDrag:
      return ConstructRoadDrag(gesture, BuildingMgr::kRoadEditor);
    case CastleDragType::ConstructDecorateDrag:
      return ConstructRoadDrag(gesture, BuildingMgr::kDecorationEditor);
    case CastleDragType::ConstructDrag:
    case CastleDragType::MoveBuildingDrag:
      break;
    // OnTap does not send these two states here; they are listed so that the switch names every
    // state.
    case CastleDragType::None:
    case CastleDragType::VidozUnLockLineEnd:
      return true;
  }
  if (InVisiting()) return false;
  proto::PVector2 cell;
  // A tap that misses the ground moves nothing but still shows its effect.
  if (!HitGround(gesture.position, cell)) return true;
  const Ref<CastleBuildingView> build = CurrentBuilding();
  if (!build) return false;
  const CellPoint origin = PlacementCell(*build, {cell.x(), cell.y()});
  // The tap jumps the building to the cell. The sound and the redrawn grid follow only a move that
  // was accepted; a refused one leaves the building where it stood.
  if (CastleGridManager::S().MoveBuildTo(*build, cell.zone_id(), origin.X, origin.Y, /*no_delay=*/false,
                                         /*need_move_end_call=*/false)) {
    AudioMgr::S().PlaySound(SoundID::EMoveBuilding);
    ShowDrawBuildingGrid(cell, *build);
  }
  return true;
}

// The building's middle comes under the cell; a road piece keeps to its own grid.
CellPoint PlacementCell(const CastleBuildingView& build, CellPoint cell) {
  const CellRect rect = build.Rect();
  // Whole-number halves: a building 3 wide tapped at cell 10 starts at 9 and covers 9 to 11, while
  // one 4 wide starts at 8 and covers 8 to 11, with the tapped cell right of its middle.
  CellPoint origin{cell.X - rect.Width() / 2, cell.Y - rect.Height() / 2};
  // The size check keeps the remainders below from dividing by zero.
  if (build.Config() && build.Config()->EditType == proto::BET_Road && rect.Width() > 0 && rect.Height() > 0) {
    // Snaps the start down to a multiple of the piece's size. A road 2 wide tapped at 7 starts at
    // 6, and tapped at 8 it goes from 7 back to 6, so both taps name the same piece.
    origin.X -= origin.X % rect.Width();
    origin.Y -= origin.Y % rect.Height();
  }
  return origin;
}

// The tap is passed on to the area's inspector, and is dropped when there is no current one.
void CastleGate::OnClickFog(Node& fog) {
  if (const Ref<CastleAreaInspector> inspector = CastleAreaInspector::Current()) inspector->ClickRender(fog);
}

// A building laid out or lifted is the one chosen until it is put down, and what places it acts on the one chosen:
// choosing another, as a window or a lesson may do meanwhile, first puts it away, or the next drag would carry the
// chosen one off its cells, and the cancel take it out of the castle or put it where the other stood.
void CastleGate::SelectedBuilding(CastleBuildingView& build) {
  // The cancelling has to come before the choice changes, as both calls act on the building that
  // is chosen at that moment.
  if (CurrentBuilding() != &build) {
    CancelMove();
    EndConstruct();
  }
  SetCurrentElementView(Ref<CastleBuildingView>(build));
  // Runs also when the building was chosen already, where SetCurrentElementView returns early.
  build.TouchAn();
}

// Sorts the building by the editor that is open. The road editor takes roads, the decoration
// editor takes pieces that can be mixed, and with neither open both kinds are ignored. What
// remains is an ordinary building, which is chosen and then answered by its status.
void CastleGate::OnTapBuilding(CastleBuildingView& build, bool focus) {
  const Ptr<const row::BuildingData> config = build.Config();
  if (!config) return;
  BuildingMgr& editors = BuildingMgr::S();
  const bool is_road = config->EditType == proto::BET_Road;
  // The return below covers every building, so while roads are edited a tap on a house does not
  // drop the roads that are selected.
  if (editors.RoadEditorState(BuildingMgr::kRoadEditor)) {
    if (is_road) {
      SetCurrentElementView(Ref<CastleBuildingView>(build));
      editors.SelectRoads(BuildingMgr::kRoadEditor, build, proto::BET_Road);
    }
    return;
  }
  if (is_road) return;
  const bool is_mixable = BuildingMgr::CanMix(config->ID);
  if (editors.RoadEditorState(BuildingMgr::kDecorationEditor)) {
    if (is_mixable) {
      SetCurrentElementView(Ref<CastleBuildingView>(build));
      editors.SelectRoads(BuildingMgr::kDecorationEditor, build, proto::BET_Decorate);
    }
    return;
  }
  if (is_mixable) return;
  // While something is being built, a tap on an ordinary building only clears the choice.
  if (InBuilding) {
    OnClickEmpty();
    return;
  }
  // Done before the record is looked up, so a building that the store does not know can still be
  // chosen.
  SelectedBuilding(build);
  const Shared<BuildingInfoData> record = PlayerDataManager::S().GetBuildingById(build.BuildID());
  if (!record) return;
  // Any status but DEFAULT means work is going on, so the building's own window is not opened.
  if (record->GetBuildingStatus() != proto::DEFAULT) {
    AudioMgr::S().PlaySound(SoundID::EShowMenu);
    // The sign is turned to give the time left: a TimeDiff of 1500 ms, past the end time, gives
    // -1500, and the request to complete is sent. At exactly 0 it is not sent yet.
    const int64_t left = ToInt<int64_t>(-TimerManager::S().TimeDiff(record->Info().end_time()).TotalMilliseconds());
    // The house built first in the guide is left out here, so a tap does not complete it.
    if (!record->IsFirstBuildHouseForGuide() && left < 0) {
      RequestCompleteBuilding(Ref<CastleBuildingView>(build), record->ID(), /*show_wait=*/true);
    }
    if (focus) FocusOnBuilding(build);
    return;
  }
  build.PlayBuildingClickSound();
  build.PlayBuildingClickEffect();
  OpenBuilt(build, *record);
}

// The answer of a tap on a finished building: a decoration's tip, a ruin's repair, or the building's own window.
void CastleGate::OpenBuilt(CastleBuildingView& build, const BuildingInfoData& record) {
  const row::BuildingData& config = *record.Config();
  if (config.EditType == proto::BET_Decorate) {
    ShowDecoratorTips(build);
    return;
  }
  if (config.ID == Constants()->CITYID && !SystemOpenManager::S().IsSystemOpenByName("Building_DaTing", true)) return;
  // With the build menu in existence the first test is enough: no window is opened, and the camera
  // just moves. Otherwise the camera moves only if OpenBuiltWindow returns true.
  if (UUIManager::S().GetUIWindow<UIBuilding>() || OpenBuiltWindow(build, record)) FocusOnBuilding(build);
}

// False when nothing may open, and the camera stays.
bool CastleGate::OpenBuiltWindow(CastleBuildingView& build, const BuildingInfoData& record) {
  PlayerDataManager& store = PlayerDataManager::S();
  const row::BuildingData& config = *record.Config();
  const Ptr<const row::BuildingCost> cost = store.GetBuildingCost(config.ID, 0);
  // True means that the camera may move, not that a window was opened: a missing cost row and the
  // locked notice below return it as well.
  if (!cost) return true;
  // A building whose allowed number at the player's level is still below 1 counts as locked, and
  // the tap shows a notice.
  if (ConfigMgrHelp::BuildingCanNumber(config.ID, store.RoleLevel()) < 1) {
    UUITipDrawer::S().ShowNotifyWord("UI_Building_NU_LOCk");
    return true;
  }
  const std::vector<proto::Item> items = ConfigMgrHelp::GetItemList(cost->MaterialIDs, cost->MaterialNums);
  // Level 0 alone does not make a repair: a building whose level 0 costs nothing goes on to the
  // ordinary windows.
  if (!items.empty() && record.Level() == 0) {
    OfferRepair(record, items);
    return true;
  }
  if (config.ID == Constants()->BULLETINBOARD && !SystemOpenManager::S().IsSystemOpenByName("Commission", true)) {
    return false;
  }
  // The warehouse is asked first, so a building with both functions opens the warehouse and not
  // the roster.
  if (record.HaveFunc(proto::BFT_Warehouse)) {
    if (const auto window = UUIManager::S().TryToCreateWindow<UIWarehouse>()) {
      window->ShowAsNavigationWindow(/*auto_close=*/true, /*mask=*/true);
    }
  } else if (record.HaveFunc(proto::BFT_Profession)) {
    // The roster answers for its own feature, which stays locked until the roster is there to open.
    if (!SystemOpenManager::S().IsSystemOpenByName(kRosterFeature, true)) return false;
    if (const auto window = UUIManager::S().TryToCreateWindow<UIAdventurerList>()) {
      // The roster is switched to changing jobs before it is shown.
      window->ToggleChangeJob();
      window->ShowAsNavigationWindow(/*auto_close=*/true, /*mask=*/true);
    }
  } else {
    // The general view serves every building that is neither a warehouse nor a place of
    // professions.
    ShowUIBuildingView(build);
  }
  return true;
}

// A building at level 0 is a ruin, which is repaired as its first upgrade.
void CastleGate::OfferRepair(const BuildingInfoData& record, const std::vector<proto::Item>& items) {
  constexpr int32_t kFirstRepairLevel = 101010100;
  const Ptr<const row::BuildingLevel> next = record.NextLevelConfig();
  // With the condition unmet, no box is offered. A ruin without a next level row has no condition
  // to fail, so its box still comes.
  if (next && !ConfigMgrHelp::MatchCondition(next->LevelUpCondition)) return;
  const Ref<UICostMessageBox> box = UUIManager::S().TryToCreateWindow<UICostMessageBox>();
  if (!box) return;
  UAppliaction& root = UAppliaction::S();
  // The first repair differs in two things: the box gives a reason, and the screen fades once the
  // upgrade has been requested.
  const bool is_first = record.Info().building_level_id() == kFirstRepairLevel;
  // The button may be pressed long after this method has returned, so the lambda holds a shared
  // record in place of the reference.
  const Shared<BuildingInfoData> building = PlayerDataManager::S().GetBuildingById(record.ID());
  box->SetCostInfo(root.FormatWord("UI_Building_RepairBuilding_Title", root.Item(record.Config()->Name)),
                   "UI_Building_RepairBuilding_BtnTf", items, [building, is_first] {
                     // The gate is looked up at the press, as the castle may be gone by then.
                     const Ref<CastleGate> gate = UAppliaction::Get<CastleGate>();
                     if (!gate || !building) return;
                     gate->RequestUpBuilding(building);
                     if (is_first) gate->FadeScreen();
                   });
  if (is_first) box->SetReason("QuestDialog_44");
  box->ShowAsWindow(false, true);
}

// What a building adds to the ring of buttons: its warehouse, or the rooms of a house.
void CastleGate::ShowBuildingFunction(CastleBuildingView& build, std::vector<Function>& list) {
  // Adds nothing on a visit or for a building without a record. The two functions are tested
  // apart, so a building that has both gets both buttons.
  if (InVisiting()) return;
  const Shared<BuildingInfoData> record = PlayerDataManager::S().GetBuildingById(build.BuildID());
  if (!record) return;
  if (record->HaveFunc(proto::BFT_Warehouse)) {
    Function warehouse;
    warehouse.key = kWarehouseKey;
    warehouse.action = [](bool, UIBuildingFunction&) {
      if (const auto window = UUIManager::S().TryToCreateWindow<UIWarehouse>())
        window->ShowAsDialog(/*auto_close=*/true);
    };
    list.push_back(std::move(warehouse));
  }
  if (record->HaveFunc(proto::BFT_House)) {
    Function rooms;
    // The button keeps the id and not the record, and looks the house up again once the answer is
    // there.
    rooms.action = [id = record->ID()](bool, UIBuildingFunction&) {
      proto::C2S_QueryRiskerRest request;
      request.add_building_id(id);
      Call(request, [id](const proto::S2C_QueryRiskerRest& reply) {
        // A refused request opens no window and leaves the stored rooms as they were.
        if (!IsOk(reply.code())) return;
        PlayerDataManager& store = PlayerDataManager::S();
        // The store takes in the rooms before the window is made, so the window starts from the
        // fresh data.
        for (const proto::RiskerRestInfo& rest : reply.risker_rest_info()) store.UpdateRoomData(rest);
        const Shared<BuildingInfoData> house = store.GetBuildingById(id);
        const auto window = house ? UUIManager::S().TryToCreateWindow<UIRooms>() : nullptr;
        if (!window) return;
        window->SetRoomData(house);
        window->ShowAsDialog(/*auto_close=*/true);
      });
    };
    list.push_back(std::move(rooms));
  }
}

// One tip serves every decoration that is tapped.
void CastleGate::ShowDecoratorTips(CastleBuildingView& build) {
  Ref<UUIDecoratorTips> tip = UUIManager::S().GetUIWindow<UUIDecoratorTips>();
  // The tip is made on the first tap and opened without auto close; later taps just give it
  // another decoration.
  if (!tip) {
    tip = UUIManager::S().TryToCreateWindow<UUIDecoratorTips>();
    if (!tip) return;
    tip->ShowWindowAsBackground(/*auto_close=*/false);
  }
  tip->SetDecorator(build);
}

void CastleGate::ShowUIBuildingView(CastleBuildingView& build) { UIBuildingView::ShowNavigation(build.BuildID()); }

void CastleGate::FocusOnBuilding(const CastleBuildingView& build) {
  const Ref<CastleCameraControllor> camera = CameraControllor();
  if (!camera) return;
  // Aims one cell in from the building's origin, whatever its size: a building at 10, 20 is looked
  // at through cell 11, 21. If the grid has no world position for that cell, the camera stays.
  if (Vec3 place; CastleGridManager::S().TryGetWorldPos(build.zone, build.x + 1, build.y + 1, place)) {
    camera->SetLookAt(place, /*in_bounds=*/true);
  }
}

// The camera and lastRiskerIndex follow any character that comes here, before its type is known.
// The windows and the Taped event need a CastleRiskerView with its Info.
void CastleGate::OnTapRisker(CharacterView& character) {
  MoveCameraToRisker(character);
  lastRiskerIndex = character.GetIndex();
  const auto risker = dynamic_cast<CastleRiskerView*>(&character);
  if (!risker) return;
  if (risker->Info) {
    const Shared<sim::Character> element = character.Char();
    // Among cruise figures only robots open the player's window and get the event; others just
    // bring the camera and the sound.
    if (risker->CampType == proto::CT_Cruise && risker->isRobot) {
      ShowCruisePlayerInfo(*risker);
      if (element) element->FireEvent(sim::RiskerEventType::Taped);
    } else if (risker->CampType == proto::CT_Risker) {
      ShowFightInfo(*risker);
      if (element) element->FireEvent(sim::RiskerEventType::Taped);
    }
  }
  AudioMgr::S().PlaySound(SoundID::Touch_Risker);
}

// The windows of an adventurer's fight and of a visitor come with their own features, and until those are there the
// tap brings none.
void CastleGate::ShowFightInfo(CharacterView& view) {
  // Made by name and then cast, so a window that is absent or of another type gives null and the
  // tap ends quietly.
  const auto window =
      UUIManager::S().TryToCreateWindowByName("UIRiskerMonsterFightInfo").As<UIRiskerMonsterFightInfo>();
  if (!window) return;
  window->ShowWindowAsBackground(/*auto_close=*/true);
  // Here the view is set after the window is shown, while the two cruise windows below get theirs
  // before.
  window->SetRiskerView(view);
}

void CastleGate::ShowCruiseHead(CastleRiskerView& view) {
  const auto window = UUIManager::S().TryToCreateWindowByName("UUICruiseHead").As<UUICruiseHead>();
  if (!window) return;
  window->SetData(view);
  window->ShowAsDialog(/*auto_close=*/true);
}

void CastleGate::ShowCruisePlayerInfo(CastleRiskerView& view) {
  const auto window = UUIManager::S().TryToCreateWindowByName("UUICruisePlayerInfo").As<UUICruisePlayerInfo>();
  if (!window) return;
  window->SetData(view);
  window->ShowAsWindow(/*auto_close=*/true);
}

void CastleGate::OnTapLevelPoint(Ref<LevelPointView> point) {
  if (point) point->TapLevelPoint();
}

void CastleGate::OnTapExploreBox(Ref<ExploreBoxView> box) {
  // A box that no controller has taken on ignores its tap.
  if (box && box->controller) box->controller->OnTap(*box);
}

void CastleGate::OnTapExplorePoint(Ref<ExplorePointView> point) {
  if (point) point->OnTap();
}

void CastleGate::OnTapMonster(MonsterView& monster) {
  // The name and level shown come from ConfigLevel, so a monster without it, or without its
  // character, gets no bar.
  if (!monster.Char() || !monster.ConfigLevel) return;
  const Ref<UUITipMonsterNPCNameBar::TipUpdater> bar = UUITipMonsterNPCNameBar::AttachUpdater(monster.GetNode());
  bar->SetName(monster.ConfigLevel->Name);
  bar->SetLevel(std::to_string(monster.ConfigLevel->Level));
  bar->SetAttachPoint(monster.GetBone(BoneType::BOTTOM));
  // Remembered so that the next tap on the scene can find the bar and remove it; without this it
  // would stay under the monster.
  monster_tip_node_ = monster.GetNode();
}

// The region hears of its tap first, even when it is locked. It is chosen only if it has a record
// and its conditions are met, and its status then decides what follows.
void CastleGate::OnTapRegion(Ref<CastleRegionView> region) {
  if (!region) return;
  region->OnTap();
  const Ptr<const proto::BlockInfo> info = region->GetReginInfo();
  // Unlike the check in BlockList, this one shows tips, because here the player asked and should
  // learn what is missing.
  if (!info || !CheckCastleRegionCondition(info->config_id(), /*show_tips=*/true)) {
    AudioMgr::S().PlaySound(SoundID::EClickCancel);
    return;
  }
  SetCurrentElementView(region);
  switch (info->block_status()) {
    case proto::BS_CAN_UNLOCK:
      AudioMgr::S().PlaySound(SoundID::EClickCancel);
      if (IsOpenRegin) return;
      // Set before the coroutine starts, so further taps cannot open a second unlock window while
      // the first is up.
      IsOpenRegin = true;
      StartCoroutine(*this, ShowReginUnlockUI(region));
      return;
    case proto::BS_UNLOCKING:
      // The request goes out once the end time is reached, 0 included. Before that the tap just
      // leaves the region chosen.
      if (TimerManager::S().TimeDiff(info->end_time()).TotalMilliseconds() >= 0) RequestCompleteRegion(info->id());
      return;
    // Every other status gets the notice, such as a block in BS_None that meets its conditions but
    // cannot be reached yet.
    default:
      UUITipDrawer::S().ShowNotifyWord("UI_UnlockCondition_CannotUnlock");
  }
}

}  // namespace game
