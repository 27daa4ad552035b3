/*
 * Keeps a set of named shader values and keywords and gives the set a new number, its stamp, at
 * each change. Set() and SetKeyword() are where later changes come in, and Read() passes what it
 * parses from XML on to the setters. The typed getters go through the virtual Find(), so a derived
 * class can look further than its own values. HasSameAs() compares stamps first, then the last
 * answers that the two sets remember, and compares content only when a table kept per thread has
 * no answer either.
 */
#include "engine/render/properties.h"

#include <algorithm>
#include <atomic>
#include <unordered_map>

#include "engine/assets/assets.h"
#include "engine/assets/xml_fields.h"
#include "engine/base/global.h"
#include "engine/render/texture.h"

namespace engine {

// Counts up from 1, so 0 is no set's stamp and can mark same_as_ and other_than_ as empty. The
// counter is atomic so that sets changed on different threads still get different stamps.
uint64_t Properties::NextStamp() {
  static std::atomic<uint64_t> last = 0;
  return ++last;
}

// The remembered answers were about the old content and must go with it. shape_stamp_ is left
// alone: a caller that changes the shape copies stamp_ into it afterwards.
void Properties::Restamp() {
  stamp_ = NextStamp();
  same_as_.store(0, std::memory_order_relaxed);
  other_than_.store(0, std::memory_order_relaxed);
}

Properties& Properties::operator=(const Properties& other) {
  values_ = other.values_;
  keywords_ = other.keywords_;
  Restamp();
  shape_stamp_ = stamp_;
  return *this;
}

namespace {

bool HasSameShape(const PropertyValue& a, const PropertyValue& b) {
  if (a.index() != b.index()) return false;
  const auto* texture = std::get_if<Shared<Texture>>(&a);
  return !texture || bool(*texture) == bool(std::get<Shared<Texture>>(b));
}

}  // namespace

void Properties::Set(std::string_view name, PropertyValue value) {
  Restamp();
  if (const auto found = values_.find(name); found != values_.end()) {
    // Has to come before the move below, while both values are intact. Going from 0.5 to 0.7 keeps
    // the shape; going from a texture to none renews its stamp.
    if (!HasSameShape(found->second, value)) shape_stamp_ = stamp_;
    found->second = std::move(value);
  } else {
    values_.emplace(name, std::move(value));
    shape_stamp_ = stamp_;
  }
}

template <class T>
T Properties::Get(std::string_view name) const {
  // std::get_if accepts a null pointer, so a missing name and a value of another type both end in
  // T{}.
  const T* value = std::get_if<T>(Find(name));
  return value ? *value : T{};
}

float Properties::GetFloat(std::string_view name) const { return Get<float>(name); }
Vec4 Properties::GetVector(std::string_view name) const { return Get<Vec4>(name); }
Shared<Texture> Properties::GetTexture(std::string_view name) const { return Get<Shared<Texture>>(name); }

Color Properties::GetColor(std::string_view name) const {
  const Vec4 parts = GetVector(name);
  return {parts.r, parts.g, parts.b, parts.a};
}

const PropertyValue* Properties::FindOwn(std::string_view name) const {
  const auto found = values_.find(name);
  return found == values_.end() ? nullptr : &found->second;
}

bool Properties::HasSameAs(const Properties& other) const {
  if (stamp_ == other.stamp_) return true;
  const auto knows = [](const std::atomic<uint64_t>& kept, uint64_t stamp) {
    return kept.load(std::memory_order_relaxed) == stamp;
  };
  // Either side may have kept the answer, so both are asked.
  if (knows(same_as_, other.stamp_) || knows(other.same_as_, stamp_)) return true;
  if (knows(other_than_, other.stamp_) || knows(other.other_than_, stamp_)) return false;
  const bool same = HasSameValuesAs(other);
  (same ? same_as_ : other_than_).store(other.stamp_, std::memory_order_relaxed);
  (same ? other.same_as_ : other.other_than_).store(stamp_, std::memory_order_relaxed);
  return same;
}

bool Properties::HasSameValuesAs(const Properties& other) const {
  // Materials are compared far more often than they change, those of every figure in a crowd in every frame: what two
  // stamps gave holds for as long as they are the stamps.
  struct StampPairHash {
    // The multiplication keeps pairs of neighbouring stamps apart: a plain XOR would give 1 for
    // both (2, 3) and (4, 5).
    size_t operator()(const std::pair<uint64_t, uint64_t>& pair) const {
      return std::hash<uint64_t>()(pair.first * 0x9E3779B97F4A7C15u ^ pair.second);
    }
  };
  static constexpr size_t kMostKept = 1 << 16;
  thread_local std::unordered_map<std::pair<uint64_t, uint64_t>, bool, StampPairHash> known;
  // Ordered, so that comparing a with b and b with a share one entry.
  const auto key = std::minmax(stamp_, other.stamp_);
  if (const auto found = known.find(key); found != known.end()) return found->second;
  // Bounds the memory; a lost entry only costs another comparison by content.
  if (known.size() >= kMostKept) known.clear();
  return known[key] = values_ == other.values_ && keywords_ == other.keywords_;
}

void Properties::SetKeyword(std::string_view keyword, bool enabled) {
  // Turning on what is on, or off what is off, keeps both stamps, so what was cached by them stays
  // valid.
  const bool has_changed = enabled ? keywords_.emplace(keyword).second : keywords_.erase(std::string(keyword)) > 0;
  if (!has_changed) return;
  Restamp();
  shape_stamp_ = stamp_;
}

void Properties::Read(const XmlFile& file, pugi::xml_node element) {
  const std::string_view kind = element.name();
  const auto name = ReadAttribute<std::string>(file, element, "name");
  if (kind == "Float") return SetFloat(name, ReadAttribute<float>(file, element, "value", 0));
  if (kind == "Color") return SetColor(name, ReadAttribute<Color>(file, element, "value", colors::kWhite));
  if (kind == "Vector") return SetVector(name, ReadAttribute<Vec4>(file, element, "value", Vec4(0)));
  if (kind == "Matrix") return SetMatrix(name, Mat4(1));
  if (kind != "Texture") file.Fail(element, fmt::format("unknown element <{}>", kind));
  const std::string_view path = element.attribute("value").value();
  const Shared<Texture> texture = path.empty() ? nullptr : Assets::Require<Texture>(path);
  // This is set on the texture itself, not in this set of values, and an element without the
  // attribute does not turn it off again.
  if (texture && ReadAttribute<bool>(file, element, "repeat", false)) texture->sampling.repeat = true;
  SetTexture(name, texture);
}

Properties& ShaderGlobals() { return Global<Properties>(); }

}  // namespace engine
