/*
 * Looks through the active nodes under each top node for one that has the instance, and creates a
 * node when none does.
 */
#include "game/core/singleton.h"

#include "engine/scene/scenes.h"
#include "game/core/text/type_name.h"

namespace game {

Ref<Node> FindOrCreateSingletonNode(const std::type_info& type, bool (*has_instance)(const Node&)) {
  for (const Ref<Node>& top : Scenes::TopNodes()) {
    Ref<Node> found;
    // The assignment stores the match and also serves as the true result.
    top->AnyInTree(Search::kActive, [&](Node& node) { return has_instance(node) && (found = node); });
    if (found) return found;
  }
  return Node::Create(TypeName(type));
}

}  // namespace game
