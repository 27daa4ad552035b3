#pragma once

#include <pugixml.hpp>

#include <atomic>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <variant>

#include "engine/base/checked.h"
#include "engine/base/math.h"

namespace engine {

class Texture;
class XmlFile;

// A colour is held as a vector.
using PropertyValue = std::variant<float, Vec4, Mat4, Shared<Texture>>;

// Named values and keywords for shaders.
class Properties {
 public:
  using Values = std::map<std::string, PropertyValue, std::less<>>;

  Properties() = default;
  // A copy is a new set of values, with a stamp of its own.
  Properties(const Properties& other) : values_(other.values_), keywords_(other.keywords_) {}
  Properties& operator=(const Properties& other);
  virtual ~Properties() = default;

  void Set(std::string_view name, PropertyValue value);
  void SetFloat(std::string_view name, float value) { Set(name, value); }
  void SetVector(std::string_view name, Vec4 value) { Set(name, value); }
  void SetColor(std::string_view name, Color value) { Set(name, value.ToVec4()); }
  void SetMatrix(std::string_view name, const Mat4& value) { Set(name, value); }
  void SetTexture(std::string_view name, Shared<Texture> value) { Set(name, std::move(value)); }

  // Each gives zero or none for a name that has no value of that type.
  float GetFloat(std::string_view name) const;
  Vec4 GetVector(std::string_view name) const;
  Color GetColor(std::string_view name) const;
  Shared<Texture> GetTexture(std::string_view name) const;

  // Only what was set here; none otherwise.
  const PropertyValue* FindOwn(std::string_view name) const;
  const Values& OwnValues() const { return values_; }

  // Differs from every stamp that this or any other Properties had before: it changes whenever a value is set or a
  // keyword turned on or off, so that what was read from them can be kept while the stamp stays.
  uint64_t Stamp() const { return stamp_; }
  // Changes, to a stamp that none had before, only when a name comes to have a value, a value changes its type, a
  // texture turns to none or from none, or a keyword is turned on or off: what a shader's variant is chosen by.
  uint64_t ShapeStamp() const { return shape_stamp_; }

  bool HasSameAs(const Properties& other) const;

  void SetKeyword(std::string_view keyword, bool enabled);
  void EnableKeyword(std::string_view keyword) { SetKeyword(keyword, true); }
  void DisableKeyword(std::string_view keyword) { SetKeyword(keyword, false); }
  bool IsKeywordEnabled(std::string_view keyword) const { return keywords_.contains(keyword); }

  // Sets the value that a <Float>, <Color>, <Vector>, <Matrix> or <Texture> element gives; fails for another.
  void Read(const XmlFile& file, pugi::xml_node element);

 protected:
  virtual const PropertyValue* Find(std::string_view name) const { return FindOwn(name); }

 private:
  template <class T>
  T Get(std::string_view name) const;

  static uint64_t NextStamp();
  // A new stamp, for values or keywords that have changed.
  void Restamp();
  bool HasSameValuesAs(const Properties& other) const;

  Values values_;
  std::set<std::string, std::less<>> keywords_;
  uint64_t stamp_ = NextStamp();
  uint64_t shape_stamp_ = stamp_;
  // The stamps of the last other sets found to hold the same, and other values: a figure's material is compared with
  // the same ones in every frame, and this spares the look-up of the pair. Stamps are never used twice, so neither can
  // hold for another.
  mutable std::atomic<uint64_t> same_as_ = 0, other_than_ = 0;
};

// What every shader sees where its material says nothing.
Properties& ShaderGlobals();

}  // namespace engine
