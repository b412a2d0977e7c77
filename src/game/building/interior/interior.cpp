/*
 * Furnishes a room as a chain of callbacks. Once the walls are up, `ActivateNextItem` puts an item
 * on the cursor or asks for a choice; the choice comes back as an event to `ReplaceItemRender`,
 * and a settled item leads through `CompleteItem` to the next. After the last item the walls come
 * down, and their callback ends the phase and the listening.
 */
#include "game/building/interior/interior.h"

#include <utility>

#include "engine/audio/audio_source.h"
#include "game/building/framework/interior_data_save.h"
#include "game/building/hints/tutor.h"
#include "game/building/interior/animation_sequence.h"
#include "game/building/interior/item_interior.h"
#include "game/core/audio/sound_system.h"
#include "game/ui/choice/pick.h"

namespace game {

using namespace engine;

void Interior::OnCreate() {
  _audioSource = GetObject().Add<AudioSource>();
}

void Interior::Init(CompleteCallback callback) {
  EventManager::StartListening(events::kSelectedInterior, *this, &Interior::ReplaceItemRender);
  BuildPhaseCursor::Init(std::move(callback));
  _animationSequence = GetObject().Find<AnimationSequenceUpDown>();
  _animationSequence->Init();
  _remainedItemsSpawnPosition = _cursor->GetObject().Position();
  _startPosition = _firstItemSpawnPosition ? _firstItemSpawnPosition->Position() : _remainedItemsSpawnPosition;
  _cursor->StartHandler();
  FindTutor();
  // Collected before any item makes its ghost, so the list holds only the real items; its order is
  // the order of their turns.
  _items = GetObject().FindAllInChildren<ItemInterior>();
  for (const auto& item : _items) item->Init();
  _animationSequence->AnimationUp({*this, &Interior::ActivateNextItem});
}

void Interior::FindTutor() {
  if (_useTutorControlled) {
    _desiredTutor = GetObject().FindInChildren<TutorControlled>(Search::kIncludeInactive);
  } else {
    _desiredTutor = GetObject().FindInChildren<TutorPointConrolled>(Search::kIncludeInactive);
  }
  if (_desiredTutor) _desiredTutor->GetObject().SetActive(false);
}

Ref<ItemInterior> Interior::CurrentItem() const {
  return _idexActiveItem < 0 ? nullptr : _items[static_cast<std::size_t>(_idexActiveItem)];
}

void Interior::ActivateNextItem() {
  if (_desiredTutor) _desiredTutor->GetObject().SetActive(true);
  // The comparison is signed: with three items -1 >= 2 is false and the first item follows, while
  // an unsigned one would turn -1 into the largest value and end the phase. With no items, -1 >=
  // -1 holds and the walls come straight back.
  if (_idexActiveItem >= std::ssize(_items) - 1) {
    SoundSystem::Play(SoundEvents::HOUSE_BUILDING_ANIMATION, _audioSource);
    _animationSequence->AnimationDown({*this, &Interior::OnCallbackEndPhase});
    return;
  }

  ++_idexActiveItem;
  ItemInterior& item = *CurrentItem();
  // Only the height comes from the item, so the cursor starts level with the place it has to
  // reach.
  _cursor->GetObject().SetPosition({_startPosition.x, item.GetObject().Position().y, _startPosition.z});
  if (item.DataSelect().Items().empty()) {
    item.Activate(_cursor->GetObject(), {*this, &Interior::CompleteItem});
  } else if (const auto stored = InteriorDataSave::Instance()->Load(item.DataSelect().SelectionID())) {
    ReplaceItemRender(stored);
    return;
  } else {
    AskForChoice(item.DataSelect());
  }
  _startPosition = _remainedItemsSpawnPosition;
}

void Interior::ReplaceItemRender(const EventData& item) {
  const auto look = item.As<ItemSelectObject>();
  // An event with another payload, or one that comes before the first item is active, is ignored.
  if (!look || !CurrentItem()) return;
  CurrentItem()->ReplaceRender(*look, _cursor->GetObject(), {*this, &Interior::CompleteItem});
}

void Interior::CompleteItem() {
  if (_desiredTutor) {
    _desiredTutor->Deactivate();
    _desiredTutor->GetObject().SetActive(false);
  }
  ActivateNextItem();
}

void Interior::OnCallbackEndPhase() {
  EndPhase(this, true);
  EventManager::StopListening(events::kSelectedInterior, *this, &Interior::ReplaceItemRender);
  EventManager::EmitEvent(events::kInteriorPhaseEnded);
  StopSound();
}

void Interior::StopSound() {
  SoundSystem::Pause(_audioSource);
}

}  // namespace game
