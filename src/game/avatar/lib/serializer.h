#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/avatar/lib/dataobject.h"

namespace game::serializer {

// A node of the document tree; several wrappers may share one.
struct JsonNode {
  using Pairs = std::vector<std::pair<std::string, std::shared_ptr<JsonNode>>>;
  using Elements = std::vector<std::shared_ptr<JsonNode>>;
  // Not yet typed, object, array, int, long, double, bool, string, null.
  std::variant<std::monostate, Pairs, Elements, int32_t, int64_t, double, bool, std::string, std::nullptr_t> value;
};

class JsonDataobject : public IDataobject {
 public:
  explicit JsonDataobject(std::shared_ptr<JsonNode> node = std::make_shared<JsonNode>())
      : m_JsonNode(std::move(node)) {}

  const std::shared_ptr<JsonNode>& GetRawData() const { return m_JsonNode; }

  void Add(const Data& data) override;
  void Add(Scalar data) override;

 protected:
  int32_t _toInt() const override;
  int64_t _toLong() const override;
  bool _toBool() const override;
  double _toDouble() const override;
  std::string _toString() const override;
  Data _fromInt(int32_t value) const override;
  Data _fromLong(int64_t value) const override;
  Data _fromBool(bool value) const override;
  Data _fromDouble(double value) const override;
  Data _fromString(std::string value) const override;
  int _Count() const override;
  Data _Get(int index) const override;
  Data _Get(std::string_view prop_name) const override;
  void _Set(int index, const Data& obj) override;
  void _Set(std::string_view prop_name, const Data& obj) override;

 private:
  std::shared_ptr<JsonNode> m_JsonNode;
};

// A new node that is an empty array, as a document writes a list of nothing.
Data NewEmptyArray();

class ISerializer {
 public:
  virtual ~ISerializer() = default;
  virtual Data CreateDataobject() = 0;
  // None for text that is not JSON, which is logged.
  virtual Data Parse(std::string_view str) = 0;
  virtual std::string Encode(const IDataobject& obj) = 0;
};

// Compact JSON in pure ASCII, whose doubles always read back as doubles.
class JsonSerializer : public ISerializer {
 public:
  Data CreateDataobject() override;
  Data Parse(std::string_view str) override;
  std::string Encode(const IDataobject& obj) override;
};

class Serializer {
 public:
  static Data CreateDataobject() { return Instance().CreateDataobject(); }
  static Data Parse(std::string_view str) { return Instance().Parse(str); }
  static std::string Encode(const IDataobject& obj) { return Instance().Encode(obj); }

  static ISerializer& Instance();
};

}  // namespace game::serializer
