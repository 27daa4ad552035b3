// Things that data names: components, windows, tree nodes, messages. Each kind has one registry, filled before main()
// by one line beside each class and constant from then on.
#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/base/checked.h"

namespace engine {

// The type of the entries tells the registries apart.
template <class Entry>
class Registry {
 public:
  using Entries = std::map<std::string, Entry, std::less<>>;

  static void Add(std::string_view name, Entry entry) {
    if (!Instance().emplace(name, std::move(entry)).second) {
      throw std::logic_error(std::string(name) + " is registered twice");
    }
  }

  static Ptr<const Entry> Find(std::string_view name) {
    const auto found = Instance().find(name);
    return found == Instance().end() ? nullptr : &found->second;
  }

  static const Entries& All() { return Instance(); }

 private:
  static Entries& Instance() {
    static Entries entries;
    return entries;
  }
};

}  // namespace engine

#define ENGINE_JOIN_TOKENS(a, b) a##b
#define ENGINE_JOIN(a, b) ENGINE_JOIN_TOKENS(a, b)

// Runs an expression before main(). For the macros that fill a registry.
#define AT_STARTUP(...) [[maybe_unused]] static const bool ENGINE_JOIN(at_startup_, __COUNTER__) = ((__VA_ARGS__), true)
