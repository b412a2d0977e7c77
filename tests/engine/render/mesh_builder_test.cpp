/*
 * Builds shapes and checks them by numbers instead of by eye. Volume adds up signed tetrahedra, so
 * a hole or a reversed triangle changes the sum, and the normals are compared with the way each
 * triangle faces. Further tests cover jitter, the reach of a modifier and blend shapes.
 */
#include "engine/render/mesh_builder.h"

#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

namespace test {
namespace {

using namespace engine;

/// The volume that the triangles enclose. It is wrong if one is missing or faces inward.
float Volume(const Mesh& mesh) {
  // Away from the middle, because a triangle whose plane holds this point adds nothing and its
  // absence would go unseen.
  const Vec3 apex(3, 5, 7);
  float volume = 0;
  for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
    const auto corner = [&](int n) { return mesh.vertices[mesh.indices[i + n]].position - apex; };
    volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
  }
  return volume;
}

bool NormalsFaceWithTriangles(const Mesh& mesh) {
  for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
    const auto corner = [&](int n) { return mesh.vertices[mesh.indices[i + n]]; };
    const Vec3 facing = glm::cross(corner(1).position - corner(0).position, corner(2).position - corner(0).position);
    for (int n = 0; n < 3; ++n) {
      // Written as a negation so that NaN fails too, as does a triangle without area.
      if (!(glm::dot(facing, corner(n).normal) > 0)) return false;
    }
  }
  return true;
}

TEST(MeshBuilder, SolidsAreClosedAndFaceOutward) {
  struct Case {
    const char* name;
    MeshBuilder shape;
    float volume;
  };
  const Color c;
  const std::vector<Vec2> notched{{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 2}, {3, 2}, {3, 0}};
  // The volumes follow from the sizes: the concave outline is 3 * 2 less a notch of 1, times depth
  // 2; a cone of four sides has a square base of area 2, so 2 * 3 / 3 = 2; the copies are four
  // boxes by mirroring, three times over.
  const Case cases[] = {
      {"box", MeshBuilder().Box({1, 2, 3}, c, {.turn = {10, 20, 30}}), 6},
      {"mirrored box", MeshBuilder().Box({1, 2, 3}, c, {.scale = {-2, 1, 1}}), 12},
      {"bevelled box", MeshBuilder().BevelBox({2, 2, 2}, 0.1F, c), 7.885F},
      {"sphere", MeshBuilder().Sphere(1, c, {}, 48), 4.17F},
      {"blob", MeshBuilder().Blob(1, c), 2.536F},
      {"torus", MeshBuilder().Torus(2, 0.5F, c, {}, 64), 8.15F},
      {"concave outline", MeshBuilder().Extrude(notched, 2, c), 10},
      {"wedge", MeshBuilder().Wedge({1, 2, 3}, c), 3},
      {"pyramid", MeshBuilder().Cone(1, 3, c, {}, 4), 2},
      {"upright beam", MeshBuilder().Beam(kZero, {0, 4, 0}, {1, 2}, c), 8},
      {"tube", MeshBuilder().Tube({kZero, {0, 1, 0}, {0, 3, 0}}, 1, c, 4), 6},
      {"copies", MeshBuilder().Box(kOne, c, {.at = {2, 0, 2}}).MirrorX().MirrorZ().Repeat(3, {0, 2, 0}), 12},
  };
  for (const Case& each : cases) {
    const MeshPtr mesh = each.shape.Build();
    EXPECT_NEAR(Volume(*mesh), each.volume, 0.03F) << each.name;
    EXPECT_TRUE(NormalsFaceWithTriangles(*mesh)) << each.name;
  }
}

TEST(MeshBuilder, JitterOpensNoSeam) {
  // Vertices that share a place must be moved alike, or a gap opens between their faces.
  const MeshBuilder rock = MeshBuilder().Sphere(1, {}).Jitter(0.1F, 7);
  // Only a closed surface encloses the same volume wherever it is measured from.
  EXPECT_NEAR(Volume(*rock.Build()), Volume(*MeshBuilder().Add(rock, {.at = {9, -9, 9}}).Build()), 0.01F);
}

TEST(MeshBuilder, AModifierLeavesEarlierShapesAlone) {
  // The box reaches down to -0.5 and the block stands on 0, so Move lifts only the block's top
  // from 1 to 6.
  const MeshPtr mesh = MeshBuilder().Box(kOne, {}).Block(kOne, {}).Move({.at = {0, 5, 0}}).Build();
  EXPECT_FLOAT_EQ(mesh->bounds.min.y, -0.5F);
  EXPECT_FLOAT_EQ(mesh->bounds.max.y, 6);
}

TEST(MeshBuilder, ABlendShapeLeadsToItsPoseAndMustMatch) {
  const MeshBuilder pose = MeshBuilder().Box(kOne, {}, {.at = {0, 3, 0}});
  // Offsets are pose minus base, vertex by vertex, which is why a blob cannot take a box's pose.
  EXPECT_EQ(MeshBuilder().Box(kOne, {}).BlendTo(pose).Build()->blendShapes.at(0).positionOffsets.at(0), Vec3(0, 3, 0));
  EXPECT_THROW(MeshBuilder().Blob(1, {}).BlendTo(pose), std::invalid_argument);
}

}  // namespace
}  // namespace test
