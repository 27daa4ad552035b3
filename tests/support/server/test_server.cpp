/*
 * Runs a game server inside the test and lets the test steer its clock, its tables and its
 * answers. Start installs Intercept in the realm, which records a request and then looks for a
 * queued fault, a fault for the first of its type, a held type and a queued answer, in that order;
 * when none applies, the server serves the request itself. While the server is up, tests reach the
 * state behind this through Run. Settle waits until the game's client and the server have each
 * received what the other has sent.
 */
#include "support/server/test_server.h"

#include "engine/base/text.h"
#include "game/config/tables/config_loader.h"
#include "game/net/u_socket_client.h"
#include "game/net/wire/proto_tool.h"
#include "server/accounts.h"
#include "server/realm.h"
#include "server/replies.h"

namespace test {

using server::Realm;

// Adds a shift to another clock, so that tests move time on without sleeping. Seconds and wall
// time move together: a shift of 1.5 adds 1500 ms to the latter.
class TestServer::ShiftedClock : public engine::Clock {
 public:
  explicit ShiftedClock(std::shared_ptr<const Clock> base) : base_(std::move(base)) {}

  void Shift(double seconds) { shift_ += seconds; }

  double Seconds() const override { return base_->Seconds() + shift_; }
  int64_t WallMilliseconds() const override { return base_->WallMilliseconds() + std::llround(shift_ * 1000); }
  std::chrono::seconds UtcOffset() const override { return base_->UtcOffset(); }
  // Jumps instead of waiting. At 10 s, a wait until 12 shifts the clock by 2, while a wait until 8
  // shifts it by 0, so time does not run backwards.
  void WaitUntil(double seconds) override { Shift(std::max(0.0, seconds - Seconds())); }

