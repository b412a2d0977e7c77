/*
 * Tiles a box with sphere triggers and turns the ones a tool touches into a share of covered
 * surface. The composite starts its detectors, which clone their pieces; a touch then runs from
 * the piece through its detector's count to the composite, which compares the mean with its
 * threshold. A piece's collider doubles as its unused mark: once it is off, the piece passes
 * nothing on.
 */
#include "game/building/utilities/trigger_detector.h"

#include <stdexcept>
#include <utility>

#include "engine/physics/collider.h"
#include "game/core/audio/audio_source_component.h"
#include "game/core/events/event_manager.h"

namespace game {

using namespace engine;

void TriggerDetectorPiece::Init(Handler enter, Handler stay, Handler exit) {
  _enter = std::move(enter);
  _stay = std::move(stay);
  _exit = std::move(exit);
}

SphereCollider& TriggerDetectorPiece::Collider() const {
  return GetObject().Get<SphereCollider>();
}

void TriggerDetectorPiece::Pass(const Handler& handler, engine::Collider& other) {
  if (Collider().IsEnabled()) handler(*this, other);
}

void TriggerDetector::Init(Callback<TriggerDetector&> callback) {
  _callbackTriggerCollide = std::move(callback);
  _vibrator = {};
  _sound = {_audioSourceComponent, SoundEvents::PAINTING};
  InitColliders();
}

void TriggerDetector::InitColliders() {
  Object& pattern = GetObject().Child(0);
  const float spacing = 2 * pattern.Get<SphereCollider>()._radius;
  if (spacing <= 0) throw std::invalid_argument("A detector's piece needs a radius");
  const Vec3 size = GetObject().Get<BoxCollider>()._size;
  // The slack keeps the last row when the size is a whole number of pieces.
  const glm::ivec3 steps(size / spacing + 1e-4F);
  // Both ends are included: with a radius of 0.1 and a size of 1 the spacing is 0.2 and the step
  // count 5, so six columns stand from -0.5 to 0.5.
  for (int column = 0; column <= steps.x; ++column) {
    for (int row = 0; row <= steps.z; ++row) {
      Object& copy = pattern.Clone(GetObject());
      copy.SetLocalPosition(Vec3(column, 0, row) * spacing - Vec3(size.x, 0, size.z) * 0.5F);
      auto& piece = copy.Get<TriggerDetectorPiece>();
      piece.Init({*this, &TriggerDetector::OnPieceEntered}, {}, {});
      _pieces.emplace_back(piece);
      copy.SetActive(true);
    }
  }
  pattern.SetActive(false);
}

float TriggerDetector::NormalizeComplete() const {
  return _pieces.empty() ? 0 : static_cast<float>(_currentDeactivatedColliders) / static_cast<float>(_pieces.size());
}

void TriggerDetector::OnUpdate() {
  _vibrator.Tick();
  _sound.Tick();
}

void TriggerDetector::OnPieceEntered(TriggerDetectorPiece& piece, Collider& other) {
  if (!other.GetObject().FindInParents<ISensorTool>()) return;
  // The collider goes off before the count so that this piece cannot count twice, and the count
  // rises before the callback because the composite reads the new share there.
  piece.Collider().SetEnabled(false);
  ++_currentDeactivatedColliders;
  _callbackTriggerCollide(*this);
  _sound.TriggerDetectorCallback();
  _vibrator.Vibrate();
}

// Detectors weigh the same whatever their number of pieces: shares of 1 and 0.5 give 0.75.
float TriggerDetectorComposite::NormalizeComplete() const {
  float sum = 0;
  for (const auto& detector : _detectors) sum += detector->NormalizeComplete();
  return _detectors.empty() ? 0 : sum / static_cast<float>(_detectors.size());
}

void TriggerDetectorComposite::OnStart() {
  _detectors = GetObject().FindAllInChildren<TriggerDetector>();
  for (const auto& detector : _detectors) detector->Init({*this, &TriggerDetectorComposite::CheckComplete});
}

void TriggerDetectorComposite::CheckComplete() {
  // The flag is set only once the share is reached, since the left test cuts off the exchange
  // until then.
  if (NormalizeComplete() < _percentColliderComplete || std::exchange(_didCompleteEvent, true)) return;
  EventManager::EmitEvent(events::kRoofPaintComplete, this);
}

}  // namespace game
