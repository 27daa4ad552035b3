// How a session gets its player. The replies to both logins come from ordinary rules.
#include "game/net/wire/message_handle_types.h"
#include "server/accounts.h"
#include "server/realm.h"

namespace server {
namespace {

// A client's word may move the count of tasks on, but not to where it could overflow.
constexpr int32_t kHighestBelievedTaskIndex = 1 << 30;

}  // namespace

int64_t Realm::EnsurePlayer(std::string_view account) {
  if (const auto known = players_.FindAccount(account)) return known->id();
  Require(!players_.IsDamaged(account), kDamagedSave);
  const int64_t id = players_.Add(account).id();
  Change(id, [](Context& context) {
    RunHooks(kNewPlayer, context);
    context.pushes.clear();
  });
  return id;
}

void Realm::LogIn(Session& session, const proto::C2S_Login& request) {
  Require(request.msg_version() == game::MessageHandleTypes::GetVersion(), proto::VersionError);
  const int64_t id = EnsurePlayer(AccountOfToken(request.token()));
  Change(id, [&](Context& context) { RequireOwner(context.player, request.device_id()); });
  Evict(id, session);
  // A client that starts afresh asks for all it needs, and numbers its requests from the beginning.
  PassTime(id);
  task_logs_.erase(id);
  Change(id, [](Context& context) { context.player.clear_last_change(); });
  session.player_id = id;
}

void Realm::LogInAgain(Session& session, const proto::C2S_ReLogin& request) {
  const Player& player = Required(players_.FindAccount(AccountOfToken(request.token())), kNotTheOwner);
  Require(IsSameDigest(player.owner_digest(), request.device_id()) &&
              IsSameDigest(player.session_digest(), request.session()),
          kNotTheOwner);
  const int64_t id = player.id();
  const int32_t last_seen = request.task_seq_index();
  const bool is_from_earlier_run = last_seen >= next_task_index_;
  const auto missed = task_logs_[id].After(is_from_earlier_run ? game::Message::kNoSeqIndex : last_seen);
  Require(missed.has_value());
  if (is_from_earlier_run && last_seen < kHighestBelievedTaskIndex) next_task_index_ = last_seen + 1;

  Evict(id, session);
  session.player_id = id;
  for (const game::Message& task : *missed) session.Send(task);
}

void Realm::Evict(int64_t player_id, Session& newcomer) {
  newcomer.player_id = 0;
  if (Session* earlier = SessionOf(player_id)) Close(*earlier, proto::CR_REPLICATION_LOGIN);
}

}  // namespace server
