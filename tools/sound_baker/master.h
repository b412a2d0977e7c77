#pragma once

#include <vector>

#include "platform/wave.h"
#include "recipe.h"
#include "synth.h"

namespace baker {

/// Finishes a clip: adds its room, takes out rumble, smooths its ends, and brings it to its loudness or as near as it
/// gets without clipping.
platform::Wave Master(const Recipe& recipe, std::vector<Track> tracks);

}  // namespace baker
