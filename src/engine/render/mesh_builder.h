#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/mesh.h"

namespace engine {

/// Where a shape goes: it is scaled, then turned, then moved.
struct Place {
  Vec3 at = kZero;
  Vec3 turn = kZero;  ///< Euler angles.
  Vec3 scale = kOne;  ///< A negative factor mirrors.
};

/// A number from -1 to 1 that looks random but depends on `seed` alone.
float Scatter(int seed);

/// Models a vertex-coloured mesh out of simple shapes. Calls chain, and a modifier changes the shape added last:
///
///     MeshBuilder stool;
///     stool.Cylinder(0.3F, 0.1F, red, {.at = {0, 0.5F, 0}});
///     stool.Rod({0.3F, 0, 0.3F}, {0.2F, 0.5F, 0.2F}, 0.04F, brown).MirrorX().MirrorZ();
///     return stool.Build("Stool");
///
/// Round shapes are shaded smoothly and all others flat.
class MeshBuilder {
 public:
  static constexpr int kSides = 10;

  // Shapes centred on their place.
  /// 12 triangles.
  MeshBuilder& Box(Vec3 size, Color color, const Place& place = {});
  /// 44 triangles.
  MeshBuilder& BevelBox(Vec3 size, float bevel, Color color, const Place& place = {});
  MeshBuilder& Sphere(float radius, Color color, const Place& place = {}, int sides = kSides);
  /// A faceted ball of 20 triangles, or 80 if `fine`. With `Jitter` it makes rocks and foliage.
  MeshBuilder& Blob(float radius, Color color, const Place& place = {}, bool fine = false);
  /// A ring that lies flat; `thickness` is the radius of its tube.
  MeshBuilder& Torus(float radius, float thickness, Color color, const Place& place = {}, int sides = 12);
  /// An outline in the xy plane, which may be concave and run either way round, made `depth` thick along z.
  MeshBuilder& Extrude(const std::vector<Vec2>& outline, float depth, Color color, const Place& place = {});

  // Shapes that stand on their place and rise along y.
  /// A box.
  MeshBuilder& Block(Vec3 size, Color color, const Place& place = {});
  /// A gable whose ridge runs along z.
  MeshBuilder& Prism(Vec3 size, Color color, const Place& place = {});
  /// A ramp that rises toward +z.
  MeshBuilder& Wedge(Vec3 size, Color color, const Place& place = {});
  MeshBuilder& Cylinder(float radius, float height, Color color, const Place& place = {}, int sides = kSides);
  MeshBuilder& Cone(float radius, float height, Color color, const Place& place = {}, int sides = kSides);
  MeshBuilder& Frustum(float bottomRadius, float topRadius, float height, Color color, const Place& place = {},
                       int sides = kSides);
  /// Spins points (radius, height) about y. The surface faces outward where the profile rises and upward where it
  /// runs toward the axis; an end is closed only if its radius is 0. Four sides give a square along the axes.
  MeshBuilder& Lathe(const std::vector<Vec2>& profile, Color color, const Place& place = {}, int sides = kSides);

  // Shapes between points.
  /// A box between two opposite corners.
  MeshBuilder& Span(Vec3 corner, Vec3 opposite, Color color);
  /// A square timber; `section` is its width (level) and its height.
  MeshBuilder& Beam(Vec3 from, Vec3 to, Vec2 section, Color color);
  MeshBuilder& Rod(Vec3 from, Vec3 to, float radius, Color color, int sides = 6);
  /// A bent rod with closed ends.
  MeshBuilder& Tube(const std::vector<Vec3>& points, float radius, Color color, int sides = 6);

  // Surfaces seen from one side.
  /// Upright, centred and facing -z, with uv from (0, 0) at the bottom left to (1, 1).
  MeshBuilder& Quad(Vec2 size, Color color, const Place& place = {});
  /// Level, centred and facing up, with u along x and v along z.
  MeshBuilder& Plane(Vec2 size, Color color, const Place& place = {});
  MeshBuilder& Disc(float radius, Color color, const Place& place = {}, int sides = 12);
  /// A flat convex polygon whose corners run clockwise to someone who looks at its front.
  MeshBuilder& Face(const std::vector<Vec3>& corners, Color color);

  // Another model as one shape, its colours multiplied by `tint`. Blend shapes are left behind.
  MeshBuilder& Add(const Mesh& part, const Place& place = {}, Color tint = {});
  MeshBuilder& Add(const MeshPtr& part, const Place& place = {}, Color tint = {});
  MeshBuilder& Add(const MeshBuilder& part, const Place& place = {}, Color tint = {});

  // Modifiers of the last shape.
  /// Makes everything added so far count as the last shape.
  MeshBuilder& All();
  MeshBuilder& Move(const Place& place);
  MeshBuilder& Transform(const Mat4& matrix);
  /// Adds the shape's reflection across x = 0; the pair then counts as the last shape.
  MeshBuilder& MirrorX();
  MeshBuilder& MirrorZ();
  /// Makes a row of `count`, each `step` from the one before.
  MeshBuilder& Repeat(int count, Vec3 step);
  /// Makes a circle of `count` about the y axis.
  MeshBuilder& Around(int count);
  /// Colours the shape from `bottom` at its lowest point to `top` at its highest.
  MeshBuilder& Gradient(Color bottom, Color top);
  /// Darkens the shape toward its lowest point, where its colour is multiplied by `factor`.
  MeshBuilder& ShadeFoot(float factor = 0.75F);
  /// Colours each vertex as `paint` answers.
  MeshBuilder& Paint(const std::function<Color(const Vertex&)>& paint);
  /// Moves each corner by up to `amount` along each axis, without opening seams, and shades flat.
  MeshBuilder& Jitter(float amount, int seed = 0);
  MeshBuilder& Flat();
  /// Rounds the shading over every edge; a bevelled box then looks like a cushion.
  MeshBuilder& Smooth();
  /// Adds the backs of the shape's triangles.
  MeshBuilder& TwoSided();

  /// Adds a blend shape. `pose` is made of the same shapes in the same order; add no shape afterwards.
  MeshBuilder& BlendTo(const MeshBuilder& pose);

  int TriangleCount() const { return _mesh.TriangleCount(); }
  MeshPtr Build(std::string name = {}) const;

 private:
  void BeginShape();
  void AddFace(const std::vector<Vec3>& corners, Color color);
  /// For a convex shape around the origin: the corners may run either way round.
  void AddOutwardFace(std::vector<Vec3> corners, Color color);
  /// Joins the last two rings of `sides` + 1 vertices, leaving out triangles that have no area.
  void JoinRings(int sides);
  /// Adds `copies` of the last shape, each at the place that `placeOf` gives for its number from 1 up.
  MeshBuilder& Copy(int copies, const std::function<Place(float)>& placeOf);
  Mesh LastShape() const;

  Mesh _mesh;
  std::size_t _firstVertex = 0;  ///< Of the last shape.
  std::size_t _firstIndex = 0;
};

}  // namespace engine
