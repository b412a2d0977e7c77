#pragma once

#include <cstddef>
#include <vector>

#include "game/farming/steps/farming_phase.h"

namespace game {

class Backpack;
class NavigateObject;

/// Unloads the backpack of whoever stands in a zone, one item at a time, and keeps the arrow away meanwhile.
class UnloadingPhase : public FarmingPhase {
 protected:
  /// Ignores any collider but the character's.
  void StartUnloading(const engine::Collider& visitor);
  void StopUnloading();

  /// What there is no room for stays in the backpack.
  virtual bool HasRoom() const = 0;
  virtual void Receive(engine::Object& item) = 0;

  engine::Ref<NavigateObject> _navigateObject;

 private:
  engine::Task Transfer(engine::Ref<Backpack> backpack);

  bool _startMoving = false;
  engine::Routine _transfer;
};

/// The machine's input, whose zone is the trigger on its object. It completes when it has taken an item for each slot.
class DropPlace : public UnloadingPhase {
 public:
  // Set by the scene.
  std::vector<engine::Ref<engine::Object>> _startLogPoints;

  /// When an item has reached its slot.
  engine::Signal<engine::Object&> OnLogDrop;

  void OnTriggerEnter(engine::Collider& other) override { StartUnloading(other); }
  void OnTriggerExit(engine::Collider& other) override;

 private:
  void OnCreate() override;
  bool HasRoom() const override { return _countLogs < _startLogPoints.size(); }
  void Receive(engine::Object& item) override { AddLogToSawmill(item); }

  void AddLogToSawmill(engine::Object& item);

  std::size_t _countLogs = 0;
};

}  // namespace game
