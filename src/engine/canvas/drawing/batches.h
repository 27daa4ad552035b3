#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/painter.h"

namespace engine {

class CanvasTree;
class Graphic;
struct CanvasEntry;

// The graphics of a canvas tree, merged into as few meshes as their order allows. A graphic that has only moved or
// faded is rewritten where it stands.
class Batches {
 public:
  void MarkStale(int entry);
  void MarkAllStale() { all_are_stale_ = true; }

  // Needs no GL context.
  void Update(const CanvasTree& tree);
  void Draw(const CanvasTree& tree, int layer, Painter& painter) const;
  int DrawCallCount() const { return static_cast<int>(draws_.size()); }

 private:
  // What graphics must have in common to be drawn together.
  struct Look {
    Shared<Material> material;
    Shared<Texture> texture;
    std::optional<Box2> clip;
    int layer = 0;

    friend bool operator==(const Look&, const Look&) = default;
  };

  struct Batch {
    Look look;
    std::vector<int> entries;
    Mesh mesh;
    bool is_stale = false;
  };

  struct DrawCall {
    const Batch* batch;
    Stencil stencil;
  };

  // Where an entry's vertices are.
  struct Slot {
    Batch* batch = nullptr;
    size_t first_vertex = 0;
    uint32_t mesh_version = 0;
    bool is_stale = false;
    bool is_hidden = false;  // inside a shaped mask that is culled, which decides when it shows again
  };

  // A mask out of its clip has no batch.
  struct OpenMask {
    const Batch* batch;
    int end;
  };

  static std::optional<Look> LookOf(const CanvasTree& tree, const CanvasEntry& entry);
  bool UpdateInPlace(const CanvasTree& tree);
  void Regroup(const CanvasTree& tree);
  void GroupLayer(const CanvasTree& tree, int layer);
  Batch& StartBatch(const Look& look);
  void Refill(const CanvasTree& tree, Batch& batch);

  std::vector<std::unique_ptr<Batch>> batches_;  // those past `used_` are kept for their memory
  size_t used_ = 0;
  std::vector<DrawCall> draws_;
  std::vector<Slot> slots_;
  std::vector<int> stale_;
  bool all_are_stale_ = true;
};

}  // namespace engine
