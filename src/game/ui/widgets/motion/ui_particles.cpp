/*
 * Fits particle emitters to the interface and draws their particles as canvas graphics.
 * UIParticleCtrl keeps the original values of the emitters below it and derives box, rate,
 * particle limit and tint from them. The graphics hide their emitter, read its particles into a
 * buffer whenever the mesh is filled, and turn each into a quad in their own node's space. They
 * mark the mesh stale in every update, because the particles move without the canvas knowing. The
 * remaining components set scale, sorting order or time on emitters and renderers.
 */
#include "game/ui/widgets/motion/ui_particles.h"

#include "engine/canvas/canvas.h"
#include "engine/platform/screen.h"
#include "engine/scene/component_type.h"
#include "engine/scene/time.h"
#include "game/core/log/debuger.h"
#include "game/ui/ext/nodes.h"

namespace game {
namespace {

constexpr float kQuarterTurn = 1.5707964f;

Shared<Material> OwnMaterialOf(ParticleEmitter& emitter) { return emitter.OwnMaterial(); }

float TintAlpha(ParticleEmitter& emitter) { return OwnMaterialOf(emitter)->GetColor(UIParticleCtrl::PROPERTY_COLOR).a; }

void SetTintAlpha(ParticleEmitter& emitter, float alpha) {
  const Shared<Material> material = OwnMaterialOf(emitter);
  material->SetColor(UIParticleCtrl::PROPERTY_COLOR,
                     material->GetColor(UIParticleCtrl::PROPERTY_COLOR).WithAlpha(alpha));
}

// Where a particle is in the space of a node that has the emitter's own local space (its own node, or one placed
// as it is): a local particle as it stands, any other brought from its space through the world.
Vec3 InNodeSpace(const ParticleEmitter& emitter, const Node& node, const Particle& particle) {
  if (emitter.space == SimulationSpace::kLocal) return particle.position;
  return node.PointToLocal(Vec3(emitter.SpaceToWorld() * Vec4(particle.position, 1)));
}

}  // namespace

REGISTER_COMPONENT(UIParticleCtrl);
REGISTER_COMPONENT(UIParticlesSystem);
REGISTER_COMPONENT(UIParticleGraphic);
REGISTER_COMPONENT(UIBillboardParticle);
REGISTER_COMPONENT(UIParticleScale);
REGISTER_COMPONENT(ParticleDepth);
REGISTER_COMPONENT(ParticleSystemTimeCtrl);

// Made once: emitters added below later are not fitted.
std::vector<ParticleData>& UIParticleCtrl::Particles() {
  if (particle_list_) return *particle_list_;
  // The list exists from here on even if nothing is added, so an empty result is not searched for
  // again.
  particle_list_.emplace();
  for (const Ref<ParticleEmitter>& emitter : GetNode().GetAllInTree<ParticleEmitter>(Search::kActive)) {
    const Shared<Material> material = OwnMaterialOf(*emitter);
    // An emitter left out here or by the shape test below gets no fitting, fading or switching on
    // and off from this component.
    if (!material->HasProperty(MOVEX)) {
      Debuger::LogError("shader doesn't contain _MoveX property");
      continue;
    }
    material->SetFloat(MOVEX, 0);
    if (emitter->shape != EmitterShape::kBox) {
      Debuger::LogErrorFormat("not support shape {0}", EnumName(emitter->shape));
      continue;
    }
    const Ref<UiRect> rect = emitter->GetNode().Get<UiRect>();
    const Vec2 size = rect ? rect->Size() : Vec2(1);
    // These are the values before any fitting. The setters multiply them anew by a ratio, so
    // repeated calls do not build up.
    ParticleData data{emitter,
                      size.x,
                      size.y,
                      emitter->box,
                      emitter->rate,
                      TintAlpha(*emitter),
                      static_cast<float>(emitter->max_particles)};
    // An emitter 150 wide with a particleWidth of 300 gets a scale of 2. One without a width keeps
    // 1, which avoids a division by zero.
    data.scale = data.originWidth > 0 ? particleWidth / data.originWidth : 1;
    particle_list_->push_back(data);
  }
  return *particle_list_;
}

void UIParticleCtrl::OnCreated() {
  // The list has to be made before the emitters are switched off, since the search finds only
  // active ones. OnStart switches them on again once their box and rate are fitted, so none plays
  // at the unfitted size.
  for (const ParticleData& data : Particles()) data.ps->GetNode().SetActive(false);
}

// With a canvas of scale c on a screen H high and a reference height Rh, the emitters are made Rh c / H as large.
void UIParticleCtrl::OnStart() {
  const Ref<Canvas> canvas = SortingCanvasOf(GetNode());
  const Ref<CanvasScaler> scaler = canvas ? canvas->GetNode().Get<CanvasScaler>() : nullptr;
  float k = 1;
  // With a reference height of 720, a canvas scale of 1.2 and a screen 1080 high, k is 0.8.
  // Without a scaler it stays 1.
  if (scaler) k = scaler->ReferenceSize().y * scaler->ScaleFactor() / static_cast<float>(Screen::Size().y);
  for (ParticleData& data : Particles()) {
    data.ps->box = {k * data.originBox.x, data.ps->box.y, k * data.originBox.z};
    data.ps->rate = k * data.originRatioOverTimeMultipler;
    // The scale takes the factor too, because OnUpdate derives the particle limit from it.
    data.scale *= k;
    data.ps->GetNode().SetActive(true);
  }
}

void UIParticleCtrl::OnUpdate() {
  for (ParticleData& data : Particles()) {
    // An original limit of 50 at a scale of 1.5 becomes 75. It is written in each update, so a
    // limit set on the emitter from elsewhere does not last.
    if (data.ps) data.ps->max_particles = ToInt(data.originMaxParticle * data.scale);
  }
}

void UIParticleCtrl::SetWidth(float width) {
  particleWidth = width;
  for (ParticleData& data : Particles()) {
    if (data.originWidth <= 0) continue;
    // The rate grows with the box, so the particles stay as dense as before: from 200 to 300 wide
    // the ratio is 1.5, and a rate of 10 becomes 15.
    const float ratio = width / data.originWidth;
    data.ps->box.x = ratio * data.originBox.x;
    data.ps->rate = ratio * data.originRatioOverTimeMultipler;
    data.scale = ratio;
  }
}

void UIParticleCtrl::SetHeight(float height) {
  for (ParticleData& data : Particles()) {
    if (data.originHeight <= 0) continue;
    const float ratio = height / data.originHeight;
    // The height of the rectangle drives the z of the box, not its y. The scale is left alone, so
    // the particle limit does not follow the height.
    data.ps->box.z = ratio * data.originBox.z;
    data.ps->rate = ratio * data.originRatioOverTimeMultipler;
  }
}

void UIParticleCtrl::SetBlendX(float screen_x) {
  for (const ParticleData& data : Particles()) {
    if (data.ps) OwnMaterialOf(*data.ps)->SetFloat(MOVEX, screen_x);
  }
}

void UIParticleCtrl::ResetMat() {
  const Ref<Canvas> canvas = SortingCanvasOf(GetNode());
  for (const ParticleData& data : Particles()) {
    OwnMaterialOf(*data.ps)->SetFloat(MOVEX, 0);
    // One above the canvas, so that the particles are drawn over what has the canvas's own order.
    if (canvas) data.ps->sorting_order = canvas->SortingOrder() + 1;
  }
}

void UIParticleCtrl::FadeIn(float seconds) { StartCoroutine(*this, Fade(Ref(this), seconds, /*in=*/true)); }
void UIParticleCtrl::FadeOut(float seconds) { StartCoroutine(*this, Fade(Ref(this), seconds, /*in=*/false)); }

// On game time. Only the tint's alpha changes.
Coroutine UIParticleCtrl::Fade(Ref<UIParticleCtrl> ctrl, float seconds, bool in) {
  const auto set_all = [&](float fraction) {
    // The fraction is taken of the original alpha, not of the current one: a tint of 0.8 stands at
    // 0.4 halfway through a fade.
    for (const ParticleData& data : ctrl->Particles()) SetTintAlpha(*data.ps, data.originAlpha * fraction);
  };
  set_all(in ? 0 : 1);
  const float start = Time::Now();
  // With a time of 0 or less the loop is not entered, so the division by seconds below never meets
  // a zero.
  while (Time::Now() < start + seconds) {
    const float done = (Time::Now() - start) / seconds;
    set_all(in ? done : 1 - done);
    co_await NextFrame();
    // The component may be gone after the wait, and the next pass reads its emitters through ctrl,
    // so this test must come first.
    if (!ctrl) co_return;
  }
  // The last pass of the loop stops short of the full fraction, so a fade in is completed here.
  if (in) set_all(1);
}

void UIParticlesSystem::OnCreated() {
  particle_system_ = GetNode().Get<ParticleEmitter>();
  // Without an emitter there is nothing to draw, and the component switches itself off.
  if (!particle_system_) return SetEnabled(false);
  // The emitter goes on simulating but no longer draws itself, or its particles would appear
  // twice.
  particle_system_->visible = false;
  particle_system_->unscaled_time = true;
  if (const Shared<Material> material = particle_system_->SharedMaterial();
      material && material->HasProperty(kMainTexture) && !particleTexture) {
    particleTexture = material->MainTexture();
  }
  // A negative limit would turn into a huge size when converted, so it is raised to 0 first.
  particles_.reserve(static_cast<size_t>(std::max(particle_system_->max_particles, 0)));
}

void UIParticlesSystem::OnUpdate() { MarkMeshStale(); }

Shared<Texture> UIParticlesSystem::FillMesh(MeshData& mesh) {
  const Shared<Texture> texture = particleTexture  ? particleTexture
                                  : particleSprite ? particleSprite->AsTexture()
                                                   : nullptr;
  // The texture is still returned when there are no particles to add, and the mesh is left as it
  // came.
  if (!particle_system_ || !GetNode().IsActive()) return texture;
  particle_system_->ReadParticles(particles_);
  // Particles placed by the emitter's shape alone come out in canvas units; the canvas scales them once more.
  const Ref<Canvas> canvas = Rect().RootCanvas();
  const float unscale = particle_system_->scaling == ParticleScaling::kShape && canvas && canvas->ScaleFactor() > 0
                            ? 1 / canvas->ScaleFactor()
                            : 1;
  for (const Particle& particle : particles_) {
    // With a canvas scale of 2 a particle at x 100 is placed at 50. Only the position is scaled
    // back here, not the size.
    const Vec2 p = Vec2(InNodeSpace(*particle_system_, GetNode(), particle)) * unscale;
    const float h = particle.size * 0.5f;
    // Degrees become radians with the sign turned round: 90 gives about -1.57.
    const float a = particle.angle * -0.017453292f;
    std::array<Vec2, 4> corners;
    if (a == 0) {
      corners = {Vec2(p.x - h, p.y - h), Vec2(p.x - h, p.y + h), Vec2(p.x + h, p.y + h), Vec2(p.x + h, p.y - h)};
    } else {
      // The turned half width r and half height u span the square. With h = 5 and an angle of 90,
      // r is (0, -5) and u is (5, 0), so the first corner lies at p + (-5, 5), where a clockwise
      // turn takes the lower left one.
      const Vec2 r = Vec2(std::cos(a), std::sin(a)) * h;
      const Vec2 u = Vec2(std::cos(a + kQuarterTurn), std::sin(a + kQuarterTurn)) * h;
      corners = {p - r - u, p - r + u, p + r + u, p + r - u};
    }
    // The order must match that of the corners above: lower left, upper left, upper right, lower
    // right. In uv_, x and y belong to the lower left corner, z and w to the upper right.
    const std::array<Vec2, 4> uvs{Vec2(uv_.x, uv_.y), Vec2(uv_.x, uv_.w), Vec2(uv_.z, uv_.w), Vec2(uv_.z, uv_.y)};
    for (size_t i = 0; i < 4; ++i) {
      mesh.positions.push_back(Vec3(corners[i], 0));
      mesh.colors.push_back(particle.color * GetColor());
      mesh.uv.push_back(uvs[i]);
    }
    mesh.CloseQuad();
  }
  return texture;
}

void UIParticleGraphic::OnCreated() { canvas_ = SortingCanvasOf(GetNode()); }

void UIParticleGraphic::SetParticleSystem(Ref<ParticleEmitter> emitter) {
  p_system_ = std::move(emitter);
  // Without an emitter the material and texture set before stay as they are, and OnUpdate no
  // longer asks for a new mesh.
  if (!p_system_) return;
  p_system_->visible = false;
  p_system_->unscaled_time = true;
  const Shared<Material> material = p_system_->OwnMaterial();
  SetMaterial(material);
  cur_texture_ = material->MainTexture();
  // The limit is read once, here. ReadParticles cuts the list to it, so a limit raised later on
  // the emitter does not show more particles until the emitter is set again.
  buffer_size_ = static_cast<size_t>(std::max(p_system_->max_particles, 0));
  particles_.reserve(buffer_size_);
}

void UIParticleGraphic::OnUpdate() {
  if (p_system_) MarkMeshStale();
}

Shared<Texture> UIParticleGraphic::FillMesh(MeshData& mesh) {
  // The base draws no particles, only its texture over the whole rectangle; derived graphics
  // replace this.
  AddQuad(mesh, PixelBox(), {Vec2(0), Vec2(1)}, GetColor());
  return cur_texture_;
}

void UIParticleGraphic::ReadParticles() {
  // The emitter is used without a test, so callers must have checked it. The same holds for
  // PlaceOf.
  p_system_->ReadParticles(particles_);
  if (particles_.size() > buffer_size_) particles_.resize(buffer_size_);
}

Vec3 UIParticleGraphic::PlaceOf(const Particle& particle) const { return InNodeSpace(*p_system_, GetNode(), particle); }

// The front of each particle's box, from its nearer lower left to its upper right; under a canvas scaled in its own
// right, particles that ignore the scale of what is above them are scaled back.
Shared<Texture> UIBillboardParticle::FillMesh(MeshData& mesh) {
  if (!p_system_) return cur_texture_;
  ReadParticles();
  Vec3 factors(1);
  if (p_system_->scaling == ParticleScaling::kLocal && canvas_) {
    const Vec3 scale = canvas_->GetNode().LocalScale();
    // An axis scaled to 0 keeps a factor of 1 instead of dividing by zero. A canvas scale of 2
    // gives 0.5, so a centre at x 100 with a half width of 10 spans 45 to 55.
    for (int axis = 0; axis < 3; ++axis) factors[axis] = scale[axis] != 0 ? 1 / scale[axis] : 1;
  }
  for (const Particle& particle : particles_) {
    const Vec3 centre = PlaceOf(particle);
    const Vec3 half = particle.extent * 0.5f;
    const Vec3 low(centre.x * factors.x - factors.x * half.x, centre.y * factors.y - factors.y * half.y,
                   centre.z - factors.z * half.z);
    const Vec3 high(centre.x * factors.x + factors.x * half.x, centre.y * factors.y + factors.y * half.y,
                    centre.z + factors.z * half.z);
    for (const Vec3& corner : {low, Vec3(low.x, high.y, 0), high, Vec3(high.x, low.y, 0)}) {
      mesh.positions.push_back(corner);
      mesh.colors.push_back(particle.color * GetColor());
    }
    for (const Vec2& uv : kQuadCorners) mesh.uv.push_back(uv);
    mesh.CloseQuad();
  }
  return cur_texture_;
}

void UIParticleScale::OnCreated() {
  for (const Ref<ParticleEmitter>& emitter : GetNode().GetAllInTree<ParticleEmitter>(Search::kAll)) {
    // The scales are noted before OnStart changes them, for inactive emitters too.
    scaleDatas.push_back({emitter->GetNode(), emitter->GetNode().LocalScale()});
  }
}

void UIParticleScale::OnStart() {
  const Vec2 screen = Vec2(Screen::Size());
  // A screen without a height counts as the widest, which leaves the scales as they were.
  const float aspect = screen.y > 0 ? screen.x / screen.y : kWidestAspect;
  for (const ScaleData& data : scaleDatas) {
    if (!data.node) continue;
    // At three quarters of the widest aspect a scale of 2 becomes 1.5 on all axes; from the widest
    // on, nothing shrinks.
    data.node->SetLocalScale(aspect < kWidestAspect ? data.beginScale * aspect / kWidestAspect : data.beginScale);
  }
}

void ParticleDepth::OnStart() {
  for (const Ref<Renderer>& renderer : GetNode().GetAllInTree<Renderer>(Search::kActive))
    renderer->sorting_order = order;
}

void ParticleSystemTimeCtrl::OnCreated() {
  ps_ = GetNode().Get<ParticleEmitter>();
  // The emitter is paused so that its time moves only by the steps given to it below.
  if (ps_) ps_->Pause();
}

void ParticleSystemTimeCtrl::Init(float start_time) {
  start_time_ = start_time;
  // Skips ahead, so that the effect shows as if it had already run for that long.
  if (ps_) ps_->Advance(start_time);
}

void ParticleSystemTimeCtrl::OnUpdate() {
  // Unscaled time keeps the particles going while game time is slowed or stopped.
  if (ps_) ps_->Advance(Time::UnscaledDelta());
}

}  // namespace game
