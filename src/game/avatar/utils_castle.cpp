#include "game/ai/ai_tree_root.h"
#include "game/ai/data/movement_nodes.h"
#include "game/avatar/utils.h"
#include "game/castle/gates/castle_gate_simulater.h"
#include "game/castle/views/castle_perception_view.h"
#include "game/castle/views/castle_risker_view.h"
#include "game/castle/views/npc_view.h"
#include "game/config/tables/risker_rows.h"
#include "game/config/tables/story_rows.h"
#include "game/core/ext/conversions.h"
#include "game/core/log/debuger.h"
#include "game/data/models/risker_info_data.h"
#include "game/data/player_data_manager.h"

namespace game {
namespace {

bool RunTreeOn(sim::Character& character, const Shared<ai::TreeNode>& tree, std::string_view path,
               Utils::TreeCallback on_completed) {
  const auto root = CastleGateSimulater::Current()->Per().ChangeAiTree(character, tree, path);
  if (root) root->OnTreeCompleted = std::move(on_completed);
  return bool(root);
}

template <class View, class Condition>
Ref<VisableElementView> LastViewWhere(Condition holds) {
  const std::vector<Ref<View>> found = CastlePerceptionView::S().Find<View>(holds);
  return found.empty() ? nullptr : found.back();
}

template <class Condition>
Ref<VisableElementView> LastRiskerWhere(Condition holds) {
  return LastViewWhere<CastleRiskerView>([&](const CastleRiskerView& view) {
    const Shared<RiskerInfoData> risker = PlayerDataManager::S().GetRiskerInfoById(view.Id());
    return risker && holds(*risker);
  });
}

Ref<VisableElementView> FindCharacterView(std::string_view kind, std::string_view condition) {
  const auto is_named_row = [&](const auto& row) { return row && std::to_string(row->ID) == condition; };
  if (kind == "0") {
    return LastRiskerWhere([&](const RiskerInfoData& risker) {
      return risker.Info().risker_type() == proto::RT_Risker && is_named_row(risker.Profession());
    });
  }
  if (kind == "1") return LastViewWhere<NPCView>([&](const NPCView& view) { return is_named_row(view.npcBase); });
  if (kind != "2") return {};
  return LastRiskerWhere(
      [&](const RiskerInfoData& risker) { return proto::NameOf(risker.Info().risker_type()) == condition; });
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
