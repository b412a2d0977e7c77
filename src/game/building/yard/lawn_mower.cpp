/*
 * Turns the mower's model along its recent path and keeps its particles going while tufts are
 * being cut. Each cut tuft tops up a charge in `OnTriggerEnter`, and `OnUpdate` drains it every
 * frame.
 */
#include "game/building/yard/lawn_mower.h"

#include <numeric>

#include "platform/log.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "game/building/yard/tile_grass.h"

namespace game {

using namespace engine;

void Grass::EnableCollider(bool enable) const {
  _collider->SetEnabled(enable);
}

void LawnMower::OnStart() {
  // Filled up front so that each push can be paired with a pop, which keeps the length at
  // `_capacityStack`.
  _prewDirection.assign(_capacityStack, kZero);
  _lastposition = GetObject().Position();
  _tileGrass = GetObject().FindInParents<TileGrass>();
}

void LawnMower::OnUpdate() {
  FaceAhead();
  ThrowClippings();
}

void LawnMower::FaceAhead() {
  _prewDirection.push_back(_renderLawnmower->Position() - _lastposition);
  _prewDirection.pop_front();
  _lastposition = _renderLawnmower->Position();
  const Vec3 heading = Normalized(std::accumulate(_prewDirection.begin(), _prewDirection.end(), kZero));
  // While the mower stands still the steps add up to zero, and it keeps its last rotation.
  if (heading != kZero) _renderLawnmower->SetRotation(LookRotation(heading));
}

void LawnMower::ThrowClippings() {
  // The cap applies here: a charge of 0.9 plus a tuft's 0.3 is 1.2, and after fading by 0.1 it is
  // cut to 1.
  _currentTimeFaiding = Clamp01(_currentTimeFaiding - _timeFading);
  if (_currentTimeFaiding == 0) {
    _particles->Stop();
  } else if (!_particles->IsPlaying()) {
    _particles->Play();
  }
}

void LawnMower::OnTriggerEnter(Collider& other) {
  if (!other.GetObject().Find<Grass>()) return;
  _currentTimeFaiding += _timeAdditional;
  other.GetObject().SetActive(false);
  if (_tileGrass) platform::LogInfo("_tile grass if");
}

}  // namespace game
