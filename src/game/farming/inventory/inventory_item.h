#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "game/farming/inventory/resources.h"

namespace game {

class BuildPhaseCursor;

/// On the object of a phase that costs resources: checks the cost when the phase starts and pays it, once, when the
/// phase completes. A phase that has been paid for is free when it is played again.
class InventoryItem : public engine::Component {
 public:
  /// Called after the phase's own start. A shortage opens the resources screen and stops the phase's cursor.
  void Init(BuildPhaseCursor& phase);
  /// Binds the payment and answers whether the cost is held; every later call answers yes.
  bool CheckHaveResources(BuildPhaseCursor& phase);

 private:
  void Bind(BuildPhaseCursor& phase);
  void GetResources();
  bool IsAffordable() const;
  void CheckResources();
  void FinishChildrenPhase();
  /// Where the payment is recorded; none for a phase without a saver.
  std::optional<std::string> PaidKey() const;

  engine::Ref<BuildPhaseCursor> _phase;
  ResourceList _amountResourcesOnePhase;
  bool _isInit = false;
};

}  // namespace game
