// Going from the castle to a map of the land outside, and back.
#include "game/config/tables/rows/system_rows.h"
#include "server/rule.h"

namespace server {
namespace {

void EnterScene(Context& context, const proto::C2S_QueryEnterScene& request, proto::S2C_QueryEnterScene& reply) {
  const bool is_castle = request.scene_id() <= row::kCastleSceneId;
  Require(is_castle || context.tables.GetConfigByID<row::MapData>(request.scene_id()));
  reply.set_scene_id(std::max(request.scene_id(), row::kCastleSceneId));
}
RULE(EnterScene);

}  // namespace
}  // namespace server
