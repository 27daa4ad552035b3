#include "engine/render/renderers/renderer.h"
#include "engine/scene/component_type.h"
#include "game/core/prelude.h"

namespace game {

// Sets the shadow switches of all renderers of a model that comes in many patches. Only templates name it.
class Scenery : public Component {
 public:
  void OnCreated() override {
    for (const Ref<Renderer>& renderer : GetNode().GetAllInTree<Renderer>()) {
      renderer->cast_shadows = cast_shadows_;
      renderer->receive_shadows = receive_shadows_;
    }
  }

  FIELDS(cast_shadows_, receive_shadows_)

 private:
  bool cast_shadows_ = true;
  bool receive_shadows_ = true;
};

REGISTER_COMPONENT(Scenery);

}  // namespace game
