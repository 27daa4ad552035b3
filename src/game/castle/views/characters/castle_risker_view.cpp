/*
 * Keeps an adventurer's figure in step with its data and, in a cruise, reports its movement to the
 * server. SetRiskerInfo compares new data with the progress stored last time to show gains, then
 * refreshes name, equipment and tip. OnUpdate moves the figure, inside a building or in the open,
 * and then sends throttled positions while a cruise walk is steered from here. The queries read
 * `Info` or the commission found by `id_`, so both must be set before they give real answers.
 */
#include "game/castle/views/characters/castle_risker_view.h"

#include "engine/navigation/nav_agent.h"
#include "engine/physics/physics.h"
#include "engine/scene/time.h"
#include "game/avatar/figure/avatar_scene.h"
#include "game/castle/buildings/castle_building_view.h"
#include "game/castle/main_screen/ui_castle.h"
#include "game/castle/tips/castle_risker_show_tip.h"
#include "game/commission/commission_controllers.h"
#include "game/commission/commission_info_data.h"
#include "game/commission/commission_manager.h"
#include "game/config/rows.h"
#include "game/config/tables/rows/commission_rows.h"
#include "game/core/app/u_appliaction.h"
#include "game/core/ext/conversions.h"
#include "game/core/ext/game_checks.h"
#include "game/core/time/timer_manager.h"
#include "game/data/models/risker_info_data.h"
#include "game/data/player_data_manager.h"
#include "game/net/net_client.h"
#include "game/sim/elements/character.h"
#include "game/social/roam/cruise_mgr.h"
#include "game/ui/effects/ui_effect_exp_gain.h"
#include "game/ui/uui_manager.h"

