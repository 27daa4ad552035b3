#include "engine/canvas/drawing/batches.h"

#include <algorithm>

#include "engine/base/global.h"
#include "engine/canvas/drawing/canvas_tree.h"
#include "engine/canvas/graphics/graphic.h"
#include "engine/platform/screen.h"

namespace engine {
namespace {

// A change sends its whole batch to the driver again, so batches are kept from growing without end.
constexpr size_t kBatchVertices = 4096;
// How far a graphic may draw outside its rectangle and still be sure not to be culled by a mask.
constexpr float kCullMargin = 48;

struct CanvasMaterials {
  CanvasMaterials() { stencil.EnableKeyword("STENCIL"); }

  Material plain{"Canvas"};
  Material stencil{"Canvas"};
};

bool IsShapedMask(const CanvasEntry& entry) { return entry.mask && entry.mask->IsShaped(); }

bool IsOutOfClip(const CanvasEntry& entry) {
  if (!entry.clip) return false;
  const Box2 box = TransformedBox(entry.to_root, entry.rect->LocalBox());
  return !entry.clip->Overlaps({box.min - kCullMargin, box.max + kCullMargin});
}

// A shaped mask out of its clip writes no stencil, so what it holds shows nowhere, save what draws outside masks.
bool IsCulledMask(const CanvasEntry& entry) { return entry.graphic && IsShapedMask(entry) && IsOutOfClip(entry); }

bool CanBeSeen(const CanvasEntry& entry) {
  if (IsOutOfClip(entry)) return false;
  // A shaped mask is drawn for its stencil even where its own colour does not show.
  if (IsShapedMask(entry)) return true;
  if (entry.mask && !entry.mask->ShowsGraphic()) return false;
  return entry.tint.a > 0;
}

// A graphic of no colour shows only what a modifier has given a colour of its own, as a typewriter its letters.
bool HasInk(Graphic& graphic) {
  if (graphic.GetColor().a > 0) return true;
  return std::ranges::any_of(graphic.BuiltMesh().colors, [](const Color& color) { return color.a > 0; });
}

// Shifts a graphic that is neither turned nor scaled so that its corner falls on a pixel, which keeps it sharp.
Mat4 SnappedToPixels(const CanvasTree& tree, const CanvasEntry& entry) {
  Mat4 matrix = entry.to_root;
  if (matrix[0].x != 1 || matrix[1].y != 1) return matrix;
  const Vec2 corner = Vec2(matrix[3]) + entry.rect->LocalBox().min - tree.Root().Rect().LocalBox().min;
  const Vec2 pixel = corner * tree.PixelScale();
  // Halves, which centring makes all the time, must not be left to rounding errors.
  constexpr float kRounding = 0.51f;
  matrix[3] += Vec4((glm::floor(pixel + kRounding) - pixel) / tree.PixelScale(), 0, 0);
  return matrix;
}

void WriteVertices(const CanvasTree& tree, const CanvasEntry& entry, size_t first, MeshData& to) {
  const MeshData& from = entry.graphic->BuiltMesh();
  const Mat4 matrix = SnappedToPixels(tree, entry);
  // A matrix that is not finite would spoil the whole batch.
  const bool is_sound = std::isfinite(glm::determinant(matrix) + matrix[3].x + matrix[3].y);
  const Vec3 x(matrix[0]), y(matrix[1]), z(matrix[2]), origin(matrix[3]);
  for (size_t i = 0; i < from.positions.size(); ++i) {
    const Vec3& local = from.positions[i];
    to.positions[first + i] = is_sound ? origin + x * local.x + y * local.y + z * local.z : Vec3(0);
    to.colors[first + i] = from.colors[i] * entry.tint;
  }
}

template <class T>
void AppendChannel(std::vector<T>& to, const std::vector<T>& from, size_t first) {
  if (from.empty()) return;
  to.resize(first);
  to.insert(to.end(), from.begin(), from.end());
}

template <class T>
void PadChannel(std::vector<T>& channel, size_t size) {
  if (!channel.empty()) channel.resize(size);
}

// A material with this keyword is drawn inside shaped masks only where they do not cover: they cut holes into it.
bool DrawsOutsideMasks(const Shared<Material>& material) {
  return material && material->IsKeywordEnabled("OUTSIDE_MASKS");
}

}  // namespace

void Batches::MarkStale(int entry) {
  if (!all_are_stale_ && !std::exchange(slots_[entry].is_stale, true)) stale_.push_back(entry);
}

void Batches::Update(const CanvasTree& tree) {
  if (all_are_stale_ || !UpdateInPlace(tree)) Regroup(tree);
  stale_.clear();
  for (size_t i = 0; i < used_; ++i) {
    if (batches_[i]->is_stale) Refill(tree, *batches_[i]);
  }
}

void Batches::Draw(const CanvasTree& tree, int layer, Painter& painter) const {
  const CanvasMaterials& materials = Global<CanvasMaterials>();
  const Vec2 to_target = Vec2(painter.TargetSize()) / Vec2(Screen::Size());
  for (const auto& [batch, stencil] : draws_) {
    const Look& look = batch->look;
    if (look.layer != layer) continue;
    DrawOptions options{.texture = look.texture.get(), .stencil = stencil};
    options.write_color = stencil.write == StencilWrite::kKeep;
    if (look.clip) {
      const Box2 pixels = tree.ToScreen(*look.clip);
      options.clip = Box2{pixels.min * to_target, pixels.max * to_target};
    }
    const Material& material = !options.write_color ? materials.stencil
                               : look.material      ? *look.material
                                                    : materials.plain;
    painter.Draw(batch->mesh, 0, material, tree.Root().GetNode().WorldMatrix(), options);
  }
}

std::optional<Batches::Look> Batches::LookOf(const CanvasTree& tree, const CanvasEntry& entry) {
  Graphic* graphic = entry.graphic.get();
  if (!graphic || !CanBeSeen(entry)) return std::nullopt;
  graphic->SetSurroundings(tree.PixelScale(), entry.gray);
  if (graphic->BuiltMesh().indices.empty() || !(IsShapedMask(entry) || HasInk(*graphic))) return std::nullopt;
  // A graphic whose material draws outside masks is not clipped by their rectangles either.
  const bool outside = DrawsOutsideMasks(graphic->GetMaterial());
  return Look{graphic->GetMaterial(), graphic->MeshTexture(), outside ? std::nullopt : entry.clip, entry.layer};
}

bool Batches::UpdateInPlace(const CanvasTree& tree) {
  for (int index : stale_) {
    const CanvasEntry& entry = tree.Entries()[index];
    Slot& slot = slots_[index];
    slot.is_stale = false;
    const std::optional<Look> look = LookOf(tree, entry);
    if (slot.is_hidden || (!look && !slot.batch)) continue;
    if (!look || !slot.batch || *look != slot.batch->look) return false;
    slot.batch->is_stale |= slot.mesh_version != entry.graphic->MeshVersion();
    if (!slot.batch->is_stale) WriteVertices(tree, entry, slot.first_vertex, slot.batch->mesh.Edit());
  }
  return true;
}

void Batches::Regroup(const CanvasTree& tree) {
  all_are_stale_ = false;
  for (const auto& batch : batches_) batch->look = {};
  used_ = 0;
  draws_.clear();
  slots_.assign(tree.Entries().size(), {});
  for (int layer = 0; layer < std::ssize(tree.Layers()); ++layer) GroupLayer(tree, layer);
}

// Inside n shaped masks the stencil is n: each raises it before its content, and lowers it again after.
void Batches::GroupLayer(const CanvasTree& tree, int layer) {
  std::vector<OpenMask> masks;
  Batch* batch = nullptr;
  size_t vertices = 0;
  const auto draw = [&](const Batch* drawn, StencilWrite write) {
    const int depth = static_cast<int>(masks.size());
    const StencilTest inside = DrawsOutsideMasks(drawn->look.material) ? StencilTest::kNotEqual : StencilTest::kEqual;
    draws_.push_back({drawn, {depth > 0 ? inside : StencilTest::kAlways, write, depth}});
  };
  const auto close_masks_before = [&](int index) {
    for (; !masks.empty() && masks.back().end <= index; masks.pop_back()) {
      if (masks.back().batch) draw(masks.back().batch, StencilWrite::kDecrement);
      batch = nullptr;
    }
  };
  // A culled mask stays open without a batch, which keeps the depth of the masks inside it.
  const auto is_in_culled_mask = [&] { return std::ranges::any_of(masks, [](const OpenMask& m) { return !m.batch; }); };

  // A crowd's tips are hundreds of layers: each looks at its own entries only.
  const auto [first, end] = tree.LayerSpan(layer);
  for (int index = first; index < end; ++index) {
    const CanvasEntry& entry = tree.Entries()[index];
    if (entry.layer != layer) continue;
    if (IsCulledMask(entry)) {
      close_masks_before(index);
      masks.push_back({nullptr, entry.end});
      continue;
    }
    const std::optional<Look> look = LookOf(tree, entry);
    if (!look) continue;
    close_masks_before(index);
    if (is_in_culled_mask() && !DrawsOutsideMasks(look->material)) {
      slots_[index].is_hidden = true;
      continue;
    }
    const bool is_mask = IsShapedMask(entry);
    if (!batch || is_mask || batch->look != *look || vertices >= kBatchVertices) {
      batch = &StartBatch(*look);
      vertices = 0;
      if (!is_mask || entry.mask->ShowsGraphic()) draw(batch, StencilWrite::kKeep);
    }
    batch->entries.push_back(index);
    vertices += entry.graphic->BuiltMesh().positions.size();
    if (is_mask) {
      draw(batch, StencilWrite::kIncrement);
      masks.push_back({std::exchange(batch, nullptr), entry.end});
    }
  }
  close_masks_before(end);
}

Batches::Batch& Batches::StartBatch(const Look& look) {
  if (used_ == batches_.size()) batches_.push_back(std::make_unique<Batch>());
  Batch& batch = *batches_[used_++];
  batch.look = look;
  batch.entries.clear();
  batch.is_stale = true;
  return batch;
}

void Batches::Refill(const CanvasTree& tree, Batch& batch) {
  batch.is_stale = false;
  MeshData& to = batch.mesh.Edit();
  to.Clear();
  for (int index : batch.entries) {
    const CanvasEntry& entry = tree.Entries()[index];
    if (!entry.graphic) continue;
    const MeshData& from = entry.graphic->BuiltMesh();
    const size_t first = to.positions.size();
    slots_[index] = {&batch, first, entry.graphic->MeshVersion()};
    to.positions.resize(first + from.positions.size());
    to.colors.resize(to.positions.size());
    WriteVertices(tree, entry, first, to);
    AppendChannel(to.uv, from.uv, first);
    AppendChannel(to.uv2, from.uv2, first);
    AppendChannel(to.normals, from.normals, first);
    for (uint32_t vertex : from.indices) to.indices.push_back(static_cast<uint32_t>(first) + vertex);
  }
  PadChannel(to.uv2, to.positions.size());
  PadChannel(to.normals, to.positions.size());
}

}  // namespace engine
