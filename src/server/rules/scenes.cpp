// Going from the castle to a map of the land outside, and back.
#include "game/config/tables/rows/system_rows.h"
#include "server/rule.h"

namespace server {
namespace {

constexpr int32_t kCastleSceneId = 0;

void EnterScene(Context& context, const proto::C2S_QueryEnterScene& request, proto::S2C_QueryEnterScene& reply) {
  const bool is_castle = request.scene_id() <= kCastleSceneId;
  Require(is_castle || context.tables.GetConfigByID<row::MapData>(request.scene_id()));
  reply.set_scene_id(std::max(request.scene_id(), kCastleSceneId));
}
RULE(EnterScene);

}  // namespace
}  // namespace server
