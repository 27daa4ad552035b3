#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/coroutine.h"
#include "game/castle/views/castle_scene_view.h"

namespace game {

// On a block's model: sorts its parts into groups, and switches its effects.
class CastleRegionInspector : public CastleSceneInspector {
 public:
  // The group of the parts that wobble.
  static constexpr std::string_view kModelGroup = "_TEMP";
  static constexpr std::string_view kFogLayer = "FieldFog";

  void ResetRegionHierarchy();

  void ShowCanUnlockEffect(bool show) { Show(TrCanUnlock, show); }
  void ShowClickBorder(bool show) { Show(TrClickBorder, show); }
  void ShowUnlockCanComplete(bool show) { Show(TrUnlockCanComplete, show); }
  void ShowUnlockFinish(bool show) { Show(TrUnlockFinish, show); }
  void ShowUnlockFinish2(bool show) { Show(TrUnlockFinish2, show); }
  void ShowStage(bool show) { Show(TrStage, show); }

  void PlayClickEffect();
  void PlayUnlockFinishEffect(std::function<void()> callback = {});
  // Plays to its end even if the block is hidden meanwhile.
  void PlayUnlockFinishEffect2(std::function<void()> callback = {});

  Ref<Node> TrCanUnlock;
  Ref<Node> TrClickBorder;
  Ref<Node> TrUnlockCanComplete;
  Ref<Node> TrUnlockFinish;
  // Stands there while somebody works on the block.
  Ref<Node> TrStage;
  Ref<Node> TrCenter;
  Ref<Node> TrUnlockFinish2;
  FIELDS_AFTER(CastleSceneInspector, TrCanUnlock, TrClickBorder, TrUnlockCanComplete, TrUnlockFinish, TrStage, TrCenter,
               TrUnlockFinish2)

 private:
  static void Show(const Ref<Node>& effect, bool show);
  Ref<Node> Group(std::string_view name);
  Coroutine FlashBorder();

  CoroutineHandle border_flash_;
};

}  // namespace game
