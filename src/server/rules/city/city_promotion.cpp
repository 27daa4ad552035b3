// The city's promotion from one grade to the next, once the grade's conditions are met.
#include "game/config/tables/rows/city_rows.h"
#include "server/rules/conditions.h"
#include "server/rules/economy/goods.h"

namespace server {
namespace {

Ptr<const row::CityPromote> FindGrade(const Context& context, int64_t grade) {
  return context.tables.FirstConfig<row::CityPromote>([&](const row::CityPromote& row) { return row.Level == grade; });
}

// What a grade grants in items; its other rewards are features and places that open by their own conditions.
Amounts ItemRewards(const row::CityPromote& grade) {
  Amounts items;
  for (size_t i = 0; i < grade.RewardType.size(); ++i) {
    if (grade.RewardType[i] != proto::CPRT_Item || i >= grade.RewardParamA.size()) continue;
    items.push_back({grade.RewardParamA[i], i < grade.RewardParamB.size() ? grade.RewardParamB[i] : 1});
  }
  return items;
}

// The top grade, whose row names no next one, cannot be promoted.
void CityPromote(Context& context, const proto::C2S_CityPromote&, proto::S2C_CityPromote& reply) {
  const int64_t grade = PropertyOf(context.player, proto::CityPromotion);
  const row::CityPromote& current = Required(FindGrade(context, grade));
  Require(current.NextLevel > grade && FindGrade(context, current.NextLevel), kConditionNotMet);
  std::vector<int32_t> conditions;
  std::ranges::copy_if(current.Unlockcondition, std::back_inserter(conditions), [](int32_t id) { return id > 0; });
  Require(AreMet(context, conditions), kConditionNotMet);
  SetProperty(context, proto::CityPromotion, current.NextLevel);
  if (const Amounts items = ItemRewards(*FindGrade(context, current.NextLevel)); !items.empty()) Reward(context, items);
  reply.set_promote_level(current.NextLevel);
}
RULE(CityPromote);

}  // namespace
}  // namespace server
