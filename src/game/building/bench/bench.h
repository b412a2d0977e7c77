#pragma once

#include <vector>

#include "game/building/framework/build_phase_cursor.h"
#include "game/building/interior/item_interior.h"

namespace game {

class EventData;
class TutorPointConrolled;

/// Each active part below it rides the cursor to its ghost in turn. It leaves its cursor running.
class Bench : public BuildPhaseCursor {
 public:
  // Set by the scene.
  engine::Ref<TutorPointConrolled> _tutor;

  /// The part that is being placed.
  engine::Ref<ItemInterior> CurrentItem() const;

  void Init(CompleteCallback callback) override;
  /// Gives the current part the look of an `ItemSelectObject` and puts it on the cursor.
  void ReplaceItemRender(const EventData& item);
  void OnCallbackEndPhase() { EndPhase(this, true); }

 protected:
  void EndPhase(BuildPhase* completed, bool sendEvents) override;

 private:
  void ActivateNextItem();
  void CompleteItem();

  std::vector<engine::Ref<ItemInterior>> _items;
  int _indexActiveItem = -1;
  engine::Vec3 _startPosition = engine::kZero;
  FocusWatch _focus;
};

}  // namespace game
