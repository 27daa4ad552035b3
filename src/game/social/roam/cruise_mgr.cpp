#include "game/social/roam/cruise_mgr.h"

#include "game/data/player_data_manager.h"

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

}  // namespace game
