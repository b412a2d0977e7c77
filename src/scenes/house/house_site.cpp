/*
 * Collects a house's phases and finished parts below one root while the house is still being put
 * together. A stored phase gets a switcher, which turns the phase's own object off and its
 * finished look on once the phase is complete. So Store() has to come before AddFinished(), which
 * adds to that switcher.
 */
#include "scenes/house/house_site.h"

#include "game/building/cursor/cursor_speed.h"
#include "game/building/framework/building_manager.h"
#include "game/building/framework/saver_phase.h"
#include "game/building/house/house.h"
#include "game/core/flow/build_manager_configurator.h"
#include "game/publisher/game/remote_keys.h"

namespace scenes {

using namespace engine;
using namespace game;
using Rule = BuildPhase::TypeCompleteBuildPhase;

namespace {

// The outer object carries the height and the inner one takes it back, so parts keep the house's
// coordinates: the roof's 5.4 up and 5.4 down cancel out.
Object& AddGroup(Object& root, const char* name, float level) {
  return root.AddChild(name, kUp * level).AddChild("Parts", -kUp * level);
}

}  // namespace

HouseGroup GroupOf(Side side, int storey) {
  if (storey > 0) return HouseGroup::kUpperStorey;
  return side == Side::kFront ? HouseGroup::kFrontWall : HouseGroup::kGround;
}

// The groups are listed in HouseGroup's order, because AddFinished() uses the enum's value as
// index. `shape` is kept by reference and must outlive the site.
HouseSite::HouseSite(Object& root, const HouseShape& shape)
    : _root(root),
      _shape(shape),
      _speeds(root.Add<CursorSpeedProvider>()),
      _manager(root.Add<BuildingManager>()),
      _groups{AddGroup(root, "Ground", 0), AddGroup(root, "Front wall", kFloorLevel),
              AddGroup(root, "Upper storey", kStoreyHeight), AddGroup(root, "Roof", 2 * kStoreyHeight)} {
  _speeds._configParam = remote_keys::kCursorSpeeds;
  root.Add<HouseUtility>();
}

std::vector<Ref<Object>> HouseSite::Covers() const {
  std::vector<Ref<Object>> covers;
  // Group 0 is the ground, which stays. The parent is the outer object, the one that stands at the
  // height.
  for (std::size_t group = 1; group < _groups.size(); ++group) covers.push_back(_groups[group]->Parent());
  return covers;
}

void HouseSite::Enlist(BuildPhase& phase, TypePhaseKey key, TypeEventID eventId) {
  phase._keyPhase = key;
  phase._eventAnalitycsID = eventId;
  phase._typeComplete = Rule::ONLY_SELF;
  _manager._phases.emplace_back(phase);
}

void HouseSite::Spare(BuildPhase& phase) {
  std::erase_if(_manager._phases, [&phase](const Ref<BuildPhase>& listed) { return listed.Get() == &phase; });
  auto configurator = _root.Find<BuildManagerConfigurator>();
  if (!configurator) configurator = _root.Add<BuildManagerConfigurator>();
  configurator->_cashPhases.emplace_back(phase);
}

void HouseSite::Store(BuildPhase& phase, const std::string& saveKey) {
  Object& object = phase.GetObject();
  auto& saver = object.Add<SaverPhase>();
  saver._key = saveKey.empty() ? PhaseKeyName(phase.KeyPhase()) : saveKey;
  saver._switcher = object.Add<SwitcherObject>();
  saver._switcher->_objectsToDisable.emplace_back(object);
  // Asking for the flag is what switches the look.
  phase.OnCompleteCallback().Add(saver, &SaverPhase::Load);
}

Object& HouseSite::AddFinished(BuildPhase& phase, HouseGroup group) {
  // Below the group and not below the phase, whose object is switched off at the same moment.
  Object& finished = _groups.at(static_cast<std::size_t>(group))->AddChild(phase.GetObject().Name() + " finished");
  finished.SetActive(false);
  finished.Add<Finish>();
  phase.GetObject().Get<SwitcherObject>()._objectsToEnable.emplace_back(finished);
  return finished;
}

// Nest from the outside in: this sets the child's rule anew, so a child that already had children
// of its own would no longer complete with them.
void Nest(BuildPhase& host, BuildPhase& child) {
  host._typeComplete = Rule::ONLY_CHILD;
  host._nodes.emplace_back(child);
  child._typeComplete = Rule::ONLY_SELF;
}

Object& AddWorkplace(BuildPhase& phase, std::string name) {
  Object& workplace = phase.GetObject().AddChild(std::move(name));
  workplace.SetActive(false);
  phase._enableToStart.emplace_back(workplace);
  return workplace;
}

}  // namespace scenes
