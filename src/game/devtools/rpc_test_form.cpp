/*
 * Turns the service catalogue into a list of request types, makes an empty message with its JSON
 * text for the picked one, and reads the edited text back into that message before sending it.
 * `list` and `tList` run in parallel, so one index finds both the name and the service. The handle
 * and the text are replaced together, when a different entry is picked.
 */
#include "game/devtools/rpc_test_form.h"

#include <algorithm>

#include "engine/panels/panel.h"
#include "engine/platform/screen.h"
#include "game/core/log/debuger.h"
#include "game/net/net_client.h"
#include "game/net/wire/message_json.h"
#include "game/net/wire/services.h"

namespace game {
namespace {

constexpr float kButtonWidth = 290;

bool IsJsonNull(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t\r\n");
  const size_t last = text.find_last_not_of(" \t\r\n");
  // Blank text stops at the first test, before `substr` could get `npos` as its start.
  return first != std::string_view::npos && text.substr(first, last - first + 1) == "null";
}

}  // namespace

RpcTestForm::Handle::Handle(const Service& service) : service_(service), request_(service.request->New()) {}

const ProtoMessage& RpcTestForm::Handle::ResponsePrototype() const { return *service_.reply; }

// Only the first letter orders the list; names that share it keep the catalogue's order.
RpcTestForm::RpcTestForm() {
  for (const Service& service : Services()) tList.push_back(&service);
  std::ranges::stable_sort(tList, [](const Service* a, const Service* b) { return a->name.front() < b->name.front(); });
  for (const Service* service : tList) list.emplace_back(service->name);
}

void RpcTestForm::Show(Panel& panel) {
  const Vec2 screen = Screen::Size();
  const float w = screen.x, h = screen.y;
  panel.Box({w - 305, h - 170, 350, 200}, seleIndex < 0 ? "RPC Test" : list.at(static_cast<size_t>(seleIndex)));
  panel.TextField({w - 300, h - 20, 240, 20}, jsonInput);
  if (panel.Button({w - 50, h - 20, 50, 20}, "Do")) Do();
  panel.Area({w - 300, h - 140, 300, 120}, [&] {
    panel.ScrollView(pos, [&] {
      for (size_t i = 0; i < list.size(); ++i) {
        if (panel.Button(list[i], PanelSizes{.most = {kButtonWidth, 0}})) Select(static_cast<int>(i));
      }
    });
  });
}

void RpcTestForm::Select(int index) {
  if (index < 0 || index >= static_cast<int>(list.size())) return;
  seleIndex = index;
  // Picking the current entry again keeps its handle and the edited text.
  if (seleIndex != made_for_) MakeHandle();
}

void RpcTestForm::MakeHandle() {
  made_for_ = seleIndex;
  handler = MakeShared<Handle>(*tList.at(static_cast<size_t>(seleIndex)));
  jsonInput = MessageToJson(handler->Request());
}

void RpcTestForm::Do() {
  if (!handler) return;
  // The text `null` skips the parsing, and the request goes out with the values it already holds.
  if (!IsJsonNull(jsonInput)) {
    // Parsing into a new message leaves the request untouched on failure, and a field missing from
    // the text gets its default instead of an earlier value.
    const std::unique_ptr<ProtoMessage> parsed(handler->Request().New());
    try {
      MessageFromJson(jsonInput, *parsed);
    } catch (const std::exception& error) {
      Debuger::LogError(error.what());
      return;
    }
    handler->Request().CopyFrom(*parsed);
  }
  NetClient::S().TryToSend(handler, true, false);
}

}  // namespace game
