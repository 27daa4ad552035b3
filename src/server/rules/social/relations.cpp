// Friends, strangers and neighbours. The client has no way to answer an application, so each is accepted at once; the
// other player learns of it as time passes. The league, which all share, is the chat's (chat.cpp).
#include "server/rule.h"
#include "server/rules/economy/goods.h"

namespace server {
namespace {

// None for the player themselves, and for an account without a role.
Ptr<const Player> FindOther(const Context& context, int64_t id) {
  if (id == context.player.id()) return nullptr;
  return context.players.Find([id](const Player& player) { return player.id() == id && player.has_role(); });
}

// Fills in what all kinds of relation have in common.
template <class Record>
void Describe(const World& world, const Player& other, Record& record) {
  // Works for any record with these four setters. Other fields, such as a stranger's last contact
  // time, keep their values.
  record.set_player_id(other.id());
  record.set_name(other.role().name());
  record.set_level(CityLevelOf(other));
  record.set_on_off_line_status(world.is_online(other.id()) ? proto::OnLineStatus : proto::OffLineStatus);
}

bool HasFriend(const Player& player, int64_t id) {
  return std::ranges::count(player.friends(), id, &proto::FriendInfo::player_id) > 0;
}

void PushFriend(Context& context, proto::Friend_Action action, const proto::FriendInfo& info) {
  proto::Task_Friend push;
  push.set_action(action);
  *push.mutable_friend_info() = info;
  context.Push(push);
}

void PushStranger(Context& context, proto::Friend_Action action, const proto::StrangerInfo& info) {
  proto::Task_StrangerChanger push;
  push.set_action(action);
  *push.mutable_stranger_info() = info;
  context.Push(push);
}

// Changes this player's lists alone; the other side follows in its own FollowFriends. Callers
// check first that the two are not yet friends, as a second record would be added here without
// question.
void Befriend(Context& context, const Player& other) {
  proto::FriendInfo& info = *context.player.add_friends();
  Describe(context, other, info);
  PushFriend(context, proto::FA_Add, info);

  auto& strangers = *context.player.mutable_strangers();
  const auto stranger = std::ranges::find(strangers, other.id(), &proto::StrangerInfo::player_id);
  if (stranger == strangers.end()) return;
  // Pushed before the erase, which would leave the iterator without its record.
  PushStranger(context, proto::FA_Delete, *stranger);
  strangers.erase(stranger);
}

void TellOfChanges(Context& context, const Player& other, proto::FriendInfo& info) {
  // A copy, because Describe overwrites the record in place and the old values are needed for the
  // comparisons.
  const proto::FriendInfo told = info;
  Describe(context, other, info);
  // A level going from 4 to 5 sends the whole record, while a change of status alone sends the
  // smaller push below. If both changed, both are sent.
  if (info.name() != told.name() || info.level() != told.level()) PushFriend(context, proto::FA_Update, info);
  if (info.on_off_line_status() == told.on_off_line_status()) return;
  proto::Task_StatusChange push;
  push.set_player_id(other.id());
  push.set_function(proto::Fun_Friend);
  push.set_status(info.on_off_line_status());
  context.Push(push);
}

// Brings the friends up to date and completes friendships that others began. If A applied to B,
// A's list holds B at once, and B gains A when this runs for B. The player is among All() too, but
// matches neither branch, since FindOther keeps them out of their own list.
void FollowFriends(Context& context) {
  for (const Player* other : context.players.All()) {
    if (auto* info = FindBy(context.player.mutable_friends(), &proto::FriendInfo::player_id, other->id())) {
      // The stored record is updated as well, so the next pass compares with what was last told
      // and does not repeat a push.
      TellOfChanges(context, *other, *info);
    } else if (HasFriend(*other, context.player.id())) {
      Befriend(context, *other);
    }
  }
}
ON_TIME_PASSING(FollowFriends);

// Sends the records as stored, so they are as fresh as the last FollowFriends; the stranger list
// is refreshed on request instead.
void QueryFriend(Context& context, const proto::C2S_QueryFriend&, proto::S2C_QueryFriend& reply) {
  *reply.mutable_friend_info() = context.player.friends();
}
RULE(QueryFriend);

void ApplyFriend(Context& context, const proto::C2S_ApplyFriend& request, proto::S2C_ApplyFriend&) {
  // Keeps a second application from adding a duplicate record.
  Require(!HasFriend(context.player, request.player_id()));
  // Refuses the player's own id, an unknown one and an account without a role, for all of which
  // FindOther gives null.
  Befriend(context, Required(FindOther(context, request.player_id())));
}
RULE(ApplyFriend);

void AddStranger(Context& context, const proto::C2S_AddStranger& request, proto::S2C_AddStranger&) {
  constexpr int64_t kMillisecondsInSecond = 1000;
  const Player& other = Required(FindOther(context, request.stranger_player_id()));
  Require(!HasFriend(context.player, other.id()));
  auto* known = FindBy(context.player.mutable_strangers(), &proto::StrangerInfo::player_id, other.id());
  // A known stranger's record is reused, so adding the same player twice renews the contact time
  // and leaves one entry.
  proto::StrangerInfo& info = known ? *known : *context.player.add_strangers();
  Describe(context, other, info);
  // Whole seconds, unlike the millisecond clock: 1,700,000,012,345 is stored as 1,700,000,012.
  info.set_last_contact_time_second(context.now / kMillisecondsInSecond);
  // The pointer still tells whether the record existed before this call, which decides between
  // update and add.
  PushStranger(context, known ? proto::FA_Update : proto::FA_Add, info);
}
RULE(AddStranger);

void SelectStrangerList(Context& context, const proto::C2S_SelectStrangerList&, proto::S2C_SelectStrangerList& reply) {
  *reply.mutable_stranger_info() = context.player.strangers();
  // Refreshes the reply's copy and leaves the player's own records alone. A stranger who can no
  // longer be found is still listed, with the values last stored.
  for (proto::StrangerInfo& info : *reply.mutable_stranger_info()) {
    if (const auto other = FindOther(context, info.player_id())) Describe(context, *other, info);
  }
}
RULE(SelectStrangerList);

// All play on this one machine, so everybody is near, wherever that is.
void SelectNearByPlayer(Context& context, const proto::C2S_SelectNearByPlayer&, proto::S2C_SelectNearByPlayer& reply) {
  for (const Player* other : context.players.All()) {
    // FindOther serves as a filter here: it drops the player themselves and accounts without a
    // role.
    if (FindOther(context, other->id())) Describe(context, *other, *reply.add_player_info());
  }
}
RULE(SelectNearByPlayer);

RULE(Acknowledge<proto::C2S_UpdateGeoPos>);

}  // namespace
}  // namespace server
