// Sleep, and getting up after a defeat. Both end only when the client asks.
#include "game/config/tables/rows/building_rows.h"
#include "server/rules/buildings/buildings.h"
#include "server/rules/economy/production.h"
#include "server/rules/riskers/riskers.h"

namespace server {
namespace {

constexpr int32_t kRestSeconds = 30;
constexpr int32_t kKnockedOutSeconds = 30;

proto::RiskerRestInfo* FindRest(Player& player, int64_t risker_id) {
  return FindBy(player.mutable_rests(), &proto::RiskerRestInfo::risker_id, risker_id);
}

// Whether the adventurer is well again.
bool HealInBed(Context& context, proto::RiskerInfo& risker, const proto::RiskerRestInfo& rest) {
  const auto house =
      FunctionOf<row::BuildingLiveHouse>(context, BuildingById(context, risker.room_building_id()), proto::BFT_House);
  const int32_t full = ValueOf(risker, proto::MaxHp);
  const int64_t seconds = (context.now - rest.recovery_start_time()) / kSecond;
  const int64_t healed = house && house->HPRestore > 0 ? seconds * house->HPRestore : full;
  SetValue(risker, proto::Hp, static_cast<int32_t>(std::min<int64_t>(full, ValueOf(risker, proto::Hp) + healed)));
  SetValue(risker, proto::Mp, ValueOf(risker, proto::MaxMp));
  return ValueOf(risker, proto::Hp) == full;
}

// Up again, a worker goes back to his post: a production line, a shop's counter or a team at a mine. A builder has
// none to go back to, for the place that he built forgot him while he was away; taken for a production worker there
// he would stay busy for good, so he is free.
void GetUp(Context& context, proto::RiskerInfo& risker) {
  const proto::BuildingInfo* post =
      risker.big_state() == proto::RBST_Working
          ? FindBy(context.player.buildings(), &proto::BuildingInfo::id, risker.working_building_id())
          : nullptr;
  if (post && std::ranges::count(post->mineral_risker_ids(), risker.risker_id()) > 0) {
    risker.set_risker_state(proto::RST_Collecting);
  } else if (post && (post->production_risker_id() == risker.risker_id() || NeedsWorker(context, *post))) {
    risker.set_risker_state(proto::RST_PRODUCTION);
  } else {
    if (risker.big_state() == proto::RBST_Working) {
      risker.set_big_state(proto::RBST_Stroll);
      risker.set_working_building_id(0);
    }
    risker.set_risker_state(proto::RST_Stroll);
  }
}

// The client may report wounds, but going to bed heals nothing yet.
void GoToBed(Context& context, const proto::C2S_RiskerRest& request, proto::S2C_RiskerRest& reply) {
  proto::RiskerInfo& risker = RiskerById(context, request.risker_id());
  Require(risker.risker_state() != proto::RST_DEAD && risker.big_state() != proto::RBST_COMMISSION);
  BuildingById(context, risker.room_building_id());
  SetValue(risker, proto::Hp, std::min(std::max(request.current_hp(), 1), ValueOf(risker, proto::Hp)));
  SetValue(risker, proto::Mp, std::min(std::max(request.current_mp(), 0), ValueOf(risker, proto::Mp)));
  *reply.mutable_risker_rest_info() = StartRest(context, risker);
  PushRisker(context, risker);
}
RULE(GoToBed);

// The client takes everybody in the reply to have left home, so a renewed rest is pushed instead.
void EndRests(Context& context, const proto::C2S_QueryRiskerRest& request, proto::S2C_QueryRiskerRest& reply) {
  for (proto::RiskerInfo& risker : *context.player.mutable_riskers()) {
    if (risker.risker_state() != proto::RST_Rest) continue;
    if (std::ranges::count(request.building_id(), risker.room_building_id()) == 0) continue;
    const proto::RiskerRestInfo* rest = FindRest(context.player, risker.risker_id());
    if (!rest || rest->recovery_end_time() > context.now) continue;
    if (HealInBed(context, risker, *rest)) {
      GetUp(context, risker);
      *reply.add_risker_rest_info() = *rest;
    } else {
      proto::Task_RiskerRestInfo task;
      *task.add_building_infos() = StartRest(context, risker);
      context.Push(task);
    }
    PushRisker(context, risker);
  }
}
RULE(EndRests);

void KnockOut(Context& context, proto::RiskerInfo& risker) {
  risker.set_risker_state(proto::RST_DEAD);
  proto::RiskerDeadPropertyValue& recovery = *risker.mutable_risker_dead_property_value();
  recovery.mutable_risker_property_value()->set_risker_id(risker.risker_id());
  recovery.mutable_risker_property_value()->set_type(proto::Hp);
  recovery.set_result(ValueOf(risker, proto::MaxHp));
  recovery.set_start_time(context.now);
  recovery.set_end_time(context.now + kKnockedOutSeconds * kSecond);
}

// The client may report wounds, but health comes back only with time.
void ReportHealth(Context& context, proto::RiskerInfo& risker, int32_t health) {
  if (risker.risker_state() != proto::RST_DEAD) {
    SetValue(risker, proto::Hp, std::clamp(health, 0, ValueOf(risker, proto::Hp)));
    if (health <= 0) KnockOut(context, risker);
  } else if (risker.risker_dead_property_value().end_time() <= context.now) {
    SetValue(risker, proto::Hp, risker.risker_dead_property_value().result());
    risker.clear_risker_dead_property_value();
    GetUp(context, risker);
  }
}

void UpdateHealth(Context& context, const proto::C2S_UpdateRisker& request, proto::S2C_UpdateRisker& reply) {
  for (const proto::RiskerPropertyValue& value : request.value()) {
    Require(value.type() == proto::Hp);
    proto::RiskerInfo& risker = RiskerById(context, value.risker_id());
    ReportHealth(context, risker, value.value());
    if (risker.has_risker_dead_property_value()) *reply.add_value() = risker.risker_dead_property_value();
    PushRisker(context, risker);
  }
}
RULE(UpdateHealth);

}  // namespace

const proto::RiskerRestInfo& StartRest(Context& context, proto::RiskerInfo& risker) {
  proto::RiskerRestInfo* rest = FindRest(context.player, risker.risker_id());
  if (!rest) rest = context.player.add_rests();
  rest->set_risker_id(risker.risker_id());
  rest->set_index(risker.index());
  rest->set_recovery_start_time(context.now);
  rest->set_recovery_end_time(context.now + kRestSeconds * kSecond);
  risker.set_risker_state(proto::RST_Rest);
  return *rest;
}

}  // namespace server
