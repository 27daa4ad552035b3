// The records of the tutorial lessons that a player has finished.
#include "game/config/tables/rows/system_rows.h"
#include "server/rule.h"
#include "server/rules/conditions.h"
#include "server/rules/economy/goods.h"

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

// A castle that had grown past its first city level before the opening lessons were written is not led through them:
// it is given their last record, which the client takes, as every record of the main line, for all before it done.
// One that began them goes on with them, though the lessons' own rewards raise the city a level on the way.
// Kept in step with the highest record of content/GuideConfigs/second_lesson.xml.
void PassOpeningLessonsOfAnOlderCastle(Player& player) {
  constexpr int32_t kOpeningLesson = 1;
  constexpr int32_t kMainLineEnd = 2999;
  constexpr int32_t kOpeningLessonsEnd = 60;
  constexpr int32_t kLedUpToLevel = 1;
  if (CityLevelOf(player) <= kLedUpToLevel) return;
  const bool begun = std::ranges::any_of(
      player.guide_records(), [](int32_t record) { return record > kOpeningLesson && record <= kMainLineEnd; });
  if (!begun) AddGuideRecord(player, kOpeningLessonsEnd);
}

void QueryGuide(Context& context, const proto::C2S_QueryGuide&, proto::S2C_QueryGuide& reply) {
  PassOpeningLessonsOfAnOlderCastle(context.player);
  *reply.mutable_guide_ids() = context.player.guide_records();
}
RULE(QueryGuide);

// The opening lesson leads from the first commission's pay to the first quest, before the city has grown to the level
// that opens the book of quests: the record of that pay opens it. Kept in step with
// content/GuideConfigs/second_lesson.xml.
void OpenTheBookOfQuestsWithTheLesson(Context& context, int32_t record) {
  constexpr int32_t kFirstCommissionPaid = 54;
  constexpr std::string_view kQuestBook = "Quest";
  if (record != kFirstCommissionPaid) return;
  const auto book = context.tables.FirstConfig<row::Open>(
      [&](const row::Open& each) { return each.SysName == kQuestBook && each.Race == context.player.role().race(); });
  if (book) OpenFeatures(context, {book->ID});
}

// The tutorial has some hundreds of records: a client cannot grow the player without bound.
void UpdateGuide(Context& context, const proto::C2S_UpdateGuide& request, proto::S2C_UpdateGuide&) {
  constexpr int kMostRecords = 1000;
  Require(context.player.guide_records_size() < kMostRecords ||
          std::ranges::count(context.player.guide_records(), request.guide_num()) > 0);
  AddGuideRecord(context.player, request.guide_num());
  OpenTheBookOfQuestsWithTheLesson(context, request.guide_num());
}
RULE(UpdateGuide);

}  // namespace
}  // namespace server
