#pragma once

#include "scenes/city/themes/landscape.h"

// The ground that both farming scenes stand on.
namespace scenes {

/// Level around the yard and rising into hills behind it.
float FarmHills(engine::Vec2 point);

/// A rough oval of bare ground. Of two that overlap, the higher `layer` shows.
void AddPatch(Landscape& land, engine::Vec2 centre, engine::Vec2 radii, engine::Color color, int layer = 0);
/// The fence with its gate, the trodden way round the yard and the belt of the machine. Takes their ground.
void AddFarmYard(Landscape& land, engine::Color earth);
/// Strews tall things where they cannot hide the character: beside and behind the yard.
void StrewAroundFarm(Landscape& land, int count, engine::MeshPtr (*model)(int), float radius);
/// Bushes, stones, flowers and grass, in the yard too where they are low enough to walk through.
void StrewUndergrowth(Landscape& land);

}  // namespace scenes
