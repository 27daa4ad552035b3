/*
 * Reshapes images by rewriting their meshes, and gives one kind of image its own material with a
 * keyword switched on. The mirror unpacks the mesh into loose triangles, presses them towards the
 * low side of the rectangle, and appends reflected copies to fill the rest. The inclined image
 * lets its base build the plain mesh, then replaces it with four moved corners and a middle point.
 * Both take positions in the rectangle's local space, and both leave meshes they cannot handle as
 * they are.
 */
#include "game/ui/widgets/graphics/shaped_images.h"

#include "engine/scene/component_type.h"

namespace game {
namespace {

bool InX(MirrorType type) { return type == MirrorType::Horizontal || type == MirrorType::Quarter; }
bool InY(MirrorType type) { return type == MirrorType::Vertical || type == MirrorType::Quarter; }

// Borders of the sprite, shrunk along an axis whose two together do not fit the rectangle.
Insets AdjustedBorders(const Image& image, const Box2& rect) {
  Insets borders = image.GetSprite() ? image.GetSprite()->Border() : Insets{};
  const Vec2 total = borders.Total(), size = rect.Size();
  for (int axis = 0; axis < 2; ++axis) {
    // Low and high borders of 30 and 50 in a width of 40 are scaled by 40 / 80 to 15 and 25, which
    // just fit. The axes are treated separately, and the check for a total above zero keeps the
    // division valid.
    if (total[axis] > 0 && size[axis] < total[axis]) {
      const float factor = size[axis] / total[axis];
      borders.low[axis] *= factor;
      borders.high[axis] *= factor;
    }
  }
  return borders;
}

}  // namespace

REGISTER_COMPONENT(Mirror);
REGISTER_COMPONENT(InclineImage);
REGISTER_COMPONENT(HoleImage);

// A copy of the material it was given, or of the canvas's own.
void HoleImage::OnCreated() {
  const Shared<Material> material =
      GetMaterial() ? MakeShared<Material>(*GetMaterial()) : MakeShared<Material>(std::string_view("Canvas"));
  // Switched on in the copy, so other graphics that use the given material are not affected.
  material->EnableKeyword(kOutsideMasks);
  SetMaterial(material);
}

void Mirror::SetMirrorType(MirrorType type) {
  if (type == m_MirrorType) return;
  m_MirrorType = type;
  MarkMeshStale();
}

void Mirror::SetNativeSize() {
  const Ref<Image> image = GetNode().Get<Image>();
  if (!image || !image->GetSprite()) return;
  const Vec2 size = image->GetSprite()->Size();
  UiRect& rect = Rect();
  // With both anchors at one point the size no longer depends on the parent's.
  rect.SetAnchors(rect.AnchorMin(), rect.AnchorMin());
  // A sprite of 40 by 30 gives 80 by 60 for a quarter, as the drawn part then takes half of each
  // axis.
  rect.SetSize({InX(m_MirrorType) ? 2 * size.x : size.x, InY(m_MirrorType) ? 2 * size.y : size.y});
  MarkMeshStale();
}

// Works on a stream of triangles, three corners each, and gives the mesh back as such.
void Mirror::ModifyMesh(Graphic& graphic, MeshData& mesh) {
  const auto* image = dynamic_cast<const Image*>(&graphic);
  // A partly filled image keeps its mesh, and so is not mirrored.
  if (!image || image->FillAmount() < 1) return;
  stream_.clear();
  // Corners shared through the indices become separate ones, so that a triangle can be moved,
  // dropped or reversed without touching its neighbours. The mesh itself is not changed until the
  // whole stream has been built, so the early return leaves it whole. Missing colours become white
  // and missing coordinates zero.
  for (const uint32_t index : mesh.indices) {
    if (index >= mesh.positions.size()) return;  // not a mesh of this image's making
    stream_.push_back({mesh.positions[index], index < mesh.colors.size() ? mesh.colors[index] : Color(1),
                       index < mesh.uv.size() ? mesh.uv[index] : Vec2(0),
                       index < mesh.uv2.size() ? mesh.uv2[index] : Vec2(0)});
  }
  const Box2 rect = Rect().LocalBox();
  const bool sliced = image->GetSprite() && image->GetSprite()->Border().Total() != Vec2(0);
  sliced ? DrawSliced(stream_, rect, *image) : DrawSimple(stream_, rect);

  // Has to be read before the mesh is cleared.
  const bool has_uv2 = !mesh.uv2.empty();
  mesh.Clear();
  for (const Vertex& vertex : stream_) {
    // Taken before the position is added, so it is the index of the corner about to be written.
    mesh.indices.push_back(static_cast<uint32_t>(mesh.positions.size()));
    mesh.positions.push_back(vertex.position);
    mesh.colors.push_back(vertex.color);
    mesh.uv.push_back(vertex.uv);
    if (has_uv2) mesh.uv2.push_back(vertex.uv2);
  }
}

void Mirror::DrawSimple(std::vector<Vertex>& vertices, const Box2& rect) const {
  for (Vertex& vertex : vertices) {
    // Halves the distance from the low edge: in a rectangle from -50 to 50, the right edge 50
    // moves to 0 and -50 stays. The reflection then covers the free half.
    if (InX(m_MirrorType)) vertex.position.x = (vertex.position.x + rect.min.x) * 0.5f;
    if (InY(m_MirrorType)) vertex.position.y = (vertex.position.y + rect.min.y) * 0.5f;
  }
  Reflect(vertices, rect);
}

void Mirror::DrawSliced(std::vector<Vertex>& vertices, const Box2& rect, const Image& image) const {
  const Insets borders = AdjustedBorders(image, rect);
  const Vec2 centre = rect.Center(), half = rect.Size() * 0.5f;
  const auto squeeze = [&](float& value, int axis) {
    const float border = borders.low[axis];
    // When half the rectangle is narrower than the low border, what lies beyond the middle is
    // pinned to it. From -20 to 20 with a low border of 30, corners at 10 and 20 both land on 0,
    // and the triangles between them collapse.
    if (half[axis] < border && value >= centre[axis]) {
      value = centre[axis];
    } else if (value >= border) {
      value = (value + rect.min[axis]) * 0.5f;
    }
  };
  for (Vertex& vertex : vertices) {
    if (InX(m_MirrorType)) squeeze(vertex.position.x, 0);
    if (InY(m_MirrorType)) squeeze(vertex.position.y, 1);
  }
  // Triangles that the squeeze has collapsed are dropped.
  size_t count = vertices.size();
  // A collapsed triangle is overwritten by the last one and the count shrinks by three. The
  // position does not advance then, because the triangle moved in has yet to be tested. With 12
  // corners and the second triangle collapsed, corners 9 to 11 move to 3 to 5 and 9 remain. The
  // order of the triangles may change.
  for (size_t i = 0; i + 2 < count;) {
    const Vec3 a = vertices[i].position, b = vertices[i + 1].position, c = vertices[i + 2].position;
    if (a == b || b == c || a == c) {
      std::copy_n(vertices.begin() + static_cast<std::ptrdiff_t>(count - 3), 3,
                  vertices.begin() + static_cast<std::ptrdiff_t>(i));
      count -= 3;
    } else {
      i += 3;
    }
  }
  vertices.resize(count);
  Reflect(vertices, rect);
}

void Mirror::Reflect(std::vector<Vertex>& vertices, const Box2& rect) const {
  const size_t count = vertices.size();
  switch (m_MirrorType) {
    case MirrorType::Horizontal:
      vertices.reserve(2 * count);
      return MirrorVerts(vertices, rect, count, /*in_x=*/true);
    case MirrorType::Vertical:
      vertices.reserve(2 * count);
      return MirrorVerts(vertices, rect, count, /*in_x=*/false);
    case MirrorType::Quarter:
      vertices.reserve(4 * count);
      MirrorVerts(vertices, rect, count, /*in_x=*/true);
      // The second pass reflects the originals together with their first copies: 6 corners become
      // 12 and then 24, hence the room for four times the count.
      return MirrorVerts(vertices, rect, 2 * count, /*in_x=*/false);
  }
}

// A reflected copy keeps the winding that the canvas needs: each triangle's corners are taken in turn backwards.
void Mirror::MirrorVerts(std::vector<Vertex>& vertices, const Box2& rect, size_t count, bool in_x) const {
  const Vec2 centre = rect.Center();
  // The count is fixed by the caller, since the list grows inside the loop and its own size would
  // never be reached.
  for (size_t i = 0; i < count; ++i) {
    // For i of 3, 4 and 5 this reads corners 5, 4 and 3. The count must therefore be a multiple of
    // three.
    Vertex copy = vertices[i - i % 3 + 2 - i % 3];
    if (in_x) {
      // With the centre at 10, a corner at 4 goes to 16, and one on the centre line stays, so the
      // halves meet without a gap.
      copy.position.x = 2 * centre.x - copy.position.x;
    } else {
      copy.position.y = 2 * centre.y - copy.position.y;
    }
    vertices.push_back(copy);
  }
}

void InclineImage::SetShape(Vec2 left_top, Vec2 right_top, Vec2 left_bottom, Vec2 right_bottom) {
  SetOffsetLeftTop(Vec3(left_top, 0));
  SetOffsetRightTop(Vec3(right_top, 0));
  SetOffsetLeftButtom(Vec3(left_bottom, 0));
  SetOffsetRightButtom(Vec3(right_bottom, 0));
}

// Corners count clockwise from the lower left, in the order used for the mesh; any other number
// gives the lower right.
Vec3 InclineImage::GetOffsetVector(int corner) const {
  switch (corner) {
    case 0:
      return offsetLeftButtom;
    case 1:
      return offsetLeftTop;
    case 2:
      return offsetRightTop;
    default:
      return offsetRightButtom;
  }
}

// The plain image's four corners, moved, and its middle, which takes the middle of the picture. An image that has fewer
// corners is drawn as it is.
Shared<Texture> InclineImage::FillMesh(MeshData& mesh) {
  Shared<Texture> texture = Image::FillMesh(mesh);
  if (mesh.positions.size() < 4) return texture;
  const std::array<Vec3, 4> offsets{offsetLeftButtom, offsetLeftTop, offsetRightTop, offsetRightButtom};
  std::array<size_t, 4> corner{};
  const Box2 box = Rect().LocalBox();
  // Finds which of the first four vertices lies nearest to each corner of the box, so the offsets
  // reach the right corners whatever order the base mesh has. On a tie the earlier vertex is kept.
  for (size_t i = 0; i < 4; ++i) {
    const Vec2 wanted = std::array{Vec2(box.min.x, box.min.y), Vec2(box.min.x, box.max.y), Vec2(box.max.x, box.max.y),
                                   Vec2(box.max.x, box.min.y)}[i];
    float nearest = std::numeric_limits<float>::max();
    for (size_t v = 0; v < 4; ++v) {
      const float distance = glm::distance(Vec2(mesh.positions[v]), wanted);
      if (distance < nearest) nearest = distance, corner[i] = v;
    }
  }
  MeshData shaped;
  Vec3 middle(0);
  for (size_t i = 0; i < 4; ++i) {
    const size_t v = corner[i];
    shaped.positions.push_back(mesh.positions[v] + offsets[i]);
    shaped.colors.push_back(v < mesh.colors.size() ? mesh.colors[v] : GetColor());
    shaped.uv.push_back(v < mesh.uv.size() ? mesh.uv[v] : Vec2(0));
    // The middle follows the moved corners: for a square of 100 whose right top is moved by 40 to
    // the right, it lies at ((0 + 0 + 140 + 100) / 4, 50) = (60, 50).
    middle += shaped.positions.back() / 4.f;
  }
  shaped.positions.push_back(middle);
  shaped.colors.push_back(shaped.colors[0]);
  shaped.uv.push_back((shaped.uv[0] + shaped.uv[1] + shaped.uv[2] + shaped.uv[3]) / 4.f);
  // The four triangles all meet at the middle, vertex 4, and run clockwise. With only two, a moved
  // corner would bend the picture along a single diagonal.
  shaped.indices = {0, 1, 4, 1, 2, 4, 4, 2, 3, 4, 3, 0};
  mesh = std::move(shaped);
  return texture;
}

}  // namespace game
