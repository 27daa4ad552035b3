#pragma once

#include <string>
#include <string_view>

#include "game/core/singleton.h"

namespace engine {
class Panel;
}

namespace game {

// The latest log records on the screen, behind a button at the top. It starts empty in every scene.
class GUILogWindow : public XSingleton<GUILogWindow> {
 public:
  // In characters. A longer text loses its older part.
  static constexpr size_t MaxLogSize = 10'240;
  // Its buttons stand at the top of the screen, this many pixels high; other panels start below them.
  static constexpr float ButtonsHeight = 40;

  struct ButtonTexts {
    std::string_view show, hide, clear;
  };
  // The labels of its buttons.
  static const ButtonTexts& Buttons();

  void Append(std::string_view record);
  const std::string& LogString() const { return log_string_; }
  bool IsShowed() const { return is_showed_; }

  void OnCreated() override;

 private:
  void Show(Panel& panel);

  std::string log_string_;
  bool is_showed_ = false;
};

}  // namespace game
