#include "engine/base/object.h"

#include <boost/core/demangle.hpp>

#include <vector>

namespace engine {
namespace {

std::vector<Object*>& RetiredObjects() {
  static auto* retired = new std::vector<Object*>;  // never destroyed: objects may retire during exit
  return *retired;
}

}  // namespace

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