namespace game {
namespace {

constexpr float kExpTipSeconds = 5, kLevelUpEffectSeconds = 3;
constexpr float kRoadHeight = 0.1f, kRoadRayLength = 100;

// Takes what the downward ray hits on the "Dynamic" layer and climbs to the building that owns it.
// No hit, no building or no config all count as no road.
bool IsRoadBelow(Vec3 point) {
  const auto hit = Physics::Raycast({point, -kUp}, kRoadRayLength, LayerMask::Of({"Dynamic"}));
  const auto building = hit ? hit->node->GetInParents<CastleBuildingView>() : nullptr;
  return building && building->Config() && IsEditType(*building->Config(), proto::BET_Road);
}

}  // namespace

void CastleRiskerView::SetRiskerInfo(const Shared<RiskerInfoData>& info, bool update_view) {
  // Must come before `last_progress_` is overwritten, or there would be nothing to compare with.
  // The first call only records, so loading an adventurer shows no gain. `info` must not be null.
  if (last_progress_) ShowGain(*info, *last_progress_);
  last_progress_ = {info->Level(), info->CurrentExp(), info->NextExp()};
  Info = info;
  GetNode().SetName(fmt::format("{} {}", info->Name, info->ID()));
  if (update_view && Model()) Model()->SetEquip(info->Equip());
  if (CampType != proto::CT_Cruise || !IsVisable()) return;
  // The old tip goes first, so that repeated updates do not stack names over the head.
  CastleRiskerShowTip::RemoveTip(GetNode(), name_tip_);
  name_tip_ = CastleRiskerShowTip::AddCommonTip(GetNode(), GetBone(BoneType::TOP), info->Name, CommonTipType::eName,
                                                RiskerCommonTip::kEndless);
}

void CastleRiskerView::ShowGain(const RiskerInfoData& info, Progress before) {
  const bool is_level_up = info.Level() > before.level;
  if (is_level_up) {
    if (const Ref<UICastle> screen = UUIManager::S().GetUIWindow<UICastle>()) {
      screen->ShowNoticeTip(UAppliaction::S().FormatWord("UI_CASTLE_NOTICE_RISKER_LEVEL_UP", info.Name, info.Level()));
    }
    if (const auto risker = Char()) risker->FireEvent(sim::RiskerEventType::LevelUp);
  }
  // Experience starts again at a new level, so the old level's requirement is added back: from 80
  // of 100 to 30 in the next level is 30 - 80 + 100 = 50.
  const int64_t gain = info.CurrentExp() - before.exp + (is_level_up ? before.next_exp : 0);
  // A loss or no change shows no tip. The level-up notice and event above have already gone out by
  // then.
  if (gain <= 0) return;
  CastleRiskerShowTip::AddExpUpTip(GetNode(), GetBone(BoneType::TOP), gain, is_level_up, kExpTipSeconds);
  if (!is_level_up) return;
  const Ref<Node> effect = UIEffectExpGain::CreateLevelUpGo(GetBone(BoneType::BOTTOM), Vec3(0), /*is_ui=*/false);
  if (effect) effect->Destroy(kLevelUpEffectSeconds);
}

void CastleRiskerView::ChangedState() {
  // The old tip is dropped whatever the new state, and the exchange leaves the member empty in
  // case no new one follows.
  CastleRiskerShowTip::RemoveTip(GetNode(), std::exchange(collect_tip_, nullptr));
  if (!Info || Info->Info().risker_state() != proto::RST_Collecting) return;
  collect_tip_ = CastleRiskerShowTip::AddCollectTip(GetNode(), GetBone(BoneType::BOTTOM),
                                                    Info->Info().last_start_collection_time(),
                                                    Info->Info().last_stop_collection_time());
}

void CastleRiskerView::ChangeEquipOnAvatar(bool is_put_on_equip, const Shared<EquipData>& equip_data) {
  if (Model() && equip_data) Model()->SetEquip(is_put_on_equip, *equip_data, /*refresh_now=*/false);
}

void CastleRiskerView::SetWeaponVisable(bool visable) {
  if (Model()) Model()->WeaponVisible(visable);
}

void CastleRiskerView::PlayTrigger(std::string_view trigger, sim::LayerType) {
  const auto risker = Char();
  // A fallen figure stays down: death is not played twice in a row, and while the character is
  // dead no other trigger replaces it. Once it is alive again, other triggers pass.
  const bool stays_down = GetLastTrigger() == MONTION_DEATH && (trigger == MONTION_DEATH || (risker && risker->Dead()));
  if (IsVisable() && !stays_down) ReplaceTrigger(trigger);
}

// The avatar's own skeleton is searched first; the base class answers when there is no model or it
// lacks the bone.
Ref<Node> CastleRiskerView::GetBoneByName(std::string_view name) const {
  Ref<Node> bone;
  return Model() && Model()->TryToGetBoneByName(name, bone) ? bone : CharacterView::GetBoneByName(name);
}

bool CastleRiskerView::CanShowHP() const { return Info && Info->Info().risker_state() != proto::RST_Collecting; }

// Points into `Info` instead of copying, so do not keep it beyond the next SetRiskerInfo.
Ptr<const proto::RiskerInfo> CastleRiskerView::GetInfo() const { return Info ? &Info->Info() : nullptr; }

std::vector<proto::EquipmentInfo> CastleRiskerView::Equipments() const {
  return Info ? Info->EquipInfos() : std::vector<proto::EquipmentInfo>();
}

int32_t CastleRiskerView::GetRiskerHunger() const { return Info ? Info->Hunger() : 0; }

bool CastleRiskerView::SetState(std::string_view text_key) {
  if (Info) Info->SetStateDes(UAppliaction::S().Item(text_key));
  return true;
}

bool CastleRiskerView::ClearState() {
  if (Info) Info->SetStateDes("");
  return true;
}

bool CastleRiskerView::IsWearhouseFull() const {
  const auto role = PlayerDataManager::S().RoleInfo();
  return role && PlayerDataManager::S().GetCountByBarnType(proto::BT_MAIN) >= role->package_max_size();
}

// In battle each adventurer has a stand of its own, hence the id; other commissions have one spawn
// point. No commission gives an empty result.
std::optional<UVector3> CastleRiskerView::GetFightTargetSpawn() const {
  const auto commission = CommissionManager::S().GetCommissionByRisker(id_);
  if (!commission) return std::nullopt;
  return ToUVector3(commission->IsBattleCommission() ? BattleCommissionController::GetStandPos(*commission, id_)
                                                     : commission->GetCommissionSpawnPoint());
}

// -1 means no type: there is no commission, it is a battle, or its labour row is missing.
int32_t CastleRiskerView::GetPerformType() const {
  const auto commission = CommissionManager::S().GetCommissionByRisker(id_);
  if (!commission || commission->CommissionType() == proto::CT_Battle_Commission) return -1;
  const auto labour = FindRow<row::LabourCommission>(commission->ConfigId());
  return labour ? labour->LaburSpawnType : -1;
}

void CastleRiskerView::OnUpdate() {
  // Only one of the two moves the figure in a frame, so a walk along a building's path does not
  // compete with ordinary movement.
  IsInBuilding() ? StepPathMove() : CharacterView::OnUpdate();
  const bool is_steered = cruise_state_ == CruiseViewState::eInputMove || cruise_state_ == CruiseViewState::eAutoMove;
  if (CampType == proto::CT_Cruise && is_steered) {
    SendMoveData(/*is_end=*/false);
    // Arrival ends an automatic walk, and the state change sends the closing message. A walk under
    // input goes on until someone changes its state.
    if (cruise_state_ == CruiseViewState::eAutoMove && IsClosedTarget()) ChangeCruiseState(CruiseViewState::eNone);
  }
  if (CruiseMgr::S().InCruise()) FollowRoadHeight();
}

void CastleRiskerView::ChangeCruiseState(CruiseViewState state) {
  cruise_state_ = state;
  if (state == CruiseViewState::eNone) SendMoveData(/*is_end=*/true);
  // Has to follow the send, which stamps the current time. Zero lifts the throttle left by the
  // last message, so a new walk need not wait for it.
  last_move_data_time_ = 0;
}

// Positions go out at most once per CruiseMgr::SyncPosTime, but the closing message skips that
// limit so the stop is not lost. It carries a zero forward vector, where a moving figure sends its
// facing.
void CastleRiskerView::SendMoveData(bool is_end) {
  if (!is_end && Time::Real() < last_move_data_time_ + CruiseMgr::SyncPosTime) return;
  last_move_data_time_ = Time::Real();
  proto::Action_Move move;
  move.set_role_id(id_);
  *move.mutable_from() = ToPVector3(GetPosition(), CruiseMgr::RateInt);
  *move.mutable_forward() = ToPVector3(is_end ? Vec3(0) : GetRotation() * kForward, CruiseMgr::RateInt);
  // Counts up with every message, closing ones included, and is not reset between walks.
  move.set_seq_index(seq_index_++);
  move.set_start_time(TimerManager::S().ServerTime().Ticks);
  move.set_player_id(PlayerDataManager::S().PlayerID());
  NetClient::S().SendAction(move);
}

void CastleRiskerView::FollowRoadHeight() {
  const auto walker = CruiseMgr::S().GetLeaderInfo();
  // Only the leader's figure is adjusted; others in the cruise keep their offset.
  if (!walker || walker->ID() != id_) return;
  const float wanted = IsRoadBelow(GetBone(BoneType::TOP)->Position()) ? kRoadHeight : 0;
  // Halves the remaining gap on each update to avoid a jump at the road's edge: from 0 towards 0.1
  // it goes 0.05, 0.075, 0.0875.
  Agent()->base_offset = (Agent()->base_offset + wanted) / 2;
}

}  // namespace game
