#include "engine/base/unbuilt.h"

#include "game/guide/guide_runer.h"
#include "game/social/relations/friend_manager.h"
#include "game/social/relations/league_manager.h"
#include "game/social/roam/cruise_mgr.h"

namespace game {

guide::GuideRuner::GuideRuner(Shared<const GuildEventContainer> script) : container_(std::move(script)) {}
void guide::GuideRuner::InitRecord() { Unbuilt(); }
void guide::GuideRuner::Reset() { Unbuilt(); }
void guide::GuideRuner::Tick() { Unbuilt(); }
void guide::GuideRuner::FireEvent(TGuideEventType, const GuideParams&) { Unbuilt(); }
bool guide::GuideRuner::IsInVter() const { return Unbuilt<bool>(); }
bool guide::GuideRuner::FirstGuideStep() const { return Unbuilt<bool>(); }
bool guide::GuideRuner::IsCompleteRecord(int32_t) const { return Unbuilt<bool>(); }

Shared<RiskerInfoData> CruiseMgr::GetLeaderInfo() const { return Unbuilt<Shared<RiskerInfoData>>(); }
Shared<RiskerInfoData> CruiseMgr::GetPartnerInfo() const { return Unbuilt<Shared<RiskerInfoData>>(); }
void FriendManager::RequestFriendsList() { Unbuilt(); }
void FriendManager::SendGeoPositionToServer() { Unbuilt(); }
void LeagueManager::RequestLeagueInfo() { Unbuilt(); }

}  // namespace game
