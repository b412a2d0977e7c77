#pragma once

#include <functional>

#include "engine/render/mesh.h"
#include "engine/render/particle_system.h"

// What flows, splashes and billows around the trough.
namespace scenes {

/// About 1 across and 0.6 high.
engine::MeshPtr CementHeapModel();

/// While the particles that these return are playing, a stream falls from `spout` into the trough, whose middle
/// stands on the origin of `yard`. Water arcs toward -x and cement toward +x.
engine::ParticleSystem& AddWaterStream(engine::Object& spout, engine::Object& yard);
engine::ParticleSystem& AddCementStream(engine::Object& spout, engine::Object& yard);

/// One burst of drops.
engine::ParticleSystem& AddSplash(engine::Object& object, engine::Color color);
/// Drops that fly for as long as `condition` holds.
void AddSpatter(engine::Object& object, engine::Color color, std::function<bool()> condition);

/// Keeps an object switched on exactly while `condition` holds.
void ShowWhile(engine::Object& object, std::function<bool()> condition);

}  // namespace scenes
