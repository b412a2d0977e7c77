#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "game/building/framework/build_phase.h"
#include "scenes/house/house_shape.h"

namespace game {
class BuildingManager;
class CursorSpeedProvider;
}  // namespace game

namespace scenes {

/// What a finished part belongs to. All but the ground are lifted away while the room is furnished.
enum class HouseGroup : std::uint8_t { kGround, kFrontWall, kUpperStorey, kRoof };

/// The group of whatever is fixed to a wall of a storey.
HouseGroup GroupOf(Side side, int storey);

/// A house that is being put together, still switched off. Every object that it hands out shares the house's own space.
/// Give positions as local ones: the house does not stand at the world's origin.
class HouseSite {
 public:
  HouseSite(engine::Object& root, const HouseShape& shape);

  const HouseShape& Shape() const { return _shape; }
  engine::Object& Root() const { return _root; }
  game::CursorSpeedProvider& Speeds() const { return _speeds; }
  /// The groups that hide the room, each standing at a height of its own.
  std::vector<engine::Ref<engine::Object>> Covers() const;

  /// The house's next phase, on an object of its own that is named for its key. It completes when it ends itself.
  template <class Phase>
  Phase& AddPhase(game::TypePhaseKey key, game::TypeEventID eventId = game::TypeEventID::EMPTY) {
    return AddPhaseOn<Phase>(_root.AddChild(std::string(game::PhaseKeyName(key))), key, eventId);
  }
  /// The same on an object that exists already.
  template <class Phase>
  Phase& AddPhaseOn(engine::Object& object, game::TypePhaseKey key,
                    game::TypeEventID eventId = game::TypeEventID::EMPTY) {
    auto& phase = object.Add<Phase>();
    Enlist(phase, key, eventId);
    return phase;
  }

  /// Takes the phase that was added last out of the house's own list and keeps it as a spare, which the remote level
  /// structure may call in.
  void Spare(game::BuildPhase& phase);
  /// Has a top-level phase store its flag, under its key's name unless `saveKey` gives another. Its object, and all
  /// that is below it, is then switched off once it is complete: at that moment in play, and from the start on a
  /// resumed house.
  void Store(game::BuildPhase& phase, const std::string& saveKey = {});
  /// A place for what a stored phase leaves standing, switched on at that same moment. So a house looks the same
  /// whether it was played or resumed. Put the look appliers here.
  engine::Object& AddFinished(game::BuildPhase& phase, HouseGroup group = HouseGroup::kGround);

 private:
  void Enlist(game::BuildPhase& phase, game::TypePhaseKey key, game::TypeEventID eventId);

  engine::Object& _root;
  const HouseShape& _shape;
  game::CursorSpeedProvider& _speeds;
  game::BuildingManager& _manager;
  std::array<engine::Ref<engine::Object>, 4> _groups;
};

/// Makes `child` the next child phase of `host`, which from then on completes with its children.
void Nest(game::BuildPhase& host, game::BuildPhase& child);

/// A child phase on a new object below its host's. It completes when it ends itself.
template <class Phase>
Phase& AddChildPhase(game::BuildPhase& host, std::string name, game::TypePhaseKey key = game::TypePhaseKey::EMPTY,
                     game::TypeEventID eventId = game::TypeEventID::EMPTY) {
  auto& phase = host.GetObject().AddChild(std::move(name)).Add<Phase>();
  phase._keyPhase = key;
  phase._eventAnalitycsID = eventId;
  Nest(host, phase);
  return phase;
}

/// A child of the phase's object that is switched on when the phase starts: for its ghosts, tools and hints.
engine::Object& AddWorkplace(game::BuildPhase& phase, std::string name = "Workplace");

}  // namespace scenes
