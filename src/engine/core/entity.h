#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

namespace engine {

/// Names an entity without keeping it alive. Generations are never reused, so they also give the order of creation.
struct Handle {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;

  bool IsAlive() const;
  bool operator==(const Handle&) const = default;
};

/// Anything that can be referred to weakly and can own routines, tweens and listeners. Objects and components are
/// entities; a plain class becomes an owner by deriving from this or by holding one. A copy is a new entity.
class Entity {
 public:
  Entity();
  Entity(const Entity& /*other*/) : Entity() {}
  Entity& operator=(const Entity&) = delete;
  virtual ~Entity();

  Handle GetHandle() const { return _handle; }
  std::uint32_t InstanceId() const { return _handle.generation; }

 protected:
  /// Dies ahead of the destructor.
  void Retire();

 private:
  Handle _handle;
};

[[noreturn]] void ThrowDeadReference(const std::type_info& type);

/// A weak reference: tests false once its target is destroyed, and throws when used then. `T` may be incomplete
/// where the reference is only held, and may be an interface that an entity implements.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T& target) : _handle(target.GetHandle()), _target(&target) {}
  Ref(T* target) : _handle(target != nullptr ? target->GetHandle() : Handle{}), _target(target) {}
  Ref(Handle handle, T* target) : _handle(target != nullptr ? handle : Handle{}), _target(target) {}
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(const Ref<U>& other) : _handle(other.GetHandle()), _target(other.Get()) {}

  explicit operator bool() const { return _handle.IsAlive(); }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!*this) ThrowDeadReference(typeid(T*));
    return *_target;
  }
  /// Null when dead.
  T* Get() const { return *this ? _target : nullptr; }
  Handle GetHandle() const { return _handle; }

  /// The same entity as a `U`, or none when it is not one.
  template <class U>
  Ref<U> As() const {
    return {_handle, dynamic_cast<U*>(Get())};
  }

  friend bool operator==(const Ref& a, const Ref& b) { return a._handle == b._handle; }
  /// Older first, so that ordered containers are walked the same way in every run.
  friend bool operator<(const Ref& a, const Ref& b) { return a._handle.generation < b._handle.generation; }

 private:
  Handle _handle;
  T* _target = nullptr;
};

}  // namespace engine
