#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "engine/base/checked.h"

namespace game::serializer {

class IDataobject;
using Data = engine::Shared<IDataobject>;

// One node of a face document. Reading a node as a kind that it is not, or a key that it lacks, throws.
class IDataobject {
 public:
  using Scalar = std::variant<bool, int32_t, int64_t, double, std::string>;

  virtual ~IDataobject() = default;

  // None where the document holds null.
  Data operator[](std::string_view key) const { return _Get(key); }
  Data operator[](int index) const { return _Get(index); }
  void Set(std::string_view key, const Data& value) { _Set(key, value); }
  void Set(int index, const Data& value) { _Set(index, value); }
  int Count() const { return _Count(); }

  explicit operator bool() const { return _toBool(); }
  explicit operator int32_t() const { return _toInt(); }
  explicit operator int64_t() const { return _toLong(); }
  explicit operator double() const { return _toDouble(); }
  explicit operator std::string() const { return _toString(); }

  // A new node of that value.
  static Data From(bool value);
  static Data From(int32_t value);
  static Data From(int64_t value);
  static Data From(double value);
  static Data From(std::string value);
  static Data From(const char* value) { return From(std::string(value)); }

  // Appends to the node as an array.
  virtual void Add(const Data& data) = 0;
  virtual void Add(Scalar data) = 0;

 protected:
  friend class JsonDataobject;

  virtual int32_t _toInt() const = 0;
  virtual int64_t _toLong() const = 0;
  virtual bool _toBool() const = 0;
  virtual double _toDouble() const = 0;
  virtual std::string _toString() const = 0;
  virtual Data _fromInt(int32_t value) const = 0;
  virtual Data _fromLong(int64_t value) const = 0;
  virtual Data _fromBool(bool value) const = 0;
  virtual Data _fromDouble(double value) const = 0;
  virtual Data _fromString(std::string value) const = 0;
  virtual int _Count() const = 0;
  virtual Data _Get(int index) const = 0;
  virtual Data _Get(std::string_view prop_name) const = 0;
  virtual void _Set(int index, const Data& obj) = 0;
  virtual void _Set(std::string_view prop_name, const Data& obj) = 0;
};

}  // namespace game::serializer
