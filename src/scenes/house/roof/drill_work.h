#pragma once

#include "game/building/roof/roof_stage.h"
#include "scenes/house/house_site.h"
#include "scenes/house/phase_rig.h"
#include "scenes/house/roof/roof_parts.h"

namespace scenes {

/// Marks a finished part of the roof that the painting replaces.
class Unpainted : public engine::Component {};

/// Where the drill is used.
struct DrillGround {
  Shot shot;
  engine::MeshPtr surface;  ///< What the drill rides; it reaches `kMargin` beyond the work.
  HouseGroup group = HouseGroup::kRoof;
  float toolSize = 1.5F;
  std::string speedField = "roof";

  static constexpr float kMargin = 1;

  static DrillGround OnRoof(const RoofLayout& roof);
  /// A floor of the upper storey at the height `level`.
  static DrillGround OnFloor(const Shot& shot, float level, float toolSize);
};

/// A stored phase in which the drill brings in ghosts, stage after stage.
class DrillWork {
 public:
  using Arrival = game::PlaneRoof::TypeAnimation;

  DrillWork(HouseSite& site, const DrillGround& ground, game::TypePhaseKey key,
            game::TypeEventID eventId = game::TypeEventID::EMPTY);
  /// With a top-level phase of another kind as the host.
  DrillWork(HouseSite& site, const DrillGround& ground, game::BuildPhaseCursor& host);

  game::BuildPhaseCursor& Host() const { return _host; }

  /// The next stage: a child of `parent`, which is the host or a phase below it.
  void AddStage(game::BuildPhase& parent, const RoofParts& parts, Arrival arrival,
                game::TypePhaseKey key = game::TypePhaseKey::EMPTY);
  /// Adds parts to the finished look. A stage's are added already.
  void Leave(const RoofParts& parts);

 private:
  engine::Color _roofColor;
  game::BuildPhaseCursor& _host;
  float _toolSize = 1;
  engine::Ref<engine::Object> _drill;
  engine::Ref<engine::Object> _finished;
};

}  // namespace scenes
