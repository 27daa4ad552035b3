#pragma once

#include <span>
#include <vector>

#include "engine/render/renderers/renderer.h"
#include "engine/tween/tween.h"
#include "game/core/prelude.h"

namespace game {

// The fog over the parts of a map that the player has not opened yet.
class CastleAreaInspector : public Component {
 public:
  struct Area {
    // As in the `LevelFog` of the scene areas.
    int32_t index = 0;
    Ref<Node> root;
    // Its material's alpha is the fog's thickness.
    Ref<Renderer> aModify;
    FIELDS(index, root, aModify)
  };

  // That of the scene that was loaded last.
  static Ref<CastleAreaInspector> Current();

  // Clears these fogs for good: at once with `is_init`, and otherwise slowly.
  void ShowUnMask(std::span<const int32_t> fogs, bool is_init);
  // Gives each of these fogs a material of its own, as it is.
  void Show(std::span<const int32_t> fogs);

  // A tap on a fog's node.
  void ClickRender(Ref<Node> tapped);
  // Leads to the point that opens that fog, or says that it is locked.
  static void ShowTips(int32_t fog);
  void PlayEffect(Renderer& fog);

  void OnCreated() override;

  std::vector<Area> areas;
  FIELDS(areas)

 private:
  Tween flash_;
};

}  // namespace game
