/*
 * Turns the bytes of each connection into frames, runs the rule that a request names, and sends
 * back replies and pushes. Receive cuts the frames and Handle sorts them by class; a request goes
 * on through Serve, which repeats an earlier reply or gets a new one from Answer and CarryOut.
 * Changes to a player go through Change, which commits or reverts them as a whole and delivers
 * pushes only after the commit. Sessions share one list and one count of unread bytes, which Drop
 * must clear of a session that ends.
 */
#include "server/realm.h"

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/records/xml.h"
#include "game/config/tables/config_loader.h"
#include "game/net/wire/proto_tool.h"
#include "server/replies.h"
#include "server/rules/social/roaming.h"
#include "server/server.h"

namespace server {
namespace {

using game::Message;
using game::MessageClass;

constexpr std::string_view kGroundFile = "Grids/Castle.grid";

proto::ErrorCode Success() {
  proto::ErrorCode code;
  code.set_msg(proto::OK);
  return code;
}

// A player who has yet to create a role has no city: it may only log in, report its loading and create the role.
bool IsOpenBeforeCreation(const ProtoMessage& request) {
  return dynamic_cast<const proto::C2S_Login*>(&request) || dynamic_cast<const proto::C2S_ReLogin*>(&request) ||
         dynamic_cast<const proto::C2S_LoadingOk*>(&request) || dynamic_cast<const proto::C2S_LogMessage*>(&request) ||
         dynamic_cast<const proto::C2S_CreateRole*>(&request);
}

// A request that does not decode fails inside Answer, which replies with a failure and leaves the
// connection open. A protocol error while Receive cuts frames ends the connection instead.
std::unique_ptr<ProtoMessage> DecodeOrRefuse(const Message& frame) {
  try {
    return game::ProtoTool::GetMessage(frame);
  } catch (const game::ProtocolError& error) {
    engine::LogWarning("the server refuses a request: {}", error.what());
    Refuse();
  }
}

// The city's ground, which decides where buildings may stand. Content without it is broken.
game::CastleGridAsset ReadGround(const engine::FilePath& content) {
  const engine::FilePath path = content / kGroundFile;
  const std::optional<std::string> text = engine::ReadFile(path);
  if (!text) throw engine::ContentError(fmt::format("{}: the city's ground cannot be read", path.string()));
  return game::CastleGridAsset::FromXml(engine::XmlFile(path.string(), *text));
}

}  // namespace

// Members are initialised in the order of their declaration, so `table_loader_` must be declared
// before `tables_`, which is built from it. An empty home is passed on as it is, since PlayerStore
// takes that to mean memory only. The chat's two functions hold this realm's address, so it must
// stay in place while they can be called.
Realm::Realm(const ServerOptions& options)
    : clock_(options.clock),
      limits_(options.limits),
      gm_commands_(options.gm_commands),
      table_loader_(options.tables ? options.tables : std::make_shared<game::FolderConfigLoader>(options.content)),
      tables_(*table_loader_),
      ground_(ReadGround(options.content)),
      players_(options.home.empty() ? options.home : options.home / "players"),
      random_(options.seed),
      chat_([this] { return clock_->WallMilliseconds() / 1000; },
            [this](int64_t id) {
              return static_cast<bool>(players_.Find([id](const Player& player) { return player.id() == id; }));
            }) {}

void Realm::Join(std::shared_ptr<Session> session) { sessions_.push_back(std::move(session)); }

void Realm::Receive(Session& session, std::string_view bytes) {
  if (!session.is_open) return;
  session.bytes_received += bytes.size();
  session.stream.Write(bytes);
  try {
    // One call may bring several frames or only part of one; a part stays in the stream for the
    // next call. Handling a frame can close the session, and the frames behind it are then left
    // unread.
    while (session.is_open) {
      const std::optional<Message> frame = session.stream.Read();
      if (!frame) break;
      Handle(session, *frame);
    }
  } catch (const game::ProtocolError& error) {
    engine::LogWarning("the server ends a connection: {}", error.what());
    Close(session, proto::CR_ERROR);
  }
  // A session that was closed above has already given back its share of the count in Drop.
  if (session.is_open) CountUnread(session);
}

void Realm::CountUnread(Session& session) {
  const size_t unread = session.stream.Unread();
  // Takes out what this session counted for last time and puts in what it has now: with 500 in
  // all, 100 of them its own, and 40 now unread, the sum becomes 440.
  unread_in_all_ = unread_in_all_ - session.unread_counted + unread;
  session.unread_counted = unread;
  if (unread <= limits_.unread && unread_in_all_ <= limits_.unread_in_all) return;
  engine::LogWarning("the server ends a connection that sends {} bytes of a request, with {} unread in all", unread,
                     unread_in_all_);
  Close(session, proto::CR_ERROR);
}

void Realm::Drop(Session& session) {
  // Makes a second call do nothing, so the shared count and the city are settled once for each
  // session.
  if (!std::exchange(session.is_open, false)) return;
  // The others of the city would see the walker stand there for good.
  if (session.player_id && SessionOf(session.player_id) == &session) {
    // A session that SessionOf does not find for the player skips this, since another connection
    // then stands for the same player.
    World world = GetWorld();
    LeaveCity(world, session.player_id, TellOnLine());
  }
  unread_in_all_ -= std::exchange(session.unread_counted, 0);
  session.HangUp();
  // Removes the realm's own hold on the session. Receive still reads `is_open` after this, so its
  // caller must keep a shared pointer to the session during the call.
  std::erase(sessions_, session.shared_from_this());
}

void Realm::Close(Session& session, proto::CloseReason reason) {
  session.Send({.Class = MessageClass::Close, .Flag = reason});
  Drop(session);
}

void Realm::Handle(Session& session, const Message& frame) {
  switch (frame.Class) {
    case MessageClass::Ping:
      return session.Send(frame);
    case MessageClass::Request:
      // An interceptor that returns true has taken the request over: no rule runs and no reply is
      // remembered or sent here.
      if (!intercept || !intercept(session, frame)) Serve(session, frame);
      return;
    case MessageClass::Action:
      return PassOnAction(session, frame);
    default:
      // Caught in Receive, which closes the connection.
      throw game::ProtocolError("a client sends no frame of class " + NameOf(frame.Class));
  }
}

void Realm::Serve(Session& session, const Message& request) {
  std::optional<Message> reply = EarlierReply(session, request);
  if (!reply) reply = Answer(session, request);
  // Failures are remembered as well, so the same frame sent again on this connection gets the same
  // reply and its rule does not run twice.
  session.last_exchange = {request, *reply};
  session.Send(*reply);
}

// Looks in two places. The session's last exchange covers a resend on the same connection; the
// receipt stored with the player covers one after a new login or a restart of the server, but only
// for the last request that changed the player.
std::optional<Message> Realm::EarlierReply(const Session& session, const Message& frame) {
  if (session.last_exchange && session.last_exchange->request == frame) return session.last_exchange->reply;
  if (!session.player_id) return std::nullopt;
  const Receipt& receipt = players_.Get(session.player_id).last_change();
  if (receipt.request() != frame.ToBytes()) return std::nullopt;
  game::MessageStream stream;
  stream.Write(receipt.reply());
  return stream.Read();
}

Message Realm::Answer(Session& session, const Message& frame) {
  try {
    const std::unique_ptr<ProtoMessage> request = DecodeOrRefuse(frame);
    // A login must come before CarryOut, which refuses a request that is not open to everyone
    // while the session has no player.
    if (const auto* login = dynamic_cast<proto::C2S_Login*>(request.get())) LogIn(session, *login);
    if (const auto* login = dynamic_cast<proto::C2S_ReLogin*>(request.get())) LogInAgain(session, *login);
    return CarryOut(session, frame, *request);
  } catch (const Refusal& refusal) {
    return FailureFrame(frame, refusal.code);
  } catch (...) {
    engine::LogCurrentException(fmt::format("the server's {}", ServiceOf(frame).name));
    return FailureFrame(frame);
  }
}

Message Realm::CarryOut(Session& session, const Message& frame, const ProtoMessage& request) {
  const std::string& name = request.GetDescriptor()->name();
  const Rule& rule = Required(engine::Registry<Rule>::Find(name));
  const std::unique_ptr<ProtoMessage> reply = NewReply(ServiceOf(frame), Success());
  // An open rule needs no login. It gets no player's context and bypasses Change, so nothing is
  // committed and no receipt is kept.
  if (rule.run_open) {
    World world = GetWorld();
    rule.run_open(world, request, *reply);
    return ReplyFrame(frame, *reply);
  }

  Require(session.player_id != 0);
  Require(players_.Get(session.player_id).has_role() || IsOpenBeforeCreation(request));
  // A change of its own, committed before the rule runs: the rule sees the player as of now, and
  // its refusal does not undo the time that has passed.
  PassTime(session.player_id);
  const bool is_login =
      dynamic_cast<const proto::C2S_ReLogin*>(&request) || dynamic_cast<const proto::C2S_Login*>(&request);
  Message answer;
  Change(session.player_id, [&](Context& context) {
    rule.run(context, request, *reply);
    RunHooks(name, context);
    // Asked after the rule has run, so a role created by this very request already counts.
    if (context.player.has_role()) RunHooks(kTimePassing, context);
    answer = ReplyFrame(frame, *reply);
    // A login holds secrets, and must not displace the receipt of the request that is about to be resent.
    if (is_login || !players_.IsChanged(context.player)) return;
    // Written inside the change, so the receipt and the effect of the request are saved together
    // or not at all. A request that changed nothing returns above and simply runs again when
    // resent.
    context.player.mutable_last_change()->set_request(frame.ToBytes());
    context.player.mutable_last_change()->set_reply(answer.ToBytes());
  });
  return answer;
}

void Realm::PassTime() {
  for (const auto& session : Sessions()) {
    if (session->player_id) PassTime(session->player_id);
  }
}

void Realm::PassTime(int64_t player_id) {
  if (!players_.Get(player_id).has_role()) return;  // time begins with the city
  engine::Guarded("the server's passing of time",
                  [&] { Change(player_id, [](Context& context) { RunHooks(kTimePassing, context); }); });
}

// The change works on the stored player in place, so any exception, also one from a failed save,
// must put back the last committed state. A change must not call Change for the same player, as
// the inner commit would save the outer one half done.
void Realm::Change(int64_t player_id, const std::function<void(Context&)>& change) {
  Context context{GetWorld(), players_.Get(player_id)};
  try {
    change(context);
    players_.Commit(context.player);
  } catch (...) {
    players_.Revert(player_id);
    throw;
  }
  // Comes after the commit, so that no client hears of something that was then reverted; on an
  // exception the pushes are lost with the context.
  for (Message& push : context.pushes) Deliver(player_id, std::move(push));
  for (auto& [other, push] : context.pushes_to_others) Deliver(other, std::move(push));
}

void Realm::Deliver(int64_t player_id, Message push) {
  // Tasks are numbered by one counter for all players and logged even when the player is away. Any
  // other push to an absent player is dropped.
  if (push.Class == MessageClass::Task) {
    push.SeqIndex = next_task_index_++;
    task_logs_[player_id].Add(push);
  }
  if (Session* session = SessionOf(player_id)) session->Send(push);
}

// What a walker does is passed on to the others of its city; a frame of another kind, or from nobody, is dropped.
void Realm::PassOnAction(Session& session, const Message& frame) {
  if (!session.player_id) return;
  const std::optional<proto::Action_Move> move = game::ProtoTool::GetContentFromMessage<proto::Action_Move>(frame);
  if (!move) return;
  // Movement is only relayed: it does not go through Change, so nothing is saved and no reply is
  // sent.
  World world = GetWorld();
  RelayMove(world, session.player_id, *move, TellOnLine());
}

std::function<void(int64_t, const ProtoMessage&)> Realm::TellOnLine() {
  return [this](int64_t player_id, const ProtoMessage& message) {
    Deliver(player_id,
            game::ProtoTool::Create(MessageClass::Notify, Message::kNoSeqIndex, game::ContentType::Protobuf, message));
  };
}

// An id of 0 would match a connection that has yet to log in, so callers must pass the id of a
// player.
Session* Realm::SessionOf(int64_t player_id) const {
  const auto found = std::ranges::find(sessions_, player_id, &Session::player_id);
  return found == sessions_.end() ? nullptr : found->get();
}

}  // namespace server
