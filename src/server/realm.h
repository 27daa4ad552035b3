#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/base/clock.h"
#include "server/chat/chat_service.h"
#include "server/rule.h"
#include "server/server.h"
#include "server/session.h"
#include "server/task_log.h"

namespace server {

// The server without its sockets: sessions, logins, and the running of rules. All of it belongs to one thread.
class Realm {
 public:
  explicit Realm(const ServerOptions& options);

  void Join(std::shared_ptr<Session> session);
  // Bytes that are not the protocol end the session.
  void Receive(Session& session, std::string_view bytes);
  // Ends a session: without a word, or with a Close frame.
  void Drop(Session& session);
  void Close(Session& session, proto::CloseReason reason);
  std::vector<std::shared_ptr<Session>> Sessions() const { return sessions_; }

  // Sends the one reply to a Request frame.
  void Serve(Session& session, const game::Message& request);
  // Brings every player who is online up to the clock.
  void PassTime();

  const PlayerStore& Players() const { return players_; }
  ChatService& Chat() { return chat_; }
  // The id of the account's player, who is made if there is none, without a role until the player creates one.
  int64_t EnsurePlayer(std::string_view account);
  // The same, with a role of the account's name and the city that comes with it.
  int64_t FoundPlayer(std::string_view account);
  // Saves what `change` does and then sends its pushes; if it throws, it has done nothing.
  void Change(int64_t player_id, const std::function<void(Context&)>& change);

  // Sees each Request frame first. If it returns true, answering is up to it.
  std::function<bool(Session&, const game::Message&)> intercept;

 private:
  void Handle(Session& session, const game::Message& frame);
  game::Message Answer(Session& session, const game::Message& frame);
  game::Message CarryOut(Session& session, const game::Message& frame, const ProtoMessage& request);
  std::optional<game::Message> EarlierReply(const Session& session, const game::Message& frame);
  void PassTime(int64_t player_id);

  void LogIn(Session& session, const proto::C2S_Login& request);
  void LogInAgain(Session& session, const proto::C2S_ReLogin& request);
  void Evict(int64_t player_id, Session& newcomer);
  Session* SessionOf(int64_t player_id) const;
  void Deliver(int64_t player_id, game::Message push);
  void PassOnAction(Session& session, const game::Message& frame);
  // Sends a notice to a player, if on line.
  std::function<void(int64_t, const ProtoMessage&)> TellOnLine();
  World GetWorld() {
    return {tables_,
            players_,
            random_,
            clock_->WallMilliseconds(),
            [this](int64_t id) { return SessionOf(id) != nullptr; },
            ground_,
            chat_,
            rooms_,
            gm_commands_};
  }

  // Counts the session's unread bytes, and closes it if it has too many.
  void CountUnread(Session& session);

  std::shared_ptr<const engine::Clock> clock_;
  const ConnectionLimits limits_;
  const bool gm_commands_;
  size_t unread_in_all_ = 0;
  std::shared_ptr<game::IConfigLoader> table_loader_;
  game::TableStore tables_;
  game::CastleGridAsset ground_;
  PlayerStore players_;
  engine::Random random_;
  ChatService chat_;
  Rooms rooms_;
  std::vector<std::shared_ptr<Session>> sessions_;
  std::map<int64_t, TaskLog> task_logs_;
  // One count for all players, since a client keeps its last index when it changes accounts.
  int32_t next_task_index_ = 0;
};

}  // namespace server
