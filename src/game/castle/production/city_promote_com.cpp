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

int32_t HighestGrade() {
  int32_t highest = -1;
  for (const auto& row : AllRows<row::CityPromote>()) highest = std::max(highest, row->Level);
  return highest;
}

Ptr<const row::CityPromote> FindGrade(int32_t grade) {
  return FindRow<row::CityPromote>([grade](const row::CityPromote& row) { return row.Level == grade; });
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

CityPromoteCom::CityPromoteCom(CastleGate& gate) : MAX_CITY_GRADE(HighestGrade()), castleGate(gate) {}

CityPromoteCom::~CityPromoteCom() { RemoveConditionEventListenes(currentConditionList); }

void CityPromoteCom::Init(int32_t city_grade) {
  SetCityGrade(std::max(std::min(city_grade, MAX_CITY_GRADE), 0));
  RefreshCanLevelUpState();
  AttachConditionEventListeners(currentConditionList);
}

void CityPromoteCom::SetCityGrade(int32_t city_grade) {
  curCityGrade = city_grade;
  curCityPromoteConfig = FindGrade(city_grade);
  currentConditionList.clear();
  if (!curCityPromoteConfig) return;
  const row::CityPromote& grade = *curCityPromoteConfig;
  for (size_t i = 0; i < grade.Unlockcondition.size(); ++i) {
    const int32_t id = grade.Unlockcondition[i];
    if (id == kNoCondition || !FindRow<row::Condition>(id)) continue;
    auto& condition = *currentConditionList.emplace_back(std::make_unique<CityPromoteCondition>(id, this));
    if (i < grade.Icon.size()) condition.SetIconRes(grade.Icon[i]);
    if (i < grade.Desc.size()) condition.SetDescKey(grade.Desc[i]);
  }
}

bool CityPromoteCom::CheckCanLevelUp(const CityPromoteConditions& conditions) {
  return std::ranges::all_of(conditions, [](const auto& condition) { return condition->Check(); });
}

bool CityPromoteCom::HasNextGrade() const {
  return curCityPromoteConfig && curCityPromoteConfig->NextLevel > curCityGrade &&
         FindGrade(curCityPromoteConfig->NextLevel);
}

void CityPromoteCom::AttachConditionEventListeners(const CityPromoteConditions& conditions) {
  for (const auto& condition : conditions) castleGate.AddListener(condition->castleGateEvent(), *condition);
}

void CityPromoteCom::RemoveConditionEventListenes(const CityPromoteConditions& conditions) {
  for (const auto& condition : conditions) castleGate.RemoveListener(*condition);
}

std::vector<const CityPromoteCondition*> CityPromoteCom::CurConditions() const {
  std::vector<const CityPromoteCondition*> conditions;
  for (const auto& condition : currentConditionList) conditions.push_back(condition.get());
  return conditions;
}

void CityPromoteCom::ReqLevelUp(std::function<void()> on_success) {
  Call(proto::C2S_CityPromote(), kMasked,
       [gate = Ref(&castleGate), on_success = std::move(on_success)](const proto::S2C_CityPromote& reply) {
         if (!IsOk(reply.code())) return;
         if (gate && gate->cityPromoteCom()) gate->cityPromoteCom()->OnAssociationLevelUp();
         if (on_success) on_success();
       });
}

void CityPromoteCom::OnAssociationLevelUp() {
  RemoveConditionEventListenes(currentConditionList);
  SetCityGrade(curCityGrade + 1);
  AttachConditionEventListeners(currentConditionList);
  RefreshCanLevelUpState();
  UAppliaction::S().StartWork(CheckFeaturesLater());
}

}  // namespace game
