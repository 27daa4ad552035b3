#include "game/devtools/gm/uui_gm_tools.h"

#include "engine/platform/http.h"
#include "engine/scene/time.h"
#include "game/core/app/framework/app_config.h"
#include "game/core/log/debuger.h"
#include "game/devtools/gm/uui_gm_cmd_send.h"
#include "game/guide/visuals/ui_guide_arrow.h"
#include "game/ui/uui_manager.h"

namespace game {

REGISTER_WINDOW(UUIGMTools);

void ShowOverTheLesson(UUIWindow& window, int rank) {
  // Each window is made anew when it is shown; one opened from a lifted menu goes over it too.
  const Ref<UUIGMTools> menu = UUIManager::S().GetUIWindow<UUIGMTools>();
  const bool lifted_menu = menu && menu.get() != &window && menu->IgnoreLayer;
  if (!guide::UIGuideArrow::HoldsTheScreen() && !lifted_menu) return;
  window.IgnoreLayer = true;  // so that the game's own windows are still stacked below the arrow
  // Over the ceremonies that a lesson lifts too, which a command may bring.
  guide::UIGuideArrow::LiftOver(window, rank + 1);
}

void UUIGMTools::CommandRow::OnCreate() {
  ControlOwner::OnClick(bt, [this] {
    if (OnClick) OnClick(_Cmd);
  });
}

void UUIGMTools::InitModel() {
  OnClick(bt_close, [this] { HideWindow(); });
}

void UUIGMTools::OnShow() {
  UUIAutoGenWindow::OnShow();
  ShowOverTheLesson(*this, 1);
  StartCoroutine(*this, Fetch(this));
}

// The address changes each time, so that nothing on the way answers with an old menu.
Coroutine UUIGMTools::Fetch(Ref<UUIGMTools> window) {
  const std::string url = UAppliaction::S().GetConfigKey(AppConfig::kGmToolUrl);
  Debuger::Log(fmt::format("Url:{}", url));
  const Download download({.url = fmt::format("{}?{}", url, Time::Now())});
  co_await download;
  const HttpResponse& response = download.Response();
  Debuger::Log(fmt::format("Commd:{}", response.body));
  if (const std::optional<GMCommd> root = GMCommd::Read(response.body); root && response.error.empty() && window) {
    window->ClickItem(*root);
  }
  co_await NextFrame();
}

void UUIGMTools::ClickItem(const GMCommd& node) {
  if (!node.IsMenu()) {
    const Ref<UUIGMCmdSend> form = UUIManager::S().TryToCreateWindow<UUIGMCmdSend>();
    form->cmd = node;
    form->ShowAsDialog(true);
    return;
  }
  std::vector<GMCommd> children = node.children;
  for (size_t i = 0; i < children.size(); ++i) children[i].Index = static_cast<int>(i) + 1;
  ContentTableManager.Show(children, [this](CommandRow& row, const GMCommd& child) {
    row._Cmd = child;
    row.OnClick = [this](const GMCommd& chosen) { ClickItem(chosen); };
    SetText(row.bt, fmt::format("{}:{}", child.Index, child.name));
  });
}

}  // namespace game
