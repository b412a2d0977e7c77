#pragma once

#include "scenes/city/themes/landscape.h"

namespace scenes {

/// Hedges, allotments and a duck pond below rolling hills with a windmill.
Scenery GardenSuburb();
/// A boardwalk, a beach with huts and palms, a pier, and a lighthouse on its rock.
Scenery SeasideVillage();
/// Cobbles, chalets and a stream among pines, under snowy peaks.
Scenery MountainTown();

}  // namespace scenes
