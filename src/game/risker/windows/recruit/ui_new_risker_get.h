#pragma once

#include "game/data/models/risker_info_data.h"
#include "game/ui/window.h"

namespace game {

class AvatarUI;

// Welcomes an adventurer who has just joined outside the shop: the figure arrives with its quality, name, profession
// and a line of its own; once all is in, a tap applauds, and the newcomer cheers and heads for the roster.
class UINewRiskerGet : public UUIAutoGenWindow {
 public:
  static constexpr int32_t kSoliloquyRow = 96;

  // Before the window is shown.
  void SetData(int64_t risker_id);
  // The newcomer's own line, or the common welcome when its first nature has none.
  static std::string SoliloquyKey(const RiskerInfoData& risker);
  bool CanClosePanel() const { return can_close_; }

 protected:
  void InitModel() override;
  void OnShow() override;
  void OnHide() override;

 private:
  void SetWindowUI();
  static Coroutine Entrance(Ref<UINewRiskerGet> window);
  static Coroutine Exit(Ref<UINewRiskerGet> window);
  void OnApplaud();
  void DestroyFigure();
  // Each effect is loaded by its name into its place once.
  void LoadEffects();

  Shared<RiskerInfoData> riskerInfo;
  Ref<AvatarUI> character;
  int sortOrder = 0;
  bool can_close_ = false;
  bool closing_ = false;

  Control<Button> close_mask_{this, "CloseMask"}, clap_{this, "ClapArea"};
  Control<Node> figure_place_{this, "FigurePlace"}, effect_first_{this, "EffectFirst"};
  Control<Node> effect_second_{this, "EffectSecond"}, effect_bg_{this, "EffectBg"}, clap_hold_{this, "ClapHold"};
  Control<Node> clap_click_{this, "ClapClick"};
  Control<Node> info_{this, "InfoPanel"}, bubble_{this, "SoliloquyBubble"}, fly_icon_{this, "FlyIcon"};
  Control<Node> hint_plate_{this, "TapHint"};
  Control<Image> quality_{this, "ImgQuality"}, profession_icon_{this, "ImgProfession"};
  Control<Text> name_{this, "TextNewRiskerName"}, profession_{this, "TextProfession"}, title_{this, "TextNewFunc"};
  Control<Text> soliloquy_{this, "TextSoliloquy"}, hint_{this, "TextTapHint"};
};

}  // namespace game
