// Listeners that play the interface's sounds before they act. Each ends with its owner, and its action may be empty.
#pragma once

#include <functional>

#include "game/env/audio/audio_mgr.h"
#include "game/ui/ext/nodes.h"

namespace game {

using UIAction = std::function<void()>;

// An empty sound is the usual one.
void AddListener(const Object& owner, Ref<Button> button, UIAction action, std::string_view sound = {});
// For when it is switched on.
void AddListener(const Object& owner, Ref<Toggle> toggle, UIAction action);
// For every change.
void AddListener(const Object& owner, Ref<Toggle> toggle, std::function<void(bool)> action, bool show_anim = true,
                 std::string_view sound = {});
void AddListener(const Object& owner, Ref<Slider> slider, std::function<void(float)> action);

// Gives a control the press animation, and one invisible hit area in place of those of its images.
void SetButtonAnimator(Selectable& control);

// On an animated control: the least size of its hit area. Without a height that is 60.
class ButtonExtendAreaHeightTag : public Component {
 public:
  float ButtonExtendAreaHeight = -1;
  float ButtonExtendAreaWidth = -1;
  FIELDS(ButtonExtendAreaHeight, ButtonExtendAreaWidth)
};

}  // namespace game
