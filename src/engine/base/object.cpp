#include "engine/base/object.h"

#include <boost/core/demangle.hpp>

#include <cstddef>
#include <mutex>
#include <new>
#include <vector>

namespace engine {
namespace {

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define CASTELLAN_PLAIN_STATES  // so that the sanitizer still sees every state on its own
#endif
#endif

// Where the states of lives come from. A state is read whenever a reference is followed, and a crowd's figures have
// tens of thousands of nodes and components: from the general heap, each state would take a cache line of its own.
// Other threads may make objects too. The slabs are never given back, as states may outlive everything else.
class StateSlabs {
 public:
  static StateSlabs& S() {
    static auto* slabs = new StateSlabs;
    return *slabs;
  }

  void* Take() {
    const std::lock_guard lock(mutex_);
    if (!free_) Grow();
    return std::exchange(free_, free_->next);
  }

  void Give(void* state) {
    const std::lock_guard lock(mutex_);
    free_ = new (state) Slot{free_};
  }

 private:
  static constexpr size_t kSlotsInSlab = 4096;
  union Slot {
    Slot* next;
    alignas(8) std::byte state[8];
  };

  void Grow() {
    Slot* slab = new Slot[kSlotsInSlab];
    for (size_t i = kSlotsInSlab; i-- > 0;) free_ = new (&slab[i]) Slot{free_};
  }

  std::mutex mutex_;
  Slot* free_ = nullptr;
};

std::vector<Object*>& RetiredObjects() {
  static auto* retired = new std::vector<Object*>;  // never destroyed: objects may retire during exit
  return *retired;
}

}  // namespace

void* Life::State::operator new(size_t size) {
#ifdef CASTELLAN_PLAIN_STATES
  return ::operator new(size);
#else
  static_assert(sizeof(State) <= 8 && alignof(State) <= 8);
  return StateSlabs::S().Take();
#endif
}

void Life::State::operator delete(void* state) {
#ifdef CASTELLAN_PLAIN_STATES
  ::operator delete(state);
#else
  StateSlabs::S().Give(state);
#endif
}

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
