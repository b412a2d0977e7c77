#pragma once

#include <vector>

#include "engine/render/mesh.h"
#include "engine/scene/object_template.h"
#include "game/farming/farming_types.h"
#include "game/farming/inventory/resources.h"
#include "scenes/farming/farmer.h"

namespace game {
class FarmingPhase;
class MaterialFarming;
class NavigateObject;
class ProcessingMachine;
}  // namespace game

namespace scenes {

/// What a farming scene makes.
struct Trade {
  game::ResourcesID resource;
  int count;  ///< Raw items gathered, and so products made.
  engine::MeshPtr raw;
  engine::MeshPtr product;  ///< Both meshes are centred on their origins and lie along x.
};

/// Puts up what both farming scenes have: the interface, the camera, the character and the chain of steps. A scene adds
/// its way of gathering first, and then the rest of the chain.
class FarmKit {
 public:
  FarmKit(engine::Object& root, Trade trade);

  engine::Object& Farmer() const { return *_farmer; }
  engine::ObjectTemplate RawItem() const;

  /// Appends a step to the chain.
  void AddStep(game::FarmingPhase& step, game::FarmingTypePhase id = game::FarmingTypePhase::EMPTY);
  /// Appends a place to the arrow's list.
  void PointAt(game::NavigateObject& target);
  /// Says what a step that is not in the chain reports.
  void Name(game::FarmingPhase& step, game::FarmingTypePhase id) const;

  /// The input, the machine, the pile, the table and the exit. Gives the machine, which has no model yet.
  game::ProcessingMachine& AddWorks();
  /// How tall the character stands with `count` items of one kind on its back, `products` or raw items, or with all
  /// that it can carry; 0 with none.
  float LoadedHeight(bool products, int count = -1) const;

 private:
  void AddTable();
  void AddExit();

  engine::Object& _root;
  Trade _trade;
  engine::Ref<engine::Object> _farmer;
  engine::Ref<game::FarmingNavigate> _arrow;
  engine::Ref<game::MaterialFarming> _director;
};

/// A child that shows a zone to stand in.
engine::Object& AddZone(engine::Object& place, float radius);
/// The trigger that the character sets off by stepping into a zone of that radius, or by coming up from the camera's
/// side until it looks to stand on the zone. With a `flank`, it also sets it off coming at a slant from the camera's
/// side once its side stands over the zone, though its feet are outside. A place that the character only comes to
/// with a full load says how tall it stands with it, `loaded`, as the load shows over the zone from farther away.
void AddReach(engine::Object& place, float radius, float flank = 0, float loaded = 0);
/// A round obstacle, which the character slides past.
void AddObstacle(engine::Object& parent, float radius);

}  // namespace scenes
