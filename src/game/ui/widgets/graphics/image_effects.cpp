/*
 * Holds three effects on canvas graphics: a mesh modifier that mirrors a picture through its
 * texture coordinates, an ink image driven by touch, and a quad drawn through a shared material.
 * The ink keeps a span in coordinates from 0 to 1 across its own rectangle; touches and drags
 * widen it and pass it to the material together with the times of the touches. Without an image or
 * a text no material is made, and the ink's handlers then do nothing.
 */
#include "game/ui/widgets/graphics/image_effects.h"

#include "engine/canvas/text/text.h"
#include "engine/scene/component_type.h"
#include "engine/scene/time.h"

namespace game {
namespace {

constexpr float kTouchSlack = 0.01f, kSameSpotGap = 0.0001f;

struct CentreMaterial {
  Shared<Material> png_DefaultUI;
};

}  // namespace

REGISTER_COMPONENT(ReverseImage);
REGISTER_COMPONENT(ImageInk);
REGISTER_COMPONENT(UICenterPNG);

// Left-right pairs the first corner with the last, and so on inwards; top-bottom pairs each even corner with the next.
void ReverseImage::ModifyMesh(Graphic&, MeshData& mesh) {
  const size_t n = std::min(mesh.positions.size(), mesh.uv.size());
  const bool has_uv2 = mesh.uv2.size() >= n;
  const auto swap = [&](size_t a, size_t b) {
    std::swap(mesh.uv[a], mesh.uv[b]);
    if (has_uv2) std::swap(mesh.uv2[a], mesh.uv2[b]);
  };
  if (reverseType == ReverseImageType::SimpleHorizontal) {
    // Four corners swap 0 with 3 and 1 with 2; the middle one of an odd number stays. Going on
    // past the middle would swap the pairs back.
    for (size_t i = 0; i + 1 < n - i; ++i) swap(i, n - 1 - i);
  } else if (reverseType == ReverseImageType::SimpleVertical) {
    for (size_t i = 0; i + 1 < n; i += 2) swap(i, i + 1);
  }
}

void ImageInk::OnCreated() {
  if (!image || !text) return;
  // Working on a copy keeps the radius, span and times set here from reaching other graphics that
  // share the material.
  mat_ = image->GetMaterial() ? MakeShared<Material>(*image->GetMaterial()) : MakeShared<Material>(kShader);
  image->SetMaterial(mat_);
  UiRect& ink = image->Rect();
  const UiRect& words = text->Rect();
  ink.SetAnchors(words.AnchorMin(), words.AnchorMax());
  ink.SetSize(words.Size());
  ink.GetNode().SetLocalPosition(words.GetNode().LocalPosition());
  mat_->SetFloat("_Radius", _radius);
  mat_->SetVector("_Point", {1, 0, 1, 0});
}

void ImageInk::OnUpdate() {
  if (mat_) mat_->SetFloat("_InkTime", Time::Now());
}

std::optional<Vec2> ImageInk::ToUv(Vec2 screen) const {
  const Ref<UiRect> own = GetNode().Get<UiRect>();
  if (!own) return std::nullopt;
  const std::optional<Vec2> local = own->ScreenToLocal(screen);
  const Box2 box = own->LocalBox();
  if (!local || !box.Contains(*local)) return std::nullopt;
  // In a box from (-50, -10) to (50, 10), the local point (0, 0) becomes (0.5, 0.5).
  return (*local - box.min) / box.Size();
}

void ImageInk::OnPointerDown(PointerEvent& event) {
  const std::optional<Vec2> uv = ToUv(event.position);
  if (!uv || !mat_) return;
  // The start lies beyond the right edge at first: with a radius of 0.15 the bound is 1.2 - 0.15 +
  // 0.01 = 1.06, so any first touch inside the box sets it. After a start at 0.5, a touch at 0.4
  // is within the radius and changes nothing, while one at 0.3 moves the start.
  if (uv->x < _startPoint.x - _radius + kTouchSlack) {
    _startPoint = *uv;
    mat_->SetFloat("_ClickTimeL", Time::Now());
  }
  if (uv->x > _endPoint.x + _radius - kTouchSlack) {
    _endPoint = *uv;
    // A first touch at 0.5 sets both ends there; the gap makes the end 0.5001, so the span has
    // some width.
    if (uv->x == _startPoint.x) _endPoint.x = uv->x + kSameSpotGap;
    mat_->SetFloat("_ClickTimeR", Time::Now());
  }
  ShowSpan();
}

void ImageInk::OnDrag(PointerEvent& event) {
  const std::optional<Vec2> uv = ToUv(event.position);
  if (!uv || !mat_) return;
  // Unlike a press, a drag moves the ends without the margin of the radius and leaves the click
  // times alone.
  if (uv->x < _startPoint.x) _startPoint = *uv;
  if (uv->x > _endPoint.x) _endPoint = *uv;
  ShowSpan();
}

void ImageInk::ShowSpan() { mat_->SetVector("_Point", {_startPoint.x, _startPoint.y, _endPoint.x, _endPoint.y}); }

void UICenterPNG::OnCreated() {
  Shared<Material>& shared = Global<CentreMaterial>().png_DefaultUI;
  // The first instance makes the material and later ones reuse it, so a value set on it shows on
  // them all.
  if (!shared) shared = MakeShared<Material>(kShader);
  SetMaterial(shared);
}

Shared<Texture> UICenterPNG::FillMesh(MeshData& mesh) {
  AddQuad(mesh, PixelBox(), {Vec2(0), Vec2(1)}, GetColor());
  return overrideSprite ? overrideSprite : Texture::White();
}

}  // namespace game
