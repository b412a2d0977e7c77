/*
 * Creates carried items, moves them to their slots and plays the feedback for each.
 */
#include "game/farming/handling.h"

#include <utility>

#include "engine/render/mesh_renderer.h"
#include "game/core/audio/sound_system.h"
#include "game/core/audio/vibro_emiter.h"

namespace game {

using namespace engine;

Object& MakeItem(const ObjectTemplate& item, const Object& at, MeshPtr look) {
  Object& made = item.Instantiate(SceneRoot(), at.Position(), at.Rotation());
  if (look) made.Get<MeshRenderer>().SetMesh(std::move(look));
  return made;
}

Tween HandOver(Object& item, Object& receiver, const Object& slot) {
  item.SetParent(receiver);
  // The turn takes as long as the move, so a caller need only follow the returned move to know
  // when both are due to end.
  RotateTo(item, slot.Rotation(), kHandOverTime);
  return MoveTo(item, slot.Position(), kHandOverTime);
}

void Knock(SoundEvents sound, Ref<AudioSource> source) {
  SoundSystem::Play(sound, source, 0, PitchJitter());
  VibroEmiter::Vibrate(TypeVibroConfig::LIGHT);
}

}  // namespace game
