/*
 * Supplies definitions for members of the user keys, the system unlock list, the config rules, the
 * profession tree and the recent events, so that code which calls them can link. Each body does
 * nothing but call Unbuilt, and functions with a result return what Unbuilt yields for that type.
 * A definition must leave this list when a working one is added elsewhere, because a program may
 * not define the same ordinary member function twice.
 */
#include "engine/base/unbuilt.h"

#include "game/config/rules/config_mgr_help.h"
#include "game/config/rules/system_open_manager.h"
#include "game/core/app/u_appliaction.h"
#include "game/data/recent/recent_manager.h"

namespace game {

// The parameters have no names because no body reads them.
void UAppliaction::PerisitKey(std::string_view, std::optional<std::string>) { Unbuilt(); }
// The type is spelled out because a template argument cannot be deduced from how the result is
// used. It has to fit the declared return type.
std::optional<std::string> UAppliaction::TryGetPersistKey(std::string_view) {
  return Unbuilt<std::optional<std::string>>();
}

void SystemOpenManager::Clear() { Unbuilt(); }
void SystemOpenManager::QueryInitList() { Unbuilt(); }
// The signatures must match the class declarations exactly, const included, or the definitions do
// not compile.
bool ConfigMgrHelp::MatchCondition(int32_t, int64_t) { return Unbuilt<bool>(); }
bool ConfigMgrHelp::MatchTransferCondition(const row::PeopleTransition&, int64_t) { return Unbuilt<bool>(); }
int32_t ConfigMgrHelp::BuildingLevelMinCityLevel(int32_t) { return Unbuilt<int32_t>(); }
int32_t ConfigMgrHelp::GetCanConstructBuildingNumByLv(int32_t, const row::BuildingLevel&) { return Unbuilt<int32_t>(); }
int32_t ConfigMgrHelp::QuickByDiamond(int64_t) { return Unbuilt<int32_t>(); }
int32_t ConfigMgrHelp::GetEquipSeriesId(int32_t) { return Unbuilt<int32_t>(); }
std::string ConfigMgrHelp::GetRiskerName(const proto::RiskerInfo&) { return Unbuilt<std::string>(); }
std::string ConfigMgrHelp::GetBehaviorTalkStr(int32_t, const Shared<RiskerInfoData>&) { return Unbuilt<std::string>(); }
Ptr<const ProTreeNode> ConfigMgrHelp::GetProfeesionRoot(proto::RaceType) { return Unbuilt<Ptr<const ProTreeNode>>(); }
Ptr<const ProTreeNode> ProTreeNode::FindByProID(int32_t) const { return Unbuilt<Ptr<const ProTreeNode>>(); }
bool ProTreeNode::IsParentRelation(int32_t) const { return Unbuilt<bool>(); }
bool ProTreeNode::IsChildProfession(int32_t) const { return Unbuilt<bool>(); }

void RecentManager::AddRecent(const Shared<BaseRecent>&) { Unbuilt(); }
void RecentManager::LoadRiskerRecent(int64_t) { Unbuilt(); }
void RecentManager::LoadBuildingRecent(int64_t) { Unbuilt(); }
// This constructor and the three below have no initializer list and use none of their arguments,
// so an id or time passed in is not stored by them.
BaseRecent::BaseRecent(int64_t, RecentType, int64_t) { Unbuilt(); }
Shared<BaseRecent> BaseRecent::Create(const proto::CastleLogEventData&) { return Unbuilt<Shared<BaseRecent>>(); }
Ptr<const row::RecentInfo> BaseRecent::RecentData() const { return Unbuilt<Ptr<const row::RecentInfo>>(); }
RecentHome::RecentHome(int64_t, RecentType, int64_t) { Unbuilt(); }
RecentLevelUp::RecentLevelUp(int64_t, int64_t) { Unbuilt(); }
RecentWorking::RecentWorking(int64_t, int64_t) { Unbuilt(); }
// The base and the derived kinds are defined separately, so each override declared for a kind
// needs its own line here.
std::string BaseRecent::ToRiskerString() const { return Unbuilt<std::string>(); }
std::string BaseRecent::ToBuildingString() const { return Unbuilt<std::string>(); }
std::string BaseRecent::ToSelectRiskerString() const { return Unbuilt<std::string>(); }
std::string RecentHome::ToRiskerString() const { return Unbuilt<std::string>(); }
std::string RecentHome::ToBuildingString() const { return Unbuilt<std::string>(); }
std::string RecentLevelUp::ToRiskerString() const { return Unbuilt<std::string>(); }
std::string RecentWorking::ToRiskerString() const { return Unbuilt<std::string>(); }
std::string RecentWorking::ToBuildingString() const { return Unbuilt<std::string>(); }
std::string RecentWorking::ToSelectRiskerString() const { return Unbuilt<std::string>(); }

}  // namespace game
