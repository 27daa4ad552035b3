// An adventurer's request or story, answered by the player: the answer's price is paid and its effects follow.
#include "game/config/tables/rows/constant_rows.h"
#include "game/config/tables/rows/recruit_rows.h"
#include "server/rules/economy/goods.h"
#include "server/rules/riskers/riskers.h"

namespace server {
namespace {

// The adventurer has no such event now, or that answer is not one of it.
constexpr proto::ErrorMessage kNoSuchAnswer = proto::EC38;
constexpr int32_t kHighestSatisfaction = 100;

// Gives a default value past the end, so columns of uneven length can be read with one answer
// index: a missing number reads as 0, a missing text as empty.
template <class List>
auto At(const List& list, size_t index) -> typename List::value_type {
  return index < list.size() ? list[index] : typename List::value_type{};
}

// Each item column runs beside its count column. With OptionItemOneId {0, 5}, OptionItemOneCount
// {0, 20} and no second item, answer 1 costs 20 of item 5 and answer 0 costs nothing.
Amounts PriceOf(const row::RiskerEvent& event, size_t answer) {
  Amounts price;
  if (const int32_t item = At(event.OptionItemOneId, answer); item > 0) {
    price.push_back({item, At(event.OptionItemOneCount, answer)});
  }
  if (const int32_t item = At(event.OptionItemTwoId, answer); item > 0) {
    price.push_back({item, At(event.OptionItemTwoCount, answer)});
  }
  return price;
}

// The meaning of the two parameters depends on the logic's name: item and count, an amount of
// gold, or a change of mood. A name that matches no branch has no effect.
void Apply(Context& context, proto::RiskerInfo& risker, const row::RiskerEventLogic& logic) {
  const int32_t first = At(logic.Param, 0), second = At(logic.Param, 1);
  if (logic.Logic == "AskForItem") {
    Pay(context, {{first, second}});
  } else if (logic.Logic == "GiveItem") {
    Grant(context, {{first, second}});
  } else if (logic.Logic == "SetMoney") {
    const int32_t gold = context.tables.Constants()->COINID;
    // The sign picks the direction: 50 grants 50 gold, -50 takes 50. Widening to 64 bits comes
    // before the negation because the lowest int32 has no positive counterpart.
    first >= 0 ? Grant(context, {{gold, first}}) : Pay(context, {{gold, -int64_t{first}}});
  } else if (logic.Logic == "SetSatisfaction") {
    const int32_t now = ValueOf(risker, proto::RiskerSatisfaction);
    // A mood of 95 with +10 ends at 100, and one of 5 with -20 ends at 0.
    SetValue(risker, proto::RiskerSatisfaction, std::clamp(now + first, 0, kHighestSatisfaction));
  }
}

void AnswerRiskerEvent(Context& context, const proto::C2S_RiskerEvent& request, proto::S2C_RiskerEvent&) {
  proto::RiskerInfo& risker = RiskerById(context, request.risker_id());
  // Event id 0 stands for no event, so it is ruled out first; otherwise a request with 0 would
  // match an adventurer that has none.
  Require(risker.event_id() != 0 && risker.event_id() == request.risker_event_id(), kNoSuchAnswer);
  const row::RiskerEvent& event =
      Required(context.tables.GetConfigByID<row::RiskerEvent>(request.risker_event_id()), kNoSuchAnswer);
  // Has to come before the cast, which would turn a negative number into a huge index.
  Require(request.risker_event_logic_id() >= 0, kNoSuchAnswer);
  const auto answer = static_cast<size_t>(request.risker_event_logic_id());
  // An answer exists if it has a text. An index past the end reads as empty and is refused here as
  // well.
  Require(!At(event.OptionDesc, answer).empty(), kNoSuchAnswer);
  // Taken before the effects run, so what the answer gives is not yet there when its price is due.
  Pay(context, PriceOf(event, answer));
  for (const row::IntList* column : {&event.EventLogicIDA, &event.EventLogicIDB, &event.EventLogicIDC}) {
    const int32_t id = At(*column, answer);
    // An id below 1 leaves this effect column unused for the answer; an id without a row is passed
    // over too.
    if (id < 1) continue;
    if (const auto logic = context.tables.GetConfigByID<row::RiskerEventLogic>(id)) Apply(context, risker, *logic);
  }
  // With the event back at 0 the check at the top refuses a second answer. The push after it
  // carries the mood that an effect may have changed.
  SetRiskerEvent(context, risker, 0);
  PushRisker(context, risker);
}
RULE(AnswerRiskerEvent);

// A new city's adventurers come with the events that name them as their speaker.
void GiveOpeningEvents(Context& context) {
  // Each event goes to the first matching adventurer that is still without one. Two events with
  // the same speaker therefore need two such adventurers, or the later event is dropped. The
  // roster must be filled before this runs.
  for (const auto event : context.tables.GetConfigs<row::RiskerEvent>()) {
    if (event->Speaker < 1) continue;
    for (proto::RiskerInfo& risker : *context.player.mutable_riskers()) {
      if (risker.config_id() == event->Speaker && risker.event_id() == 0 && !risker.is_lead()) {
        risker.set_event_id(event->ID);
        break;
      }
    }
  }
}
ON_NEW_PLAYER(GiveOpeningEvents, Turn::kLate);

}  // namespace
}  // namespace server
