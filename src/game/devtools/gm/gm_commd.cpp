#include "game/devtools/gm/gm_commd.h"

#include "game/core/json/json_tool.h"

namespace game {
namespace {

// Deep menus are a mistake of the server's, not a reason to run out of stack.
constexpr int kDeepestMenu = 16;

// Missing members leave their field empty.
int IntOf(const JsonValue& value) { return value.IsNull() ? 0 : value.AsInt(); }

GMCommd ReadNode(const JsonValue& value, int depth) {
  if (value.Type() != JsonType::Object || depth > kDeepestMenu) throw JsonException("not a command");
  GMCommd node;
  node.Index = IntOf(value.Item("Index"));
  node.name = value.Item("name").AsString();
  node.cmd = value.Item("cmd").AsString();
  for (const JsonValue& arg : value.Item("args").Elements()) {
    node.args.push_back({.name = arg.Item("name").AsString(), .fun = IntOf(arg.Item("fun"))});
  }
  for (const JsonValue& child : value.Item("children").Elements()) node.children.push_back(ReadNode(child, depth + 1));
  return node;
}

}  // namespace

std::optional<GMCommd> GMCommd::Read(std::string_view json) try {
  return ReadNode(JsonReader::Read(json), 0);
} catch (const std::exception&) {
  return std::nullopt;
}

}  // namespace game
