#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <type_traits>

namespace engine {

// A 64-bit hash (FNV-1a) of the bytes of the values added, for telling whether something has changed since it was
// last seen. Values that differ only in the sign of a zero count as different, which errs on the safe side; a value
// with padding between its members must be added member by member.
class Fingerprint {
 public:
  template <class T>
    requires std::is_standard_layout_v<T>
  Fingerprint& Add(const T& value) {
    return AddBytes(std::as_bytes(std::span(&value, 1)));
  }

  template <class T>
    requires std::is_standard_layout_v<T>
  Fingerprint& AddAll(std::span<const T> values) {
    return AddBytes(std::as_bytes(values));
  }

  Fingerprint& AddBytes(std::span<const std::byte> bytes) {
    for (const std::byte each : bytes) value_ = (value_ ^ static_cast<uint64_t>(each)) * kPrime;
    return *this;
  }

  uint64_t Value() const { return value_; }

 private:
  static constexpr uint64_t kPrime = 0x100000001b3;
  uint64_t value_ = 0xcbf29ce484222325;
};

}  // namespace engine
