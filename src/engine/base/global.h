// Class-wide and process-wide state. It lasts as long as the running engine, so that a restart inside one process
// forgets all that a real one would. Main thread only.
#pragma once

namespace engine {

namespace detail {
template <class T>
inline T* global_instance = nullptr;

void AddGlobal(void (*destroy)());
}  // namespace detail

// The one T, made on first use.
template <class T>
T& Global() {
  T*& instance = detail::global_instance<T>;
  if (!instance) {
    instance = new T();
    detail::AddGlobal([] {
      delete detail::global_instance<T>;
      detail::global_instance<T> = nullptr;
    });
  }
  return *instance;
}

// Destroys all globals, the youngest first.
void DestroyGlobals();

}  // namespace engine
