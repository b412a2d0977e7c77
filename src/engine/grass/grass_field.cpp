/*
 * Builds one mesh from the standing tufts and puts it on the draw list. The mesh is kept between
 * frames and built again when the number of tufts differs; comparing counts is enough because a
 * sown lawn only loses tufts. Each tuft seeds its own random stream, so the remaining ones keep
 * their look after a rebuild.
 */
#include "engine/grass/grass_field.h"

#include <cmath>
#include <cstdint>
#include <utility>

#include "engine/core/random.h"
#include "engine/grass/mowing_manager.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

constexpr int kBladesPerTuft = 4;
constexpr float kMatHeight = 0.015F;
// In spacings between tufts.
constexpr float kMatReach = 1.35F;
constexpr float kBladeHalfWidth = 0.24F;
constexpr float kRootSpread = 0.25F;
constexpr float kLean = 0.6F;

Vec3 Heading(float radians) {
  return {std::sin(radians), 0, std::cos(radians)};
}

/// Every normal points up, so that blades are lit like the ground from either side. v is how freely a corner sways.
void AddCorner(Mesh& mesh, Vec3 position, Color color, float sway = 0) {
  // Taken before the vertex goes in, while the size is still its index. Corners are not shared, so
  // three calls in a row make a triangle.
  mesh.indices.push_back(static_cast<std::uint32_t>(mesh.vertices.size()));
  mesh.vertices.push_back({.position = position, .color = color, .uv = {0, sway}});
}

}  // namespace

GrassField::GrassField() : _material(MakeMaterial("grass")) {
  _material->isDoubleSided = true;
}

void GrassField::AddTo(DrawList& list) const {
  const Ref<MowingManager> lawn = GetObject().Find<MowingManager>();
  if (!lawn) return;
  if (!_mesh || _tuftsInMesh != lawn->StandingMarkers().size()) {
    Mesh mesh{.name = "Grass"};
    for (const GrassMarker& marker : lawn->StandingMarkers()) AddTuft(mesh, marker, lawn->Spacing());
    _mesh = ShareMesh(std::move(mesh));
    _tuftsInMesh = lawn->StandingMarkers().size();
  }
  list.push_back({.mesh = _mesh, .material = _material, .toWorld = GetObject().WorldMatrix(), .castsShadow = false});
}

void GrassField::AddTuft(Mesh& mesh, const GrassMarker& marker, float spacing) const {
  RandomStream random(static_cast<std::uint64_t>(marker.seed));
  const Vec3 center(marker.position.x, kMatHeight, marker.position.y);
  const float turn = random.Range(0, 2 * kPi);

  for (int blade = 0; blade < kBladesPerTuft; ++blade) {
    const float angle = turn + 2 * kPi * static_cast<float>(blade) / kBladesPerTuft;
    const Vec3 outwards = Heading(angle) * spacing;
    // Turned 1 to 2 radians from the lean, about 57 to 115 degrees, so the blade's width runs
    // roughly across it.
    const Vec3 across = Heading(angle + random.Range(1, 2)) * (spacing * kBladeHalfWidth);
    const Vec3 root = center + outwards * kRootSpread;
    // The default height of 0.34 gives blades from 0.238 to 0.391.
    const float height = _height * random.Range(0.7F, 1.15F);
    AddCorner(mesh, root - across, _rootColor);
    AddCorner(mesh, root + across, _rootColor);
    // The tip sways by its height, while the roots keep a sway of 0 and stay in place.
    AddCorner(mesh, root + outwards * kLean + kUp * height, _tipColor.Shaded(random.Range(0.88F, 1.05F)), height);
  }

  // A dark mat under the tuft makes a few blades look dense, and the mown track stand out.
  for (int corner = 0; corner < 3; ++corner) {
    AddCorner(mesh, center + Heading(turn + 2 * kPi * static_cast<float>(corner) / 3) * (spacing * kMatReach),
              _rootColor);
  }
}

}  // namespace engine
