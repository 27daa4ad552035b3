/*
 * Implements the face documents' nodes as JSON. `Parse` has Boost.JSON read the text and
 * `FromBoost` copies the result into a tree of `JsonNode`, which `JsonDataobject` handles read and
 * change; `Encode` writes the tree back with the writer here, not Boost's. A node's kind is
 * whichever alternative its variant holds, and a blank node takes its kind from the first `_Set`
 * by name or `Add`. Including `src.hpp` compiles Boost.JSON itself, which just one source file of
 * a program may do.
 */
#include <boost/json/src.hpp>
#include <fmt/format.h>

#include <charconv>
#include <cmath>

#include "engine/base/text.h"
#include "game/avatar/lib/configure.h"
#include "game/avatar/lib/serializer.h"
#include "game/core/json/json_value.h"
#include "game/core/log/debuger.h"

namespace game::serializer {
namespace {

using Node = std::shared_ptr<JsonNode>;
// Indexed by the variant's `index()`, so the names must keep the order of the alternatives in
// `JsonNode::value`.
constexpr const char* kKindNames[] = {"untyped", "object", "array", "int", "long", "double", "bool", "string", "null"};

// Gives a reference into the node, so `_Set` and `Add` change the tree in place through it.
template <class T>
T& As(JsonNode& node, const char* wanted) {
  if (T* value = std::get_if<T>(&node.value)) return *value;
  throw JsonException(fmt::format("a {} node read as {}", kKindNames[node.value.index()], wanted));
}

// An empty handle becomes a null node, the reverse of what `Wrap` does.
Node NodeOf(const Data& data) {
  if (!data) return std::make_shared<JsonNode>(JsonNode{nullptr});
  const auto json = data.As<JsonDataobject>();
  if (!json) throw JsonException("only JSON nodes go into a JSON document");
  return json->GetRawData();
}

// The wrapper gets the same node, not a copy of it, so a child that was read can be edited within
// its document.
Data Wrap(const Node& node) {
  if (std::holds_alternative<std::nullptr_t>(node->value)) return {};
  return MakeShared<JsonDataobject>(node);
}

Data NewNode(JsonNode node) { return MakeShared<JsonDataobject>(std::make_shared<JsonNode>(std::move(node))); }

Node FromBoost(const boost::json::value& value) {
  auto node = std::make_shared<JsonNode>();
  switch (value.kind()) {
    case boost::json::kind::null:
      node->value = nullptr;
      break;
    case boost::json::kind::bool_:
      node->value = value.get_bool();
      break;
    case boost::json::kind::int64: {
      const int64_t number = value.get_int64();
      // The kind depends on size alone: 2147483647 becomes an int and 2147483648 a long.
      if (number >= INT32_MIN && number <= INT32_MAX) {
        node->value = static_cast<int32_t>(number);
      } else {
        node->value = number;
      }
      break;
    }
    case boost::json::kind::uint64:  // beyond a long
      // A double holds 53 significant bits, so the last digits of such a number may change.
      node->value = static_cast<double>(value.get_uint64());
      break;
    case boost::json::kind::double_:
      node->value = value.get_double();
      break;
    case boost::json::kind::string:
      node->value = std::string(value.get_string());
      break;
    case boost::json::kind::array: {
      JsonNode::Elements elements;
      for (const boost::json::value& element : value.get_array()) elements.push_back(FromBoost(element));
      node->value = std::move(elements);
      break;
    }
    case boost::json::kind::object: {
      JsonNode::Pairs pairs;
      for (const auto& [key, member] : value.get_object()) pairs.emplace_back(std::string(key), FromBoost(member));
      node->value = std::move(pairs);
      break;
    }
  }
  return node;
}

void WriteString(std::string_view text, std::string& out) {
  out += '"';
  for (const char32_t code : engine::DecodeUtf8(text)) {
    switch (code) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\f':
        out += "\\f";
        break;
      case '\b':
        out += "\\b";
        break;
      default:
        if (code >= 0x20 && code <= 0x7E) {
          out += static_cast<char>(code);
        } else if (code < 0x10000) {
          out += fmt::format("\\u{:04X}", static_cast<uint32_t>(code));
        } else {  // a surrogate pair
          // For U+1F600 `above` is 0xF600; its upper bits, 0x3D, give D83D and its lower ten,
          // 0x200, give DE00.
          const uint32_t above = code - 0x10000;
          out += fmt::format("\\u{:04X}\\u{:04X}", 0xD800 + (above >> 10), 0xDC00 + (above & 0x3FF));
        }
    }
  }
  out += '"';
}

void WriteDouble(double number, std::string& out) {
  if (!std::isfinite(number)) {  // JSON has no spelling for these
    // Such a number therefore comes back as null when the text is parsed again.
    out += "null";
    return;
  }
  char buffer[32];
  // Without a precision `to_chars` writes the shortest text that reads back as the same double,
  // which fits well within 32 characters.
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, number).ptr;
  std::string text(buffer, end);
  for (char& c : text) c = c == 'e' ? 'E' : c;
  // 3.0 comes out as `3` and would be parsed as an int next time, so it is written `3.0`. 1e20 is
  // left as `1E+20`, since the exponent already marks it as a double.
  if (text.find_first_of(".E") == std::string::npos) text += ".0";
  out += text;
}

