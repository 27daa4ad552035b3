#pragma once

#include "game/ui/window.h"

namespace game {

// One spoken line of a cutscene, fixed at the foot of the screen.
class UIMovieDialoge : public UUIAutoGenWindow {
 public:
  static constexpr int32_t kPlaceByParam = 2;

  // The `CutsceneDialoge` row of that id.
  void ShowMovieDialoge(int32_t id);

 protected:
  bool NeedMaskTip() const override { return false; }

 private:
  void ShowSpeaker(int32_t speaker);
  void Place(std::string_view place);

  Control<UiRect> box_{this, "Dialoge"};
  Control<Text> title_{this, "TextTitle"};
  Control<Text> desc_{this, "TextDesc"};
};

}  // namespace game
