#pragma once

#include <functional>

#include "game/config/tables/rows/rows_fwd.h"
#include "game/ui/window.h"

namespace game {

// The choice in the middle of a free story's cutscene, which the cutscene opens: the question and up to four answers.
// The cutscene waits while it is open.
class UISelectStory : public UUIAutoGenWindow {
 public:
  static constexpr int kMostOptions = 4;
  static constexpr float kCloseDelay = 0.3f;
  using OptionCallback = std::function<void(int32_t option)>;

  // The cutscene being played and what its answer does; none clears them.
  static void SelectScene(Ptr<const row::Cutscene> cutscene, OptionCallback callback);
  // Whether the cutscene asks anything.
  static bool CanShow(const row::Cutscene& cutscene);

 protected:
  void InitModel() override;
  void OnShow() override;

 private:
  struct Selection {
    Ptr<const row::Cutscene> cutscene;
    OptionCallback callback;
  };
  static Selection& Current();
  static Coroutine CloseSoon(Ref<UISelectStory> window);
  void Choose(int32_t option);

  Control<Node> panel_{this, "StoryPanel"};
  Control<Text> question_{this, "TextStory"};
  Control<Button> buttons_[kMostOptions] = {{this, "Btn01"}, {this, "Btn02"}, {this, "Btn03"}, {this, "Btn04"}};
  Control<Text> labels_[kMostOptions] = {
      {this, "TextOptio1"}, {this, "TextOptio2"}, {this, "TextOptio3"}, {this, "TextOptio4"}};
};

}  // namespace game
