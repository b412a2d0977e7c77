#pragma once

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
/// Drops that fly for as long as they are playing.
engine::ParticleSystem& AddSpatter(engine::Object& object, engine::Color color);

}  // namespace scenes
