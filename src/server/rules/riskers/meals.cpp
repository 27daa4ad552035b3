// Hunger, and the meals that the adventurers take out of the warehouse. `Hunger` is how full somebody is.
#include "game/config/tables/rows/city_rows.h"
#include "game/config/tables/rows/constant_rows.h"
#include "game/config/tables/rows/risker_rows.h"
#include "server/rules/buildings/buildings.h"
#include "server/rules/economy/goods.h"
#include "server/rules/riskers/riskers.h"

namespace server {
namespace {

// The founders arrive with different appetites, so that they do not all queue for their meals together; the lead
// comes to the table last, but still on the first day.
void StaggerAppetites(Context& context) {
  constexpr int32_t kStep = 2;
  const row::ConstantValue& constants = *context.tables.Constants();
  int32_t hunger = constants.HUNGER_VALUE_MAX - constants.HUNGER_VALUE_ONEFOOD;
  for (proto::RiskerInfo& risker : *context.player.mutable_riskers()) {
    if (risker.is_lead()) continue;
    SetValue(risker, proto::Hunger, std::min(hunger, constants.HUNGER_VALUE_MAX));
    hunger += kStep;
  }
  for (proto::RiskerInfo& risker : *context.player.mutable_riskers()) {
    if (risker.is_lead()) SetValue(risker, proto::Hunger, std::min(hunger, constants.HUNGER_VALUE_MAX));
  }
}
ON_NEW_PLAYER(StaggerAppetites);

// The record holds the value at its last synchronisation, and the client counts down from there in the same way.
int32_t HungerNow(const Context& context, const proto::RiskerInfo& risker) {
  const int64_t tick = context.tables.Constants()->HUNGER_TIME_TICK * kSecond;
  const int64_t lost = tick > 0 ? (context.now - risker.last_sync_time()) / tick : 0;
  return static_cast<int32_t>(std::max<int64_t>(0, ValueOf(risker, proto::Hunger) - lost));
}

int32_t FoodLevelWanted(const Context& context, const proto::RiskerInfo& risker) {
  const int32_t level = ValueOf(risker, proto::RPT_Level);
  const auto need = context.tables.FirstConfig<row::PeopleNeed>([&](const auto& each) { return each.Level == level; });
  return need ? need->FoodLevel : 0;
}

// Of what is in stock, the plainest food that is good enough, or else the best.
Ptr<const row::Food> ChooseFood(const Context& context, int32_t wanted) {
  const auto rank = [&](const row::Food& food) {
    return std::pair(food.FoodLevel < wanted, std::abs(food.FoodLevel - wanted));
  };
  Ptr<const row::Food> choice;
  for (const auto food : context.tables.GetConfigs<row::Food>()) {
    if (food->FoodPoint <= 0 || CountOf(context.player, food->ID) == 0) continue;
    if (!choice || rank(*food) < rank(*choice)) choice = food;
  }
  return choice;
}

void EatFood(Context& context, const proto::C2S_RiskerEatFood& request, proto::S2C_RiskerEatFood& reply) {
  proto::RiskerInfo& risker = RiskerById(context, request.risker_id());
  Require(risker.risker_state() != proto::RST_DEAD);
  Require(BuildingById(context, request.building_id()).status() != proto::CREATE);
  reply.set_building_id(request.building_id());

  const row::ConstantValue& constants = *context.tables.Constants();
  const int32_t peckish = constants.HUNGER_VALUE_MAX - constants.HUNGER_VALUE_ONEFOOD;
  const int32_t before = HungerNow(context, risker);
  if (before > peckish) return reply.set_hunger_status(proto::HS_DEFAULT);
  const int32_t wanted = FoodLevelWanted(context, risker);
  const auto food = ChooseFood(context, wanted);
  if (!food) return reply.set_hunger_status(proto::HS_NOT_FULL);

  const int64_t helpings =
      std::min<int64_t>((peckish - before) / food->FoodPoint + 1, CountOf(context.player, food->ID));
  Pay(context, {{food->ID, helpings}});
  proto::EatFoodData& meal = *reply.add_eat_food_data();
  meal.set_food_id(food->ID);
  meal.set_count(helpings);

  const int32_t after = std::min(before + static_cast<int32_t>(helpings) * food->FoodPoint, constants.HUNGER_VALUE_MAX);
  SetValue(risker, proto::Hunger, after);
  risker.set_last_sync_time(context.now);
  PushRisker(context, risker);
  const proto::HungerStatus fullness = after > peckish ? proto::HS_FULL : proto::HS_GOOD;
  reply.set_hunger_status(food->FoodLevel < wanted ? proto::HS_NOT_GOOD : fullness);
}
RULE(EatFood);

}  // namespace
}  // namespace server
