/*
 * Keeps the hooks of each occasion and runs them in order, gathers the messages a rule wants sent,
 * and ends a rule by throwing. AddHook fills the map that RunHooks later walks. Pushes are only
 * queued in the Context here, not sent.
 */
#include "server/rule.h"

#include <map>

#include "game/net/wire/proto_tool.h"

namespace server {
namespace {

using Hooks = std::multimap<std::pair<Turn, std::string_view>, void (*)(Context&)>;

// Filled before main(), and constant from then on.
std::map<std::string, Hooks, std::less<>>& HooksByOccasion() {
  // Built on first use, so hooks can register at startup in whatever order the files initialise.
  static std::map<std::string, Hooks, std::less<>> hooks;
  return hooks;
}

}  // namespace

void Context::Push(const ProtoMessage& message) {
  const bool is_notify = message.GetDescriptor()->name().starts_with("Notify_");
  pushes.push_back(game::ProtoTool::Create(is_notify ? game::MessageClass::Notify : game::MessageClass::Task,
                                           game::Message::kNoSeqIndex, game::ContentType::Protobuf, message));
}

void Context::PushTo(int64_t player_id, const ProtoMessage& message) {
  pushes_to_others.emplace_back(player_id,
                                game::ProtoTool::Create(game::MessageClass::Notify, game::Message::kNoSeqIndex,
                                                        game::ContentType::Protobuf, message));
}

int64_t Context::NewId() {
  // Raised before it is returned: a last_id of 7 gives 8.
  player.set_last_id(player.last_id() + 1);
  return player.last_id();
}

void Refuse(proto::ErrorMessage code, std::initializer_list<int64_t> values) {
  Refusal refusal;
  refusal.code.set_msg(code);
  for (const int64_t value : values) refusal.code.add_msg_params()->set_value(value);
  throw refusal;
}

void AddHook(std::string_view occasion, std::string_view name, void (*hook)(Context&), Turn turn) {
  // The occasion is copied, but the name is kept as a view, so its text must outlive the map.
  HooksByOccasion()[std::string(occasion)].emplace(std::pair(turn, name), hook);
}

void RunHooks(std::string_view occasion, Context& context) {
  const auto hooks = HooksByOccasion().find(occasion);
  if (hooks == HooksByOccasion().end()) return;
  // A hook that throws keeps the later ones from running.
  for (const auto& [order, hook] : hooks->second) hook(context);
}

}  // namespace server
