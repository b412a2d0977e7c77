/*
 * Collects a city's land in merged meshes and shows it. Models are added to chunk builders picked
 * by position, while taken areas, holes and inlays are only noted down; Finish then lays the
 * terrain around the holes and builds the chunks. ShowScenery gives each mesh an object of its
 * own, so that far chunks can be culled, and hands the lawns their stripes. Finish must come last,
 * because the terrain needs to know all the holes.
 */
#include "scenes/city/themes/landscape.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/camera/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "scenes/city/covered_ground.h"
#include "scenes/models/palette.h"

namespace scenes {

using namespace engine;

namespace {

/// Chunks are small near the plots, where close views cull most of them, and large further out.
constexpr float kChunkEdgesX[] = {-45, -18, 0, 18, 36, 54, 72, 99};
constexpr float kChunkEdgesZ[] = {-20, 19, 36};
constexpr float kDetailChunkEdgesZ[] = {-7, 9};
constexpr float kGroundChunkEdgesX[] = {-18, 27, 72};
constexpr float kGroundChunkEdgesZ[] = {-18, 12};

/// The part of the land that is seen from close by.
constexpr Area kNearLand{{-30, -26}, {80, 44}};
constexpr float kTerrainCell = 5;
constexpr float kBandStep = 2;

template <std::size_t Count>
int Interval(const float (&edges)[Count], float value) {
  // Counts the edges at or below the value, so a chunk holds its lower edge: in kChunkEdgesX, 0
  // gives 3, anything below -45 gives 0, and 99 or more gives 8.
  return static_cast<int>(std::ranges::upper_bound(edges, value) - edges);
}

/// Lines `step` apart from `low` to `high`, and ever further apart from there to the ends of the land.
std::vector<float> GridLines(float low, float high, float step) {
  constexpr float kGrowth = 1.6F;
  std::vector<float> lines;
  for (int i = 0; low + step * i <= high; ++i) lines.push_back(low + step * i);
  // Only the low end is tested, yet both ends move out by the same steps: from -30 and 80 at step
  // 5, the next lines are -38 and 88. The high end gets there too as long as it starts at least as
  // far from 0.
  while (lines.front() > -kLandReach) {
    step *= kGrowth;
    lines.insert(lines.begin(), lines.front() - step);
    lines.push_back(lines.back() + step);
  }
  return lines;
}

// Keeps the lines sorted and free of repeats, as a repeat would make cells of no width.
void AddLine(std::vector<float>& lines, float line) {
  const auto place = std::ranges::lower_bound(lines, line);
  if (place == lines.end() || *place != line) lines.insert(place, line);
}

/// Corners in the order near left, far left, far right, near right.
Mesh Patch(std::vector<Vertex> corners) {
  return {.vertices = std::move(corners), .indices = {0, 1, 2, 0, 2, 3}};
}

bool Overlap(const Area& a, const Area& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

/// Shows a chunk of low things only while the camera is near it or high above it. A low camera that looks along the
/// street has the whole city in view, but sees far ground only as a sliver.
class DetailRenderer : public MeshRenderer {
 public:
  void AddTo(DrawList& list) const override {
    constexpr float kReach = 14, kReachPerHeight = 2.6F;
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    const Vec3 eye = camera->View().position;
    const Bounds bounds = WorldBounds();
    // Measured to the nearest point of the chunk, so it is 0 inside it. With the eye at a height
    // of 2 the chunk shows within 19.2, at 26 within 81.6.
    const float distance = glm::distance(eye, glm::clamp(eye, bounds.min, bounds.max));
    if (distance < kReach + kReachPerHeight * eye.y) MeshRenderer::AddTo(list);
  }
};

}  // namespace

void ShowScenery(Object& parent, const Scenery& scenery) {
  Object& root = parent.AddChild("Scenery");
  root.Add<Lighting>()._settings = scenery.lighting;
  for (const MeshPtr& mesh : scenery.solids) ShowMesh(root.AddChild("Solids"), mesh);
  for (const MeshPtr& mesh : scenery.grounds) ShowMesh(root.AddChild("Ground"), mesh)->_castsShadow = false;
  for (const std::vector<LawnStripe>& stripes : scenery.lawns) {
    Object& lawn = root.AddChild("Lawn");
    lawn.Add<MeshRenderer>()._castsShadow = false;
    lawn.Add<Lawn>().Lay(stripes);
  }
  for (const MeshPtr& mesh : scenery.details) root.AddChild("Details").Add<DetailRenderer>().SetMesh(mesh);
  ShowMesh(root.AddChild("Water"), scenery.water, WaterMaterial({}))->_castsShadow = false;
}

float Undulation(Vec2 point, float size) {
  // Floor, not a cast, keeps negative points in the right cell: -3 at size 24 lies in cell -1, at
  // share 0.875 before smoothing.
  const Vec2 cell = glm::floor(point / size);
  const Vec2 share = glm::smoothstep(Vec2(0), Vec2(1), point / size - cell);
  // Seeds depend only on the corner's place in the grid, so neighbouring cells agree on their
  // shared corners and the surface has no steps.
  const auto corner = [cell](int x, int z) {
    return Scatter((static_cast<int>(cell.x) + x) * 7919 + (static_cast<int>(cell.y) + z) * 104729);
  };
  return Lerp(Lerp(corner(0, 0), corner(1, 0), share.x), Lerp(corner(0, 1), corner(1, 1), share.x), share.y);
}

Landscape::Landscape(Terrain terrain) : _terrain(std::move(terrain)) {}

MeshBuilder& Landscape::Solid(Vec2 point) {
  // A chunk comes into being when first asked for, and a std::map never moves its entries, so the
  // reference outlasts later additions.
  return _solids[{Interval(kChunkEdgesX, point.x), Interval(kChunkEdgesZ, point.y)}];
}

MeshBuilder& Landscape::Ground(Vec2 point) {
  return _grounds[{Interval(kGroundChunkEdgesX, point.x), Interval(kGroundChunkEdgesZ, point.y)}];
}

MeshBuilder& Landscape::Detail(Vec2 point) {
  return _details[{Interval(kChunkEdgesX, point.x), Interval(kDetailChunkEdgesZ, point.y)}];
}

void Landscape::Put(const MeshPtr& model, Vec2 point, float radius, float yaw, float scale) {
  // Between its grid lines the terrain cuts below the curve of a hill.
  constexpr float kHillShare = 0.96F;
  const float y = _terrain.height(point) * kHillShare - kSink;
  constexpr float kTallestDetail = 1.3F;
  MeshBuilder& chunk = model->bounds.max.y * scale < kTallestDetail ? Detail(point) : Solid(point);
  chunk.Add(model, {.at = {point.x, y, point.y}, .turn = {0, yaw, 0}, .scale = Vec3(scale)});
  // Taken without a check, so models put at fixed points may overlap; only Strew turns tries away.
  Take({point - radius, point + radius});
}

void Landscape::Strew(const Strewing& strewing) {
  constexpr int kLooks = 5;
  const auto& [area, count, model, radius, scale] = strewing;
  for (int i = 0; i < count; ++i) {
    // Braces fix the order of the draws, x before z; as arguments in parentheses they could come
    // in either order, and the layout would change with it.
    const Vec2 point{Between(area.min.x, area.max.x), Between(area.min.y, area.max.y)};
    const Area needed{point - radius, point + radius};
    if (std::ranges::any_of(_taken, [&](const Area& taken) { return Overlap(taken, needed); })) continue;
    const float yaw = Between(0, 360);
    Put(model(i % kLooks), point, radius, yaw, scale * Between(0.75F, 1.25F));
  }
}

void Landscape::Take(Area area) {
  _taken.push_back(area);
}

void Landscape::Cover(Area area) {
  // The terrain lies lower, so a flat view reaches a little way under the rim.
  constexpr float kRim = 1;
  Take(area);
  _holes.push_back({area.min + kRim, area.max - kRim});
}

void Landscape::Inlay(Area area) {
  Take(area);
  _holes.push_back(area);
  _inlays.push_back(area);
}

float Landscape::Between(float low, float high) {
  // Scatter's -1 to 1 becomes 0 to 1. Varied advances the same counter, so a call to either shifts
  // everything drawn later.
  return Lerp(low, high, 0.5F + 0.5F * Scatter(++_draws));
}

Color Landscape::Varied(Color color, float amount) {
  return Vary(color, ++_draws, amount);
}

Scenery Landscape::Finish(const LightingSettings& lighting) {
  // Adds to the ground chunks, so it must run before they are built below.
  AddTerrain();
  Scenery scenery{
      .lighting = lighting, .grounds = {_longGround.Build("Ground")}, .water = _water.Build("Water"), .lawns = _lawns};
  for (const auto& [cell, chunk] : _solids) scenery.solids.push_back(chunk.Build("Scenery"));
  for (const auto& [cell, chunk] : _grounds) scenery.grounds.push_back(chunk.Build("Ground"));
  for (const auto& [cell, chunk] : _details) scenery.details.push_back(chunk.Build("Details"));
  return scenery;
}

void Landscape::AddTerrain() {
  std::vector<float> xs = GridLines(kNearLand.min.x, kNearLand.max.x, kTerrainCell);
  std::vector<float> zs = GridLines(kNearLand.min.y, kNearLand.max.y, kTerrainCell);
  for (const Area& hole : _holes) {
    for (const Vec2 corner : {hole.min, hole.max}) {
      // With lines through each hole's corners, a cell lies wholly inside a hole or wholly
      // outside, and the overlap test below drops no ground beyond the edges.
      AddLine(xs, corner.x);
      AddLine(zs, corner.y);
    }
  }
  std::vector<Vertex> nearRow, farRow;
  for (const float z : zs) {
    // The last far row becomes the near one. In the first round it is empty, so no cells are made.
    nearRow = std::exchange(farRow, {});
    for (const float x : xs) farRow.push_back(TerrainVertex({x, z}));
    for (std::size_t i = 0; i + 1 < nearRow.size(); ++i) {
      const Area cell{{xs[i], nearRow[i].position.z}, {xs[i + 1], z}};
      if (std::ranges::any_of(_holes, [&](const Area& hole) { return Overlap(hole, cell); })) continue;
      Ground(cell.min).Add(Patch({nearRow[i], farRow[i], farRow[i + 1], nearRow[i + 1]}));
    }
    if (z >= _terrain.farEdge) break;
  }
  for (const Area& inlay : _inlays) AddSkirt(inlay, xs, zs);
}

// Seen from outside, low over the terrain, a view reaches under the inlay's edge. It meets the skirt there, which is
// coloured and lit as the terrain that it hides.
void Landscape::AddSkirt(const Area& inlay, const std::vector<float>& xs, const std::vector<float>& zs) {
  // Stops wherever a terrain line crosses the edge, so the skirt's foot shares its corners with
  // the terrain and no cracks open. Lines at 0, 5, 10 and 15 split an edge from 2 to 13 at 5 and
  // 10.
  const auto along = [](const std::vector<float>& lines, float low, float high) {
    std::vector<float> stops{low};
    for (const float line : lines) {
      if (line > low && line < high) stops.push_back(line);
    }
    stops.push_back(high);
    return stops;
  };
  const auto wall = [&](Vec2 from, Vec2 to, Vec2 outward) {
    // The order of Patch's corners decides which side shows. The near edge, with run along (1, 0)
    // and outward (0, -1), gives a positive result and stays; the far edge gives a negative one
    // and is swapped.
    const Vec2 run = to - from;
    // The skirt faces outwards.
    if (run.y * outward.x - run.x * outward.y < 0) std::swap(from, to);
    const auto corner = [&](Vec2 point, bool isTop) {
      Vertex vertex = TerrainVertex(point);
      if (isTop) vertex.position.y = 0;
      return vertex;
    };
    Ground(from).Add(Patch({corner(from, false), corner(from, true), corner(to, true), corner(to, false)}));
  };
  const std::vector<float> acrossX = along(xs, inlay.min.x, inlay.max.x);
  const std::vector<float> acrossZ = along(zs, inlay.min.y, inlay.max.y);
  for (std::size_t i = 0; i + 1 < acrossX.size(); ++i) {
    wall({acrossX[i], inlay.min.y}, {acrossX[i + 1], inlay.min.y}, {0, -1});
    wall({acrossX[i], inlay.max.y}, {acrossX[i + 1], inlay.max.y}, {0, 1});
  }
  for (std::size_t i = 0; i + 1 < acrossZ.size(); ++i) {
    wall({inlay.min.x, acrossZ[i]}, {inlay.min.x, acrossZ[i + 1]}, {-1, 0});
    wall({inlay.max.x, acrossZ[i]}, {inlay.max.x, acrossZ[i + 1]}, {1, 0});
  }
}

Vertex Landscape::TerrainVertex(Vec2 point) const {
  const float height = _terrain.height(point);
  // Slopes come from the height function, not from the mesh, so separate patches get equal normals
  // at a shared corner and no seams show in the light.
  const Vec2 rise{_terrain.height(point + Vec2(1, 0)) - height, _terrain.height(point + Vec2(0, 1)) - height};
  const float patch = 0.7F * Undulation(point, 13) + 0.5F * Undulation(point, 7);
  return {{point.x, height - kSink, point.y},
          Normalized({-rise.x, 1, -rise.y}),
          Lerp(_terrain.grass, patch > 0 ? _terrain.lightPatch : _terrain.darkPatch, std::abs(patch))};
}

void AddBand(MeshBuilder& mesh, const std::function<float(float)>& course, const std::vector<BandEdge>& edges) {
  const std::vector<float> xs = GridLines(kNearLand.min.x, kNearLand.max.x, kBandStep);
  Mesh band;
  for (const float x : xs) {
    for (const auto& [offset, y, color] : edges) band.vertices.push_back({{x, y, course(x) + offset}, kUp, color});
  }
  const auto across = static_cast<std::uint32_t>(edges.size());
  for (std::uint32_t i = 0; i + across < band.vertices.size(); ++i) {
    // The last vertex of a line has no neighbour across. With two edges, vertex 0 gives triangles
    // 0, 1, 3 and 0, 3, 2, and vertex 1 is skipped.
    if (i % across == across - 1) continue;
    band.indices.insert(band.indices.end(), {i, i + 1, i + across + 1, i, i + across + 1, i + across});
  }
  mesh.Add(band);
}

}  // namespace scenes
