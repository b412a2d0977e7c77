/*
 * Works out which hooks a component is due and calls them. Enabling and the object's activity both
 * end in Reconcile, which compares the present state with the one last reported; Remove and
 * Object::DestroyNow finish through NotifyDestroyed, after which Reconcile does nothing.
 */
#include "engine/scene/component.h"

#include <utility>

#include "engine/async/scheduler.h"
#include "engine/core/failure.h"
#include "engine/core/runtime.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
  _enabled = enabled;
  Reconcile();
}

Routine Component::StartRoutine(Task task) {
  // Comparing the count keeps an old routine from surviving an off-and-on: started at count 3, it
  // finds 5 afterwards and ends, although the object is active again.
  return Slot<Scheduler>().Start(std::move(task), [self = Ref(*this), spell = _object->_activityChanges] {
    return self && self->_object->IsActive() && self->_object->_activityChanges == spell;
  });
}

Routine Component::StartAsync(Task task) {
  return engine::StartAsync(*this, std::move(task));
}

void Component::Remove() {
  if (_destroyed) return;
  SetEnabled(false);
  NotifyDestroyed();
  Retire();
  // Burying keeps the memory until World::FreeDestroyed, so a hook may remove its own component.
  Slot<World>().Bury(_object->Detach(*this));
}

void Component::Reconcile() {
  if (_destroyed || _object == nullptr) return;
  if (_object->IsActive() && !std::exchange(_created, true)) Call(&Component::OnCreate);

  // Read only now, because OnCreate may have disabled or removed this component.
  const bool live = !_destroyed && _enabled && _object->IsActive();
  // The new state is stored before the hook runs, so a SetEnabled inside the hook counts as a
  // further change.
  if (live == std::exchange(_live, live)) return;
  if (live) Slot<World>().Enlist(*this);
  Call(live ? &Component::OnEnable : &Component::OnDisable);
}

void Component::Call(void (Component::*hook)()) {
  Guarded([&] { (this->*hook)(); }, &typeid(*this));
}

void Component::NotifyDestroyed() {
  if (std::exchange(_destroyed, true)) return;
  if (std::exchange(_live, false)) Call(&Component::OnDisable);
  if (_created) Call(&Component::OnDestroy);
}

}  // namespace engine
