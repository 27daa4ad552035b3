// The records of the tutorial lessons that a player has finished.
#include "server/rule.h"

namespace server {
namespace {

void AddGuideRecord(Player& player, int32_t record) {
  if (std::ranges::count(player.guide_records(), record) == 0) player.add_guide_records(record);
}

// The client keeps the main screen from a player without any record, for the first lesson to open it.
void SkipOpeningLesson(Context& context) {
  constexpr int32_t kOpeningLesson = 1;
  AddGuideRecord(context.player, kOpeningLesson);
}
ON_NEW_PLAYER(SkipOpeningLesson);

void QueryGuide(Context& context, const proto::C2S_QueryGuide&, proto::S2C_QueryGuide& reply) {
  *reply.mutable_guide_ids() = context.player.guide_records();
}
RULE(QueryGuide);

// The tutorial's records are positive numbers of a few digits, and it has some hundreds of them: a client cannot grow
// the player without bound.
void UpdateGuide(Context& context, const proto::C2S_UpdateGuide& request, proto::S2C_UpdateGuide&) {
  constexpr int32_t kHighestRecord = 99'999;
  constexpr int kMostRecords = 1000;
  Require(request.guide_num() > 0 && request.guide_num() <= kHighestRecord);
  Require(context.player.guide_records_size() < kMostRecords ||
          std::ranges::count(context.player.guide_records(), request.guide_num()) > 0);
  AddGuideRecord(context.player, request.guide_num());
}
RULE(UpdateGuide);

}  // namespace
}  // namespace server
