#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/net/connection.h"
#include "server/rule.h"
#include "server/server.h"
#include "support/engine/temp_folder.h"
#include "support/server/player_seed.h"
#include "support/server/raw_socket.h"
#include "support/server/test_client.h"

namespace game {
class USocketClient;
}
namespace server {
class Session;
}

namespace test {

// Every id in the message, and in the records that it holds, is one that names nothing. Gives the count of the ids.
int GiveUnknownIds(game::ProtoMessage& message);

// A copy of the first record of the list whose field has the value, or an empty record where none has it:
// `RecordOf(server.GetPlayer("ada").buildings(), &proto::BuildingInfo::id, id)`.
template <class Record, class Getter, class Value>
Record RecordOf(const google::protobuf::RepeatedPtrField<Record>& records, Getter field, const Value& value) {
  const Record* found = server::FindBy(records, field, value);
  return found ? *found : Record();
}

// The real local server, on free ports and an empty folder (or a kept one, see KeptFolder), with a test's hands on it.
// Time passes for it only in `AdvanceClock` and `Settle`. What is said of requests and players needs it to be running.
class TestServer {
 public:
  explicit TestServer(std::shared_ptr<const engine::Clock> clock = std::make_shared<engine::ManualClock>());
  ~TestServer();

  // It comes back on the same ports, with the players that it had saved. The ports are held meanwhile, so that
  // nothing else on the machine takes them and a connection to them is refused.
  void Stop();
  // Stops it, and leaves its port taking connections that it never answers, as a host that drops every packet, until
  // `Start`.
  void Mute();
  void Start();
  void Restart();
  // Restarts it with other tables, such as a TestTables, which must outlive it.
  void UseTables(game::IConfigLoader& tables);
  // Restarts it taking GM commands, as a debugging set-up starts it.
  void AllowGmCommands();

  uint16_t Port() const { return options_.port; }
  std::string Address() const { return server_->Address(); }
  std::string ServerListUrl() const { return server_->ServerListUrl(); }
  uint16_t HttpPort() const { return options_.http_port; }
  uint16_t ChatPort() const { return options_.chat_port; }
  std::string ChatUrl() const { return server_->ChatUrl(); }
  std::string GmToolUrl() const { return server_->GmToolUrl(); }
  const engine::FilePath& Home() const { return home_.Path(); }

  // The player is made with a role and a city, if need be.
  PlayerSeed Seed(std::string_view account);
  // Whether an account that logs in without a role is given one first, as `Seed` would; off, the player creates it.
  void FoundAtLogin(bool founds) {
    Run([&](server::Realm&) { founds_at_login_ = founds; });
  }
  server::Player GetPlayer(std::string_view account);
  // A client of the test's own, logged in.
  TestClient LogIn(std::string account);
  // The session key of the account's last login by `LogIn`, for a re-login.
  std::string SessionKeyOf(const std::string& account) const {
    const auto found = session_keys_.find(account);
    return found == session_keys_.end() ? std::string() : found->second;
  }
  void Push(std::string_view account, const game::ProtoMessage& push);

  // Moves the server's clock ahead of the client's, and lets the players catch up.
  void AdvanceClock(double seconds);
  int64_t Now() const { return options_.clock->WallMilliseconds(); }

  // The next request of the type is not carried out, but gets this answer. Several such answers queue up.
  template <class Request>
  void AnswerNext(const game::ReplyTo<Request>& reply) {
    QueueAnswer(Request::descriptor(), reply);
  }
  template <class Request>
  void RefuseNext(proto::ErrorMessage code = proto::Error) {
    QueueRefusal(Request::descriptor(), code);
  }
  // Requests of the type wait, unanswered and not carried out, until `Release`.
  template <class Request>
  void Hold() {
    Run([this](server::Realm&) { held_types_.insert(Request::descriptor()); });
  }
  void Release();

  // What the first request of each type meets from now on, the login included; the rest are served. A late answer
  // waits until `Release`.
  enum class Fault { kNone, kRefusal, kLateAnswer, kLostConnection, kEmptyReply, kUnknownIds };
  void FaultFirstOfEachType(Fault fault);
  std::set<std::string> FaultedTypes();
  // The next request of the type meets the fault, the login's too. Several such faults queue up.
  template <class Request>
  void FaultNext(Fault fault) {
    QueueFault(Request::descriptor(), fault);
  }
  // Whether a fault queued for the type has yet to be met.
  template <class Request>
  bool FaultWaits() {
    return FaultWaits(Request::descriptor());
  }
  // How many requests have met a fault, whether the first of their type or queued.
  int FaultsMet();

  // Ends all connections without a word.
  void DropConnections();

  // All that have come, resent ones too, in order.
  std::vector<game::Message> RequestFrames();
  std::vector<std::string> RequestNames();
  template <class Request>
  std::vector<Request> Requests() {
    return MessagesOf<Request>(RequestFrames());
  }
  void ForgetRequests();

  // Lets time pass if another second has begun. Then waits until the client, if there is one, has written all that it
  // queued, and nothing is on its way between it and the server: what either has sent or done, the other finds in its
  // next frame.
  void Settle(const game::USocketClient* client);

  void Run(const std::function<void(server::Realm&)>& action);

 private:
  class ShiftedClock;
  struct HeldRequest {
    std::weak_ptr<server::Session> session;
    game::Message frame;
  };

  void QueueAnswer(const game::MessageType* request, const game::ProtoMessage& reply);
  void QueueRefusal(const game::MessageType* request, proto::ErrorMessage code);
  void QueueFault(const game::MessageType* request, Fault fault);
  bool FaultWaits(const game::MessageType* request);
  bool Intercept(server::Realm& realm, server::Session& session, const game::Message& frame);
  void FoundLoggingIn(server::Realm& realm, const game::Message& frame);
  void MeetFault(server::Realm& realm, server::Session& session, const game::Message& frame, Fault fault);
  void PassTime();
  // `served` is what the server has read and written on all its connections.
  bool IsSettled(const game::Connection::Traffic& client, uint64_t& served);

  TempFolder home_{KeptFolder("server")};
  RawSocket game_port_ = RawSocket::HoldPort();
  RawSocket http_port_ = RawSocket::HoldPort();
  RawSocket chat_port_ = RawSocket::HoldPort();
  std::optional<SilentHost> muted_;
  std::shared_ptr<ShiftedClock> clock_;
  server::ServerOptions options_;
  int64_t time_passed_at_ = 0;
  // The client's counts when all was last found idle, unless the server has been touched since.
  std::optional<game::Connection::Traffic> settled_;

  // These belong to the server's thread.
  std::vector<game::Message> requests_;
  std::map<const game::MessageType*, std::deque<std::unique_ptr<game::ProtoMessage>>> answers_;
  std::set<const game::MessageType*> held_types_;
  bool founds_at_login_ = true;
  std::map<std::string, std::string> session_keys_;
  std::vector<HeldRequest> held_;
  Fault fault_ = Fault::kNone;
  std::set<const game::MessageType*> faulted_;
  std::map<const game::MessageType*, std::deque<Fault>> next_faults_;
  int faults_met_ = 0;

  engine::Shared<server::Server> server_;
};

}  // namespace test
