/*
 * Keeps lawns from being drawn under ground covers. Covers and lawns enter themselves in one
 * shared record when enabled, and each change of the covers has the live lawns in it rebuild their
 * meshes. A lawn keeps its whole stripes and cuts the present covers out of them afresh, so ground
 * shows again once its cover goes.
 */
#include "scenes/city/covered_ground.h"

#include <algorithm>
#include <map>

#include "engine/core/runtime.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"

namespace scenes {

using namespace engine;

namespace {

/// The covers that stand, and the lawns that leave them out.
struct CoveredGround {
  std::map<Ref<GroundCover>, Area> covers;
  std::vector<Ref<Lawn>> lawns;

  std::vector<Area> Areas() const {
    std::vector<Area> areas;
    for (const auto& [cover, area] : covers) areas.push_back(area);
    return areas;
  }

  void RecutLawns() {
    // Nothing else takes lawns out of the list, and a reference that has gone empty must go before
    // the loop calls through it.
    std::erase_if(lawns, [](const Ref<Lawn>& lawn) { return !lawn; });
    const std::vector<Area> areas = Areas();
    for (const Ref<Lawn>& lawn : lawns) lawn->Recut(areas);
  }
};

bool Overlap(const Area& a, const Area& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

}  // namespace

std::vector<Area> CutOut(const Area& area, const Area& hole) {
  if (!Overlap(area, hole)) return {area};
  const Area cut{glm::max(area.min, hole.min), glm::min(area.max, hole.max)};
  // The strips below and above span the full width and the sides fill in between, so pieces never
  // overlap. A hole from (4, 4) to (6, 6) in an area from (0, 0) to (10, 10) leaves two of 10 by 4
  // and two of 4 by 2.
  std::vector<Area> pieces{{area.min, {area.max.x, cut.min.y}},
                           {{area.min.x, cut.max.y}, area.max},
                           {{area.min.x, cut.min.y}, {cut.min.x, cut.max.y}},
                           {{cut.max.x, cut.min.y}, {area.max.x, cut.max.y}}};
  // A hole that reaches an edge leaves an empty strip there; one that covers the area leaves
  // nothing at all.
  std::erase_if(pieces, [](const Area& piece) { return piece.min.x >= piece.max.x || piece.min.y >= piece.max.y; });
  return pieces;
}

void GroundCover::OnEnable() {
  // Read once, on enabling: a cover that moves later keeps its old area until it is enabled again.
  const Vec3 low = GetObject().ToWorld({_area.min.x, 0, _area.min.y});
  const Vec3 high = GetObject().ToWorld({_area.max.x, 0, _area.max.y});
  auto& ground = Slot<CoveredGround>();
  ground.covers[Ref<GroundCover>(*this)] = {{low.x, low.z}, {high.x, high.z}};
  ground.RecutLawns();
}

void GroundCover::OnDisable() {
  auto& ground = Slot<CoveredGround>();
  ground.covers.erase(Ref<GroundCover>(*this));
  ground.RecutLawns();
}

void Lawn::OnEnable() {
  auto& ground = Slot<CoveredGround>();
  if (std::ranges::find(ground.lawns, Ref<Lawn>(*this)) == ground.lawns.end()) ground.lawns.emplace_back(*this);
  if (!_stripes.empty()) Recut(ground.Areas());
}

void Lawn::Lay(std::vector<LawnStripe> stripes) {
  _stripes = std::move(stripes);
  Recut(Slot<CoveredGround>().Areas());
}

void Lawn::Recut(const std::vector<Area>& covers) {
  MeshBuilder mesh;
  for (const auto& [area, color] : _stripes) {
    std::vector<Area> pieces{area};
    for (const Area& cover : covers) {
      std::vector<Area> left;
      for (const Area& piece : pieces) std::ranges::copy(CutOut(piece, cover), std::back_inserter(left));
      pieces = std::move(left);
    }
    for (const Area& piece : pieces) {
      const Vec2 middle = (piece.min + piece.max) / 2.0F;
      mesh.Plane(piece.max - piece.min, color, {.at = {middle.x, 0, middle.y}});
    }
  }
  GetObject().Get<MeshRenderer>().SetMesh(mesh.Build("Ground"));
}

}  // namespace scenes
