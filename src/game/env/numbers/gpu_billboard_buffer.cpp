/*
 * Shows short texts such as damage numbers as glyph quads in one mesh, used as a ring. Init makes
 * the mesh and material, and has to come before SetupBillboard and the setters, which use them
 * unchecked. SetupBillboard then sizes the ring, and DisplayNumberRandom writes each glyph's
 * place, start time, speed and life into its vertices once, leaving the motion to the shader.
 * Testobject runs this sequence with random numbers.
 */
#include "game/env/numbers/gpu_billboard_buffer.h"

#include "engine/base/random.h"
#include "engine/render/renderers/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/component_type.h"
#include "engine/scene/layers.h"
#include "engine/scene/time.h"
#include "game/core/res/resources_manager.h"

namespace game {
namespace {

// A character's index here is its cell in the atlas, so the order must match the texture: '0' is
// cell 0 and '-' is cell 10.
constexpr std::string_view kAtlasGlyphs = "0123456789-MIS";
constexpr size_t kAtlasColumns = GPUBillboardBuffer::BC_TEXTURE_ROW_COLUMN;
constexpr float kGlyphAdvance = GPUBillboardBuffer::BC_FONT_WIDTH;
constexpr float kNeverCulled = 50000;
constexpr float kTestEvery = 0.05f;
// From a glyph's top left, downwards.
constexpr std::array<Vec2, GPUBillboardBuffer::BC_VERTEX_EACH_BOARD> kBoardCorners = {{{0, 0}, {0, 1}, {1, 0}, {1, 1}}};
// Two triangles that share the edge between corners 1 and 2.
constexpr std::array<uint32_t, GPUBillboardBuffer::BC_INDICES_EACH_BOARD> kBoardTriangles = {0, 1, 2, 2, 1, 3};

// The ring's renderer. Between fights every glyph has long faded, and the ring is not drawn at all.
class NumberBoards final : public MeshRenderer {
 public:
  Geometry BuildGeometry(const Camera& camera) override {
    return GPUBillboardBuffer::Instance().IsShowingAny() ? MeshRenderer::BuildGeometry(camera) : Geometry{};
  }
};

}  // namespace

void GPUBillboardBuffer::Init() {
  mesh_ = MakeShared<Mesh>();
  // Zero until SetupBillboard runs, which makes DisplayNumberRandom return early.
  board_count_ = 0;
  shown_until_ = 0;
  material_ = MakeShared<Material>("Billboard/BillboardParticl");
  material_->SetMainTexture(ResourcesManager::S().Load<Texture>("Number"));
  const Ref<Node> holder = Node::Create("GPUBillboardBuffer");
  holder->SetLayerOfTree(LayerNamed("TransparentFX").value_or(kDefaultLayer));
  const Ref<MeshRenderer> renderer = holder->Add<NumberBoards>();
  renderer->mesh = mesh_;
  // Its bounds reach everywhere, so that it is never culled; as a receiver it would spread the sun's map over all that.
  renderer->cast_shadows = false;
  renderer->receive_shadows = false;
  renderer->SetSharedMaterial(material_);
}

void GPUBillboardBuffer::SetupBillboard(uint32_t max_board_size) {
  board_count_ = max_board_size;
  // The ring may have shrunk, so a position beyond its new end starts over at 0.
  if (next_board_ >= board_count_) next_board_ = 0;
  MeshData& data = mesh_->Edit();
  data.Clear();
  const size_t vertices = kBoardCorners.size() * board_count_;
  // The four corners of an unused board lie on one point, so it covers no area.
  data.positions.assign(vertices, Vec3(0));
  data.normals.assign(vertices, Vec3(0));
  data.tangents.assign(vertices, Vec4(0));
  data.colors.assign(vertices, colors::kClear);
  data.uv.assign(vertices, Vec2(0));
  data.uv2.assign(vertices, Vec2(0));
  // The second board starts at vertex 4 and gets the indices 4, 5, 6, 6, 5, 7.
  for (uint32_t first = 0; first < vertices; first += kBoardCorners.size()) {
    for (const uint32_t corner : kBoardTriangles) data.indices.push_back(first + corner);
  }
  data.bounds = Box3{Vec3(-kNeverCulled), Vec3(kNeverCulled)};
}

// Compares the scene clock with the latest end of any text shown so far.
bool GPUBillboardBuffer::IsShowingAny() const { return Time::SinceSceneLoad() < shown_until_; }

void GPUBillboardBuffer::SetDisappear(float disappear) { material_->SetFloat("_Disappear", disappear); }

void GPUBillboardBuffer::SetScaleParams(float delay, float time1, float time2, float max_size, float end_size) {
  material_->SetFloat("_Delaytime", delay);
  material_->SetFloat("_Scaletime1", time1);
  material_->SetFloat("_Scaletime2", time2);
  material_->SetFloat("_Maxsize", max_size);
  material_->SetFloat("_Endsize", end_size);
}

void GPUBillboardBuffer::SetTexture(Shared<Texture> texture) { material_->SetMainTexture(std::move(texture)); }

void GPUBillboardBuffer::SetLife(float life) { material_->SetFloat("_Life", life); }

void GPUBillboardBuffer::SetSpeed(float speed) { material_->SetFloat("_Speed", speed); }

// The material gets half the acceleration: 10 is stored as 5.
void GPUBillboardBuffer::SetAcce(float acceleration) { material_->SetFloat("_Acce", acceleration * 0.5f); }

void GPUBillboardBuffer::SetScaleTime(float time) { material_->SetFloat("_B", time * 0.5f); }

void GPUBillboardBuffer::SetScaleSize(float size) { material_->SetFloat("_C", size); }

void GPUBillboardBuffer::OnLeaveStage() {
  mesh_ = nullptr;
  material_ = nullptr;
  // With no boards left, DisplayNumberRandom returns before it would use the mesh dropped above.
  board_count_ = 0;
}

void GPUBillboardBuffer::DisplayNumberRandom(std::string_view text, Vec2 size, Vec3 center, Color color,
                                             bool have_scale, const DisplayNumerInputParam& param) {
  if (board_count_ == 0) return;
  Random& random = Global<Random>();
  // Speed and life are drawn once for the whole text, so that its glyphs move and fade together.
  const Vec2 speed{random.Range(param.RandomXInitialSpeedMin, param.RandomXInitialSpeedMax),
                   random.Range(param.RandomYInitialSpeedMin, param.RandomYInitialSpeedMax)};
  const Vec3 life{param.NormalTime, param.FadeTime,
                  random.Range(param.RandomYaccelerationMin, param.RandomYaccelerationMax)};
  // The later end wins, so a short text cannot hide a longer one: with 12 stored, a text shown at
  // 10 for 1 second leaves it at 12.
  shown_until_ = std::max(shown_until_, Time::SinceSceneLoad() + param.NormalTime + param.FadeTime);
  MeshData& data = mesh_->Edit();
  for (size_t i = 0; i < text.size(); ++i) {
    const size_t cell = kAtlasGlyphs.find(text[i]);
    // A character that is not in the atlas uses no board but leaves a gap, because i still counts
    // it.
    if (cell == std::string_view::npos) continue;
    // Glyphs are placed around the centre by index: in a text of two characters, the offsets are
    // -1 and 0 advances.
    const float middle = kGlyphAdvance * size.x * (static_cast<float>(i) - static_cast<float>(text.size()) / 2);
    size_t vertex = kBoardCorners.size() * next_board_;
    for (const Vec2 corner : kBoardCorners) {
      // The remainder gives the column and the quotient the row; the division scales both to the 0
      // to 1 range of the texture.
      const Vec2 in_atlas = (Vec2(cell % kAtlasColumns, cell / kAtlasColumns) + corner) / float{kAtlasColumns};
      // All four corners get the same point. Their offsets from it travel in the tangent, so the
      // quad has a size only once the shader spreads them.
      data.positions[vertex] = center + offset_;
      // Corners count downwards and the offset upwards, hence 0.5 - corner.y: the top corners get
      // +0.5 and the bottom ones -0.5 of the height. The last two parts are the start time and the
      // scaling flag.
      data.tangents[vertex] = {middle + (corner.x - 0.5f) * size.x, (0.5f - corner.y) * size.y, Time::SinceSceneLoad(),
                               have_scale};
      // Atlas rows are counted from the top, while this coordinate runs from the bottom.
      data.uv[vertex] = {in_atlas.x, 1 - in_atlas.y};
      data.uv2[vertex] = speed;
      data.normals[vertex] = life;
      data.colors[vertex++] = color;
    }
    // Past the last board the ring starts again and overwrites the oldest glyphs, even if they are
    // still showing.
    next_board_ = (next_board_ + 1) % board_count_;
  }
}

REGISTER_COMPONENT(Testobject);

void Testobject::OnStart() {
  GPUBillboardBuffer& numbers = GPUBillboardBuffer::Instance();
  numbers.Init();
  numbers.SetupBillboard(1000);
  numbers.SetDisappear(1);
  numbers.SetScaleParams(0, 0.5f, 0.5f, 2, 1);
}

void Testobject::OnUpdate() {
  time_span_ += Time::Delta();
  // Shows at most one number a frame; time beyond the interval is dropped, not carried over.
  if (time_span_ <= kTestEvery) return;
  time_span_ = 0;
  Random& random = Global<Random>();
  // Each minimum equals its maximum, so speed and acceleration do not vary in this test.
  constexpr DisplayNumerInputParam kAllOnes{1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
  GPUBillboardBuffer::Instance().DisplayNumberRandom(std::to_string(random.Range(1, 200)), Vec2(1),
                                                     Vec3(static_cast<float>(random.Range(-10, 10)), -2, 0),
                                                     colors::kWhite, true, kAllOnes);
}

}  // namespace game
