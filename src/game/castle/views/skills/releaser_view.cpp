/*
 * Turns the layouts of a skill's time line into effects on the releaser and the target. Each
 * request picks a character through Of, finds a bone on it and places a particle or a sound there;
 * shaking depends on the releaser's distance to the camera. SetCharacters must come first, since a
 * missing character makes a request end without an effect.
 */
#include "game/castle/views/skills/releaser_view.h"

#include "engine/scene/templates/template.h"
#include "engine/tween/node_tweens.h"
#include "game/castle/camera/castle_camera_controllor.h"
#include "game/castle/views/skills/layout_particle_player.h"
#include "game/core/ext/conversions.h"
#include "game/core/log/debuger.h"
#include "game/core/res/resources_manager.h"
#include "game/env/audio/audio_mgr.h"
#include "game/sim/skills/layouts.h"
#include "game/sim/skills/magic_releaser.h"

namespace game {
namespace {

constexpr std::string_view kParticleLayerName = "Avatar";

// Cuts the folders before the extension, so a dot in a folder name does no harm:
// "fx/v1.2/boom.prefab" gives "boom". A name without a dot is kept whole.
std::string_view FileName(std::string_view path) {
  const size_t slash = path.rfind('/');
  if (slash != std::string_view::npos) path.remove_prefix(slash + 1);
  return path.substr(0, path.rfind('.'));
}

}  // namespace

void ReleaserView::SetCharacters(Ref<CharacterView> releaser, Ref<CharacterView> target) {
  Relaser = std::move(releaser);
  target_ = std::move(target);
}

void ReleaserView::OnJoinState() {
  VisableElementView::OnJoinState();
  // The name is found only if the element was attached before the view joined the state.
  if (const auto releaser = Element().As<sim::MagicReleaser>(); releaser && releaser->Magic)
    magicName = releaser->Magic->name;
}

Ref<sim::IParticlePlayer> ReleaserView::CreateParticle(const sim::ParticleLayout& layout) {
  const auto source = ResourcesManager::S().LoadResourcesWithExName<Template>(layout.path);
  if (!source) return Debuger::LogErrorFormat("Particle Effect No found:{0}", layout.path), nullptr;
  // Both characters must exist, although the particle is placed by the first one alone.
  const Ref<CharacterView> from = Of(layout.fromTarget == sim::TargetType::Target),
                           to = Of(layout.toTarget == sim::TargetType::Target);
  if (!from || !to) return nullptr;

  const Ref<Node> bone = from->GetBoneByName(layout.fromBoneName);
  const Vec3 offset = ToVector3(layout.offset);
  Ref<Node> particle;
  // A bound particle becomes a child of the bone and follows it. An unbound one is placed once,
  // with the offset turned by the bone: (0, 0, 1) on a bone turned 90 degrees about y lands at (1,
  // 0, 0) from it.
  if (layout.Bind) {
    particle = source->Instantiate(bone);
    particle->SetLocalPosition(offset);
    particle->SetLocalRotation(Quat(1, 0, 0, 0));
    particle->SetLocalScale(Vec3(1));
  } else {
    particle = source->Instantiate(bone->Position() + bone->Rotation() * offset, bone->Rotation());
  }
  const Ref<LayoutParticlePlayer> player = particle->GetOrAdd<LayoutParticlePlayer>();
  // The running number keeps the names of one view's particles apart, as in R12_0_boom and
  // R12_1_boom.
  particle->SetName(fmt::format("R{0}_{1}_{2}", GetIndex(), temp_++, FileName(layout.path)));
  if (const std::optional<int> layer = LayerNamed(kParticleLayerName)) particle->SetLayerOfTree(*layer);
  return player;
}

void ReleaserView::PlaySound(const sim::PlaySoundLayout& sound) {
  const Ref<CharacterView> view = Of(sound.target == sim::TargetType::Target);
  const Ref<Node> bone = view ? view->GetBoneByName(sound.toBone) : nullptr;
  if (!bone) return;
  if (!AudioMgr::S().PlaySound(sound.sources, bone->Position()).IsValid())
    Debuger::LogErrorFormat("{0}: no sound {1}", GetNode().Name(), sound.sources);
}

void ReleaserView::ShakeCamera(float time, float offset, float effect_area) {
  const Ref<Camera> camera = CastleCameraControllor::MainCamera();
  const Ref<CastleCameraControllor> controllor = CastleCameraControllor::CurrentControllor();
  if (!camera || !controllor || !Relaser) return;
  if (glm::distance(Relaser->GetPosition(), camera->GetNode().Position()) > effect_area) return;
  controllor->Lock(CameraLockLev::eUpdate, time);
  ShakePosition(camera->GetNode(), {.strength = Vec3(offset)}, time);
}

}  // namespace game
