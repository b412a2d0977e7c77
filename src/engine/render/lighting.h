#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

/// The defaults are a sunny late morning, seen best by a camera that looks along +z. The exposure follows the lights,
/// so that sunlit ground always shows its own colour.
struct LightingSettings {
  Vec3 toSun{-0.52F, 0.76F, -0.42F};
  Color sun = Color::Hex(0xFFE9B8);
  Color skyLight = Color::Hex(0xD4E1FF);     ///< Falls on what faces up, also in the shade.
  Color groundLight = Color::Hex(0xEADFCD);  ///< Bounces on to what faces down.
  Color zenith = Color::Hex(0x6FBDF0);
  Color horizon = Color::Hex(0xD3EEF7);  ///< Also the colour of the haze.
  /// The haze begins and is complete this far behind the ground at the middle of the view.
  float hazeStart = 14;
  float hazeEnd = 90;
  float groundLevel = 0;  ///< Upright faces darken towards this height, and nothing below it casts a shadow.
};

/// Lights the world while it is enabled. The one enabled last counts; with none, the defaults do.
class Lighting : public Component {
 public:
  // Set by the scene.
  LightingSettings _settings;

  static LightingSettings Current();

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
