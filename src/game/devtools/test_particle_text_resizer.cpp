/*
 * Hands a changed width on to the node's particle control, which is added if the node has none; an
 * unchanged width is not sent again.
 */
#include "game/devtools/test_particle_text_resizer.h"

#include "engine/scene/component_type.h"
#include "game/ui/widgets/motion/ui_particles.h"

namespace game {

REGISTER_COMPONENT(TestParticleTextResizer);

void TestParticleTextResizer::OnCreated() { particle_resizer_ = GetNode().GetOrAdd<UIParticleCtrl>(); }

void TestParticleTextResizer::OnUpdate() {
  if (width == oldwidth_ || !particle_resizer_) return;
  oldwidth_ = width;
  particle_resizer_->SetWidth(width);
}

}  // namespace game
