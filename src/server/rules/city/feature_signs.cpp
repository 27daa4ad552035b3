// The signs over features that have just opened in the castle.
#include "game/config/tables/rows/system_rows.h"
#include "server/rules/conditions.h"

namespace server {
namespace {

// A sign is shown only over a feature that is open; tapping it asks for nothing more.
void ClickOpenFunction(Context& context, const proto::C2S_ClickOpenFunction& request, proto::S2C_ClickOpenFunction&) {
  const row::Open& feature = Required(context.tables.GetConfigByID<row::Open>(request.open_id()));
  Require(IsFeatureOpen(context, feature.SysName), kConditionNotMet);
}
RULE(ClickOpenFunction);

}  // namespace
}  // namespace server
