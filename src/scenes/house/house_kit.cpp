/*
 * Reads house plans from content and turns them into one of two things: a template of the house to
 * be played, where each piece builds itself on a HouseSite, or a house on the map, where all
 * pieces go into a single mesh. Map meshes are made on enabling, in one builder shared through a
 * Slot, so a model has to be built into its mesh before the next house clears it.
 */
#include "scenes/house/house_kit.h"

#include <algorithm>

#include "engine/core/runtime.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/flow/build_manager_configurator.h"
#include "game/core/looks/land.h"
#include "scenes/city/covered_ground.h"
#include "scenes/house/house_site.h"
#include "scenes/house/pieces/pieces.h"
#include "scenes/house/pieces/tile_pieces.h"

namespace scenes {

using namespace engine;
using namespace game;

namespace {

/// A finished house is modelled in the middle of play, where growing a new builder would take half a frame.
class MapWorkbench {
 public:
  /// Copying from an empty builder keeps the room that this one has.
  MeshBuilder& Cleared() { return _model = _empty; }

 private:
  const MeshBuilder _empty;
  MeshBuilder _model;
};

/// Keeps the renderer on its object showing the house as its plot has it stored.
class MapHouse : public Component {
 public:
  // Set by the scene.
  std::vector<HousePiecePtr> _pieces;
  // False keeps the first mesh for good. True models the house anew at each enabling, which picks
  // up looks chosen in the meantime.
  bool _followsLooks = false;

 private:
  void OnEnable() override {
    auto& renderer = GetObject().Get<MeshRenderer>();
    if (renderer.SharedMesh() && !_followsLooks) return;
    MeshBuilder& model = Slot<MapWorkbench>().Cleared();
    for (const HousePiecePtr& piece : _pieces) piece->AddToMapModel(model, GetObject().Get<Land>());
    renderer.SetMesh(model.Build("Map house"));
  }
};

MapHouse& AddMapHouse(Object& parent, const HousePlan& plan) {
  Object& object = parent.AddChild("House");
  object.Add<Land>()._id = plan.id;
  object.Add<MeshRenderer>();
  auto& house = object.Add<MapHouse>();
  house._pieces = plan.pieces;
  return house;
}

}  // namespace

HousePlan HousePlan::Load(std::string_view resource) {
  return Read(platform::ContentNode::Load(resource));
}

HousePlan HousePlan::Read(const platform::ContentNode& house) {
  // Checked first, so that a misspelt key is reported instead of being ignored.
  house.AllowOnly({"id", "reward", "footprint", "storeys", "openings", "roof", "palette", "phases"});
  HousePlan plan{.id = house["id"].Text(), .reward = house["reward"].Integer(), .shape = ReadHouseShape(house)};
  if (plan.id.empty()) house["id"].Fail("must not be empty");
  if (plan.reward < 0) house["reward"].Fail("must not be negative");
  // Needs the shape, so it comes after the plan has been given one.
  plan.pieces = ReadPieces(house["phases"], plan.shape);
  return plan;
}

ObjectTemplate HouseTemplate(const HousePlan& plan) {
  // The plan is captured by value, so the template may outlive the caller's plan; the pieces
  // themselves are shared, not copied.
  return {plan.id, [plan](Object& root) {
            root.Add<Land>()._id = plan.id;
            root.Add<BuildManagerConfigurator>();
            HouseSite site(root, plan.shape);
            for (const HousePiecePtr& piece : plan.pieces) piece->Build(site);
          }};
}

Object& AddHouseGhost(Object& parent, const HousePlan& plan) {
  return AddMapHouse(parent, plan).GetObject();
}

Object& AddFinishedHouse(Object& parent, const HousePlan& plan) {
  MapHouse& house = AddMapHouse(parent, plan);
  house._followsLooks = true;
  const auto isFoundation = [](const HousePiecePtr& piece) {
    return dynamic_cast<const FoundationPiece*>(piece.get()) != nullptr;
  };
  // A house without a foundation piece gets no GroundCover, so it covers no ground.
  if (std::ranges::any_of(plan.pieces, isFoundation))
    house.GetObject().Add<GroundCover>()._area = FoundationFootprint(plan.shape);
  return house.GetObject();
}

}  // namespace scenes
