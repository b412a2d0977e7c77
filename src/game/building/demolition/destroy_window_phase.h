#pragma once

#include <vector>

#include "game/building/demolition/demolition_phase.h"

namespace engine {
class Gun;
}

namespace game {

class ObjectTranslate;

/// Smashing a window of the old house: once enough of its pieces are broken, the rest falls out.
class DestroyWindowPhase : public DemolitionPhase {
 public:
  // Set by the scene.
  engine::Ref<engine::Destructible> _destructibleWindow;  ///< Its pieces are its object's children.
  engine::Ref<engine::Gun> _gun;
  engine::Ref<engine::Object> _house;
  engine::Ref<ObjectTranslate> _toWindow;
  engine::Ref<ObjectTranslate> _hammerToWindow;
  float _winPercent = 30;
  /// How far from the window's middle, across it or up it, a tap is struck at the nearest glass still standing.
  float _reach = 0;

  void Init(CompleteCallback callback) override;
  std::vector<engine::Ref<engine::Destructible>> Targets() const override { return {_destructibleWindow}; }
  engine::Vec3 Aim(engine::Vec3 point) const override;
  float ActivatedBlocks() const { return _activatedBlocks; }
  void HandleActivationBlocks(engine::Destructible& rigid) override;
  void ApplyDamage(engine::Vec3 point) override;
  void WinPhase() override;

 private:
  void OnUpdate() override;

  void OnGotMoveHammer() { _hammer->ResetInitPosition(); }
  void OnGotMoveWindow();
  engine::Task FinishAfterCollapse();

  float _activatedBlocks = 0;
  float _childCount = 0;
};

}  // namespace game
