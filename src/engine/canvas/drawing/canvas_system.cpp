/*
 * Ties the canvases into the frame: the layout phase fits them to the screen and flushes waiting
 * layouts, and the renderer's signals pull out what is to be drawn. Preparing, hit testing,
 * collecting and overlay drawing each start by sorting the layers anew, since layers_ holds raw
 * pointers to trees and cameras. Layers with a camera join that camera's draw list, and those
 * without one are painted straight onto the overlay.
 */
#include "engine/canvas/drawing/canvas_system.h"

#include "engine/base/global.h"
#include "engine/canvas/drawing/canvas_tree.h"
#include "engine/canvas/events.h"
#include "engine/canvas/graphics/graphic.h"
#include "engine/canvas/layout/layout.h"
#include "engine/platform/screen.h"
#include "engine/render/camera/camera.h"
#include "engine/render/camera/draw_list.h"
#include "engine/render/graphics.h"
#include "engine/scene/frame.h"

namespace engine {

CanvasSystem::CanvasSystem() {
  Global<UiEvents>();
  OnPhase(Phase::kLayout).Connect(*this, [this] { Settle(); });
  Screen::Resized().Connect(*this, [this] { FitScreen(); });
  Global<Graphics>().collecting.Connect(*this, [this](DrawList& list) { Collect(list); });
  Global<Graphics>().drawing_overlay.Connect(*this, [this](Painter& painter) { DrawOverlay(painter); });
}

void CanvasSystem::Settle() {
  FitScreen();
  Global<LayoutQueue>().Flush();
}

int CanvasSystem::Prepare() {
  SortLayers();
  int draw_calls = 0;
  for (const Layer& layer : layers_) {
    // Update works on the whole tree, so a tree with several layers is counted once, at its first.
    if (layer.index != 0) continue;
    layer.tree->GetBatches().Update(*layer.tree);
    draw_calls += layer.tree->GetBatches().DrawCallCount();
  }
  return draw_calls;
}

void CanvasSystem::FindGraphicsAt(Vec2 screen, std::vector<Ref<Graphic>>& hits) {
  SortLayers();
  for (auto layer = layers_.rbegin(); layer != layers_.rend(); ++layer)
    layer->tree->Raycast(layer->index, screen, hits);
}

void CanvasSystem::FitScreen() {
  std::erase_if(canvases_, [](const Ref<Canvas>& canvas) { return !canvas; });
  for (const Ref<Canvas>& canvas : canvases_) {
    if (canvas->GetNode().IsActive()) canvas->FitScreen();
  }
}

void CanvasSystem::SortLayers() {
  // Layouts can move rectangles, so they run before the trees are refreshed.
  Global<LayoutQueue>().Flush();
  layers_.clear();
  for (const Ref<Canvas>& root : canvases_) {
    if (!root || !root->IsRunning() || !root->IsRoot()) continue;
    const Camera* camera = root->GetCamera().get();
    // A canvas without a camera gets infinite depth and so sorts after those with one.
    const float depth = camera ? camera->depth : std::numeric_limits<float>::infinity();
    const float distance = camera ? root->PlaneDistance() : 0;
    CanvasTree& tree = root->Tree();
    tree.Refresh();
    for (int index = 0; index < std::ssize(tree.Layers()); ++index) {
      layers_.push_back({&tree, index, camera, depth, tree.Layers()[index]->SortingOrder(), distance, layers_.size()});
    }
  }
  // The farther layer is drawn first: with equal depth and order, distances 10 and 5 compare as
  // -10 and -5. The age, a layer's place before sorting, settles ties, as this sort is not stable.
  std::ranges::sort(
      layers_, {}, [](const Layer& layer) { return std::tuple(layer.depth, layer.order, -layer.distance, layer.age); });
}

void CanvasSystem::Collect(DrawList& list) {
  SortLayers();
  for (const Layer& layer : layers_) {
    if (layer.camera != &list.GetCamera()) continue;
    CanvasTree* tree = layer.tree;
    tree->Root().FitScreen();
    tree->GetBatches().Update(*tree);
    // The callback keeps the tree and the index by value, because the next sort clears layers_.
    list.AddCanvas(tree->Layers()[layer.index]->GetNode(), layer.order, layer.distance,
                   [tree, index = layer.index](Painter& painter) { tree->GetBatches().Draw(*tree, index, painter); });
    for (int index : tree->Masks()) {
      const CanvasEntry& mask = tree->Entries()[index];
      if (mask.layer == layer.index) list.AddClip(*mask.node, tree->ToScreen(*mask.clip_below));
    }
  }
}

void CanvasSystem::DrawOverlay(Painter& painter) {
  SortLayers();
  for (const Layer& layer : layers_) {
    if (layer.camera) continue;
    layer.tree->GetBatches().Update(*layer.tree);
    layer.tree->GetBatches().Draw(*layer.tree, layer.index, painter);
  }
}

}  // namespace engine
