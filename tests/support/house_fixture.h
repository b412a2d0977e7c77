#pragma once

#include <string>
#include <vector>

#include "game/building/framework/build_phase.h"
#include "support/runtime_fixture.h"

namespace game {
class BuildingManager;
}

namespace test {

/// The bus, a camera that looks down along +z, and the empty house of plot LAND_1, switched off until `StartHouse`.
class HouseFixture : public RuntimeFixture {
 protected:
  void OnLaunch() override;

  /// A top-level phase that ends itself. It stores its flag, under its key's name, if `stored`.
  template <class Phase = game::BuildPhase>
  Phase& AddPhase(game::TypePhaseKey key, bool stored = false) {
    auto& phase = _house->AddChild(std::string(game::PhaseKeyName(key))).Add<Phase>();
    Enlist(phase, key, stored);
    return phase;
  }
  /// Wakes the house and steps its first frame.
  void StartHouse();

  /// The bus events emitted since the last call.
  std::vector<std::string> TakeEvents();

  engine::Ref<engine::Object> _house;
  engine::Ref<game::BuildingManager> _manager;

 private:
  void Enlist(game::BuildPhase& phase, game::TypePhaseKey key, bool stored);

  std::vector<std::string> _events;
};

}  // namespace test
