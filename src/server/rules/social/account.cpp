// Logins, and the platform accounts that are bound to a player.
#include "engine/base/text.h"
#include "server/accounts.h"

namespace server {
namespace {

// Answers for a player that the context already holds; last_login keeps the same millisecond clock
// as the reply's current_time.
void AnswerLogin(Context& context, const proto::C2S_Login&, proto::S2C_Login& reply) {
  Player& player = context.player;
  player.set_last_login(context.now);
  reply.set_player_id(player.id());
  reply.set_session(NewSessionKey(player));
  reply.set_current_time(context.now);
  // True for a player who already has a role, false for an account still without one. In the
  // latter case role() below yields protobuf's default instance, so the race is its default value.
  reply.set_is_create(player.has_role());
  reply.set_resource_version(context.tables.GetDataVersion());
  reply.set_race_type(static_cast<proto::RaceType>(player.role().race()));
}
RULE(AnswerLogin);

// Hands the request's token back; unlike AnswerLogin it makes no new session key and leaves
// last_login as it was.
void AnswerReLogin(Context& context, const proto::C2S_ReLogin& request, proto::S2C_ReLogin& reply) {
  reply.set_player_id(context.player.id());
  reply.set_token(request.token());
}
RULE(AnswerReLogin);

// The mail box's letter: 1 once the box has been opened, 2 once the letter is signed.
constexpr int32_t kMailBoxOpened = 1, kLetterSigned = 2;
// Counted in code points, not bytes: eight characters of three bytes each, 24 bytes in all, still
// pass.
constexpr size_t kLongestCityName = 8;

void OpenMailBox(Context& context, const proto::C2S_FirstOpenApplication&, proto::S2C_FirstOpenApplication&) {
  // mutable_role() creates the role where there is none, so has_role() holds from here on.
  proto::Role& role = *context.player.mutable_role();
  // Raises the value but never lowers it: a player at 2 who opens the box again stays at 2.
  if (role.application_process() < kMailBoxOpened) role.set_application_process(kMailBoxOpened);
}
RULE(OpenMailBox);

// A name of up to eight characters, without the marks that would make the interface read it as formatting.
void SignLetter(Context& context, const proto::C2S_UpdateCityName& request, proto::S2C_UpdateCityName& reply) {
  // Trimmed before the checks, so blanks neither count towards the length nor make a name by
  // themselves.
  const std::string_view name = engine::Trim(request.name());
  Require(!name.empty() && engine::CodePointCount(name) <= kLongestCityName &&
          name.find_first_of("<>") == std::string_view::npos);
  proto::Role& role = *context.player.mutable_role();
  role.set_city_name(std::string(name));
  role.set_application_process(kLetterSigned);
  reply.set_name(role.city_name());
}
RULE(SignLetter);
RULE(Acknowledge<proto::C2S_LoadingOk>);
RULE(Acknowledge<proto::C2S_LogMessage>);

// The player that a platform account leads to: the one it was bound to, or else the one of its own name.
Ptr<const Player> PlayerOfPlatformAccount(const World& world, const std::string& platform, const std::string& open_id) {
  // Comes before both searches, so a malformed id is refused even if some binding holds it.
  RequireAccountName(open_id);
  const auto bound = world.players.Find([&](const Player& player) {
    return std::ranges::any_of(player.bindings(), [&](const proto::BindData& binding) {
      return binding.platform() == platform && binding.open_id() == open_id;
    });
  });
  // A binding wins over an account name: if "abc" is bound to one player and is another's account,
  // the first is returned. Null if neither exists.
  return bound ? bound : world.players.FindAccount(open_id);
}

// Looks up without changing anything. With no player found, the reply carries the request's token
// as oid and no bindings.
void BindAccount(World& world, const proto::C2S_BindAccount& request, proto::S2C_BindAccount& reply) {
  const auto player = PlayerOfPlatformAccount(world, request.channel_id(), request.token());
  reply.set_oid(player ? player->account() : request.token());
  if (player) *reply.mutable_bind_data() = player->bindings();
}
RULE(BindAccount);

// Erases the first binding of the platform and does nothing if there is none, which
// CompleteBinding relies on for a first binding.
void RemoveBinding(Player& player, const std::string& platform) {
  auto& bindings = *player.mutable_bindings();
  const auto found = std::ranges::find(bindings, platform, &proto::BindData::platform);
  if (found != bindings.end()) bindings.erase(found);
}

proto::AccountInfo AccountInfoOf(const Player& player) {
  proto::AccountInfo info;
  info.set_login_token(kPlatformMark + player.account());
  info.set_role_name(player.role().name());
  // Milliseconds to whole seconds: 1,700,000,000,500 becomes 1,700,000,000.
  info.set_last_login_time(static_cast<int32_t>(player.last_login() / 1000));
  for (const proto::RoleProperty& property : player.role().properties()) {
    if (property.type() == proto::Level) info.set_level(static_cast<int32_t>(property.value()));
    if (property.type() == proto::EXP) info.set_exp(property.value());
  }
  return info;
}

void CompleteBinding(Context& context, const proto::C2S_BindAccountCallback& request,
                     proto::S2C_BindAccountCallback& reply) {
  const auto holder = PlayerOfPlatformAccount(context, request.channel_id(), request.token());
  // The holder may be the player themselves, through an earlier binding or their own account name;
  // that is no conflict.
  if (holder && holder->id() != context.player.id()) {
    // A conflict is an ordinary reply, not a refusal, so that the client also gets the holder's
    // account details.
    reply.set_result(proto::BindedBefore);
    *reply.mutable_account_info() = AccountInfoOf(*holder);
    return;
  }
  // Removing before adding keeps one binding per platform; a second would outlive RemoveBinding,
  // which erases a single entry.
  RemoveBinding(context.player, request.channel_id());
  proto::BindData& binding = *context.player.add_bindings();
  binding.set_platform(request.channel_id());
  binding.set_open_id(request.token());
  reply.set_result(proto::BindSuccess);
  *reply.mutable_account_info() = AccountInfoOf(context.player);
}
RULE(CompleteBinding);

void UnBindAccount(Context& context, const proto::C2S_UnBindAccount& request, proto::S2C_UnBindAccount&) {
  // Refuses a platform that is not bound, which RemoveBinding alone would pass over in silence.
  Required(FindBy(context.player.mutable_bindings(), &proto::BindData::platform, request.channel_id()));
  RemoveBinding(context.player, request.channel_id());
}
RULE(UnBindAccount);

}  // namespace
}  // namespace server
