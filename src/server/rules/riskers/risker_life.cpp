// What adventurers do on their own in the castle and tell the server of: starting an event, a change of mood, a walk
// into another map, collecting at a site and having their equipment mended.
#include "game/config/tables/rows/item_rows.h"
#include "game/config/tables/rows/recruit_rows.h"
#include "game/config/tables/rows/risker_rows.h"
#include "server/rules/buildings/buildings.h"
#include "server/rules/economy/goods.h"
#include "server/rules/riskers/riskers.h"

namespace server {
namespace {

// The common gate of the requests below: an unknown id is refused by the lookup, a dead adventurer
// here. The reference points into the player's roster, so writes through it are kept.
proto::RiskerInfo& LivingRisker(Context& context, int64_t id) {
  proto::RiskerInfo& risker = RiskerById(context, id);
  Require(risker.risker_state() != proto::RST_DEAD);
  return risker;
}

void StartEvent(Context& context, const proto::C2S_RiskerStartEvent& request, proto::S2C_RiskerStartEvent& reply) {
  proto::RiskerInfo& risker = LivingRisker(context, request.risker_id());
  // Called for its refusal alone: the id must have a row. An event that the adventurer already has
  // is replaced.
  Required(context.tables.GetConfigByID<row::RiskerEvent>(request.event_id()));
  SetRiskerEvent(context, risker, request.event_id());
  PushRisker(context, risker);
  reply.set_risker_id(risker.risker_id());
  reply.set_event_id(request.event_id());
}
RULE(StartEvent);

// A feeling lasts its row's time; the same one again starts it afresh. Only the feelings are told again.
void AddFeeling(Context& context, const proto::C2S_AddFeeling& request, proto::S2C_AddFeeling&) {
  proto::RiskerInfo& risker = LivingRisker(context, request.risker_id());
  const auto& feeling = Required(context.tables.GetConfigByID<row::PeopleFeeling>(request.feel_id()));
  auto& feelings = *risker.mutable_risker_feelings();
  // One pass drops both the old copy of this feeling and the ones that have run out. An end time
  // of 0 means no end, hence the test for more than 0. With now at 5000, an end of 5000 is
  // dropped, while 5001 and 0 stay.
  const auto ended = std::ranges::remove_if(feelings, [&](const proto::RiskerFeeling& each) {
    return each.feel_id() == request.feel_id() || (each.end_time() > 0 && each.end_time() <= context.now);
  });
  feelings.erase(ended.begin(), ended.end());
  proto::RiskerFeeling& added = *feelings.Add();
  added.set_feel_id(request.feel_id());
  added.set_start_time(context.now);
  // A row without a positive time stores 0, which the pass above never counts as ended.
  added.set_end_time(feeling.Time > 0 ? context.now + feeling.Time * kSecond : 0);
  // The task carries the whole list and not just the new feeling, since others may have been
  // dropped above.
  proto::Task_RiskerFeelingMessage task;
  task.set_id(risker.risker_id());
  *task.mutable_risker_feeilings() = feelings;
  context.Push(task);
}
RULE(AddFeeling);

void EnterScene(Context& context, const proto::C2S_RiskerEnterScene& request, proto::S2C_RiskerEnterScene& reply) {
  proto::RiskerInfo& risker = LivingRisker(context, request.risker_id());
  // Naming the scene it is already in is refused, so a repeated request changes and pushes
  // nothing.
  Require(request.scene_id() >= 0 && risker.scene_id() != request.scene_id());
  risker.set_scene_id(request.scene_id());
  PushRisker(context, risker);
  reply.set_scene_id(request.scene_id());
}
RULE(EnterScene);

// One adventurer to a gather point, and one point to an adventurer.
void StartCollect(Context& context, const proto::C2S_StartCollect& request, proto::S2C_StartCollect& reply) {
  proto::RiskerInfo& risker = LivingRisker(context, request.risker_id());
  // This and the test of the point further down both come before the first write, so a refusal
  // leaves neither side holding the other.
  Require(risker.collection_id() == 0);
  proto::CollectionPoint& site = Required(
      FindBy(context.player.mutable_collection_points(), &proto::CollectionPoint::config_id, request.config_id()));
  proto::GatherPoint& place =
      Required(FindBy(site.mutable_gather_point(), &proto::GatherPoint::gather_point_id, request.point_id()));
  Require(place.risker_id() <= 0);
  // The tie is kept on both sides and must be set on both: the point holds the adventurer's id,
  // the adventurer holds the site's config id, not the point's. Each of the two checks above reads
  // one side.
  place.set_risker_id(risker.risker_id());
  place.set_last_start_time(context.now);
  risker.set_collection_id(request.config_id());
  risker.set_last_start_collection_time(context.now);
  proto::Task_FreshCollectionPoint fresh;
  *fresh.add_points() = site;
  // The site was copied into the task after the writes, so it shows the point as taken.
  context.Push(fresh);
  PushRisker(context, risker);
  reply.set_config_id(request.config_id());
  reply.set_risker_id(risker.risker_id());
  reply.set_point_id(request.point_id());
}
RULE(StartCollect);

// What the adventurer wears in that slot, or none.
proto::EquipmentInfo* WornIn(Context& context, int64_t risker_id, int32_t part) {
  proto::PeopleEquipmentBody* body =
      FindBy(context.player.mutable_equipment_bodies(), &proto::PeopleEquipmentBody::risker_id, risker_id);
  // An adventurer without a body entry wears nothing.
  if (!body) return nullptr;
  for (proto::EquipmentInfo& piece : *body->mutable_equipment_infos()) {
    // The piece itself does not hold its slot; that is the type in its row. A piece whose row is
    // gone is passed over.
    const auto row = context.tables.GetConfigByID<row::Equip>(piece.config_id());
    if (row && row->Type == part) return &piece;
  }
  return nullptr;
}

// A worn piece is mended to full at a finished building, for its row's price.
void RepairEquipment(Context& context, const proto::C2S_RepairEquipment& request, proto::S2C_RepairEquipment& reply) {
  // Called only for its refusals; the adventurer itself is not changed.
  LivingRisker(context, request.risker_id());
  Require(BuildingById(context, request.building_id()).status() != proto::CREATE);
  proto::EquipmentInfo& piece = Required(WornIn(context, request.risker_id(), request.equipment_part()));
  const auto& row = Required(context.tables.GetConfigByID<row::Equip>(piece.config_id()));
  // A piece at full durability is refused before any price is taken.
  Require(piece.durability() < row.Durability);
  // Both the kind and the amount must be positive, otherwise the mending is free.
  if (row.FixType > 0 && row.FixCost > 0) {
    const Amounts price = {{row.FixType, row.FixCost}};
    // Asked ahead of the payment so that the refusal carries this error.
    Require(CanPay(context.player, price), proto::GoldNotEnough);
    Pay(context, price);
  }
  // The piece is a reference into the player's data, so this mends it in place; the copy for the
  // push has to be made afterwards.
  piece.set_durability(row.Durability);
  proto::Task_EquipmentInfo changed;
  *changed.add_equipment_infos() = piece;
  context.Push(changed);
  // The reply describes the piece as an item: its own id as the id, its config row as the type,
  // and a count of one.
  proto::Item& mended = *reply.mutable_equipment();
  mended.set_id(piece.equipment_id());
  mended.set_type(piece.config_id());
  mended.set_num(1);
  reply.set_building_id(request.building_id());
}
RULE(RepairEquipment);

}  // namespace
}  // namespace server
