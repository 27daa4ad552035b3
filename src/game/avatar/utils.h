#pragma once

#include <span>
#include <string>

#include "engine/scene/node.h"
#include "game/ai/ai_tree_root.h"
#include "game/core/prelude.h"
#include "game/sim/sim_fwd.h"

namespace engine {
class SkinnedMeshRenderer;
}

namespace game {

class VisableElementView;

// Small helpers round figures and colours.
class Utils {
 public:
  using TreeCallback = ai::AITreeRoot::CompletedCallback;

  // Depth first, from the root itself, and past whatever is switched off below it.
  static Ref<Node> FindTransformByName(Node& root, std::string_view name);
  // Merges the sources into the holder's skinned mesh, which follows the bones of the same names below its parent.
  static Ref<SkinnedMeshRenderer> CombineObject(Node& holder, std::span<const Ref<SkinnedMeshRenderer>> sources);

  // "RRGGBB".
  static std::string ColorToHex(Color color);
  // From "RRGGBB" or "RRGGBBAA". Throws for anything else.
  static Color HexToColor(std::string_view hex);
  // Shows the box's edges for this frame.
  static void DrawBounds(const Box3& bounds, Color color);

  // These need a running castle. False if the character takes no new tree now; the callback is then never called.
  static bool MoveCharacterToPointCb(sim::Character& character, Vec3 point, TreeCallback on_completed);
  static bool InvokeBehavierTree(sim::Character& character, std::string_view tree_name, TreeCallback on_completed);
  // The last that matches. Kind "0" is an ordinary adventurer by the id of its profession, "1" an NPC by the id of its
  // NpcBase, and "2" an adventurer by the name of its RiskerType. None is logged.
  static Ref<VisableElementView> FindCharacterViewByCondition(std::string_view kind, std::string_view condition);
};

}  // namespace game
