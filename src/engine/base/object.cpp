#include "engine/base/object.h"

#include <boost/core/demangle.hpp>

#include <vector>

#include "engine/base/slabs.h"

namespace engine {
namespace {

std::vector<Object*>& RetiredObjects() {
  static auto* retired = new std::vector<Object*>;  // never destroyed: objects may retire during exit
  return *retired;
}

}  // namespace

// A state is read whenever a reference is followed, and a crowd's figures have tens of thousands of nodes and
// components.
void* Life::State::operator new(size_t size) { return SlabAllocated<State, 4096>::New(size); }

void Life::State::operator delete(void* state) { SlabAllocated<State, 4096>::Delete(state); }

void ThrowNone(const std::type_info& pointer_type) {
  throw NoneError("used a " + boost::core::demangle(pointer_type.name()) + " that is none");
}

void Retire::operator()(Object* object) const {
  object->EndLife();
  RetiredObjects().push_back(object);
}

void FreeRetiredObjects() {
  auto& retired = RetiredObjects();
  for (size_t i = 0; i < retired.size(); ++i) delete retired[i];  // a destructor may retire more
  retired.clear();
}

}  // namespace engine
