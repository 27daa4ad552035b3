#pragma once

#include "game/ui/window.h"

namespace game {

class CastleRiskerView;

// The name of a visitor met while walking; a tap on it shows the visitor's card.
class UUICruiseHead : public UUIAutoGenWindow {
 public:
  void SetData(CastleRiskerView& view);

 protected:
  void OnShow() override;

 private:
  Ref<CastleRiskerView> riskerView;
  Control<Image> bg_{this, "ImgBg"}, name_bg_{this, "TextNameBg"};
  Control<Text> name_{this, "TextName"};
};

}  // namespace game
