/*
 * Runs a debugging panel from two sides: each update counts frames and reads the hot keys, and
 * each panel pass draws the parts whose flags are on. The frame history that the update gathers
 * feeds the rate in the status line and the bars of the graph. The button row's flag, the shader
 * detail and the line material live in one global state, so they outlast a single panel and are
 * shared between panels. F5 and quick taps in a screen corner both flip that row's flag.
 */
#include "game/devtools/test.h"

#include "engine/input/gestures.h"
#include "engine/input/input.h"
#include "engine/platform/app.h"
#include "engine/platform/screen.h"
#include "engine/render/material.h"
#include "engine/scene/component_type.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"
#include "game/castle/gates/castle_gate.h"
#include "game/core/app/u_appliaction.h"
#include "game/core/log/debuger.h"
#include "game/core/log/gui_log_window.h"
#include "game/core/text/text_utility.h"
#include "game/core/time/timer_manager.h"
#include "game/data/player_data_manager.h"
#include "game/devtools/gm/uui_gm_tools.h"
#include "game/env/audio/audio_mgr.h"
#include "game/env/time_of_day/tod_manager.h"
#include "game/guide/guide_runer.h"
#include "game/net/net_client.h"
#include "game/story/windows/dialog/uui_dailog.h"
#include "game/ui/base/window_types.h"
#include "game/ui/uui_manager.h"
#include "game/ui/uui_tip_drawer.h"

