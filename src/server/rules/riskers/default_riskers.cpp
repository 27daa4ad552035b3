// The adventurers that the lessons give: each preset once to a player, so that a lesson played again gives none.
#include "game/config/tables/rows/recruit_rows.h"
#include "server/rules/riskers/riskers.h"

namespace server {

void CreateDefaultRisker(Context& context, const proto::C2S_CreateDefaultRisker& request,
                         proto::S2C_CreateDefaultRisker& reply) {
  const int32_t preset = request.risker_config_id();
  Required(context.tables.GetConfigByID<row::DefaultPeople>(preset));
  Require(std::ranges::find(context.player.default_people_given(), preset) ==
          context.player.default_people_given().end());
  context.player.add_default_people_given(preset);
  const proto::RiskerInfo& risker = AddRisker(context, preset);
  PushRisker(context, risker);
  reply.set_risker_id(risker.risker_id());
}
RULE(CreateDefaultRisker);

}  // namespace server
