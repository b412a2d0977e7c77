#pragma once

#include "scenes/city/themes/landscape.h"

namespace scenes {

/// Slabs in running bond.
struct Paving {
  engine::Color color;
  engine::Vec2 slab;  ///< Roughly; rows are made to fit.
};

struct StreetStyle {
  engine::Color lawn;
  Paving pavement;
  engine::Color kerb;
  Paving road;  ///< Without a slab size it is asphalt, with markings.
  /// Makes one length of what borders the plots: `kBorderLength` along x, centred on the origin, and low.
  engine::MeshPtr (*border)(int look) = nullptr;
  /// Makes the neighbours' houses, further along the street and across it.
  engine::MeshPtr (*house)(int look) = nullptr;
};

inline constexpr float kBorderLength = 3;
/// The z of the border behind the plots.
inline constexpr float kBackBorder = 9.5F;

/// Adds what all cities have: lawns and their borders, the road, lamps, parked cars and neighbours. Afterwards only
/// the land away from the street and the plots is free for strewing.
void AddStreet(Landscape& land, const StreetStyle& style);
/// Takes the ground over which the cameras fly: call it after strewing low things and before strewing tall ones.
void KeepViewsClear(Landscape& land);
/// The x half-way between a plot and the one before it, for `border` from 0 to the number of plots.
float BorderX(int border);

}  // namespace scenes
