/*
 * Builds one looping line node for each outline of corners and keeps the nodes, so that they can
 * be shown, hidden or replaced together.
 */
#include "game/castle/buildings/roads/bezier_line_renderer.h"

#include "engine/render/renderers/line_renderer.h"
#include "engine/scene/node.h"

namespace game {
namespace {

constexpr size_t kFewestPoints = 4;
constexpr float kLineLift = 0.166f;
constexpr float kLineWidth = 0.175f;

}  // namespace

// A path through anchors without handles is straight between them, so the corners are all that a line needs.
void BezierLineRenderer::SetPoistion(std::vector<std::vector<Vec3>> lines) {
  // Drops the lines of an earlier call, so that a new set replaces them.
  OnDestroyed();
  for (std::vector<Vec3>& corners : lines) {
    if (corners.size() < kFewestPoints) continue;
    const Ref<Node> node = Node::Create(fmt::format("BezierRender_{}", beziers_.size() + 1), &GetNode());
    // Lines start hidden, and appear only once ShowOrHide(true) is called.
    node->SetActive(false);
    for (Vec3& corner : corners) corner.y += kLineLift;
    const Ref<LineRenderer> line = node->Add<LineRenderer>();
    line->points = std::move(corners);
    line->width = kLineWidth;
    line->loop = line->tile = true;
    line->cast_shadows = line->receive_shadows = false;
    beziers_.push_back(node);
  }
}

void BezierLineRenderer::ShowOrHide(bool show) {
  for (const Ref<Node>& line : beziers_) {
    if (line) line->SetActive(show);
  }
}

void BezierLineRenderer::OnDestroyed() {
  // The list is emptied before its nodes are destroyed, so a second call, by SetPoistion or at the
  // end of the component, finds nothing left to destroy.
  for (const Ref<Node>& line : std::exchange(beziers_, {})) {
    if (line) line->Destroy();
  }
}

}  // namespace game