namespace game {
namespace {

constexpr float kCountingWindow = 1.001f;
constexpr float kMargin = 5, kGap = 4, kHintHeight = 24;
// Solid and dark, so that red and white text reads over any scene; the status lines, which also have black text, are
// on grey.
constexpr Color kBacking{0.08f, 0.06f, 0.05f, 1};
constexpr Color kStatusBacking = Color::Hex(0x7D7D7D, 0.85f);
// The size that the tap corner, the button height and the tag row's height are scaled from.
constexpr int kReferenceHeight = 640, kReferenceWidth = 1136;
constexpr float kLeastButtonHeight = 60, kButtonHeightStep = 50;
constexpr float kStatusHeight = 20;
constexpr int kLeastTagHeight = 30;
constexpr float kGraphWidth = 600, kGraphLine = 50, kGraphTop = 2, kFastFrame = 1 / 28.f;
constexpr float kCornerWidth = 200, kCornerHeight = 100, kQuickTap = 0.5f;
constexpr int kTapsToToggle = 3;
constexpr int kDialogOfF3 = 90042;
constexpr int kNoLod = -1;
constexpr std::string_view kGood = "#00CD00", kBad = "#FF0000";
// Keeps the momentary rate finite when a frame reports a length of zero.
constexpr float kShortestFrame = 1e-6f;
constexpr std::string_view kLineShader = "Unlit/TestDraw";
// clang-format off
constexpr std::string_view kStatusAfterColour = ">{9}{0:0.0}[{1:0}/{2}]</color> G:{8:0.0}s <color=black>LOD:{7}</color> {4}{3:yy/M/d H:m:s}<color=#76EE00>V:{6}[{5}]</color>";
// clang-format on

struct DebugPanelState {
  bool is_show_fun = false;
  int maximum_lod = kNoLod;
  Shared<Material> line_material;
};

}  // namespace

REGISTER_COMPONENT(Test);

bool& Test::isShowFun() { return Global<DebugPanelState>().is_show_fun; }

int& Test::GlobalMaximumLod() { return Global<DebugPanelState>().maximum_lod; }

Shared<Material>& Test::lineMaterial() { return Global<DebugPanelState>().line_material; }

void Test::CreateMaterial() {
  // Made on first use and then kept, so calling this before every line is cheap.
  if (!lineMaterial()) lineMaterial() = MakeShared<Material>(std::string(kLineShader));
}

void Test::DrawLine(Panel& panel, Vec2 from, Vec2 to, Color color) {
  CreateMaterial();
  panel.Line(from, to, color, *lineMaterial());
}

float Test::ButtonHeight(int screen_height) {
  // The division is between integers, so the height grows in whole steps: 1080 / 640 gives 1, and
  // 50 is raised to the least height of 60; 1280 / 640 gives 2, and the height is 100.
  return std::max(kLeastButtonHeight, static_cast<float>(screen_height / kReferenceHeight) * kButtonHeightStep);
}

// The limit is 1/28 s, about 0.036: a frame of 0.033 s is green and one of 0.040 s is red.
Color Test::BarColor(float delta) { return delta < kFastFrame ? Color(0, 1, 0, 0.2f) : Color(1, 0, 0, 0.2f); }

// It stays when the castle's scene replaces the first one, as the root does.
void Test::OnCreated() {
  GetNode().KeepAcrossScenes();
  corner_taps_ = GetNode().Add<TapRecognizer>();
  corner_taps_->recognized.Connect(*this, [this](const Gesture& gesture) { OnTap(gesture); });
}

void Test::OnStart() {
  // Remembers the detail found at the start; the value is global, so it may have been set by an
  // earlier panel.
  defaultLod = GlobalMaximumLod();
  AddFunctions();
  Panel::Showing().Connect(*this, [this](Panel& panel) { Show(panel); });
}

void Test::OnUpdate() {
  if (!UAppliaction::IsDebug()) {
    Destroy();
    // The recognizer is a component of its own on a node that outlives scene changes, so it has to
    // be removed separately.
    if (corner_taps_) corner_taps_->Destroy();
  }
  CountFrame();
  ReadHotKeys();
}

void Test::CountFrame() {
  // Frames are gathered until their lengths pass the window, and the next frame publishes how many
  // there were. With frames of 0.3 s the fourth brings `time` to 1.2 and the fifth sets `fps` to
  // 4; that fifth frame enters no count.
  if (time < kCountingWindow) {
    time += Time::Delta();
    _cout.push_back(Time::Delta());
  } else {
    fps = static_cast<float>(_cout.size());
    time = 0;
    _cout.clear();
  }
  // Dropping the oldest entry before adding one holds the history at `MaxFCount`, which equals the
  // graph's width at one pixel a frame.
  if (_fpsCount.size() >= MaxFCount) _fpsCount.pop_front();
  _fpsCount.push_back(Time::Delta());
}

void Test::ReadHotKeys() {
  // One wait serves all the keys: after any of them acts, none is read until it has run out. It
  // counts unscaled time, so the slow and fast modes do not stretch or shorten it.
  if (lastKeyTime > 0) {
    lastKeyTime -= Time::UnscaledDelta();
    return;
  }
  // Tests whether the key is down, not whether it was just pressed, so a held key acts again after
  // each wait.
  const auto held = [this](Key key) {
    if (!Input::IsDown(key)) return false;
    lastKeyTime = kKeyRepeat;
    return true;
  };
  // F1 switches between 0.1 and 1, F2 between 5 and 1. Each looks only at the current scale, so F1
  // at speed 5 goes straight to 0.1, and F2 at 0.1 goes straight to 5.
  if (held(Key::kF1)) Time::SetScale(Time::Scale() > 0.2f ? 0.1f : 1);
  if (held(Key::kF2)) Time::SetScale(Time::Scale() > 1 ? 1 : 5);
  if (held(Key::kF3)) {
    const Ref<UUIDailog> dialog = UUIManager::S().TryToCreateWindow<UUIDailog>();
    dialog->ShowAsDialog(true);
    dialog->ShowDailogById(kDialogOfF3, {}, {}, -1);
  }
  if (held(Key::kF4)) {
    UAppliaction::S().Runner().Disable();
    UUITipDrawer::S().ShowNotify("Disable ALL Record！");
  }
  if (held(Key::kF5)) {
    isShowFun() = !isShowFun();
    UUITipDrawer::S().ShowNotify(fmt::format("ShowDebuf:{}", isShowFun() ? "True" : "False"));
  }
  if (held(Key::kF7)) ReportMaterials();
  if (held(Key::kF8)) {
    // Mutes any volume above zero; the next press sets full volume, not the one from before.
    AudioMgr::S().SetVOLUME(AudioMgr::S().VOLUME() > 0 ? 0 : 1);
    UUITipDrawer::S().ShowNotify(fmt::format("Volume:{}", AudioMgr::S().VOLUME()));
  }
  if (held(Key::kF9)) FillHitPoints();
  if (held(Key::kF10)) {
    const int level = static_cast<int>(Debuger::GetLogLevel());
    // Each press goes one level up, and from `Error` it wraps round to -1.
    const auto next = static_cast<LogerType>(level < static_cast<int>(LogerType::Error) ? level + 1 : -1);
    Debuger::SetLogLevel(next);
    UUITipDrawer::S().ShowNotify(fmt::format("显示日志等级:{}", EnumExtend::ToString(next)));
  }
  if (held(Key::kF11)) UAppliaction::S().GoToMap(1);
  if (held(Key::kF12)) {
    UUIManager::S().ShowWindowsAsync<UUIGMTools>({}, {.WType = WindowType::Dialog, .AutoClose = false, .Masked = true});
    UUITipDrawer::S().ShowNotify("GMTool");
    isShowFun() = false;  // as the "GMTool" button does
  }
  if (held(Key::kInsert)) NetClient::S().TestSendSeq();
}

void Test::OnTap(const Gesture& gesture) {
  const Vec2 screen = Screen::Size();
  // Scales in floating point, unlike the button height: 200 by 100 on a screen of 1136 by 640, and
  // 400 by 200 at twice that size.
  const Box2 corner{{0, 0}, {screen.x / kReferenceWidth * kCornerWidth, screen.y / kReferenceHeight * kCornerHeight}};
  // A tap elsewhere returns before the count and the time are touched, so it does not itself end a
  // run.
  if (!corner.Contains(gesture.position)) return;
  // A tap that starts a run counts as 0. Taps at 10.0, 10.3, 10.6 and 10.9 s count 0, 1, 2 and 3,
  // and the last one toggles the row; a pause of half a second or more starts again at 0.
  tapCount = lastTap + kQuickTap > Time::Now() ? tapCount + 1 : 0;
  lastTap = Time::Now();
  if (tapCount < kTapsToToggle) return;
  tapCount = 0;
  isShowFun() = !isShowFun();
}

void Test::HelpDialog(int32_t dialog_id, int32_t type) {
  // Returns before the window is created, so an invalid id leaves no empty dialog behind.
  if (dialog_id < 1) return;
  const Ref<UUIDailog> dialog = UUIManager::S().TryToCreateWindow<UUIDailog>();
  dialog->ShowDailogById(dialog_id, {}, {}, -1);
  switch (static_cast<WindowType>(type)) {
    case WindowType::Window:
      dialog->ShowWindow(false);
      break;
    case WindowType::Notify:
      dialog->ShowAsNotify(true);
      break;
    case WindowType::ConfirmBox:
      dialog->ShowAsConfirm(true);
      break;
    default:
      break;
  }
}

void Test::Show(Panel& panel) {
  if (isShowFun()) ShowFunctions(panel);
  if (ShowTagFiter) ShowTagRow(panel);
  if (ShowFPS) ShowStatus(panel);
  // The form can send a request, so it is drawn only while there is a connection.
  if (ShowHandle && NetClient::S().IsConnected()) rpc_form_.Show(panel);
  if (ShowFpsV) ShowGraph(panel);
  // The line number is the count of lines in use, which puts the sound line on top: third above
  // the two status lines, or first when they are off.
  if (ShowSoundLog) StatusLabel(panel, StatusLines(), fmt::format("Sound: volume {}", AudioMgr::S().VOLUME()));
}

// The row wraps onto as many lines as the screen's width needs. It starts below the log's buttons and stands with them
// on a backing of its own, so that the castle's badges do not show through its buttons and its hint.
void Test::ShowFunctions(Panel& panel) {
  const Vec2 screen = Screen::Size();
  const float height = ButtonHeight(Screen::Size().y);
  const float top = GUILogWindow::ButtonsHeight + kGap, right = screen.x - kMargin;
  function_places_.clear();
  Vec2 pen{kMargin, top};
  // Places are worked out before anything is drawn, because the backing must lie under the buttons
  // and its height depends on how many lines they fill.
  for (const FunTest& fun : funs) {
    // A button wider than the screen is cut to the row's width.
    const float width = std::min(panel.ButtonSize(fun.name, {.least = {0, height}}).x, right - kMargin);
    // The first test stops a button at the start of a line from wrapping and leaving that line
    // empty. On a screen 400 wide the right limit is 395: after a button of 200 the pen is at 209,
    // and a second one would end at 409, so it moves down.
    if (pen.x > kMargin && pen.x + width > right) pen = {kMargin, pen.y + height + kGap};
    function_places_.push_back({pen.x, pen.y, width, height});
    pen.x += width + kGap;
  }
  hint_place_ = {kMargin, pen.y + height + kGap, screen.x - 2 * kMargin, kHintHeight};
  panel.Backing({0, 0, screen.x, hint_place_.y + hint_place_.height}, kBacking);
  for (size_t i = 0; i < funs.size(); ++i) {
    if (panel.Button(function_places_[i], funs[i].name)) funs[i].fun();
  }
  panel.Label(hint_place_,
              TextUtility::Format("<color=red>{0} F1-Slow F2-Fast F9-MaxHp F10-LogLvl F11-BattleLog</color>",
                                  fmt::format("EXP: {}", PlayerDataManager::S().Item(proto::EXP))),
              {.alignment = {0, 0.5f}});
}

void Test::ShowTagRow(Panel& panel) {
  const int screen_height = Screen::Size().y;
  // Multiplying before dividing keeps the integer result fine-grained: a height of 1280 gives 60,
  // and 480 gives 22, which is raised to 30.
  const auto h = static_cast<float>(std::max(kLeastTagHeight, screen_height * kLeastTagHeight / kReferenceHeight));
  const float top = static_cast<float>(screen_height) - h - 5;
  panel.TextField({5, top, 150, h}, tagFiter);
  panel.Button({160, top, 50, h}, "Fiter");
}

std::string Test::StatusLine() const {
  const Ref<CastleGate> gate = UAppliaction::Get<CastleGate>();
  const float gate_time = gate ? gate->Now().Time : 0;
  const int target = App::TargetFrameRate();
  // The limit is 2 below the target, with the target capped at 30: a target of 60 needs more than
  // 28, a target of 20 more than 18. Until the first count is published `fps` is 0.
  const std::string_view colour = fps > static_cast<float>(std::min(30, target) - 2) ? kGood : kBad;
  const Ref<UUIManager> windows = &UUIManager::S();
  // The constant begins with the `>` that closes the colour tag opened here. Its placeholders go
  // by number, not by order in the text, so the arguments must keep their positions: 0 is the
  // momentary rate and 1 the counted one.
  return TextUtility::Format("<color=" + std::string(colour) + std::string(kStatusAfterColour),
                             1 / std::max(Time::Delta(), kShortestFrame), fps, target, TimerManager::S().ServerTime(),
                             proto::NameOf(TODManager::S().GetDSType()), UAppliaction::S().ResourcesVersion,
                             UAppliaction::S().Version, GlobalMaximumLod(), gate_time,
                             fmt::format("{} (UUIManager)", windows->GetNode().Name()));
}

std::string Test::SecondStatusLine() const { return NetClient::S().DebugString(); }

// Both the sound line's position and the graph's base come from this count, so a new status line
// has to be added here too.
int Test::StatusLines() const { return (ShowFPS ? 2 : 0) + (ShowSoundLog ? 1 : 0); }

void Test::ShowStatus(Panel& panel) {
  StatusLabel(panel, 1, StatusLine());
  StatusLabel(panel, 2, SecondStatusLine());
}

// The line that many lines up from the bottom, on a backing only as wide as its text, so that it reads over the
// buttons of the castle.
void Test::StatusLabel(Panel& panel, int line, const std::string& text) {
  const Vec2 screen = Screen::Size();
  const float width = std::min(panel.ButtonSize(text).x, screen.x - kMargin);
  panel.Label({screen.x - kMargin - width, screen.y - static_cast<float>(line) * kStatusHeight, width, kStatusHeight},
              text, {.color = colors::kWhite, .background = kStatusBacking, .alignment = {1, 0.5f}});
}

// In pixels from the bottom left, as the bars rise from the bottom of the screen.
void Test::ShowGraph(Panel& panel) {
  const Vec2 screen = Screen::Size();
  // Above the status lines while they show, so that the bars do not run through their text.
  const float bottom = static_cast<float>(StatusLines()) * kStatusHeight;
  const auto up = [&](float x, float y) { return Vec2(x, screen.y - bottom - y); };
  // The green line at 50 marks 30 frames a second, the rate at which a bar is exactly that high.
  DrawLine(panel, up(screen.x - kGraphWidth, kGraphLine), up(screen.x, kGraphLine), colors::kGreen);
  float x = screen.x - kGraphWidth;
  for (const float delta : _fpsCount) {
    // The height follows the frame rate: 1/30 s gives 50, 1/15 s gives 25, and 1/60 s reaches the
    // cap of 100. The lower bound of 0.01 also keeps a zero delta out of the division.
    const float height = std::min(kGraphTop, (1 / std::max(0.01f, delta)) / 30) * kGraphLine;
    DrawLine(panel, up(x, 0), up(x, height), BarColor(delta));
    // Oldest frames stand at the left; until the history is full, the right part of the graph
    // stays empty.
    ++x;
  }
}

}  // namespace game