void Write(const JsonNode& node, std::string& out) {
  std::visit(
      [&out]<class T>(const T& value) {
        // A node that never got a kind is written as null too.
        if constexpr (std::is_same_v<T, std::monostate> || std::is_same_v<T, std::nullptr_t>) {
          out += "null";
        } else if constexpr (std::is_same_v<T, JsonNode::Pairs>) {
          out += '{';
          for (size_t at = 0; at < value.size(); ++at) {
            if (at) out += ',';
            WriteString(value[at].first, out);
            out += ':';
            Write(*value[at].second, out);
          }
          out += '}';
        } else if constexpr (std::is_same_v<T, JsonNode::Elements>) {
          out += '[';
          for (size_t at = 0; at < value.size(); ++at) {
            if (at) out += ',';
            Write(*value[at], out);
          }
          out += ']';
        } else if constexpr (std::is_same_v<T, double>) {
          WriteDouble(value, out);
        } else if constexpr (std::is_same_v<T, bool>) {
          // Needs its own branch, as `to_string` in the last one would write 1 or 0.
          out += value ? "true" : "false";
        } else if constexpr (std::is_same_v<T, std::string>) {
          WriteString(value, out);
        } else {
          out += std::to_string(value);
        }
      },
      node.value);
}

}  // namespace

// The blank node serves only to reach the virtual `_from...` methods, so the serializer in use
// decides which class the new node has.
Data IDataobject::From(bool value) { return Serializer::CreateDataobject()->_fromBool(value); }
Data IDataobject::From(int32_t value) { return Serializer::CreateDataobject()->_fromInt(value); }
Data IDataobject::From(int64_t value) { return Serializer::CreateDataobject()->_fromLong(value); }
Data IDataobject::From(double value) { return Serializer::CreateDataobject()->_fromDouble(value); }
Data IDataobject::From(std::string value) { return Serializer::CreateDataobject()->_fromString(std::move(value)); }

// These four readers don't convert: a 5 in the text is parsed as an int, and reading it as a long
// throws.
int32_t JsonDataobject::_toInt() const { return As<int32_t>(*m_JsonNode, "int"); }
int64_t JsonDataobject::_toLong() const { return As<int64_t>(*m_JsonNode, "long"); }
bool JsonDataobject::_toBool() const { return As<bool>(*m_JsonNode, "bool"); }
std::string JsonDataobject::_toString() const { return As<std::string>(*m_JsonNode, "string"); }

double JsonDataobject::_toDouble() const {
  // A whole number in the text, such as 1, is parsed as an int, so a field meant as a double must
  // accept one. A long isn't accepted.
  if (const int32_t* whole = std::get_if<int32_t>(&m_JsonNode->value)) return *whole;
  return As<double>(*m_JsonNode, "double");
}

Data JsonDataobject::_fromInt(int32_t value) const { return NewNode({value}); }
Data JsonDataobject::_fromLong(int64_t value) const { return NewNode({value}); }
Data JsonDataobject::_fromBool(bool value) const { return NewNode({value}); }
Data JsonDataobject::_fromDouble(double value) const { return NewNode({value}); }
Data JsonDataobject::_fromString(std::string value) const { return NewNode({std::move(value)}); }