 private:
  std::shared_ptr<const Clock> base_;
  std::atomic<double> shift_ = 0;
};

// The options outlive each server: Restart builds the next one from them, so the ports, the home
// directory and the clock stay the same. With `passes_time` off, the realm's time is passed from
// here, by PassTime.
TestServer::TestServer(std::shared_ptr<const engine::Clock> clock)
    : clock_(std::make_shared<ShiftedClock>(std::move(clock))),
      options_{.port = game_port_.Port(),
               .http_port = http_port_.Port(),
               .chat_port = chat_port_.Port(),
               .home = home_.Path(),
               .clock = clock_,
               .passes_time = false} {
  // The client pings every few seconds of the frames' clock, which stands still while a frame is slow: on a busy
  // machine, under the sanitizers, a few seconds of frames can take longer than the two minutes after which the server
  // takes a quiet client for gone.
  options_.limits.idle = std::chrono::minutes(20);
  Start();
}

TestServer::~TestServer() = default;

// The server goes first, since its interceptor uses `held_`. The held requests belong to sessions
// that end with it; held types, queued answers and queued faults stay for the next server.
void TestServer::Stop() {
  server_ = nullptr;
  settled_.reset();
  held_.clear();
}

// The server must have given up the port before `muted_` takes it.
void TestServer::Mute() {
  Stop();
  muted_.emplace(Port());
}

void TestServer::Start() {
  // Frees the port for the server that is about to listen on it.
  muted_.reset();
  server_ = engine::MakeShared<server::Server>(options_);
  // Each server brings its own realm, so the interceptor has to be installed again after every
  // start.
  Run([this](Realm& realm) {
    realm.intercept = [this, &realm](server::Session& session, const game::Message& frame) {
      return Intercept(realm, session, frame);
    };
  });
}

// The caller has checked that the frame is a login, which the cast relies on. Neither failure
// leaves this method, so a token that is refused or a frame that cannot be read still goes through
// the rest of Intercept.
void TestServer::FoundLoggingIn(Realm& realm, const game::Message& frame) {
  try {
    const auto login = game::ProtoTool::GetMessage(frame);
    realm.FoundPlayer(server::AccountOfToken(static_cast<const proto::C2S_Login&>(*login).token()));
  } catch (const server::Refusal&) {
    // an account that the server refuses is left to the login's own refusal
  } catch (const game::ProtocolError&) {
  }
}

void TestServer::Restart() {
  Stop();
  Start();
}

void TestServer::AllowGmCommands() {
  options_.gm_commands = true;
  Restart();
}

void TestServer::UseTables(game::IConfigLoader& tables) {
  // The empty deleter leaves the tables with the caller, who must keep them alive for this server
  // and for any later restart.
  options_.tables = std::shared_ptr<game::IConfigLoader>(&tables, [](game::IConfigLoader*) {});
  Restart();
}

PlayerSeed TestServer::Seed(std::string_view account) {
  int64_t id = 0;
  Run([&](Realm& realm) { id = realm.FoundPlayer(account); });
  return {*this, id};
}

// The account must have a player already. The result is a copy made inside Run, so later changes
// do not show in it.
server::Player TestServer::GetPlayer(std::string_view account) {
  server::Player player;
  Run([&](Realm& realm) { player = *realm.Players().FindAccount(account); });
  return player;
}

TestClient TestServer::LogIn(std::string account) {
  settled_.reset();  // the game's own client may be evicted
  TestClient client(Port());
  const proto::S2C_Login reply = client.Ask(LoginRequest(account));
  if (!game::IsOk(reply.code())) throw std::runtime_error("the login failed");
  // A later login to the same account replaces the key.
  session_keys_[account] = reply.session();
  return client;
}

void TestServer::Push(std::string_view account, const game::ProtoMessage& push) {
  Seed(account).With([&](server::Context& context) { context.Push(push); });
}

// The shift comes first, so that the realm passes time up to the new moment.
void TestServer::AdvanceClock(double seconds) {
  clock_->Shift(seconds);
  PassTime();
}

// The types are cleared before anything is served, so that nothing is held anew, and the list is
// emptied before the loop walks its former contents. A request whose session is gone or closed
// meanwhile is dropped.
void TestServer::Release() {
  Run([this](Realm& realm) {
    held_types_.clear();
    for (const HeldRequest& request : std::exchange(held_, {})) {
      const auto session = request.session.lock();
      if (session && session->is_open) realm.Serve(*session, request.frame);
    }
  });
}

void TestServer::DropConnections() {
  Run([](Realm& realm) {
    for (const auto& session : realm.Sessions()) realm.Drop(*session);
  });
}

// Includes the requests that met a fault or a prepared answer, since Intercept records a frame
// before it decides.
std::vector<game::Message> TestServer::RequestFrames() {
  std::vector<game::Message> frames;
  Run([&](Realm&) { frames = requests_; });
  return frames;
}

std::vector<std::string> TestServer::RequestNames() {
  std::vector<std::string> names;
  for (const game::Message& frame : RequestFrames()) {
    names.push_back(server::ServiceOf(frame).request->GetDescriptor()->name());
  }
  return names;
}

void TestServer::ForgetRequests() {
  Run([this](Realm&) { requests_.clear(); });
}

void TestServer::Settle(const game::USocketClient* client) {
  // Passes time at most once for each second of the clock: from 1999 to 2000 it does, from 2000 to
  // 2999 it does not.
  if (server_ && Now() / 1000 != time_passed_at_ / 1000) PassTime();
  // Nothing has moved since the last settled state. Run forgets that state, because an action may
  // make the server send something.
  if (!client || client->GetTraffic() == settled_) return;
  game::Connection::Traffic traffic;
  uint64_t served = 0;
  // Any byte read or written on either side, and the connection's coming and going, is a move.
  const auto progress = [&] {
    // The flags and the port sit in high bits, the port in bits 40 to 55, so that they do not mix
    // with each other or with byte counts below 2^40.
    return traffic.bytes_queued + traffic.bytes_sent + traffic.bytes_received + served +
           (uint64_t{traffic.connecting} << 62) + (uint64_t{traffic.connected} << 61) +
           (uint64_t(traffic.local_port) << 40);
  };
  // YieldUntil calls the condition before `progress` in each round, so the figure is made from the
  // traffic and the served bytes just read.
  YieldUntil([&] { return IsSettled(traffic = client->GetTraffic(), served); }, progress);
  // Stored only now, as the calls of Run within IsSettled clear it.
  settled_ = traffic;
}

void TestServer::Run(const std::function<void(Realm&)>& action) {
  settled_.reset();
  server_->Run(action);
}

// Keeps a copy, so the caller's reply may be a temporary, as in QueueRefusal. Each answer serves
// one request, the first queued going out first.
void TestServer::QueueAnswer(const game::MessageType* request, const game::ProtoMessage& reply) {
  Run([&](Realm&) { answers_[request].emplace_back(reply.New())->CopyFrom(reply); });
}

void TestServer::QueueRefusal(const game::MessageType* request, proto::ErrorMessage code) {
  proto::ErrorCode outcome;
  outcome.set_msg(code);
  QueueAnswer(request, *server::NewReply(*game::FindService(request), outcome));
}

void TestServer::QueueFault(const game::MessageType* request, Fault fault) {
  Run([&](Realm&) { next_faults_[request].push_back(fault); });
}

// Both checks are needed: `at` throws for a type that has no entry, and Intercept leaves empty
// entries behind.
bool TestServer::FaultWaits(const game::MessageType* request) {
  bool waits = false;
  Run([&](Realm&) { waits = next_faults_.contains(request) && !next_faults_.at(request).empty(); });
  return waits;
}

int TestServer::FaultsMet() {
  int met = 0;
  Run([&](Realm&) { met = faults_met_; });
  return met;
}

// Forgetting the types already faulted makes the next request of each type count as a first one
// again; kNone turns this off.
void TestServer::FaultFirstOfEachType(Fault fault) {
  Run([&](Realm&) {
    fault_ = fault;
    faulted_.clear();
  });
}

std::set<std::string> TestServer::FaultedTypes() {
  std::set<std::string> names;
  Run([&](Realm&) {
    for (const game::MessageType* type : faulted_) names.insert(type->name());
  });
  return names;
}

// Gives true when the request has been dealt with here, and false to leave it to the server.
bool TestServer::Intercept(Realm& realm, server::Session& session, const game::Message& frame) {
  const game::MessageType* type = server::ServiceOf(frame).request->GetDescriptor();
  requests_.push_back(frame);
  if (founds_at_login_ && type == proto::C2S_Login::descriptor()) FoundLoggingIn(realm, frame);
  if (auto& faults = next_faults_[type]; !faults.empty()) {
    // Copied before the pop, which destroys the queued one.
    const Fault fault = faults.front();
    faults.pop_front();
    MeetFault(realm, session, frame, fault);
    return true;
  }
  // The insertion succeeds only for the first request of a type. With kNone it is not tried, so
  // FaultedTypes names only types that met a fault.
  if (fault_ != Fault::kNone && faulted_.insert(type).second) {
    MeetFault(realm, session, frame, fault_);
    return true;
  }
  if (held_types_.contains(type)) {
    held_.push_back({session.weak_from_this(), frame});
    return true;
  }
  auto& answers = answers_[type];
  if (answers.empty()) return false;
  session.Send(server::ReplyFrame(frame, *answers.front()));
  answers.pop_front();
  return true;
}

void TestServer::MeetFault(Realm& realm, server::Session& session, const game::Message& frame, Fault fault) {
  ++faults_met_;
  const game::Service& service = server::ServiceOf(frame);
  switch (fault) {
    case Fault::kRefusal: {
      proto::ErrorCode refused;
      refused.set_msg(proto::Error);
      return session.Send(server::FailureFrame(frame, refused));
    }
    case Fault::kLateAnswer:
      // The whole type is held, not just this request, so later ones of the same type wait behind
      // it until Release.
      held_types_.insert(service.request->GetDescriptor());
      return held_.push_back({session.weak_from_this(), frame});
    case Fault::kLostConnection:
      return realm.Drop(session);
    case Fault::kEmptyReply:
      return session.Send(server::ReplyFrame(frame, *std::unique_ptr<game::ProtoMessage>(service.reply->New())));
    case Fault::kUnknownIds: {
      // A reply that says it succeeded, so that the game reads the ids that it names; one that has no ids to name
      // says nothing, as an empty reply does.
      proto::ErrorCode succeeded;
      succeeded.set_msg(proto::OK);
      std::unique_ptr<game::ProtoMessage> reply = server::NewReply(service, succeeded);
      // With no id to fill in, the reply is replaced by a blank one, which drops the OK code as
      // well.
      if (GiveUnknownIds(*reply) == 0) reply.reset(service.reply->New());
      return session.Send(server::ReplyFrame(frame, *reply));
    }
    case Fault::kNone:
      return;
  }
}

namespace {

// Fills in the ids of a message and of those nested in it, and gives how many it set. The
// outermost message has depth 0 and nothing below depth 3 is entered, which ends the recursion for
// types that contain themselves. Repeated fields get one element, so that there is something to
// carry an id.
int GiveUnknownIds(game::ProtoMessage& message, int depth) {
  constexpr int64_t kUnknown = 987654;
  constexpr int kDeepest = 3;
  using Field = google::protobuf::FieldDescriptor;
  const auto* reflection = message.GetReflection();
  const auto* descriptor = message.GetDescriptor();
  int given = 0;
  for (int i = 0; i < descriptor->field_count(); ++i) {
    const Field* field = descriptor->field(i);
    if (field->cpp_type() == Field::CPPTYPE_MESSAGE) {
      if (field->is_map() || depth == kDeepest) continue;
      given += GiveUnknownIds(field->is_repeated() ? *reflection->AddMessage(&message, field)
                                                   : *reflection->MutableMessage(&message, field),
                              depth + 1);
      continue;
    }
    // Goes by the end of the name in lower case, so "shopId" and "risker_id" both match. Only
    // signed integers are set; a matching field of another type is left alone.
    if (!engine::ToLower(field->name()).ends_with("id")) continue;
    if (field->cpp_type() == Field::CPPTYPE_INT64) {
      field->is_repeated() ? reflection->AddInt64(&message, field, kUnknown)
                           : reflection->SetInt64(&message, field, kUnknown);
      ++given;
    } else if (field->cpp_type() == Field::CPPTYPE_INT32) {
      field->is_repeated() ? reflection->AddInt32(&message, field, kUnknown)
                           : reflection->SetInt32(&message, field, kUnknown);
      ++given;
    }
  }
  return given;
}

}  // namespace

int GiveUnknownIds(game::ProtoMessage& message) { return GiveUnknownIds(message, 0); }

void TestServer::PassTime() {
  // Noted so that Settle does not pass time again within the same second.
  time_passed_at_ = Now();
  Run([](Realm& realm) { realm.PassTime(); });
}

// A connection that the server has yet to accept, or has ended, is not settled: one side has something to learn.
bool TestServer::IsSettled(const game::Connection::Traffic& client, uint64_t& served) {
  // A connect to a muted port waits for the client's own time-out.
  if (client.connecting) return muted_ && client.remote_port == Port();
  if (!client.connected) return true;
  // A write's deadline runs on the frames' clock, so no frame may start while the client writes, whoever its peer.
  if (client.bytes_sent != client.bytes_queued) return false;
  // The other end is not this server, so there are no counts to compare with.
  if (client.remote_port != Port()) return true;
  // The client still believes in a connection to a server that has stopped, and has yet to learn
  // of its end.
  if (!server_) return false;
  bool is_settled = false;
  Run([&](Realm& realm) {
    // Counted afresh in every round, over all sessions, so that the server's work for others also
    // shows as progress.
    served = 0;
    for (const auto& session : realm.Sessions()) served += session->bytes_received + session->bytes_sent;
    // The session is found by the client's local port, and the counts are compared crosswise: a
    // client that has queued 120 bytes and received 300 is settled once its session has received
    // 120 and sent 300.
    is_settled = std::ranges::any_of(realm.Sessions(), [&](const auto& session) {
      return session->client_port == client.local_port && session->bytes_received == client.bytes_queued &&
             session->bytes_sent == client.bytes_received;
    });
  });
  return is_settled;
}

}  // namespace test
