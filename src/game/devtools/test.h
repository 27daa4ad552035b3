#pragma once

#include <deque>
#include <list>
#include <string>
#include <vector>

#include "engine/panels/panel.h"
#include "engine/scene/component.h"
#include "game/core/app/fun_test.h"
#include "game/core/prelude.h"
#include "game/devtools/rpc_test_form.h"

namespace engine {
class Material;
struct Gesture;
class TapRecognizer;
}  // namespace engine

namespace game {

// The developers' panel of a debugging set-up: function keys and a row of buttons that reach into the game's services,
// status lines and a graph of frame times. A scene places it; it removes itself while the debug flag is off.
class Test : public Component {
 public:
  static constexpr size_t MaxFCount = 600;
  // Seconds that a held hot key waits before it acts again.
  static constexpr float kKeyRepeat = 0.2f;

  // Whether the row of buttons shows; kept for the next panel too.
  static bool& isShowFun();
  // The global shader detail that the "Lod Low" button lowers.
  static int& GlobalMaximumLod();
  // What the graph's lines are drawn with, made once for every panel; none before the first graph.
  static Shared<Material>& lineMaterial();
  static void CreateMaterial();
  // One line across the screen, in pixels from the top left, drawn with `lineMaterial`.
  static void DrawLine(Panel& panel, Vec2 from, Vec2 to, Color color);

  void OnCreated() override;
  void OnStart() override;
  void OnUpdate() override;

  void OnTap(const Gesture& gesture);
  // Shows one dialog sequence as a window of that type; nothing for an id below 1.
  void HelpDialog(int32_t dialog_id, int32_t type);

  const std::vector<FunTest>& Funs() const { return funs; }
  RpcTestForm& RpcForm() { return rpc_form_; }
  float Fps() const { return fps; }
  size_t GraphSize() const { return _fpsCount.size(); }
  bool IsShowingStatus() const { return ShowFPS; }
  // The status lines, as they are drawn.
  std::string StatusLine() const;
  std::string SecondStatusLine() const;
  // Where the row's buttons and its hint were drawn last, one place a button in the order of `Funs()`.
  const std::vector<PanelRect>& FunctionPlaces() const { return function_places_; }
  PanelRect HintPlace() const { return hint_place_; }
  // The height of a button of the row on a screen that many pixels high.
  static float ButtonHeight(int screen_height);
  // The colour of the graph's bar for a frame of that many seconds.
  static Color BarColor(float delta);

  int defaultLod = -1;
  int eventindex = 0;
  int hpType = 0;
  bool ShowHandle = false, ShowFPS = false, ShowFpsV = false, ShowTagFiter = false;
  // The sound manager's line: what plays, and how loud.
  bool ShowSoundLog = false;
  bool bRain = false, bSnow = false;
  std::string tagFiter = "log";
  float lastKeyTime = 0;

 private:
  void AddFunctions();
  void AddServiceFunctions();
  void ReadHotKeys();
  void CountFrame();
  void Show(Panel& panel);
  void ShowFunctions(Panel& panel);
  void ShowTagRow(Panel& panel);
  void ShowStatus(Panel& panel);
  void StatusLabel(Panel& panel, int line, const std::string& text);
  // How many lines of text stand at the bottom of the screen.
  int StatusLines() const;
  void ShowGraph(Panel& panel);
  void FillHitPoints();
  void ReportMaterials();
  void StartRiskerEvent();
  void Unlock();
  void ToggleWeather(bool& toggled, bool& other, int32_t weather);

  std::vector<FunTest> funs;
  float fps = 0;
  std::deque<float> _cout;
  std::list<float> _fpsCount;
  float time = 0;
  float lastTap = 0;
  float tapCount = 0;
  std::vector<PanelRect> function_places_;
  PanelRect hint_place_;
  RpcTestForm rpc_form_;
  Ref<TapRecognizer> corner_taps_;
};

}  // namespace game
