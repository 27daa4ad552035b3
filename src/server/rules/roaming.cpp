#include "server/rules/roaming.h"

namespace server {
namespace {

// The leads of this many players who are not on line stroll through every city, as robots.
constexpr size_t kRobotsInACity = 3;
// Scene units to the whole numbers of a position, and how far apart the robots start.
constexpr int32_t kRobotSpacing = 3000;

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
    if (!other->has_role() || other->id() == context.player.id() || context.is_online(other->id())) continue;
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
}
RULE(EnterOtherPlayerCity);

// Leaves whatever city the player walks through, whichever id it names.
void ExitOtherPlayerCity(Context& context, const proto::C2S_ExitOtherPlayerCity&, proto::S2C_ExitOtherPlayerCity&) {
  LeaveCity(context, context.player.id(),
            [&context](int64_t id, const ProtoMessage& message) { context.PushTo(id, message); });
}
RULE(ExitOtherPlayerCity);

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
