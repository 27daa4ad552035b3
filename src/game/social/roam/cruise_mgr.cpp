/*
 * Tracks a visit to another player's city and a roam through the city on screen, two states that
 * can overlap. BeginVist ends a running roam, records the host and then changes castle; EndVisit
 * loads the player's own castle and clears the visit. The lead and partner are held from the first
 * visit on, and the getters answer from them while in_visit_ is set.
 */
#include "game/social/roam/cruise_mgr.h"

#include "game/core/app/u_appliaction.h"
#include "game/data/player_data_manager.h"
#include "game/net/call.h"
#include "game/ui/uui_manager.h"

namespace game {

Shared<RiskerInfoData> CruiseMgr::GetLeaderInfo() const {
  return in_visit_ ? cruise_risker_info_ : PlayerDataManager::S().GetLeadInfo();
}

Shared<RiskerInfoData> CruiseMgr::GetPartnerInfo() const {
  return in_visit_ ? cruise_partner_risker_info_ : PlayerDataManager::S().GetPartnerInfo();
}

Shared<RiskerInfoData> CruiseMgr::GetRiskerInfoByDialogSpeaker(int32_t dialog_speaker) const {
  if (dialog_speaker == kLeaderSpeaker) return cruise_risker_info_;
  if (dialog_speaker == kPartnerSpeaker) return cruise_partner_risker_info_;
  return nullptr;
}

void CruiseMgr::MarkVisitBegun(int64_t host_id) {
  // Both getters must run before in_visit_ is set; afterwards they would return the very members
  // being filled here.
  cruise_risker_info_ = GetLeaderInfo();
  cruise_partner_risker_info_ = GetPartnerInfo();
  in_visit_ = true;
  interviewee_id_ = host_id;
}

void CruiseMgr::MarkVisitEnded() {
  SetInCruise(false);
  in_visit_ = false;
  interviewee_id_ = 0;
}

void CruiseMgr::SetInCruise(bool in_cruise) {
  in_cruise_ = in_cruise;
  if (!in_cruise) CameraCruise = false;
  if (in_cruise && !cruise_risker_info_) cruise_risker_info_ = GetLeaderInfo();
}

void CruiseMgr::BeginVist(int64_t id) {
  // At home the id is 0, so a call with 0 does nothing there.
  if (id == interviewee_id_) return;
  // Ending a roam reports interviewee_id_ to the server through ResetCruise, so it must happen
  // before the new id replaces the old.
  if (in_cruise_) EndCruise(/*change_camera=*/true);
  // A visit from a visit keeps the player's own people as they were when the first began.
  if (!in_visit_) MarkVisitBegun(id);
  in_visit_ = true;
  interviewee_id_ = id;
  visitors_.clear();
  UUIManager::S().HideAllWindow();
  UAppliaction::S().GoToCastle(proto::RT_Human);
}

void CruiseMgr::EndVisit() {
  UUIManager::S().HideAllWindow();
  UAppliaction::S().GoToCastle(UAppliaction::S().MyRaceType);
  ResetCruise();  // names the city that is left, so before its id goes
  interviewee_id_ = 0;
  visitors_.clear();
  in_visit_ = false;
}

void CruiseMgr::ResetCruise() {
  proto::C2S_ExitOtherPlayerCity request;
  request.set_other_player_id(interviewee_id_);
  Call(request, kNoErrorTip);
  SetInCruise(false);
  UAppliaction::S().MoveJoystick = UAppliaction::kJoystickReleased;
}

}  // namespace game
