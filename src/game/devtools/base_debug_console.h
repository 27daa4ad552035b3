#pragma once

#include <optional>
#include <string>

#include "engine/panels/panel.h"
#include "engine/panels/panel_skin.h"
#include "engine/scene/component.h"
#include "game/core/prelude.h"

namespace game {

// The developers' console on the screen: one object that lives across scenes while it is open, drawn by the
// immediate-mode panels. What it shows is up to the class that derives from it.
class BaseDebugConsole : public Component {
 public:
  // Makes the console object, or destroys the one there is.
  static void ToggleDebugConsole();
  // Whether a console object exists.
  static bool IsOpen();
  static Ref<Node> debugConsoleGO();

  void OnCreated() override;

  PanelRect WindowRect;
  int WindowId = 0;
  std::string WindowTitle;
  std::string Version = "Version:1.0";
  Vec2 scrollPosi;
  // The look of the console, from the content's "GUISkin"; the panels' own look while there is none.
  std::optional<PanelSkin> customGUISkin;

 protected:
  virtual void OnLoad() {}
  virtual void OnDrawDebugConsole(Panel&) {}

 private:
  void LoadSkin();
};

}  // namespace game
