/*
 * Both devices build an Impact for `DestructionManager::Strike`: the bomb centres it on itself,
 * the gun on its target, with drift along the line of fire.
 */
#include "engine/destruction/devices.h"

#include "engine/destruction/destruction_manager.h"
#include "engine/scene/object.h"

namespace engine {

void Bomb::Explode() const {
  DestructionManager::Instance().Strike({.center = GetObject().Position(), .radius = _range, .speed = _strength});
}

void Gun::StartShooting() {
  // Without this, a second call could leave two routines firing.
  StopShooting();
  _shooting = StartRoutine(Shoot());
}

void Gun::StopShooting() {
  _shooting.Stop();
}

Task Gun::Shoot() {
  while (true) {
    const Vec3 heading = Normalized(_target - GetObject().Position());
    DestructionManager::Instance().Strike({_target, _impactRadius, _strength, heading});
    co_await Delay(_interval);
  }
}

}  // namespace engine
