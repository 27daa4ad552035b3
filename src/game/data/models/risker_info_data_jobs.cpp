// The adventurer's place in the tree of professions.
#include "game/config/rows.h"
#include "game/config/rules/config_mgr_help.h"
#include "game/config/tables/rows/risker_rows.h"
#include "game/core/log/debuger.h"
#include "game/data/models/risker_info_data.h"
#include "game/risker/change_job_manager.h"

namespace game {
namespace {

// The profession alone does not settle the row, because each race has its own transitions; both
// must match.
bool IsTransitionOf(const row::PeopleTransition& transition, const proto::RiskerInfo& info) {
  return transition.ProfessionID == info.career() && transition.Race == info.risker_race();
}

std::vector<Ptr<const row::PeopleTransition>> TransitionsAfter(const row::PeopleTransition& transition) {
  std::vector<Ptr<const row::PeopleTransition>> following;
  for (const int32_t id : transition.NextTransition) {
    // An id without a row is dropped silently, so the result can be shorter than NextTransition,
    // or empty.
    if (const auto next = FindRow<row::PeopleTransition>(id)) following.push_back(next);
  }
  return following;
}

// Each race has its own tree. Null if the race has no root or the career is not found in it, so
// callers must check before use.
auto ProfessionNodeOf(const proto::RiskerInfo& info) {
  const auto root = ConfigMgrHelp::GetProfeesionRoot(info.risker_race());
  return root ? root->FindByProID(info.career()) : nullptr;
}

}  // namespace

// One following profession that is both unlocked and has its conditions met is enough. The test
// sits inside the row search, so a matching row with no open successor counts as not found.
bool RiskerInfoData::CanChangeJob(bool /*for_toggle*/) const {
  const auto is_open = [this](Ptr<const row::PeopleTransition> next) {
    return ChangeJobManager::S().IsProfessionUnlock(ID(), next->ID) &&
           ConfigMgrHelp::MatchTransferCondition(*next, ID());
  };
  return bool(FindRow<row::PeopleTransition>([&](const auto& each) {
    return IsTransitionOf(each, info_) && std::ranges::any_of(TransitionsAfter(each), is_open);
  }));
}

Ptr<const row::PeopleTransition> RiskerInfoData::GetTransition() const {
  return FindRow<row::PeopleTransition>([this](const auto& each) { return IsTransitionOf(each, info_); });
}

// An empty result has two causes: a row with no usable successors, which is not logged, and a
// missing row, which is.
std::vector<Ptr<const row::PeopleTransition>> RiskerInfoData::GetNextProfessions() const {
  if (const auto transition = GetTransition()) return TransitionsAfter(*transition);
  Debuger::LogErrorFormat("PeopleTransition 表中没有找到职业 ID 为 {0}， 种族为 {1} 的数据！", info_.career(),
                          proto::NameOf(info_.risker_race()));
  return {};
}

// False also when the career has no node, so false alone does not prove that the two professions
// are unrelated.
bool RiskerInfoData::IsParentProfession(int32_t child_id) const {
  const auto node = ProfessionNodeOf(info_);
  return node && node->IsParentRelation(child_id);
}

bool RiskerInfoData::IsChildProfession(int32_t parent_id) const {
  const auto node = ProfessionNodeOf(info_);
  return node && node->IsChildProfession(parent_id);
}

}  // namespace game
