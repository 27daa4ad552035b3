// All that a file of rules needs; docs/server.md tells how to write one.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/random.h"
#include "engine/base/registry.h"
#include "game/config/tables/table_store.h"
#include "game/core/math/castle_grid_asset.h"
#include "game/net/wire/frame.h"
#include "game/net/wire/services.h"
#include "server/player_store.h"
#include "server/rooms.h"

namespace server {
class ChatService;
}

namespace server {

namespace row = game::row;
using engine::Ptr;
using game::ProtoMessage;

// What is there before anybody has logged in.
struct World {
  const game::TableStore& tables;
  // For reading the other players.
  const PlayerStore& players;
  engine::Random& random;
  // Milliseconds since 1970-01-01 UTC.
  const int64_t now;
  std::function<bool(int64_t player_id)> is_online;
  // The cells of the city's one zone, as the client's ground has them.
  const game::CastleGridAsset& ground;
  // The chat service beside the game server.
  ChatService& chat;
  // Who walks through which city.
  Rooms& rooms;
  // Whether developers may change the player by GM commands.
  bool gm_commands = false;
};

// What a rule works on. If the rule ends well the player is saved and the pushes go out; if not, neither happened.
struct Context : World {
  // A `Task_` or `Notify_` message, sent ahead of the reply.
  void Push(const ProtoMessage& message);
  // A `Notify_` message for another player who is on line, sent with the pushes.
  void PushTo(int64_t player_id, const ProtoMessage& message);
  // Buildings, adventurers and all else of one player draw their ids from this one counter.
  int64_t NewId();

  Player& player;
  std::vector<game::Message> pushes;
  std::vector<std::pair<int64_t, game::Message>> pushes_to_others;
};

// Thrown to end a rule with a failing code.
struct Refusal {
  proto::ErrorCode code;
};

// `values` fill the places in the code's text.
[[noreturn]] void Refuse(proto::ErrorMessage code = proto::Error, std::initializer_list<int64_t> values = {});

inline void Require(bool condition, proto::ErrorMessage code = proto::Error) {
  if (!condition) Refuse(code);
}

// What a pointer or a row that was looked up points at; refuses if that is nothing.
template <class Pointer>
auto& Required(Pointer found, proto::ErrorMessage code = proto::Error) {
  if (!found) Refuse(code);
  return *found;
}

// The first record whose field has the value, or none: `FindBy(player.mutable_buildings(), &BuildingInfo::id, id)`
// to change it, `FindBy(player.buildings(), &BuildingInfo::id, id)` to read it.
template <class Record, class Getter, class Value>
const Record* FindBy(const google::protobuf::RepeatedPtrField<Record>& records, Getter field, const Value& value) {
  for (const Record& record : records) {
    if (std::invoke(field, record) == value) return &record;
  }
  return nullptr;
}
template <class Record, class Getter, class Value>
Record* FindBy(google::protobuf::RepeatedPtrField<Record>* records, Getter field, const Value& value) {
  return const_cast<Record*>(FindBy(std::as_const(*records), field, value));
}

// One of the two is set: an open rule needs no login, and has no player.
struct Rule {
  std::function<void(Context&, const ProtoMessage& request, ProtoMessage& reply)> run;
  std::function<void(World&, const ProtoMessage& request, ProtoMessage& reply)> run_open;
};

template <class Subject, class Request>
void AddRule(void (*rule)(Subject&, const Request&, game::ReplyTo<Request>&)) {
  const auto run = [rule](Subject& subject, const ProtoMessage& request, ProtoMessage& reply) {
    rule(subject, static_cast<const Request&>(request), static_cast<game::ReplyTo<Request>&>(reply));
  };
  if constexpr (std::same_as<Subject, World>) {
    engine::Registry<Rule>::Add(Request::descriptor()->name(), {.run_open = run});
  } else {
    engine::Registry<Rule>::Add(Request::descriptor()->name(), {.run = run});
  }
}

// The rule of a request that only tells the server something, and always succeeds.
template <class Request>
void Acknowledge(Context&, const Request&, game::ReplyTo<Request>&) {}

// Hooks of one occasion run by turn, and within a turn by name.
enum class Turn { kFirst, kEarly, kNormal, kLate, kLast };

inline constexpr std::string_view kNewPlayer = "new player";
inline constexpr std::string_view kTimePassing = "time passing";

// An occasion is one of the above, or the name of a request.
void AddHook(std::string_view occasion, std::string_view name, void (*hook)(Context&), Turn turn = Turn::kNormal);
void RunHooks(std::string_view occasion, Context& context);

}  // namespace server

// `void rule(Context&, const proto::C2S_X&, proto::S2C_X&)` answers that request; with `World&`, also before a login.
#define RULE(rule) AT_STARTUP(::server::AddRule(rule))

// Each takes `void hook(Context&)`, and optionally a Turn.
#define SERVER_HOOK(occasion, hook, ...) AT_STARTUP(::server::AddHook(occasion, #hook, hook __VA_OPT__(, ) __VA_ARGS__))
// Adds what a new player starts with. Its pushes are dropped.
#define ON_NEW_PLAYER(...) SERVER_HOOK(::server::kNewPlayer, __VA_ARGS__)
// Brings a player up to `now`: once a second while online, and before and after each rule.
#define ON_TIME_PASSING(...) SERVER_HOOK(::server::kTimePassing, __VA_ARGS__)
// Follows the rule of a request that belongs to another domain, as part of the same change.
#define AFTER(Request, ...) SERVER_HOOK(Request::descriptor()->name(), __VA_ARGS__)
