/*
 * Gathers products into a pile and gives them out once it is full. Each product slides to its slot
 * and is counted on arrival; the last arrival opens all of them for pickup, and the last pickup
 * completes the phase.
 */
#include "game/farming/steps/collect.h"

#include "engine/physics/collider.h"
#include "game/farming/handling.h"
#include "game/farming/player/backpack.h"

namespace game {

using namespace engine;

namespace {

constexpr float kSlideTime = 1;

}  // namespace

void Board::OnCreate() {
  _audioSource = GetObject().Add<AudioSource>();
  _collider = GetObject().Find<Collider>();
  // Stays off until `IsReadyToAdd`, so a product cannot be taken while it slides.
  _collider->SetEnabled(false);
}

void Board::IsReadyToAdd(AddingToInventory addingTo) {
  _addingTo = addingTo;
  _collider->SetEnabled(true);
}

void Board::OnTriggerEnter(Collider& other) {
  const Ref<Backpack> backpack = Backpack::Of(other);
  if (!backpack) return;
  Knock(SoundEvents::COLLECT_BOARD, _audioSource);
  // Off before the hand-over, so one product is not collected twice.
  _collider->SetEnabled(false);
  if (_addingTo == AddingToInventory::READY) {
    backpack->AddBoardToBackpack(GetObject());
  } else {
    backpack->AddLogToBackpack(GetObject());
  }
  OnCollectBoard(*this);
}

void Collect::OnCreate() {
  GetObject().SetActive(false);
}

void Collect::AddBoardToCollect(Board& board) {
  if (_slotsTaken == _boardPosition.size()) return;
  // The slot is taken at the start of the slide, so two products on their way at once never share
  // one.
  MoveTo(board.GetObject(), _boardPosition[_slotsTaken++]->Position(), kSlideTime)
      .OnComplete(*this, [this, board = Ref(board)] { CheckFull(*board); });
}

void Collect::CheckFull(Board& board) {
  _boards.emplace_back(board);
  if (_boards.size() < _boardPosition.size()) return;
  for (const auto& product : _boards) {
    // The listener is added before the collider goes on, so no pickup is missed.
    product->OnCollectBoard.Add(*this, &Collect::HandleCollectBoard);
    product->IsReadyToAdd(_addingTo);
  }
  OnProcessingComplete(_boards);
}

void Collect::HandleCollectBoard() {
  // With six products, the first five pickups end here.
  if (++_pickedUp < _boards.size()) return;
  for (const auto& product : _boards) product->OnCollectBoard.RemoveAll(*this);
  OnCompleteCallback(*this);
}

}  // namespace game
