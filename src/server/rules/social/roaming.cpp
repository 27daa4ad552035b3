#include "server/rules/social/roaming.h"

#include "server/rules/story/quests.h"

namespace server {
namespace {

// The leads of this many players who are not on line stroll through every city, as robots.
constexpr size_t kRobotsInACity = 3;
// Scene units to the whole numbers of a position, and how far apart the robots start.
constexpr int32_t kRobotSpacing = 3000;
// How long a question to another walker, such as for a hug, waits for its answer: the asked player has 10 s.
constexpr int64_t kQuestionMilliseconds = 15'000;

const proto::RiskerInfo* LeadOf(const Player& player) {
  for (const proto::RiskerInfo& risker : player.riskers()) {
    if (risker.is_lead()) return &risker;
  }
  return nullptr;
}

Ptr<const Player> PlayerById(const World& world, int64_t id) {
  return world.players.Find([id](const Player& each) { return each.id() == id; });
}

// What the others are told of a walker who comes; none for a player without a lead.
std::optional<proto::Notify_EnterRoam> EntryOf(const Player& walker, int64_t city_id, const proto::PVector3& position,
                                               bool is_robot) {
  const proto::RiskerInfo* lead = LeadOf(walker);
  if (!lead) return std::nullopt;
  proto::Notify_EnterRoam entry;
  entry.set_player_id(walker.id());
  *entry.mutable_risker() = *lead;
  entry.set_target_player_id(city_id);
  *entry.mutable_position() = position;
  for (const proto::PeopleEquipmentBody& body : walker.equipment_bodies()) {
    if (body.risker_id() == lead->risker_id()) *entry.mutable_people_equipment_bodys() = body;
  }
  entry.set_is_robot(is_robot);
  return entry;
}

void TellOfWalker(const World& world, int64_t walker_id, int64_t city_id, const proto::PVector3& position,
                  int64_t listener, bool is_robot, const Tell& tell) {
  const Ptr<const Player> walker = PlayerById(world, walker_id);
  if (!walker) return;
  if (const auto entry = EntryOf(*walker, city_id, position, is_robot)) tell(listener, *entry);
}

// The robots of a city: players with a castle who are not on line, neither the newcomer nor the host.
void TellOfRobots(Context& context, int64_t city_id, const proto::PVector3& position) {
  size_t told = 0;
  for (const Player* other : context.players.All()) {
    if (told == kRobotsInACity) return;
    if (!other->has_role() || other->id() == context.player.id() || other->id() == city_id ||
        context.is_online(other->id()))
      continue;
    proto::PVector3 start = position;
    start.set_x(position.x() + kRobotSpacing * static_cast<int32_t>(told + 1));
    const auto entry = EntryOf(*other, city_id, start, /*is_robot=*/true);
    if (!entry) continue;
    context.Push(*entry);
    ++told;
  }
}

// The own city is named by 0.
void EnterOtherPlayerCity(Context& context, const proto::C2S_EnterOtherPlayerCity& request,
                          proto::S2C_EnterOtherPlayerCity&) {
  const int64_t me = context.player.id();
  const int64_t city_id = request.other_player_id() != 0 ? request.other_player_id() : me;
  Required(PlayerById(context, city_id));
  const Tell tell = [&context](int64_t id, const ProtoMessage& message) { context.PushTo(id, message); };
  LeaveCity(context, me, tell);
  for (const int64_t walker : context.rooms.WalkersIn(city_id)) {
    TellOfWalker(context, walker, city_id, context.rooms.PositionOf(walker), me, false,
                 [&context](int64_t, const ProtoMessage& message) { context.Push(message); });
    TellOfWalker(context, me, city_id, request.position(), walker, false, tell);
  }
  TellOfRobots(context, city_id, request.position());
  context.rooms.Enter(me, city_id, request.position());
  // The walk and its triggers are the client's; what the server sees of a roam quest is a walk begun at home.
  if (city_id == me) CountQuestEvent(context, "RiskerCruise", 0);
}
RULE(EnterOtherPlayerCity);

// Leaves whatever city the player walks through, whichever id it names.
void ExitOtherPlayerCity(Context& context, const proto::C2S_ExitOtherPlayerCity&, proto::S2C_ExitOtherPlayerCity&) {
  LeaveCity(context, context.player.id(),
            [&context](int64_t id, const ProtoMessage& message) { context.PushTo(id, message); });
}
RULE(ExitOtherPlayerCity);

bool InOneCity(const Rooms& rooms, int64_t a, int64_t b) {
  const std::optional<int64_t> city = rooms.CityOf(a);
  return city && city == rooms.CityOf(b);
}

// A question is asked by the sender, of one who walks in the same city; an answer is given by the sender, to a question
// that is still open. Both parties hear of it, the sender too.
void ClientAction(Context& context, const proto::C2S_ClientAction& request, proto::S2C_ClientAction&) {
  const int64_t me = context.player.id();
  const int64_t asker = request.from_player_id(), asked = request.action_player_id();
  Require(request.action_type() == proto::AT_HUG && asker != asked);
  switch (request.action_command_type()) {
    case proto::ACT_REQUEST:
      Require(asker == me && InOneCity(context.rooms, asker, asked));
      context.rooms.Ask(asker, asked, context.now + kQuestionMilliseconds);
      break;
    case proto::ACT_AGREE:
    case proto::ACT_REJECT:
      Require(asked == me && context.rooms.TakeQuestion(asker, asked, context.now));
      if (request.action_command_type() == proto::ACT_AGREE) Require(InOneCity(context.rooms, asker, asked));
      break;
    default:
      Refuse();
  }
  proto::Notify_Action notice;
  notice.set_player_id(asker);
  notice.set_action_player_id(asked);
  notice.set_action_type(request.action_type());
  notice.set_action_command_type(request.action_command_type());
  notice.set_target_player_id(context.rooms.CityOf(me).value_or(0));
  context.Push(notice);
  context.PushTo(asker == me ? asked : asker, notice);
}
RULE(ClientAction);

}  // namespace

void LeaveCity(World& world, int64_t player_id, const Tell& tell) {
  const std::optional<int64_t> city_id = world.rooms.Leave(player_id);
  if (!city_id) return;
  proto::Notify_ExitRoam exit;
  exit.set_player_id(player_id);
  if (const Ptr<const Player> walker = PlayerById(world, player_id); walker && LeadOf(*walker)) {
    *exit.mutable_risker() = *LeadOf(*walker);
  }
  exit.set_target_player_id(*city_id);
  for (const int64_t other : world.rooms.WalkersIn(*city_id)) tell(other, exit);
}

void RelayMove(World& world, int64_t player_id, const proto::Action_Move& move, const Tell& tell) {
  const std::optional<int64_t> city_id = world.rooms.CityOf(player_id);
  if (!city_id) return;
  world.rooms.Move(player_id, move.from());
  proto::Notify_MoveResult result;
  result.set_role_id(player_id);
  *result.mutable_from() = move.from();
  *result.mutable_forward() = move.forward();
  result.set_seq_index(move.seq_index());
  result.set_player_id(player_id);
  for (const int64_t other : world.rooms.WalkersIn(*city_id)) {
    if (other != player_id) tell(other, result);
  }
}

}  // namespace server
