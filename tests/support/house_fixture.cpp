/*
 * Sets up one empty house for tests of single phases. It stays switched off while `AddPhase`
 * enlists phases in the order of the calls, so that they are all in place when `StartHouse` wakes
 * it. The bus listener is attached before the house exists and gathers event names until
 * `TakeEvents` hands them over.
 */
#include "support/house_fixture.h"

#include <utility>

#include "engine/camera/camera.h"
#include "game/building/framework/building_manager.h"
#include "game/building/framework/saver_phase.h"
#include "game/core/events/event_manager.h"
#include "game/core/looks/land.h"

namespace test {

using namespace engine;
using namespace game;

void HouseFixture::OnLaunch() {
  _events.clear();
  Object::Create("Bus").Add<EventManager>().Emitting.Add([this](std::string_view name) { _events.emplace_back(name); });
  Object& camera = Object::Create("Camera");
  camera.SetPose({0, 10, -10}, FromEuler({45, 0, 0}));
  camera.Add<Camera>();

  _house = Object::Create("House");
  _house->SetActive(false);
  _house->Add<Land>()._id = "LAND_1";
  _manager = _house->Add<BuildingManager>();
}

void HouseFixture::Enlist(BuildPhase& phase, TypePhaseKey key, bool stored) {
  phase._keyPhase = key;
  phase._typeComplete = BuildPhase::TypeCompleteBuildPhase::ONLY_SELF;
  // Without this component the phase has no saved flag.
  if (stored) phase.GetObject().Add<SaverPhase>()._key = PhaseKeyName(key);
  _manager->_phases.emplace_back(phase);
}

void HouseFixture::StartHouse() {
  _house->SetActive(true);
  Step();
}

std::vector<std::string> HouseFixture::TakeEvents() {
  return std::exchange(_events, {});
}

}  // namespace test
