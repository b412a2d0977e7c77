#pragma once

#include <vector>

#include "game/building/demolition/demolition_phase.h"

namespace engine {
class Bomb;
}

namespace game {

class ObjectTranslate;

/// Knocking the old house down. After as many demolitions as it has blocks the rest collapses and a popup opens; the
/// phase ends when that is closed.
class DestroyHousePhase : public DemolitionPhase {
 public:
  // Set by the scene.
  std::vector<engine::Ref<engine::Destructible>> _blockPart;
  engine::Ref<engine::Destructible> _roof;
  engine::Ref<engine::Bomb> _bomb;
  engine::Ref<ObjectTranslate> _toHouse;
  engine::Ref<ObjectTranslate> _hammerToHouse;

  void Init(CompleteCallback callback) override;
  std::vector<engine::Ref<engine::Destructible>> Targets() const override;
  /// There, unless a blow there would break nothing: then at the nearest block still standing. Taps stop at the
  /// house's outer face, so once the front is down a blow where they stop could reach nothing behind it, and the
  /// house could never be won.
  engine::Vec3 Aim(engine::Vec3 point) const override;
  int ActivatedBlocks() const { return _activatedBlocks; }
  /// From the win until the popup is asked for.
  bool IsCollapsing() const { return _collapse.IsRunning(); }
  void HandleActivationBlocks(engine::Destructible& rigid) override;
  void ApplyDamage(engine::Vec3 point) override;
  void WinPhase() override;

 private:
  void OnEnable() override;
  void OnUpdate() override;
  void OnDisable() override;

  void OnGotMoveHouse();
  void OnGotMoveHammer();
  void HideBlock();

  int _activatedBlocks = 0;
  engine::Routine _collapse;
};

}  // namespace game
