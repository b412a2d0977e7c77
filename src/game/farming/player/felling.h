#pragma once

#include <string_view>

#include "engine/audio/audio_source.h"
#include "engine/scene/object.h"

namespace engine {
class Animator;
}

namespace game {

class Backpack;
class Clay;
class FarmingTree;
class NavigateObject;
class PlayerMovement;

/// A tool on the character. It works, by animation events, while the character stands still within reach of its place,
/// and stops when the character leaves any trigger.
class FarmingTool : public engine::Component {
 public:
  // Set by the scene.
  engine::Ref<Backpack> _backpack;

  /// Forgets the place, and lets the arrow point at it again.
  virtual void StopAnimation();

  void OnTriggerExit(engine::Collider& other) override;

 protected:
  void OnCreate() override;

  void Reach(const engine::Component& place);

  engine::Ref<PlayerMovement> _playerMovement;
  engine::Ref<engine::Animator> _animator;
  engine::Ref<engine::AudioSource> _audioSource;

 private:
  engine::Ref<NavigateObject> _navigateObject;
};

/// The axe.
class FellingTree : public FarmingTool {
 public:
  static constexpr std::string_view kChop = "Chop";

  /// The animation event of the moment when the axe strikes.
  void AxBlow();
  void StopAnimation() override;
  /// The tree in reach, if any.
  engine::Ref<FarmingTree> CurrentTree() const { return _currentTree; }

  void OnTriggerEnter(engine::Collider& other) override;

 private:
  void OnUpdate() override;

  engine::Ref<FarmingTree> _currentTree;
};

/// The shovel.
class FellingClay : public FarmingTool {
 public:
  static constexpr std::string_view kStartDig = "StartDig";
  static constexpr std::string_view kDig = "Dig";

  // Set by the scene.
  engine::Ref<engine::Object> _shovel;  ///< In the hand.
  engine::Ref<engine::Object> _backpackShovel;

  // Animation events.
  void Dig();
  void ActivateShovel() { HoldShovel(true); }

  void StopAnimation() override;

  void OnTriggerEnter(engine::Collider& other) override;

 private:
  void OnUpdate() override;

  void HoldShovel(bool inHand);

  engine::Ref<Clay> _clay;
  bool _isStartDig = false;
};

}  // namespace game
