/*
 * Lets an item ride a cursor to its ghost and settle there. `Activate` hangs the item on the
 * cursor and starts `Carry`, which waits for the distance to fall, calls `Settle` and then
 * reports. A new look may arrive in the middle of this, so `ReplaceRender` stops the routine and
 * rebuilds the ghost before it activates the item again.
 */
#include "game/building/interior/item_interior.h"

#include <utility>

#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "game/building/framework/interior_data_save.h"
#include "game/core/audio/sound_system.h"
#include "game/core/audio/vibro_emiter.h"
#include "game/core/flow/game_config.h"
#include "game/core/looks/land.h"
#include "game/core/looks/look_appliers.h"

namespace game {

using namespace engine;

constexpr float kFullTurn = 360;

void ItemInterior::Init() {
  _render = GetObject().Find<MeshRenderer>();
  _audioSource = GetObject().Add<AudioSource>();
  CreateShadow(true);
}

void ItemInterior::CreateShadow(bool disableRef) {
  if (!GetObject().Find<CreatorShadow>()) GetObject().Add<CreatorShadow>();
  _dataShadow = GetObject().Get<CreatorShadow>().Create(*_render, disableRef);
  // Nobody who searches for items should come upon a ghost.
  Ghost().Get<ItemInterior>().Remove();
}

Object& ItemInterior::Ghost() const {
  return _dataShadow.renderShadow->GetObject();
}

void ItemInterior::ReplaceRender(const ItemSelectObject& item, Object& cursor, CompleteCallback callback) {
  // A routine left running could still settle the item and call the old callback.
  _cor.Stop();
  InteriorDataSave::Instance()->SaveData(_dataSelect.SelectionID(), item.ItemID());
  SaveLook(GetObject(), _idSave, item.PrefObject());
  CopyLook(item.PrefObject(), *_render);
  // The item goes home while the old ghost can still name the parent, and before `CreateShadow`
  // reads the item's pose as the new target.
  ReturnToPlace();
  Ghost().DestroyNow();
  CreateShadow(false);
  Activate(cursor, std::move(callback));
}

void ItemInterior::ReturnToPlace() {
  Object& item = GetObject();
  // A tween still running would overwrite the pose set below.
  StopTweens(item);
  if (item.Parent() != Ghost().Parent()) item.SetParent(*Ghost().Parent());
  item.SetPose(_dataShadow.startPosition, _dataShadow.startRotation);
  item.SetLocalScale(_dataShadow.startScale);
}

void ItemInterior::Activate(Object& cursor, CompleteCallback callback) {
  _dataShadow.renderShadow->SetMaterial(GameConfig::Instance()->TransparentInteriorGreen());
  _dataShadow.creatorShadow->SetCursor(cursor);

  Object& item = GetObject();
  const Vec3 angles = ToEuler(item.Rotation());
  item.SetParent(cursor);
  item.SetLocalPosition(kZero);
  item.SetLocalScale(kZero);
  item.SetRotation(FromEuler({angles.x, Random().Range(0, kFullTurn), angles.z}));
  _callbackComplete = std::move(callback);
  _carried = true;
  item.SetActive(true);
  _cor = StartRoutine(Carry());
}

Task ItemInterior::Carry() {
  // With the default time of 1 the item grows for 0.5, and the distance counts only after that, so
  // it is seen on the cursor even if the ghost is near.
  co_await ScaleTo(GetObject(), _dataShadow.startScale, _timeAnimation / 2).SetEase(Ease::kInOutBounce);
  co_await EndOfFrame();
  while (glm::distance(GetObject().Position(), Ghost().Position()) > _minSqrDistanceToComplete) co_await EndOfFrame();
  Settle();
  // The delay runs alongside the tweens of `Settle`, so one shorter than `_timeAnimation` reports
  // before the item lies in place.
  co_await Delay(_delayComplete);
  _callbackComplete(*this);
}

void ItemInterior::Settle() {
  Object& item = GetObject();
  _carried = false;
  item.SetParent(*Ghost().Parent());
  Ghost().SetActive(false);
  RotateTo(item, _dataShadow.startRotation, _timeAnimation).SetEase(Ease::kOutSine);
  MoveTo(item, _dataShadow.startPosition, _timeAnimation).SetEase(Ease::kOutSine).OnComplete(*this, [this] {
    SoundSystem::Play(SoundEvents::INTERIOR_ITEM_PLACING, _audioSource);
    VibroEmiter::Vibrate(TypeVibroConfig::LIGHT);
  });
  if (_scaleToShadow) ScaleTo(item, kOne, _timeAnimation).SetEase(Ease::kOutSine);
}

void ItemInterior::SetShadowMaterial(MaterialPtr material) {
  _render->SetMaterial(std::move(material));
}

}  // namespace game
