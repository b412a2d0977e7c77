/*
 * Takes a tile from ghost to laid. ShowShadows arms the collider, and the cursor's touch then
 * sends the real tile flying from the cursor to its place. CompleteTileImmediately is the other
 * way in, without a touch. Both end in OnLaid, which marks the tile complete and reports to the
 * area if one is known.
 */
#include "game/building/tiling/floor_tile.h"

#include <utility>

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/tween.h"
#include "game/building/tiling/tile_area.h"
#include "game/core/audio/sound_system.h"
#include "game/core/audio/vibro_emiter.h"

namespace game {

using namespace engine;

constexpr Vec3 kSpin{0, 720, 0};
constexpr float kPopInTime = 0.3F;

void FloorTile::OnCreate() {
  _audioSource = GetObject().Add<AudioSource>();
}

void FloorTile::SetComplete() {
  _render->SetActive(true);
  ShowGhost(false);
  _collider->SetEnabled(false);
}

void FloorTile::ShowShadows() {
  _render->SetActive(false);
  ShowGhost(true);
  _collider->SetEnabled(true);
  _interactionStarted = false;
}

void FloorTile::OnTriggerEnter(engine::Collider& other) {
  _host = GetObject().FindInParents<TileArea>();
  // The disabled collider doubles as the sign that the tile is already taken, so a second touch
  // does nothing.
  if (!_collider->IsEnabled() || !other.GetObject().Find<FloorCursor>()) return;
  _interactionStarted = true;
  if (_host) _host->DeactivateTutor();
  _collider->SetEnabled(false);
  FlyInFrom(other.GetObject().Position());
}

void FloorTile::FlyInFrom(Vec3 cursor) {
  _render->SetActive(true);
  // The spin of 720 degrees makes two full turns, over the same time as the flight.
  if (_rotateForAnimation) RotateBy(*_render, kSpin, _timeAnimation);
  _render->SetPosition(cursor);
  MoveTo(*_render, GetObject().Position(), _timeAnimation).OnComplete(*this, &FloorTile::OnLaid);
  SoundSystem::Play(SoundEvents::TILE_PUT, *_audioSource, 0, PitchJitter());
  Vibrate();
}

void FloorTile::CompleteTileImmediately() {
  // A touched tile is left to its own flight, which calls OnLaid when it lands.
  if (_interactionStarted) return;
  // The full scale is read before it is zeroed, as the tween needs it for its end value.
  const Vec3 endScale = _render->LocalScale();
  _render->SetLocalScale(kZero);
  SetComplete();
  ScaleTo(*_render, endScale, kPopInTime).OnComplete(*this, &FloorTile::OnLaid);
}

void FloorTile::OnLaid() {
  // Set before the area is told, because CheckComplete counts the tiles whose Complete is already
  // true.
  _complete = true;
  if (_host) _host->CheckComplete();
  ShowGhost(false);
}

void FloorTile::Vibrate() {
  VibroEmiter::Vibrate(TypeVibroConfig::LIGHT);
}

void FloorTile::ShowGhost(bool shown) {
  if (_shadow) _shadow->GetObject().SetActive(shown);
}

void FloorTile::InitShadow(MaterialPtr material) {
  // Clearing first removes an earlier ghost and finds the first child again, which the clone below
  // is made from.
  CleareInit();
  Object& ghost = _render->Clone(GetObject());
  _shadow = ghost.FindInChildren<MeshRenderer>();
  _shadow->SetMaterial(std::move(material));
  ghost.SetActive(true);
  _render->SetActive(false);
}

void FloorTile::CleareInit() {
  RemoveGhost();
  _render = GetObject().Child(0);
  _render->SetActive(true);
}

void FloorTile::PullRender() {
  if (_render) RemoveGhost();
}

void FloorTile::ResetChildTransform() {
  _render->SetLocalPosition(kZero);
  _render->SetLocalRotation(kNoRotation);
}

void FloorTile::RemoveGhost() {
  if (_shadow) _shadow->GetObject().DestroyNow();
}

}  // namespace game
