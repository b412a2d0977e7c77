/*
 * Wires a card of sound controls to a toolbar button: one component on the card receives the audio
 * source, drop-down, play and stop buttons, and a toggle on the toolbar button's own object
 * receives that component and the button.
 */
#include "scenes/ui/sound_test.h"

#include "engine/scene/object.h"
#include "game/core/audio/sound_test_panel.h"
#include "scenes/ui/widgets.h"

namespace scenes {

using namespace engine;
using namespace game;

Button& AddSoundTest(Object& screen, Object& toolbar) {
  Object& card = AddCard(screen);
  auto& panel = card.Add<ButtonTestSound>();
  panel._audioSource = card.Add<AudioSource>();
  AddTitle(card, "Sound test");
  panel._dropDown = AddDropdown(card);
  panel._buttonON = AddMainButton(card, "Play", "play");
  panel._buttonOFF = AddSecondaryButton(card, "Stop");

  Button& button = AddIconButton(toolbar, "sound");
  auto& toggle = button.GetObject().Add<ButtonToggleSoundTestPanel>();
  toggle._button = button;
  toggle._panel = panel;
  return button;
}

}  // namespace scenes
