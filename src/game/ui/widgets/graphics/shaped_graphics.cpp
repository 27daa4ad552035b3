/*
 * Builds two graphics as fans of triangles around their local origin, and switches images between
 * listed sprites. Both graphics turn a list of values into distances from the centre, working on a
 * copy brought to a fixed length, so a list of the wrong length neither breaks the mesh nor is
 * altered. The sprite switchers share two templates, which leave the image as it is when nothing
 * fits.
 */
#include "game/ui/widgets/graphics/shaped_graphics.h"

#include "engine/canvas/graphics/sprite.h"
#include "engine/scene/component_type.h"
#include "game/core/log/debuger.h"

namespace game {
namespace {

constexpr size_t kHexValues = 6, kStarPoints = 12;

// Turned clockwise, as seen, by `degrees`.
Vec2 Clockwise(Vec2 v, float degrees) {
  // A positive angle turns counterclockwise, hence the minus: (0, 1) turned by 90 degrees becomes
  // (1, 0).
  const float radians = glm::radians(-degrees);
  return {v.x * std::cos(radians) - v.y * std::sin(radians), v.x * std::sin(radians) + v.y * std::cos(radians)};
}

// A fan around the centre, each point at its value times `base`, turned by `step` from the one before.
void FillFan(MeshData& mesh, Vec2 centre, Vec2 base, const std::vector<float>& values, float step, Color color,
             Vec2 uv) {
  // The centre must be vertex 0, since the indices below count from there; the mesh has to come in
  // empty.
  mesh.positions.emplace_back(centre, 0);
  mesh.colors.push_back(color);
  mesh.uv.emplace_back(0);
  for (size_t i = 0; i < values.size(); ++i) {
    mesh.positions.emplace_back(centre + Clockwise(base * values[i], step * static_cast<float>(i)), 0);
    mesh.colors.push_back(color);
    mesh.uv.push_back(uv);
  }
  const auto count = static_cast<uint32_t>(values.size());
  // The remainder closes the fan: with six points the last triangle is 0, 6, 1.
  for (uint32_t i = 1; i <= count; ++i) mesh.indices.insert(mesh.indices.end(), {0, i, i % count + 1});
}

// Takes the first sprite of that name and passes over empty entries; an unknown name keeps the
// current sprite.
template <class List>
void SelectByName(Ref<Image> image, const List& sprites, std::string_view name) {
  if (!image || sprites.empty()) return;
  const auto found =
      std::ranges::find_if(sprites, [&](const Shared<Sprite>& sprite) { return sprite && sprite->Name() == name; });
  if (found != sprites.end()) image->SetSprite(*found);
}

template <class List>
void SelectByIndex(Ref<Image> image, const List& sprites, int index) {
  // A negative index has to be turned away before the cast, which would make it huge and so select
  // the last sprite.
  if (!image || index < 0 || sprites.empty()) return;
  image->SetSprite(sprites[std::min(static_cast<size_t>(index), sprites.size() - 1)]);
}

}  // namespace

REGISTER_COMPONENT(ChartHEX);
REGISTER_COMPONENT(SixRhombusImage);
REGISTER_COMPONENT(UUISpriteSelection);
REGISTER_COMPONENT(UUISpriteSelectionV2);

ChartHEX::ChartHEX() { SetTakesHits(false); }

void ChartHEX::SetHexValue(float a, float b, float c, float d, float e, float f) { hexVlaue = {a, b, c, d, e, f}; }

void ChartHEX::SetHexValue(const std::vector<float>& values) { hexVlaue = values; }

Shared<Texture> ChartHEX::FillMesh(MeshData& mesh) {
  std::vector<float> values = hexVlaue;
  values.resize(kHexValues, 0);  // a short list draws its missing corners at the centre
  // In a rectangle 200 high, a value of 1 lies 100 from the centre and 0.5 lies 50; six steps of
  // 60 degrees complete the circle.
  FillFan(mesh, Vec2(0), {0, Rect().Height() / 2}, values, 60, GetColor(), Vec2(1));
  return {};
}

SixRhombusImage::SixRhombusImage() {
  SetTakesHits(false);
  // Even places are the tips and odd ones the points between them; setting six values relies on
  // this order.
  for (size_t i = 0; i < kStarPoints; ++i) hexVlaue.push_back(i % 2 ? 0.5f : 1.f);
}

void SixRhombusImage::SetSixValue(const std::vector<float>& values) {
  if (values.size() != kHexValues) return Debuger::LogError("please set six value!");
  hexVlaue.resize(kStarPoints, 0.5f);
  // The six values go to places 0, 2, 4, 6, 8 and 10, so the points between keep what they had.
  for (size_t k = 0; k < kHexValues; ++k) hexVlaue[2 * k] = values[k];
  MarkMeshStale();
}

Shared<Texture> SixRhombusImage::FillMesh(MeshData& mesh) {
  std::vector<float> values = hexVlaue;
  values.resize(kStarPoints, 0);
  // The part of the height above the pivot: with a pivot at 0.25 and a height of 200, a value of 1
  // reaches 150 up.
  const float to_top = (1 - Rect().Pivot().y) * Rect().Height();
  FillFan(mesh, Vec2(0), {0, to_top}, values, 30, GetColor(), Vec2(0));
  return {};
}

Ref<Image> UUISpriteSelection::ImageOf() {
  // Looked up at the first use and then kept; while there is no image, each call looks again.
  if (!image_) image_ = GetNode().Get<Image>();
  return image_;
}

void UUISpriteSelection::SetSpriteByName(std::string_view name) { SelectByName(ImageOf(), spites, name); }
void UUISpriteSelection::SetSpriteByIndex(int index) { SelectByIndex(ImageOf(), spites, index); }
void UUISpriteSelectionV2::SetSpriteByName(std::string_view name) { SelectByName(image_, SpriteArray, name); }
void UUISpriteSelectionV2::SetSpriteByIndex(int index) { SelectByIndex(image_, SpriteArray, index); }

}  // namespace game