int JsonDataobject::_Count() const {
  if (const auto* elements = std::get_if<JsonNode::Elements>(&m_JsonNode->value)) return std::ssize(*elements);
  return std::ssize(As<JsonNode::Pairs>(*m_JsonNode, "array or object"));
}

Data JsonDataobject::_Get(int index) const {
  // `at` throws `std::out_of_range` past the end, and for a negative index too, which turns into a
  // huge unsigned one. An object is indexed by the position of its members.
  if (const auto* elements = std::get_if<JsonNode::Elements>(&m_JsonNode->value)) return Wrap(elements->at(index));
  return Wrap(As<JsonNode::Pairs>(*m_JsonNode, "array or object").at(index).second);
}

Data JsonDataobject::_Get(std::string_view prop_name) const {
  // A linear search. A key that holds null gives an empty handle, while a missing key throws.
  for (const auto& [key, value] : As<JsonNode::Pairs>(*m_JsonNode, "object")) {
    if (key == prop_name) return Wrap(value);
  }
  throw JsonException(fmt::format("the document has no \"{}\"", prop_name));
}

void JsonDataobject::_Set(int index, const Data& obj) {
  if (auto* elements = std::get_if<JsonNode::Elements>(&m_JsonNode->value)) {
    // Replaces an existing element only; an array grows through `Add`.
    elements->at(index) = NodeOf(obj);
  } else {
    As<JsonNode::Pairs>(*m_JsonNode, "array or object").at(index).second = NodeOf(obj);
  }
}

void JsonDataobject::_Set(std::string_view prop_name, const Data& obj) {
  if (std::holds_alternative<std::monostate>(m_JsonNode->value)) m_JsonNode->value = JsonNode::Pairs{};
  auto& pairs = As<JsonNode::Pairs>(*m_JsonNode, "object");
  for (auto& [key, value] : pairs) {
    if (key == prop_name) {
      // Overwritten where it stands, so the member keeps its place in the output and a key isn't
      // added twice.
      value = NodeOf(obj);
      return;
    }
  }
  pairs.emplace_back(std::string(prop_name), NodeOf(obj));
}

void JsonDataobject::Add(const Data& data) {
  // Only a blank node turns into an array; one that already has another kind throws on the next
  // line.
  if (std::holds_alternative<std::monostate>(m_JsonNode->value)) m_JsonNode->value = JsonNode::Elements{};
  As<JsonNode::Elements>(*m_JsonNode, "array").push_back(NodeOf(data));
}

void JsonDataobject::Add(Scalar data) {
  // The value becomes a node of its own kind and goes to the other overload, which holds the rules
  // for appending.
  Add(std::visit([](auto value) { return NewNode({std::move(value)}); }, std::move(data)));
}

// Given its kind at once, so that it is written as `[]` even if nothing is added; a blank node
// would be written as null.
Data NewEmptyArray() { return NewNode({JsonNode::Elements{}}); }

Data JsonSerializer::CreateDataobject() { return MakeShared<JsonDataobject>(); }

Data JsonSerializer::Parse(std::string_view str) {
  boost::json::error_code error;
  const boost::json::value root = boost::json::parse(str, error);
  if (error) {
    Debuger::LogError("json can't parse! \n" + error.message());
    return {};
  }
  // Doesn't go through `Wrap`, so a text that is just `null` gives a handle to a null node, and an
  // empty handle means that parsing failed.
  return MakeShared<JsonDataobject>(FromBoost(root));
}

std::string JsonSerializer::Encode(const IDataobject& obj) {
  const auto* json = dynamic_cast<const JsonDataobject*>(&obj);
  if (!json) throw JsonException("only JSON nodes can be written as JSON");
  std::string out;
  Write(*json->GetRawData(), out);
  return out;
}

ISerializer& Serializer::Instance() {
  struct Held {
    // `Configure` makes a new serializer at each call, so the one made here is kept and owned for
    // later calls.
    std::unique_ptr<ISerializer> m_ISerializer{lib_avatar::Configure::SerializerInstance()};
  };
  return *Global<Held>().m_ISerializer;
}

}  // namespace game::serializer
