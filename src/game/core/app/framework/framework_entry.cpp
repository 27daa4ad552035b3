/*
 * Keeps the running modules in one global list sorted by priority. A request by interface is
 * turned into the name of the implementing class, looked up in the registry that Register fills,
 * and answered with the existing module or a new one. Update walks the list forwards and Shutdown
 * backwards.
 */
#include "game/core/app/framework/framework_entry.h"

#include <algorithm>

#include "game/core/text/text_utility.h"
#include "game/core/text/type_name.h"

namespace game {
namespace {

constexpr std::string_view kFrameworkNamespace = "game.";

struct ModuleType {
  const std::type_info* type;
  Shared<FrameworkModule> (*create)();
};

// The highest priority first; equal ones in the order of their creation.
struct FrameworkModules : std::vector<Shared<FrameworkModule>> {};

[[noreturn]] void FailForModule(std::string_view format, std::string_view name) {
  throw FrameworkException(TextUtility::Format(format, name));
}

}  // namespace

FrameworkModule& FrameworkEntry::GetModule(const std::type_info& type) {
  // Compares the exact dynamic type, so a module of a derived class does not answer for its base.
  for (const auto& each : Global<FrameworkModules>()) {
    if (FrameworkModule& module = *each; typeid(module) == type) return module;
  }
  return CreateModule(type);
}

void FrameworkEntry::Update(float elapsed_seconds, float real_elapsed_seconds) {
  // Works on a copy, since a module may fetch another during its update, and inserting that into
  // the list would invalidate the iteration. The newcomer gets its first update on the next call.
  const FrameworkModules snapshot = Global<FrameworkModules>();
  for (const auto& module : snapshot) module->Update(elapsed_seconds, real_elapsed_seconds);
}

void FrameworkEntry::Shutdown() {
  const FrameworkModules snapshot = Global<FrameworkModules>();
  for (auto module = snapshot.rbegin(); module != snapshot.rend(); ++module) (*module)->Shutdown();
  // Cleared only after the loop, so modules can still find each other while they shut down.
  Global<FrameworkModules>().clear();
}

void FrameworkEntry::Register(const std::type_info& type, Shared<FrameworkModule> (*create)()) {
  Registry<ModuleType>::Add(FullTypeName(type), {&type, create});
}

FrameworkModule& FrameworkEntry::GetModuleByInterface(const std::type_info& type, bool is_interface) {
  std::string name = FullTypeName(type);
  if (!is_interface) FailForModule("You must get module by interface, but '{0}' is not.", name);
  if (!name.starts_with(kFrameworkNamespace)) FailForModule("You must get a framework module, but '{0}' is not.", name);

  // Removes the interface's leading letter: in "game.IThing", 11 long, "IThing" takes 6, so the
  // character at 5 goes and "game.Thing" is left.
  name.erase(name.size() - TypeName(type).size(), 1);
  const Ptr<const ModuleType> module = Registry<ModuleType>::Find(name);
  if (!module) FailForModule("Can not find framework module type '{0}'.", name);
  return GetModule(*module->type);
}

FrameworkModule& FrameworkEntry::CreateModule(const std::type_info& type) {
  const Ptr<const ModuleType> registered = Registry<ModuleType>::Find(FullTypeName(type));
  if (!registered) FailForModule("Can not create module '{0}'.", FullTypeName(type));

  // Created before its place is sought, so that modules fetched by its constructor are already in
  // the list.
  const Shared<FrameworkModule> module = registered->create();
  auto& modules = Global<FrameworkModules>();
  modules.insert(
      std::ranges::find_if(modules, [&](const auto& other) { return other->Priority() < module->Priority(); }), module);
  return *module;
}

}  // namespace game
