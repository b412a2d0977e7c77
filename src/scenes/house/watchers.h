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

engine::ParticleSystem& AddParticles(engine::Object& object, engine::ParticleSettings settings);

}  // namespace scenes
