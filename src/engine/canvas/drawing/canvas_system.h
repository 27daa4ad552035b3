#pragma once

#include <vector>

#include "engine/canvas/canvas.h"

namespace engine {

class DrawList;
class Graphic;
class Painter;

// Lays out, orders and draws all canvases. It is `Global<CanvasSystem>()`.
class CanvasSystem : public Object {
 public:
  CanvasSystem();

  void Add(Canvas& canvas) { canvases_.emplace_back(canvas); }

  // Fits the canvases to the screen and does the layouts that wait.
  void Settle();
  // Builds what has changed of the meshes to draw, and gives the number of draw calls. Needs no GL context.
  int Prepare();
  // Appends the graphics whose rectangle shows at that point and takes hits, the topmost first.
  void FindGraphicsAt(Vec2 screen, std::vector<Ref<Graphic>>& hits);

  int64_t meshes_built = 0;

 private:
  struct Layer {
    CanvasTree* tree;
    int index;
    const Camera* camera;
    float depth;
    int order;
    float distance;
    size_t age;
  };

  void FitScreen();
  // Lists the layers that show, the first drawn first.
  void SortLayers();
  void Collect(DrawList& list);
  void DrawOverlay(Painter& painter);

  std::vector<Ref<Canvas>> canvases_;
  std::vector<Layer> layers_;
};

}  // namespace engine
