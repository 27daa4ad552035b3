#pragma once

#include "game/ui/window.h"

namespace game {

class AvatarUI;
class CastleRiskerView;
class UIMaskClip;

// A visitor's card: portrait, name and level, a way into the visitor's city, and a hug for one who stands near.
class UUICruisePlayerInfo : public UUIAutoGenWindow {
 public:
  void SetData(CastleRiskerView& view);

 protected:
  void OnShow() override;
  void OnUpdate() override;

 private:
  void Visit();
  void AskForHug();
  void ShowPortrait();

  Ref<CastleRiskerView> riskerView;
  Ref<UIMaskClip> mask;
  Ref<AvatarUI> _character;
  Control<Image> head_{this, "ImgHead"}, pic_{this, "ImgPic"};
  Control<Text> name_{this, "TextName"}, level_{this, "TextLev"};
  Control<Button> visit_{this, "BtnVisit"}, hug_{this, "BtnHug"};
};

}  // namespace game
