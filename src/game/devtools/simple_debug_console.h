#pragma once

#include "game/devtools/base_debug_console.h"

namespace game {

class QualitySettingManager;

// The console the game uses: the device and its quality level, a field to force another level, and switches that
// hide the interface or all but the scene.
class SimpleDebugConsole : public BaseDebugConsole {
 public:
  bool IsShowingWindow() const { return m_showConsole; }
  bool IsOnlyShowingScene() const { return m_isOnlyShowScene; }
  // The rows of the window: a label and its value.
  std::vector<std::pair<std::string, std::string>> InformationRows() const;

  // What the window's buttons do.
  void ToggleWindow();
  void UpdateQuality();
  void ToggleOnlyShowScene();
  void ToggleCloseUI();

  static QualitySettingManager& QualityManager();

  std::string m_qualityLevelConfigStr = "1";
  std::string m_cullLayersStr = "Avatar;UI;Monster;Dynamic";

 protected:
  void OnLoad() override;
  void OnDrawDebugConsole(Panel& panel) override;

 private:
  void DrawWindowContent(Panel& panel);

  bool m_showConsole = false;
  std::string m_showConsoleName = "-Console On-";
  bool m_isOnlyShowScene = false;
  bool m_ifCoseUI = false;
};

}  // namespace game
