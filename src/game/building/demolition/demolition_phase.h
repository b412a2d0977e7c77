#pragma once

#include <optional>
#include <vector>

#include "game/building/demolition/hammer_view.h"
#include "game/building/framework/build_phase.h"
#include "game/core/audio/sound_system.h"

namespace engine {
class Destructible;
}

namespace game {

class TutorPointConrolled;

/// A phase in which every tap swings the hammer at something that can be broken.
class DemolitionPhase : public BuildPhase {
 public:
  // Set by the scene.
  engine::Ref<HammerView> _hammer;
  engine::Ref<TutorPointConrolled> _forGetSolution;  ///< Its object is switched on when the view has arrived.

  bool AwaitsTap() const { return _isStartPhase && _hammer->IsReady(); }
  /// Where a tap on `point` is struck: there.
  virtual engine::Vec3 Aim(engine::Vec3 point) const { return point; }
  /// The point nearest to `point` at which a blow breaks something still standing; none once all is broken.
  std::optional<engine::Vec3> NearestStanding(engine::Vec3 point) const;

  /// What the blows may break.
  virtual std::vector<engine::Ref<engine::Destructible>> Targets() const = 0;
  /// Counts a demolition.
  virtual void HandleActivationBlocks(engine::Destructible& rigid) = 0;
  /// A blow has landed.
  virtual void ApplyDamage(engine::Vec3 point) = 0;
  virtual void WinPhase() = 0;

 protected:
  void StartHammering();
  void StartCounting();
  /// The view has arrived: shows the hint and lets the hammer swing.
  void AllowSwings();
  /// Leaves the hammer and the demolition notification to the next phase.
  void StopHammering();
  void SwingOnTap(float maxDistance);
  void SoundBlow(SoundEvents sound) const;
  void HideFragments() const;

  bool _isStartPhase = false;
  engine::Ref<engine::AudioSource> _audioSource;

 private:
  void OnDestroy() override;

  engine::Ref<engine::Object> _parent;
};

}  // namespace game
