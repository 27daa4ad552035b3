/*
 * Keeps the city's grade, the conditions for leaving it and a cached answer to whether it can be
 * promoted. Init sets the grade, judges it and registers each condition with the gate; a gate
 * event then reaches OnEvent, which has the answer worked out again. A granted request moves on to
 * the next grade through OnAssociationLevelUp. The gate is given references to conditions that
 * current_condition_list_ owns, so listeners have to be removed before that list is cleared or
 * destroyed.
 */
#include "game/castle/production/city_promote_com.h"

#include <stdexcept>

#include "game/castle/gates/castle_gate.h"
#include "game/config/rows.h"
#include "game/config/rules/config_mgr_help.h"
#include "game/config/rules/system_open_manager.h"
#include "game/config/tables/rows/city_rows.h"
#include "game/config/tables/rows/story_rows.h"
#include "game/core/app/u_appliaction.h"
#include "game/net/call.h"

namespace game {
namespace {

constexpr int32_t kNoCondition = -1;
constexpr float kFeatureCheckDelay = 1;

// Without rows this is -1, and Init then settles on grade 0.
int32_t HighestGrade() {
  int32_t highest = -1;
  for (const auto& row : AllRows<row::CityPromote>()) highest = std::max(highest, row->Level);
  return highest;
}

Coroutine CheckFeaturesLater() {
  co_await Seconds(kFeatureCheckDelay);
  SystemOpenManager::S().CheckSystemOpen();
}

}  // namespace

bool CityPromoteCondition::Check() const { return ConfigMgrHelp::MatchCondition(conditionId, 0); }

CastleGateEvent CityPromoteCondition::castleGateEvent() const {
  const Ptr<const row::Condition> condition = FindRow<row::Condition>(conditionId);
  if (!condition) throw std::logic_error("Retrieve Event before condition initialized");
  // The first type other than -1 decides: {-1, CT_Item} listens for ItemPreserve, and later types
  // are not looked at.
  const auto type = std::ranges::find_if(condition->ConditionTypes, [](int32_t each) { return each != kNoCondition; });
  switch (type == condition->ConditionTypes.end() ? kNoCondition : *type) {
    case proto::CT_LEVEL:
      return CastleGateEvent::CityLevel;
    case proto::CT_BUILDING_LEVEL:
      return CastleGateEvent::BuildingInfosChange;
    case proto::CT_Item:
      return CastleGateEvent::ItemPreserve;
    case proto::CT_Commission:
      return CastleGateEvent::CommissionSuccessGetReward;
    case proto::CT_Commission_SCENE:
      return CastleGateEvent::CommissionSceneUnlock;
    case proto::CT_Reputation:
      return CastleGateEvent::ReputationChange;
    default:
      return CastleGateEvent::None;
  }
}

bool CityPromoteCondition::OnEvent(const CastleGateEventArgs&) {
  if (cityPromoteCom) cityPromoteCom->OnCityPromoteConditionChange();
  return true;
}

CityPromoteCom::CityPromoteCom(CastleGate& gate) : MAX_CITY_GRADE(HighestGrade()), castle_gate_(gate) {}

CityPromoteCom::~CityPromoteCom() { RemoveConditionEventListenes(current_condition_list_); }

void CityPromoteCom::Init(int32_t city_grade) {
  // With a top grade of 10, 12 becomes 10 and -3 becomes 0.
  SetCityGrade(std::max(std::min(city_grade, MAX_CITY_GRADE), 0));
  RefreshCanLevelUpState();
  AttachConditionEventListeners(current_condition_list_);
}

void CityPromoteCom::SetCityGrade(int32_t city_grade) {
  cur_city_grade_ = city_grade;
  cur_city_promote_config_ = ConfigMgrHelp::GetCityPromote(city_grade);
  // This destroys the old conditions, so a caller that has attached them must detach them first.
  current_condition_list_.clear();
  if (!cur_city_promote_config_) return;
  const row::CityPromote& grade = *cur_city_promote_config_;
  for (size_t i = 0; i < grade.Unlockcondition.size(); ++i) {
    const int32_t id = grade.Unlockcondition[i];
    // Skipping ids without a row also keeps castleGateEvent from throwing when the listeners are
    // attached.
    if (id == kNoCondition || !FindRow<row::Condition>(id)) continue;
    auto& condition = *current_condition_list_.emplace_back(std::make_unique<CityPromoteCondition>(id, this));
    // Icons and descriptions go by the index in the row, not in the built list: with conditions
    // {-1, 40}, condition 40 takes Icon[1] and Desc[1].
    if (i < grade.Icon.size()) condition.SetIconRes(grade.Icon[i]);
    if (i < grade.Desc.size()) condition.SetDescKey(grade.Desc[i]);
  }
}

bool CityPromoteCom::CheckCanLevelUp(const CityPromoteConditions& conditions) {
  // An empty list passes, so a grade without conditions can be promoted as long as HasNextGrade
  // holds.
  return std::ranges::all_of(conditions, [](const auto& condition) { return condition->Check(); });
}

bool CityPromoteCom::HasNextGrade() const {
  return cur_city_promote_config_ && cur_city_promote_config_->NextLevel > cur_city_grade_ &&
         ConfigMgrHelp::GetCityPromote(cur_city_promote_config_->NextLevel);
}

void CityPromoteCom::AttachConditionEventListeners(const CityPromoteConditions& conditions) {
  for (const auto& condition : conditions) castle_gate_.AddListener(condition->castleGateEvent(), *condition);
}

void CityPromoteCom::RemoveConditionEventListenes(const CityPromoteConditions& conditions) {
  for (const auto& condition : conditions) castle_gate_.RemoveListener(*condition);
}

std::vector<const CityPromoteCondition*> CityPromoteCom::CurConditions() const {
  std::vector<const CityPromoteCondition*> conditions;
  for (const auto& condition : current_condition_list_) conditions.push_back(condition.get());
  return conditions;
}

void CityPromoteCom::ReqLevelUp(std::function<void()> on_success) {
  // The reply handler holds a Ref to the gate instead of this and looks the component up again,
  // since either may have gone before the reply comes. A refused request leaves the grade as it is
  // and skips on_success.
  Call(proto::C2S_CityPromote(), kMasked,
       [gate = Ref(&castle_gate_), on_success = std::move(on_success)](const proto::S2C_CityPromote& reply) {
         if (!IsOk(reply.code())) return;
         if (gate && gate->cityPromoteCom()) gate->cityPromoteCom()->OnAssociationLevelUp();
         if (on_success) on_success();
       });
}

void CityPromoteCom::OnAssociationLevelUp() {
  // The old conditions must still exist here; the next call destroys them.
  RemoveConditionEventListenes(current_condition_list_);
  SetCityGrade(cur_city_grade_ + 1);
  AttachConditionEventListeners(current_condition_list_);
  RefreshCanLevelUpState();
  UAppliaction::S().StartWork(CheckFeaturesLater());
}

}  // namespace game
