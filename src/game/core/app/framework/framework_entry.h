#pragma once

#include <memory>
#include <typeinfo>

#include "engine/base/registry.h"
#include "game/core/framework_exception.h"
#include "game/core/prelude.h"

namespace game {

// A service that FrameworkEntry makes on first use, updates and shuts down.
class FrameworkModule {
 public:
  virtual ~FrameworkModule() = default;

  // A larger one is updated earlier and shut down later.
  virtual int Priority() const { return 0; }
  virtual void Update(float elapsed_seconds, float real_elapsed_seconds) = 0;
  virtual void Shutdown() = 0;
};

// The modules in use. The interface `IThing` is served by the class `Thing`, which needs REGISTER_FRAMEWORK_MODULE.
// Misuse throws a FrameworkException.
class FrameworkEntry {
 public:
  template <class Interface>
  static Interface& GetModule() {
    return dynamic_cast<Interface&>(GetModuleByInterface(typeid(Interface), std::is_abstract_v<Interface>));
  }
  static FrameworkModule& GetModule(const std::type_info& type);

  static void Update(float elapsed_seconds, float real_elapsed_seconds);
  static void Shutdown();

  template <std::derived_from<FrameworkModule> Module>
  static void Register() {
    Register(typeid(Module), []() -> Shared<FrameworkModule> { return MakeShared<Module>(); });
  }

 private:
  static void Register(const std::type_info& type, Shared<FrameworkModule> (*create)());
  static FrameworkModule& GetModuleByInterface(const std::type_info& type, bool is_interface);
  static FrameworkModule& CreateModule(const std::type_info& type);
};

}  // namespace game

#define REGISTER_FRAMEWORK_MODULE(Class) AT_STARTUP(::game::FrameworkEntry::Register<Class>())
