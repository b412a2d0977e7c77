#pragma once

#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "engine/render/lighting.h"
#include "engine/render/mesh_builder.h"

namespace scenes {

/// A rectangle on the map. Here and below a `Vec2` is x and z.
struct Area {
  engine::Vec2 min;
  engine::Vec2 max;
};

/// A strip of a plot's lawn, at y = 0.
struct LawnStripe {
  Area area;
  engine::Color color;
};

/// Everything of a city that never moves, merged into chunks.
struct Scenery {
  engine::LightingSettings lighting;
  std::vector<engine::MeshPtr> solids;
  std::vector<engine::MeshPtr> grounds;  ///< Too low to cast a shadow worth drawing.
  std::vector<engine::MeshPtr> details;  ///< Low things, left out when seen from afar at a flat angle.
  engine::MeshPtr water;
  std::vector<std::vector<LawnStripe>> lawns;  ///< Each plot's, drawn where nothing stands on it.
};

/// Gives `parent` a child that shows and lights the scenery.
void ShowScenery(engine::Object& parent, const Scenery& scenery);

/// The land reaches this far from the street in every direction, which is well into the haze.
inline constexpr float kLandReach = 260;

struct Terrain {
  std::function<float(engine::Vec2)> height;
  engine::Color grass;
  engine::Color lightPatch;
  engine::Color darkPatch;
  float farEdge = kLandReach;  ///< The z at which the land ends, for a coast.
};

/// Models to strew over an area.
struct Strewing {
  Area area;
  int count = 0;  ///< Tries; those that land on taken ground are dropped.
  engine::MeshPtr (*model)(int look) = nullptr;
  float radius = 1;  ///< Of the ground that each takes.
  float scale = 1;   ///< Each is up to a quarter larger or smaller.
};

/// One line of a band that runs along x.
struct BandEdge {
  float offset;  ///< Along z from the band's course.
  float y;
  engine::Color color;
};

/// Gentle hills and hollows from -1 to 1, about `size` across.
float Undulation(engine::Vec2 point, float size);

/// Lays out a city's surroundings. The same calls always give the same result.
class Landscape {
 public:
  /// The terrain lies this far below its nominal height, so that lawns and paths at y = 0 show on it.
  static constexpr float kSink = 0.04F;

  explicit Landscape(Terrain terrain);

  /// The chunks that hold what is built around `point`, in the world's coordinates.
  engine::MeshBuilder& Solid(engine::Vec2 point);
  engine::MeshBuilder& Ground(engine::Vec2 point);
  engine::MeshBuilder& Detail(engine::Vec2 point);
  /// For ground that runs the length of the land, and would keep any other chunk from being culled.
  engine::MeshBuilder& LongGround() { return _longGround; }
  engine::MeshBuilder& Water() { return _water; }
  /// A plot's lawn, which leaves out the ground that a house's foundation covers.
  void AddLawn(std::vector<LawnStripe> stripes) { _lawns.push_back(std::move(stripes)); }

  /// Stands a model on the terrain, as a detail if it is low, and takes the ground within `radius` of it.
  void Put(const engine::MeshPtr& model, engine::Vec2 point, float radius, float yaw = 0, float scale = 1);
  void Strew(const Strewing& strewing);
  /// Keeps strewn things out of an area.
  void Take(Area area);
  /// Takes an area that is wholly floored over, and leaves out the terrain below it: software GL pays in full for
  /// every hidden pixel.
  void Cover(Area area);
  /// Takes an area that is floored over at y = 0 to its very edges, such as a lawn, and leaves out the terrain below it
  /// all the way to them. The terrain lies lower: a skirt closes the gap along the edges.
  void Inlay(Area area);

  /// The next of a fixed series of numbers between two bounds.
  float Between(float low, float high);
  /// `color`, a little different each time.
  engine::Color Varied(engine::Color color, float amount);

  Scenery Finish(const engine::LightingSettings& lighting);

 private:
  using Chunks = std::map<std::pair<int, int>, engine::MeshBuilder>;

  void AddTerrain();
  void AddSkirt(const Area& inlay, const std::vector<float>& xs, const std::vector<float>& zs);
  engine::Vertex TerrainVertex(engine::Vec2 point) const;

  Terrain _terrain;
  Chunks _solids;
  Chunks _grounds;
  Chunks _details;
  engine::MeshBuilder _longGround;
  engine::MeshBuilder _water;
  std::vector<std::vector<LawnStripe>> _lawns;
  std::vector<Area> _taken;
  std::vector<Area> _holes;
  std::vector<Area> _inlays;
  int _draws = 0;
};

/// Adds a band from one end of the land to the other. It follows z = `course(x)`, and its colours blend between its
/// edges, which are given from front to back.
void AddBand(engine::MeshBuilder& mesh, const std::function<float(float)>& course, const std::vector<BandEdge>& edges);

}  // namespace scenes
