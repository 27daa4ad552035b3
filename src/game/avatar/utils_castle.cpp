#include "game/avatar/utils.h"
#include "game/castle/views/characters/character_view.h"
#include "game/core/log/debuger.h"
#include "game/net/wire/schema.h"
#include "game/ui/ext/nodes.h"

namespace game {
namespace {

// The kinds are texts here, and an adventurer's type goes by its name.
Ref<VisableElementView> FindCharacterView(std::string_view kind, std::string_view condition) {
  std::optional<int32_t> number = ParseNumber<int32_t>(condition);
  if (proto::RiskerType type{}; kind == "2") {
    number = proto::ParseValue(condition, type) ? std::optional(type) : std::nullopt;
  }
  const std::optional<int32_t> kind_number = ParseNumber<int32_t>(kind);
  return number && kind_number ? game::FindCharacterView(*kind_number, *number) : nullptr;
}

}  // namespace

Ref<VisableElementView> Utils::FindCharacterViewByCondition(std::string_view kind, std::string_view condition) {
  const Ref<VisableElementView> view = FindCharacterView(kind, condition);
  if (!view) {
    Debuger::LogErrorFormat("FindCharacterViewByCondition charType is error!charType is {0} condition is {1}", kind,
                            condition);
  }
  return view;
}

}  // namespace game
