/*
 * Links each kind of arrow target to the signal that tells when its place is done, and passes that
 * on as `OnCompleteNavigate`. Most are done at one signal; the pile first waits until it is full
 * and then counts the pickups.
 */
#include "game/farming/player/navigate_object.h"

#include "game/farming/steps/chop_phase.h"
#include "game/farming/steps/processing_machine.h"
#include "game/farming/steps/table.h"

namespace game {

using namespace engine;

void NavigateObject::OnDisable() {
  // Ends the listeners held by this owner; the next `Subscription` call makes a new one.
  _subscription.reset();
}

void TreeNavigate::OnEnable() {
  CompleteOn(GetObject().Get<FarmingTree>().OnTreeCutDown);
}

void ResourcesNavigate::OnCreate() {
  CompleteOn(GetObject().Get<FarmingPhase>().OnCompleteCallback);
}

void DropLogsNavigate::OnEnable() {
  CompleteOn(GetObject().FindInParents<ProcessingMachine>()->OnDropComplete);
}

void CollectBoardsNavigate::OnEnable() {
  GetObject().Get<Collect>().OnProcessingComplete.Add(Subscription(), [this](const Boards& boards) { Watch(boards); });
}

void CollectBoardsNavigate::Watch(const Boards& boards) {
  // A copy, since pickups erase from it while the pile still needs its own full list.
  _boards = boards;
  for (const auto& board : _boards) board->OnCollectBoard.Add(*this, &CollectBoardsNavigate::OnPickedUp);
}

void CollectBoardsNavigate::OnPickedUp(Board& board) {
  board.OnCollectBoard.RemoveAll(*this);
  std::erase(_boards, Ref(board));
  if (_boards.empty()) OnCompleteNavigate(*this);
}

void DropBoardsNavigate::OnEnable() {
  CompleteOn(GetObject().FindInParents<Table>()->OnCollectFinish);
}

}  // namespace game
