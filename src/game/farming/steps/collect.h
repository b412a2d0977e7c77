#pragma once

#include <cstddef>
#include <vector>

#include "engine/audio/audio_source.h"
#include "game/farming/steps/farming_phase.h"

namespace game {

/// A product: a board or a brick. Once it is ready, it jumps into the backpack that touches the trigger on its object.
class Board : public engine::Component {
 public:
  engine::Signal<Board&> OnCollectBoard;

  void IsReadyToAdd(AddingToInventory addingTo);

  void OnTriggerEnter(engine::Collider& other) override;

 private:
  void OnCreate() override;

  engine::Ref<engine::Collider> _collider;
  engine::Ref<engine::AudioSource> _audioSource;
  AddingToInventory _addingTo = AddingToInventory::RAW;
};

using Boards = std::vector<engine::Ref<Board>>;

/// The machine's output pile. Its products can be picked up once it is full, and it completes with the last of them.
/// It hides its object when it is created.
class Collect : public FarmingPhase {
 public:
  // Set by the scene.
  std::vector<engine::Ref<engine::Object>> _boardPosition;
  AddingToInventory _addingTo = AddingToInventory::READY;

  /// When the pile is full.
  engine::Signal<const Boards&> OnProcessingComplete;

  /// A product that finds no slot stays where it is.
  void AddBoardToCollect(Board& board);
  int CountBoard() const { return static_cast<int>(_boardPosition.size()); }

 private:
  void OnCreate() override;

  void CheckFull(Board& board);
  void HandleCollectBoard();

  Boards _boards;
  std::size_t _slotsTaken = 0;
  std::size_t _pickedUp = 0;
};

}  // namespace game
