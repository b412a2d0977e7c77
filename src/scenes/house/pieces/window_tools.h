#pragma once

#include "engine/scene/object.h"

namespace game {
class DirtCleaner;
class WindowBoltsStage;
}  // namespace game

// Each is added to an object that stands where its window does.
namespace scenes {

/// Waits before the bolt that is next, and whirrs on it while it turns.
void AddBoltDrill(game::WindowBoltsStage& stage);
/// A caption, once a finger has been up a second while a bolt waits, that a finger held anywhere turns the bolts.
void AddTurnWords(game::WindowBoltsStage& stage);
/// Stays under the finger during a stroke, and otherwise circles before the pane.
void AddSponge(engine::Object& window, game::DirtCleaner& cleaner);
/// The dust's settling, and the gleam of the clean pane, which outlasts the phase.
void AddDustEffects(engine::Object& window, game::DirtCleaner& cleaner);
/// A caption for a finger that is held down but rubs nothing, as one that set down beside the pane does.
void AddRubCue(engine::Object& window, const game::DirtCleaner& cleaner);

}  // namespace scenes
