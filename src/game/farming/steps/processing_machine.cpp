/*
 * Turns each dropped item into a product by chaining moves: the item slides in, its arrival
 * creates the product and destroys the item, and the product slides out to the pile. The machine
 * listens to its input while enabled, or until the pile's count has been made.
 */
#include "game/farming/steps/processing_machine.h"

#include "game/farming/handling.h"
#include "game/farming/steps/collect.h"
#include "game/farming/steps/drop_place.h"

namespace game {

using namespace engine;

namespace {

constexpr float kFeedTime = 0.3F;
constexpr float kEjectTime = 0.5F;
constexpr Vec3 kHalfTurn{180, 0, 0};
constexpr float kHalfTurnTime = 2.5F;

}  // namespace

void ProcessingMachine::OnCreate() {
  _audioSource = GetObject().Add<AudioSource>();
}

void ProcessingMachine::OnEnable() {
  _dropPlace->OnLogDrop.Add(*this, &ProcessingMachine::StartProcessing);
}

void ProcessingMachine::OnDisable() {
  if (_dropPlace) _dropPlace->OnLogDrop.RemoveAll(*this);
}

void ProcessingMachine::StartProcessing(Object& item) {
  Knock(SoundEvents::DROP_LOG, _audioSource);
  // The callback outlives this call, so it captures a `Ref` and not the reference parameter.
  MoveTo(item, _finishLogPoint->Position(), kFeedTime).OnComplete(*this, [this, item = Ref(item)] {
    CreateBoard();
    item->Destroy();
  });
}

void ProcessingMachine::CreateBoard() {
  Object& product = MakeItem(_resourcesPrefab, *_boardStartPoint, _productMesh);
  MoveTo(product, _boardFinishPoint->Position(), kEjectTime).OnComplete(*this, [this, board = product.Find<Board>()] {
    _collect->AddBoardToCollect(*board);
  });
  // Products are counted when made, not when they arrive: with a pile of 3, the third completes
  // the step while still sliding out.
  if (++_countBoards != _collect->CountBoard()) return;
  _dropPlace->OnLogDrop.RemoveAll(*this);
  OnDropComplete();
  OnCompleteCallback(*this);
  EndPhase();
}

void Saw::OnCreate() {
  // Half a turn in 2.5 seconds is 72 degrees a second; linear easing keeps that speed even from
  // one loop to the next.
  RotateBy(GetObject(), kHalfTurn, kHalfTurnTime, Space::kLocal)
      .SetEase(Ease::kLinear)
      .SetLoops(Tween::kForever, Tween::Loop::kIncremental);
}

}  // namespace game
