#pragma once

#include <functional>
#include <string>

#include "engine/render/particle_system.h"

// Markers and effects that follow the state of a phase. A condition is asked once a frame.
namespace scenes {

/// Keeps an object switched on exactly while `condition` holds.
void ShowWhile(engine::Object& object, std::function<bool()> condition);
/// Keeps particles streaming exactly while `condition` holds.
void PlayWhile(engine::ParticleSystem& particles, std::function<bool()> condition);

/// A line at the foot of the screen, clear of the level number, exactly while `condition` holds, in every house: for a
/// move that the screen would not otherwise explain.
engine::Object& AddCaptionWhile(engine::Object& parent, std::string text, std::function<bool()> condition);
/// What the finger has done lately, for words that answer a tap that moved nothing or a pause. Fed once a frame.
struct IdleFinger {
  int heldFor = 0;
  int liftedFor = 0;
  engine::Vec2 pressedAt{};
  bool onTheScene = false;    ///< Of the press that is held or was let go last: not one on a button or panel.
  bool tappedInVain = false;  ///< The last press was let go soon, where it went down, on the scene.

  /// `counts`: whether a press now is taken as one on the scene at all.
  void Follow(bool counts = true);
};

/// For a tool or a part that a drag takes to a marked spot, which past the first house nothing else calls a drag: a
/// newcomer taps the marker or the tool, and nothing answers. While `due` holds and the pointer is up, `text` shows
/// once a tap has moved nothing, and once the screen has been left alone for 2 s.
engine::Object& AddDragWords(engine::Object& parent, std::string text, std::function<bool()> due);

engine::ParticleSystem& AddParticles(engine::Object& object, engine::ParticleSettings settings);

}  // namespace scenes
