#pragma once

#include <cstdint>
#include <memory>

#include "engine/async/task.h"
#include "engine/core/entity.h"

namespace engine {

class Collider;
class Object;

/// A behaviour or property of an object. Its methods work whether or not it has woken.
class Component : public Entity {
 public:
  enum class Tick : std::uint8_t { kFixedUpdate, kUpdate, kLateUpdate };

  Component() = default;
  /// For `Object::Clone`: the copy has not woken. Its references still point at the original's surroundings.
  Component(const Component& other) : Entity(other), _copy(other._copy), _enabled(other._enabled) {}

  Object& GetObject() const { return *_object; }

  bool IsEnabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  /// Between `OnEnable` and `OnDisable`: enabled, on an active object.
  bool IsLive() const { return _live; }

  /// Starts a routine that ends when the object is deactivated. On an inactive object it does not start.
  Routine StartRoutine(Task task);
  /// Starts a routine that goes on until this component is destroyed.
  Routine StartAsync(Task task);

  /// Takes this component off its object at once.
  void Remove();

  // Called by physics on the components of an active object, enabled or not.
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
  virtual void OnCollisionEnter(Collider& /*other*/) {}
  /// The pointer went down on a collider of this object.
  virtual void OnTouchDown() {}

 protected:
  /// Once, when the object first becomes active, even if this component is disabled.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  /// Once, before the first update.
  virtual void OnStart() {}
  virtual void OnDisable() {}
  /// Only after `OnCreate`. Everything that is destroyed along with this component can still be reached.
  virtual void OnDestroy() {}

 private:
  friend class Object;
  friend class World;

  // Override these freely. The defaults take the component off that list, so an idle one costs nothing.
  virtual void OnFixedUpdate() { _idleTicks |= Bit(Tick::kFixedUpdate); }
  virtual void OnUpdate() { _idleTicks |= Bit(Tick::kUpdate); }
  virtual void OnLateUpdate() { _idleTicks |= Bit(Tick::kLateUpdate); }

  static constexpr std::uint8_t Bit(Tick tick) { return 1 << static_cast<int>(tick); }
  /// Calls whichever hooks are due after a change of activity.
  void Reconcile();
  void Call(void (Component::*hook)());
  void NotifyDestroyed();

  Object* _object = nullptr;
  std::unique_ptr<Component> (*_copy)(const Component&) = nullptr;
  bool _enabled = true;
  bool _created = false;
  bool _live = false;
  bool _started = false;
  bool _destroyed = false;
  std::uint8_t _idleTicks = 0;
  std::uint8_t _listedTicks = 0;
};

}  // namespace engine
