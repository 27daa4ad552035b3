/*
 * Shows a form for one GM command and sends it to the server as a line of text. Showing builds a
 * row for each argument from cmd, so cmd must be set before the window is shown. A row can open a
 * picker that writes the chosen id into its field, and sending reads whatever the fields hold at
 * that moment.
 */
#include "game/devtools/gm/uui_gm_cmd_send.h"

#include "game/castle/main_screen/ui_player_info.h"
#include "game/core/log/debuger.h"
#include "game/devtools/gm/uui_gm_pickers.h"
#include "game/devtools/gm/uui_gm_tools.h"
#include "game/net/net_client.h"
#include "game/net/rpc_handler.h"
#include "game/ui/uui_manager.h"

namespace game {

REGISTER_WINDOW(UUIGMCmdSend);

void UUIGMCmdSend::ArgumentRow::OnCreate() {
  ControlOwner::OnClick(bt_fun, [this] { Pick(); });
}

void UUIGMCmdSend::ArgumentRow::Pick() {
  // The pickers capture this reference and not the row, and test it when a choice is made, as the
  // field may be gone by then.
  const Ref<game::InputField> field = InputField;
  if (arg.fun == GMArg::kRisker) {
    const Ref<UUIGMRiskerList> picker = UUIManager::S().TryToCreateWindow<UUIGMRiskerList>();
    picker->OnSelected = [field](const std::string& id) {
      if (field) field->SetText(id);
    };
    picker->ShowAsDialog(true);
  } else if (arg.fun == GMArg::kItem) {
    const Ref<UUIGMItemList> picker = UUIManager::S().TryToCreateWindow<UUIGMItemList>();
    picker->ClickItem = [field, picker = Ref(picker)](const row::Item& item) {
      if (field) field->SetText(std::to_string(item.ID));
      if (picker) picker->HideWindow();
    };
    picker->ShowAsDialog(true);
  }
}

void UUIGMCmdSend::InitModel() {
  OnClick(bt_send, [this] { Send(); });
  OnClick(bt_close, [this] { HideWindow(); });
}

void UUIGMCmdSend::OnShow() {
  UUIAutoGenWindow::OnShow();
  ShowOverTheLesson(*this, 2);
  SetText(lb_name, cmd.name);
  ContentTableManager.Show(cmd.args, [](ArgumentRow& row, const GMArg& arg) {
    // The row keeps its argument because Pick reads it later, on the click. The field starts at
    // "0", so an untouched argument is still sent.
    row.arg = arg;
    SetText(row.bt_text, arg.name);
    row.InputField->SetText("0");
    row.bt_fun->GetNode().SetActive(arg.fun > GMArg::kTyped);
  });
}

std::string UUIGMCmdSend::CommandText() const {
  std::string text = cmd.cmd;
  // The fields follow in the order of the arguments: a cmd of "add" with fields "7" and "5" gives
  // "add 7 5".
  for (const ArgumentRow& row : ContentTableManager) text += " " + row.InputField->GetText();
  return text;
}

// The top bar is brought up to date at once; what the command changed comes as pushes before the reply.
void UUIGMCmdSend::Send() {
  const auto handle = RPCHandler<proto::C2S_GMCommand>::CreateRpcRequest(NetClient::S());
  const std::string text = CommandText();
  proto::C2S_GMCommand request;
  request.set_command(text);
  handle->SetRequest(request);
  // The name is captured by value, so the reply can be handled without the window.
  handle->CallBack([name = cmd.name](const proto::S2C_GMCommand& reply, const std::any&) {
    if (IsOk(reply.code())) UUITipDrawer::S().ShowNotify("Executed:" + name);
  });
  handle->Send(false);
  if (const Ref<UIPlayerInfo> info = UUIManager::S().GetUIWindow<UIPlayerInfo>()) {
    info->RefreshProperties(true, true, false);
    info->RefreshProsperity(false, false);
    info->RefreshReputation(false, false);
    info->RefreshWarehouse(false, false);
    info->RefreshLevelAndExp();
  }
  Debuger::LogFormat("Gm CMD {0}", text);
}

}  // namespace game
