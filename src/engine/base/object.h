// Objects with one owner, and the references through which everybody else holds them.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "engine/base/checked.h"

namespace engine {

// Outlives an object for as long as references to it exist, and tells them whether it is still there.
class Life {
 public:
  Life() = default;
  Life(const Life& other) : state_(other.state_) {
    if (state_) ++state_->holders;
  }
  Life(Life&& other) noexcept : state_(std::exchange(other.state_, nullptr)) {}
  Life& operator=(Life other) noexcept {
    std::swap(state_, other.state_);
    return *this;
  }
  ~Life() {
    if (state_ && --state_->holders == 0) delete state_;
  }

  bool IsAlive() const { return state_ && state_->alive; }
  void Prefetch() const { __builtin_prefetch(state_); }

 private:
  friend class Object;
  struct State {
    uint32_t holders = 1;
    bool alive = true;

    // Side by side in slabs, so that the states of the objects that a frame walks share cache lines.
    static void* operator new(size_t size);
    static void operator delete(void* state);
  };
  State* state_ = nullptr;
};

// Anything that can be referred to by a Ref, and can own subscriptions, coroutines, timers and tweens.
// Main thread only.
class Object {
 public:
  Object() { life_.state_ = new Life::State; }
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() { EndLife(); }

  bool IsAlive() const { return life_.IsAlive(); }
  const Life& GetLife() const { return life_; }

  // Ends all coroutines that were started on this object.
  void StopCoroutines() { ++coroutine_era_; }
  uint32_t CoroutineEra() const { return coroutine_era_; }
  virtual bool CanRunCoroutines() const { return IsAlive(); }

 private:
  friend struct Retire;
  void EndLife() { life_.state_->alive = false; }

  Life life_;
  uint32_t coroutine_era_ = 0;
};

// Tests false once its object is destroyed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : object_(object), life_(object ? object->GetLife() : Life()) {}
  template <std::derived_from<T> U>
  Ref(U& object) : Ref(static_cast<T*>(&object)) {}
  template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
  Ref(const Ref<U>& other) : object_(other.get()), life_(other.life_) {}
  // For an interface or a member of `holder`: lives as long as that does.
  Ref(T* part, const Object& holder) : object_(part), life_(part ? holder.GetLife() : Life()) {}

  T* get() const { return life_.IsAlive() ? object_ : nullptr; }
  T* operator->() const { return Checked(get()); }
  T& operator*() const { return *Checked(get()); }
  explicit operator bool() const { return get() != nullptr; }
  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
  friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

  // Asks for the memory of the object and of its life ahead of a walk that reads them. Harmless for one that is gone.
  void Prefetch() const {
    life_.Prefetch();
    constexpr size_t kCacheLine = 64;
    for (size_t offset = 0; offset < sizeof(T); offset += kCacheLine) {
      __builtin_prefetch(reinterpret_cast<const char*>(object_) + offset);
    }
  }

  // The same object as a U, or none if it is not one.
  template <class U>
  Ref<U> As() const {
    Ref<U> cast;
    cast.object_ = dynamic_cast<U*>(get());
    cast.life_ = life_;
    return cast;
  }

 private:
  template <class U>
  friend class Ref;

  T* object_ = nullptr;
  Life life_;
};

template <class T>
Ref(T*) -> Ref<T>;
template <std::derived_from<Object> T>
Ref(T&) -> Ref<T>;

// Ends an object's life at once but keeps its memory until the frame ends, so that `this` stays good for the rest of
// any call that it is in.
struct Retire {
  void operator()(Object* object) const;
};

// The one owner of an object.
template <class T>
using Owned = std::unique_ptr<T, Retire>;

template <class T, class... Args>
Owned<T> MakeOwned(Args&&... args) {
  return Owned<T>(new T(std::forward<Args>(args)...));
}

// Runs the destructors of the retired objects. The frame loop calls this when nothing of the game is on the stack.
void FreeRetiredObjects();

}  // namespace engine
