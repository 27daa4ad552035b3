#pragma once

#include <typeindex>
#include <unordered_map>

namespace game::sim {

// Finds the function for an object's exact class.
template <class Base, class... Context>
class HandlerTable {
 public:
  using Handler = void (*)(const Base&, Context...);

  // Each function takes one class derived from Base as its first argument.
  template <auto... Functions>
  static HandlerTable Of() {
    HandlerTable table;
    (table.template Add<Functions>(Functions), ...);
    return table;
  }

  // Null for a class that has none.
  Handler Find(const Base& object) const {
    const auto found = handlers_.find(typeid(object));
    return found == handlers_.end() ? nullptr : found->second;
  }

 private:
  template <auto Function, class Kind>
  void Add(void (*)(const Kind&, Context...)) {
    handlers_[typeid(Kind)] = [](const Base& object, Context... context) {
      Function(static_cast<const Kind&>(object), context...);
    };
  }

  std::unordered_map<std::type_index, Handler> handlers_;
};

}  // namespace game::sim
