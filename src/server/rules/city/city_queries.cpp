// What the client asks as it enters a castle.
#include "server/rule.h"

namespace server {
namespace {

void DescribeCity(Context& context, const proto::C2S_QueryCityInfo& request, proto::S2C_QueryCityInfo& reply) {
  const int64_t owner_id = request.player_id() != 0 ? request.player_id() : context.player.id();
  const Player& owner = Required(context.players.Find([&](const Player& each) { return each.id() == owner_id; }));
  reply.set_player_id(context.player.id());
  reply.set_owner_id(owner_id);
  *reply.mutable_role_info() = owner.role();
  *reply.mutable_building_infos() = owner.buildings();
  *reply.mutable_block_info() = owner.blocks();
  *reply.mutable_risker_info() = owner.riskers();
  *reply.mutable_risker_rest_info() = owner.rests();
  *reply.mutable_people_equipment_body() = owner.equipment_bodies();
}
RULE(DescribeCity);

void ListProductionLines(Context& context, const proto::C2S_QueryProductList&, proto::S2C_QueryProductList& reply) {
  *reply.mutable_building_production_infos() = context.player.production_lines();
}
RULE(ListProductionLines);

// A player has nothing of these, so the true answer is an empty one.
RULE(Acknowledge<proto::C2S_SelectChatInfo>);

}  // namespace
}  // namespace server
