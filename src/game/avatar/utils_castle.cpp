/*
 * Gives the castle's characters behaviour trees to run and finds their views from conditions
 * written as text. Both tree methods obtain a tree, one built in code and one loaded by name, and
 * hand it to RunTreeOn, which installs it through the current gate simulater and hooks up the
 * callback. The lookup turns its two texts into numbers first, and logs an error when no view
 * comes back.
 */
#include "game/ai/ai_tree_root.h"
#include "game/ai/data/movement_nodes.h"
#include "game/avatar/utils.h"
#include "game/castle/gates/castle_gate_simulater.h"
#include "game/castle/views/castle_perception_view.h"
#include "game/castle/views/characters/character_view.h"
#include "game/core/ext/conversions.h"
#include "game/core/log/debuger.h"
#include "game/net/wire/schema.h"
#include "game/ui/ext/nodes.h"

namespace game {
namespace {

bool RunTreeOn(sim::Character& character, const Shared<ai::TreeNode>& tree, std::string_view path,
               Utils::TreeCallback on_completed) {
  // A null root means no tree was installed: the callback is then dropped without being called,
  // and the false that both public methods pass on is the caller's one sign of it.
  const auto root = CastleGateSimulater::Current()->Per().ChangeAiTree(character, tree, path);
  if (root) root->OnTreeCompleted = std::move(on_completed);
  return bool(root);
}

// The kinds are texts here, and an adventurer's type goes by its name.
Ref<VisableElementView> FindCharacterView(std::string_view kind, std::string_view condition) {
  std::optional<int32_t> number = ParseNumber<int32_t>(condition);
  // For kind "2" the result of ParseValue replaces the plain number, so a condition it does not
  // accept leaves no number and therefore no view.
  if (proto::RiskerType type{}; kind == "2") {
    number = proto::ParseValue(condition, type) ? std::optional(type) : std::nullopt;
  }
  const std::optional<int32_t> kind_number = ParseNumber<int32_t>(kind);
  return number && kind_number ? game::FindCharacterView(*kind_number, *number) : nullptr;
}

}  // namespace

bool Utils::MoveCharacterToPointCb(sim::Character& character, Vec3 point, TreeCallback on_completed) {
  const auto move = MakeShared<ai::TreeNodeMoveToTargetPosition>();
  move->targetValue = ai::TreeNodeMoveToTargetPosition::ValueOfTarget::Pos;
  move->TargetPos = ToUVector3(point);
  return RunTreeOn(character, move, "Move To one Point", std::move(on_completed));
}

bool Utils::InvokeBehavierTree(sim::Character& character, std::string_view tree_name, TreeCallback on_completed) {
  const std::string path = fmt::format("{}.xml", tree_name);
  const auto tree = CastleGateSimulater::Current()->PerceptionView()->LoadTreeByName(path, nullptr);
  return RunTreeOn(character, tree, path, std::move(on_completed));
}

Ref<VisableElementView> Utils::FindCharacterViewByCondition(std::string_view kind, std::string_view condition) {
  const Ref<VisableElementView> view = FindCharacterView(kind, condition);
  if (!view) {
    Debuger::LogErrorFormat("FindCharacterViewByCondition charType is error!charType is {0} condition is {1}", kind,
                            condition);
  }
  return view;
}

}  // namespace game
