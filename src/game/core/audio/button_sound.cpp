/*
 * Hooks a one-shot click on the shared source to the button's Clicked signal, and needs that
 * button on its object.
 */
#include "game/core/audio/button_sound.h"

#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "game/core/audio/sound_system.h"

namespace game {

void ButtonSound::OnStart() {
  GetObject().Get<engine::Button>().Clicked.Add(*this, [] { SoundSystem::PlayOneShot(SoundEvents::BUTTON_CLICK); });
}

}  // namespace game
