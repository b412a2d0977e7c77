#pragma once

#include <string>
#include <vector>

#include "support/runtime_fixture.h"

namespace engine {
class Button;
}

namespace game {
class LandShadow;
class Level;
}  // namespace game

namespace test {

/// The game's flow, map and overlays over blank panels and two small cities: "A" with LAND_1 and LAND_2, and "B" with
/// LAND_3 to LAND_5. Every house has the stored phases WALL_1 to WALL_3, and the spare FENCE.
class CityFixture : public RuntimeFixture {
 protected:
  void OnLaunch() override;
  /// Puts the panel manager and its panels into the game scene.
  virtual void AddUi(engine::Object& root);

  /// Launches again with this flat remote document. The map and the flow "next" are on unless it says otherwise.
  void RelaunchWith(std::string remote);

  static game::Level& City();
  static game::LandShadow& Plot(int index);
  /// The ids of the houses that stand loaded.
  static std::vector<std::string> Houses();
  static int Coins();
  static engine::Button& StartButton();
  static bool CanPress(const engine::Button& button);

  /// Taps where the button is on the screen.
  void Click(const engine::Button& button);
  void EndPhase();
  /// Ends every phase that is left, all in this frame.
  void EndHouse();
  /// Starts the next plot if none is loaded, ends its house and lets the flow go on.
  void PlayPlot();

  std::vector<std::string> _reports;  ///< The names of the analytics events of this launch.

 private:
  std::string _remote = "{}";
};

}  // namespace test
