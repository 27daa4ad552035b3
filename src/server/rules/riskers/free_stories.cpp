// The adventurers' free stories, as the player has lived them.
#include "server/rules/riskers/riskers.h"

namespace server {
namespace {

void QueryFreeStory(Context& context, const proto::C2S_QueryFreeStory&, proto::S2C_QueryFreeStory& reply) {
  *reply.mutable_stories() = context.player.free_stories();
}
RULE(QueryFreeStory);

}  // namespace
}  // namespace server
