#pragma once

#include <vector>

#include "scenes/house/roof/cladding.h"

namespace scenes {

/// What one touch of the drill puts in, modelled in the house's space.
struct RoofPart {
  engine::MeshPtr mesh;
  bool takesPaint = false;  ///< Nearly white, and shown in the roof's colour.
  bool isMirror = false;    ///< Comes with the part before it.
  bool isPatch = false;     ///< Lies edge to edge with others, so its ghost is made smaller.
};

using RoofParts = std::vector<RoofPart>;

/// Each wall's plate, with the gable wall that stands on it.
RoofParts WallHeads(const RoofLayout& roof);
/// The ridge beam on its posts, and the hip rafters.
RoofParts MainBeams(const RoofLayout& roof);
RoofParts Rafters(const RoofLayout& roof);
RoofParts Planks(const RoofLayout& roof);
RoofParts Sheets(const RoofLayout& roof, const Cladding& covering);
/// Ridge caps, fascias, bargeboards and the chimney.
RoofParts Trim(const RoofLayout& roof);

/// A part for each model.
void AddParts(RoofParts& parts, const std::vector<engine::MeshBuilder>& models, bool takesPaint = false);
/// A part for each patch of a slope's cladding.
void AddPatches(RoofParts& parts, const Slope& slope, const Cladding& cladding, engine::Vec2 patchSize);
/// Adds the parts to one model; those that take paint get `paint`.
void Merge(engine::MeshBuilder& model, const RoofParts& parts, engine::Color paint = {});

/// Evenly from `-half` to `half`, about `spacing` apart.
std::vector<float> Spread(float half, float spacing);

}  // namespace scenes
