#pragma once

#include <string>
#include <vector>

#include "game/building/framework/build_phase_cursor.h"

namespace engine {
class AudioSource;
}

namespace game {

class AnimationSequenceUpDown;
class EventData;
class ItemInterior;

struct InteriorData {
  std::string LandId;
};

/// Holds several `Interior` phases as its children.
class InteriorGroup : public BuildPhase {};

/// Furnishes a room: the `AnimationSequenceUpDown` on its object lifts the walls, each active item below it is chosen
/// and carried to its ghost in turn, and the walls come back. It never stops its cursor.
class Interior : public BuildPhaseCursor {
 public:
  // Set by the scene.
  engine::Ref<engine::Object> _firstItemSpawnPosition;  ///< When unset, it starts at the cursor like the others.
  bool _useTutorControlled = false;                     ///< Its hint is a caption, not a finger.

  /// The item that is being chosen or placed; none while the walls lift.
  engine::Ref<ItemInterior> CurrentItem() const;

  void Init(CompleteCallback callback) override;
  /// Gives the current item the look of an `ItemSelectObject` and puts it on the cursor.
  void ReplaceItemRender(const EventData& item);
  void StopSound();

 private:
  void OnCreate() override;

  void FindTutor();
  void ActivateNextItem();
  void CompleteItem();
  void OnCallbackEndPhase();

  std::vector<engine::Ref<ItemInterior>> _items;
  int _idexActiveItem = -1;
  engine::Vec3 _startPosition = engine::kZero;
  engine::Vec3 _remainedItemsSpawnPosition = engine::kZero;
  engine::Ref<AnimationSequenceUpDown> _animationSequence;
  engine::Ref<engine::AudioSource> _audioSource;
  engine::Ref<Tutor> _desiredTutor;
};

}  // namespace game
