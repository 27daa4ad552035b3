/*
 * Opens and closes a single console node, kept in a global slot, and draws it with the panels.
 * Creation keeps the node across scenes, loads the skin and runs the derived class's OnLoad before
 * drawing is hooked up, so drawing can count on both steps being done.
 */
#include "game/devtools/base_debug_console.h"

#include "engine/assets/assets.h"
#include "engine/base/global.h"
#include "engine/scene/node.h"
#include "game/core/log/debuger.h"
#include "game/devtools/simple_debug_console.h"
#include "game/env/quality/perform_monitor.h"

namespace game {
namespace {

constexpr std::string_view kConsoleName = "--DebugConsole--";
constexpr std::string_view kSkinName = "GUISkin";

struct DebugConsoleSlot {
  Ref<Node> node;
};

}  // namespace

void BaseDebugConsole::ToggleDebugConsole() {
  Ref<Node>& node = Global<DebugConsoleSlot>().node;
  if (!node) {
    node = Node::Create(std::string(kConsoleName));
    node->Add<SimpleDebugConsole>();
    node->Add<PerformMonitor>();
  } else {
    node->Destroy();
    // Clearing the slot makes IsOpen false at once and lets the next toggle build a new node.
    node = nullptr;
  }
}

bool BaseDebugConsole::IsOpen() { return static_cast<bool>(Global<DebugConsoleSlot>().node); }

Ref<Node> BaseDebugConsole::debugConsoleGO() { return Global<DebugConsoleSlot>().node; }

void BaseDebugConsole::OnCreated() {
  GetNode().KeepAcrossScenes();
  LoadSkin();
  OnLoad();
  Panel::Showing().Connect(*this, [this](Panel& panel) {
    if (!IsRunning()) return;
    if (!customGUISkin) return OnDrawDebugConsole(panel);
    panel.WithSkin(*customGUISkin, [&] { OnDrawDebugConsole(panel); });
  });
}

void BaseDebugConsole::LoadSkin() {
  if (const Shared<PanelSkin> skin = Assets::TryLoad<PanelSkin>(kSkinName)) {
    // The skin is copied into the console. When loading fails the optional stays empty, and
    // drawing goes on without WithSkin.
    customGUISkin = *skin;
  } else {
    Debuger::LogError("GUISkin not exist");
  }
}

}  // namespace game
