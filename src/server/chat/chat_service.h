// The chat service beside the game server: private messages between players, the shared league's room, and the
// messages that wait for a player who is away. It speaks JSON texts, one object to a WebSocket text frame, each
// named by its "type". All of it belongs to the server's one thread.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace game {
class JsonValue;
}

namespace server {

class ChatService {
 public:
  // The room that every client is in, and the one league that every local player belongs to.
  static constexpr int64_t kWorldGroup = 1000;
  static constexpr int64_t kSharedLeague = 1;
  // What one peer may put in: the text of one message, and the receivers of one say.
  static constexpr size_t kLargestMessage = 8 << 10;
  static constexpr size_t kMostReceivers = 20;
  // What waits: for one player who is away, and in a room's recent list.
  static constexpr size_t kMostWaiting = 100;
  static constexpr size_t kMostRecent = 50;
  // Connections; one more is closed at once.
  static constexpr size_t kMostPeers = 1000;
  // Of a `say` packet's `chat_info`, of a message's channel.
  static constexpr int kPrivate = 4;
  static constexpr int kAlliance = 3;

  // One connection of a chat client.
  class Peer {
   public:
    virtual ~Peer() = default;
    virtual void SendText(std::string text) = 0;
    // After what was sent has gone out.
    virtual void Close() = 0;
    // 0 until the login.
    int64_t account = 0;
  };

  // `now` gives seconds since 1970-01-01 UTC; `is_player`, whether an id names a player.
  ChatService(std::function<int64_t()> now, std::function<bool(int64_t)> is_player);

  // A new token for the player's next chat login; the old one no longer serves.
  std::string IssueToken(int64_t player_id);

  void Join(std::shared_ptr<Peer> peer);
  void Leave(Peer& peer);
  void Receive(Peer& peer, std::string_view text);

  // A message to the shared league from one of its members, as the game server hands it on. Gives whether it went.
  bool PostToLeague(int64_t sender, std::string_view chat_info);
  size_t WaitingFor(int64_t player_id) const;

 private:
  struct Stored {
    std::string chat_info;
    int64_t msg_id = 0;
    int64_t time = 0;
  };

  void LogIn(Peer& peer, const game::JsonValue& request);
  void Say(Peer& peer, const game::JsonValue& request);
  void SendOffline(Peer& peer);
  void SendRecent(Peer& peer, const game::JsonValue& request);
  void SendRoomList(Peer& peer, const game::JsonValue& request);
  void SendMemberCount(Peer& peer, const game::JsonValue& request);
  void Refuse(Peer& peer, std::string_view command, std::string_view code, std::string_view reason);
  // The message with its sender and channel set by the service, or empty if it is not a message or is nested too
  // deep to be written again.
  std::string Stamped(std::string_view chat_info, int64_t sender, int chat_type) const;
  Stored Store(std::string chat_info);
  void Deliver(int64_t player_id, const Stored& message);
  std::string SayText(const Stored& message) const;

  std::function<int64_t()> now_;
  std::function<bool(int64_t)> is_player_;
  std::map<int64_t, std::string> tokens_;
  std::vector<std::shared_ptr<Peer>> peers_;
  std::map<int64_t, std::deque<Stored>> waiting_;
  std::map<int64_t, std::deque<Stored>> rooms_;
  int64_t next_msg_id_ = 1;
};

}  // namespace server
