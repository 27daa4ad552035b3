#include "game/devtools/test_particle_text_resizer.h"

#include "engine/scene/component_type.h"
#include "game/ui/widgets/motion/ui_particles.h"

namespace game {

REGISTER_COMPONENT(TestParticleTextResizer);

void TestParticleTextResizer::OnCreated() { _particleResizer = GetNode().GetOrAdd<UIParticleCtrl>(); }

void TestParticleTextResizer::OnUpdate() {
  if (width == _oldwidth || !_particleResizer) return;
  _oldwidth = width;
  _particleResizer->SetWidth(width);
}

}  // namespace game
