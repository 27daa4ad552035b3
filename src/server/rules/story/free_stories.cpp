// Free stories: every few minutes an adventurer who has no event of its own is given the next story of its line, or
// the first of a line it has not lived; the client plays it and sends the option chosen, which leads on to the next
// story of the line or closes it.
#include "game/config/tables/rows/story_rows.h"
#include "server/rules/conditions.h"
#include "server/rules/riskers/riskers.h"

namespace server {
namespace {

constexpr int64_t kFreeStoryPeriod = 180'000;  // ms
constexpr int32_t kFirstOfLine = proto::FST_First;
constexpr proto::ErrorMessage kNoStoryWaits = proto::EC38;

proto::RiskerFreeStoryManager& RecordOf(Player& player, int64_t risker_id) {
  auto& records = *player.mutable_free_stories();
  const auto found = std::ranges::find(records, risker_id, &proto::RiskerFreeStoryManager::risker_id);
  if (found != records.end()) return *found;
  proto::RiskerFreeStoryManager& record = *player.add_free_stories();
  record.set_risker_id(risker_id);
  return record;
}

bool HasLived(const proto::RiskerFreeStoryManager& record, int32_t story) {
  const auto in = [story](const proto::FreeStoryLine& line) {
    return std::ranges::find(line.story(), story, &proto::FreeStory::id) != line.story().end();
  };
  return in(record.current()) || std::ranges::any_of(record.completed(), in);
}

bool IsWaiting(const Player& player, int64_t risker_id) {
  return std::ranges::find(player.pending_free_stories(), risker_id, &PendingFreeStory::risker_id) !=
         player.pending_free_stories().end();
}

bool AnyoneHasLived(const Player& player, int32_t story) {
  return std::ranges::any_of(player.free_stories(), [story](const auto& record) { return HasLived(record, story); });
}

// The next story of the adventurer's line, or the first story of a line that nobody of the city has lived and that
// the adventurer may live now.
Ptr<const row::TFreeStory> AcceptableStory(Context& context, const proto::RiskerInfo& risker) {
  proto::RiskerFreeStoryManager& record = RecordOf(context.player, risker.risker_id());
  if (record.acceptable().id() > 0) return context.tables.GetConfigByID<row::TFreeStory>(record.acceptable().id());
  for (const auto story : context.tables.GetConfigs<row::TFreeStory>()) {
    if (story->StoryType != kFirstOfLine || AnyoneHasLived(context.player, story->ID)) continue;
    if (story->Condition > 0 && !IsMet(context, story->Condition, &risker)) continue;
    return story;
  }
  return nullptr;
}

void PushStory(Context& context, const PendingFreeStory& run) {
  proto::Task_StartFreeStory task;
  task.set_risker_id(run.risker_id());
  task.set_free_story_config_id(run.story());
  task.set_event_id(run.event_id());
  context.Push(task);
}

// A story that is still waiting when the next is due is told again: the client may have missed it, as at a login,
// or have been closed in the middle of it.
void OfferFreeStory(Context& context) {
  if (context.tables.GetConfigs<row::TFreeStory>().empty()) return;
  Player& player = context.player;
  if (player.next_free_story() == 0) player.set_next_free_story(context.now + kFreeStoryPeriod);
  if (context.now < player.next_free_story()) return;
  player.set_next_free_story(context.now + kFreeStoryPeriod);
  if (!player.pending_free_stories().empty()) return PushStory(context, player.pending_free_stories(0));
  for (proto::RiskerInfo& risker : *player.mutable_riskers()) {
    if (risker.event_id() != 0 || IsWaiting(player, risker.risker_id())) continue;
    const auto story = AcceptableStory(context, risker);
    if (!story) continue;
    PendingFreeStory& waiting = *player.add_pending_free_stories();
    waiting.set_risker_id(risker.risker_id());
    waiting.set_story(story->ID);
    waiting.set_event_id(story->EventId);
    if (story->EventId > 0) SetRiskerEvent(context, risker, story->EventId);
    return PushStory(context, waiting);
  }
}
ON_TIME_PASSING(OfferFreeStory);

// The option is one of the story's; a story without options takes 0.
void SelectFreeStory(Context& context, const proto::C2S_SelectFreeStory& request, proto::S2C_SelectFreeStory& reply) {
  auto& waiting = *context.player.mutable_pending_free_stories();
  const auto run = std::ranges::find(waiting, request.risker_id(), &PendingFreeStory::risker_id);
  Require(run != waiting.end(), kNoStoryWaits);
  const auto& story = Required(context.tables.GetConfigByID<row::TFreeStory>(run->story()), kNoStoryWaits);
  const int32_t options = std::max<int32_t>(1, static_cast<int32_t>(story.StoryText.size()));
  Require(request.option() >= 0 && request.option() < options);
  proto::RiskerFreeStoryManager& record = RecordOf(context.player, request.risker_id());
  proto::FreeStory& lived = *record.mutable_current()->add_story();
  lived.set_id(story.ID);
  lived.set_option(request.option());
  const int32_t next = story.TriggerList.Or(static_cast<size_t>(request.option()));
  if (next > 0 && context.tables.GetConfigByID<row::TFreeStory>(next)) {
    record.mutable_acceptable()->set_id(next);
  } else {
    record.clear_acceptable();
    *record.add_completed() = record.current();
    record.clear_current();
  }
  waiting.erase(run);
  *reply.mutable_story() = record;
}
RULE(SelectFreeStory);

void RemoveRiskerEvent(Context& context, const proto::C2S_RemoveRiskerEventID& request,
                       proto::S2C_RemoveRiskerEventID&) {
  proto::RiskerInfo& risker = RiskerById(context, request.risker_id());
  if (request.event_id() != 0 && risker.event_id() == request.event_id()) SetRiskerEvent(context, risker, 0);
}
RULE(RemoveRiskerEvent);

void QueryFreeStory(Context& context, const proto::C2S_QueryFreeStory&, proto::S2C_QueryFreeStory& reply) {
  *reply.mutable_stories() = context.player.free_stories();
}
RULE(QueryFreeStory);

}  // namespace
}  // namespace server
