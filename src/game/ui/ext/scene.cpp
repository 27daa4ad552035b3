// Finding figures in the castle, and drawing guides over it.
#include "engine/render/renderers/line_renderer.h"
#include "game/castle/views/castle_perception_view.h"
#include "game/castle/views/characters/castle_risker_view.h"
#include "game/castle/views/characters/npc_view.h"
#include "game/config/tables/rows/combat_rows.h"
#include "game/config/tables/rows/risker_rows.h"
#include "game/data/models/risker_info_data.h"
#include "game/data/player_data_manager.h"
#include "game/ui/ext/nodes.h"

namespace game {
namespace {

// The values of `kind` that FindCharacterView switches on; callers pass them as plain numbers, so
// they must not be renumbered.
constexpr int32_t kRiskerOfProfession = 0, kNpcOfBase = 1, kRiskerOfType = 2;
constexpr float kSphereStep = 0.2f;
constexpr float kDebugLineWidth = 0.01f;

// Collects the views for which the condition holds and takes the last in the order of Find, or
// null if there are none.
template <class View, class Condition>
Ref<CharacterView> LastViewWhere(Condition holds) {
  const std::vector<Ref<View>> found = CastlePerceptionView::S().Find<View>(holds);
  return found.empty() ? nullptr : found.back();
}

template <class Condition>
Ref<CharacterView> LastRiskerWhere(Condition holds) {
  return LastViewWhere<CastleRiskerView>([&](const CastleRiskerView& view) {
    // A view whose adventurer is not in the player's data is skipped, so the condition never sees
    // a null.
    const Shared<RiskerInfoData> risker = PlayerDataManager::S().GetRiskerInfoById(view.Id());
    return risker && holds(*risker);
  });
}

}  // namespace

Ref<CharacterView> FindCharacterView(int32_t kind, int32_t condition) {
  // Guards against a row that is null before its ID is compared. It is captured by reference
  // below, which holds because Find has returned its list before this function ends.
  const auto is_row = [&](const auto& row) { return row && row->ID == condition; };
  switch (kind) {
    case kRiskerOfProfession:
      return LastRiskerWhere([&](const RiskerInfoData& risker) {
        // The profession alone is not enough: an adventurer with the right one but another risker
        // type is passed over.
        return risker.Info().risker_type() == proto::RT_Risker && is_row(risker.Profession());
      });
    case kNpcOfBase:
      return LastViewWhere<NPCView>([&](const NPCView& view) { return is_row(view.npcBase); });
    case kRiskerOfType:
      return LastRiskerWhere([&](const RiskerInfoData& risker) { return risker.Info().risker_type() == condition; });
    default:
      return nullptr;
  }
}

void DrawSphere(Vec3 center, float radius) {
  std::vector<Vec3> points;
  // Steps of 0.2 from 0 to 6.2 give 32 points, since the next angle, 6.4, is beyond 2 pi (about
  // 6.283).
  for (float angle = 0; angle < 2 * glm::pi<float>(); angle += kSphereStep) {
    points.push_back(center + Vec3(std::cos(angle) * radius, 0, std::sin(angle) * radius));
  }
  // Repeats the first point to close the ring, as the last step stops a little short of a full
  // turn.
  points.push_back(points.front());
  DrawDebugLines(std::move(points), colors::kWhite);
}

void DrawDebugLines(std::vector<Vec3> points, Color color) {
  const Ref<Node> node = Node::Create("DebugLines");
  const auto line = node->Add<LineRenderer>();
  line->tint = color;
  line->width = kDebugLineWidth;
  line->points = std::move(points);
  // Destroy and not DestroyNow, so that the line is still there to be drawn in this frame. Callers
  // that want it to stay have to call again each frame.
  node->Destroy();
}

}  // namespace game
