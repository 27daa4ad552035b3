// Pointers that may be none, and whose `->` throws when they are.
#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <stdexcept>
#include <typeinfo>

namespace engine {

class NoneError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

// Throws a NoneError that names the pointer's type.
[[noreturn]] void ThrowNone(const std::type_info& pointer_type);

template <class T>
T* Checked(T* pointer) {
  if (!pointer) ThrowNone(typeid(T*));
  return pointer;
}

// Points at something that outlives the holder, such as a table row.
template <class T>
class Ptr {
 public:
  Ptr() = default;
  Ptr(T* pointer) : pointer_(pointer) {}
  template <class U>
    requires std::convertible_to<U*, T*>
  Ptr(Ptr<U> other) : pointer_(other.get()) {}

  T* get() const { return pointer_; }
  T* operator->() const { return Checked(pointer_); }
  T& operator*() const { return *Checked(pointer_); }
  explicit operator bool() const { return pointer_ != nullptr; }
  friend bool operator==(const Ptr&, const Ptr&) = default;

 private:
  T* pointer_ = nullptr;
};

// Shared ownership of a record, a model or an asset. Links back are std::weak_ptr.
template <class T>
class Shared : public std::shared_ptr<T> {
 public:
  using std::shared_ptr<T>::shared_ptr;
  Shared(std::shared_ptr<T> pointer) : std::shared_ptr<T>(std::move(pointer)) {}

  T* operator->() const { return Checked(this->get()); }
  T& operator*() const { return *Checked(this->get()); }

  // The same object as a U, or none if it is not one.
  template <class U>
  Shared<U> As() const {
    return std::dynamic_pointer_cast<U>(*this);
  }
};

template <class T, class... Args>
Shared<T> MakeShared(Args&&... args) {
  return std::make_shared<T>(std::forward<Args>(args)...);
}

template <class T>
Shared<T> Lock(const std::weak_ptr<T>& link) {
  return link.lock();
}

}  // namespace engine

template <class T>
struct std::hash<engine::Shared<T>> : std::hash<std::shared_ptr<T>> {};
