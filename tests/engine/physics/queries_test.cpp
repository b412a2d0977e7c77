/*
 * Builds colliders at round positions and compares what rays, overlaps and penetration tests
 * answer with values worked out from sizes and scales. Object names tell which collider was found.
 * The last test goes through the camera and the input instead and reads who heard the touch.
 */
#include "engine/physics/queries.h"

#include <array>

#include <gmock/gmock.h>

#include "engine/camera/camera.h"
#include "engine/core/input.h"
#include "engine/render/mesh_builder.h"
#include "listener.h"
#include "support/runtime_fixture.h"

namespace test {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

using Queries = RuntimeFixture;

constexpr Ray kAhead{kZero, kForward};

TEST_F(Queries, ARayMeetsEachKindOfColliderAtItsScaledSurface) {
  Object& box = SceneRoot().AddChild("Box", {0, 0, 10});
  box.Add<BoxCollider>(Vec3(2, 1, 1));
  box.SetLocalRotation(FromEuler({0, 90, 0}));
  Object& sphere = SceneRoot().AddChild("Sphere", {10, 0, 10});
  sphere.Add<SphereCollider>(0.5F);
  Object& capsule = SceneRoot().AddChild("Capsule", {20, 0, 10});
  capsule.Add<CapsuleCollider>(0.5F, 3.0F);
  // At scale 2 the box, turned to lie along z, reaches 2 ahead of its centre; the sphere has
  // radius 1, so at height 0.6 its surface is 0.8 before its centre; the capsule is 6 tall and
  // ends at y 3.
  for (Object* object : {&box, &sphere, &capsule}) object->SetLocalScale(Vec3(2));

  struct Case {
    Ray ray;
    Vec3 point;
    Vec3 normal;
  };
  for (const Case& expected :
       {Case{kAhead, {0, 0, 8}, -kForward}, Case{{{10, 0.6F, 0}, kForward}, {10, 0.6F, 9.2F}, {0, 0.6F, -0.8F}},
        Case{{{20, 1.5F, 0}, kForward}, {20, 1.5F, 9}, -kForward}, Case{{{20, 9, 10}, -kUp}, {20, 3, 10}, kUp}}) {
    const auto hit = Raycast(expected.ray);
    ASSERT_TRUE(hit);
    EXPECT_TRUE(Near(hit->point, expected.point));
    EXPECT_TRUE(Near(hit->normal, expected.normal));
  }
  // Both offsets are within the sphere's radius of 1, but together they are 1.27 from its centre.
  EXPECT_FALSE(Raycast({{10.9F, 0.9F, 0}, kForward}));
}

TEST_F(Queries, ARayTakesTheNearestWithinItsReachAndLayersButNotWhatItStartsIn) {
  AddBox("Around", kZero);
  AddBox("Roof", {0, 0, 9}).SetLayer(kRoofColliderLayer);
  AddBox("Zone", {0, 0, 5}).Get<Collider>().AsTrigger();
  AddBox("Off", {0, 0, 2}).Get<Collider>().SetEnabled(false);

  EXPECT_EQ(Raycast(kAhead).value().collider->GetObject().Name(), "Zone");
  EXPECT_EQ(Raycast(kAhead, 100, MaskOf(LayerNamed("ROOF_COLLIDER"))).value().collider->GetObject().Name(), "Roof");
  // The zone's near face is at 4.5, just out of reach.
  EXPECT_FALSE(Raycast(kAhead, 4));
  EXPECT_FALSE(Raycast(kAhead, 100, MaskOf(LayerNamed("no such layer"))));
}

TEST_F(Queries, AMeshGivesTextureCoordinatesFromItsFrontOnly) {
  Object& pane = SceneRoot().AddChild("Pane", {0, 0, 5});
  pane.Add<MeshCollider>(MeshBuilder().Quad({1, 1}, {}, {.at = {0.5F, 0.5F, 0}}).Build());
  pane.SetLocalScale({4, 2, 1});

  const RayHit hit = Raycast({{1, 1.5F, 0}, kForward}).value();
  // The scaled pane spans 4 by 2 from its corner, so 1 and 1.5 become 0.25 and 0.75.
  EXPECT_TRUE(Near({hit.textureCoord, hit.distance}, {0.25F, 0.75F, 5}));
  EXPECT_FALSE(Raycast({{1, 1.5F, 9}, -kForward}));

  // Mirroring reverses the order of the corners, yet the front must stay the front.
  pane.SetLocalScale({-4, 2, 1});
  EXPECT_TRUE(Near(Raycast({{-1, 1.5F, 0}, kForward}).value().normal, -kForward));
}

TEST_F(Queries, ASphereOverlapFillsItsBufferAndNoMore) {
  // The corner box starts at 0.8 on both axes, 1.13 away: inside the sphere's bounds but not the
  // sphere.
  AddBox("Corner", {1.3F, 1.3F, 0});
  for (const char* name : {"A", "B", "C"}) AddBox(name, {1, 0, 0});
  std::array<Ref<Collider>, 4> found;
  EXPECT_EQ(OverlapSphere(kZero, 1, found), 3);
  EXPECT_EQ(found[0]->GetObject().Name(), "A");
  EXPECT_EQ(OverlapSphere(kZero, 1, std::span(found).first(2)), 2);
}

TEST_F(Queries, PenetrationIsTheShortestWayOut) {
  const Collider& wall = AddBox("Wall", {2, 0, 0}, {1, 4, 8}).Get<Collider>();
  const Collider& ball = Object::Create("Ball").Add<SphereCollider>(0.3F);
  EXPECT_FALSE(ComputePenetration(ball, {1.1F, 0, 0}, wall));
  for (const float x : {1.3F, 1.5F, 1.65F}) {
    // The face at 1.5 less the radius 0.3 puts the free position at 1.2; at 1.65 the ball's centre
    // is already inside the wall and the way still leads back.
    const Penetration way = ComputePenetration(ball, {x, 0.2F, 1}, wall).value();
    EXPECT_TRUE(Near(way.direction * way.distance, {1.2F - x, 0, 0}, 0.01F)) << x;
  }
  EXPECT_TRUE(Near(ComputePenetration(wall, {0.7F, 0, 0}, ball).value().direction, kRight, 0.01F));
}

TEST_F(Queries, ATouchGoesToTheNearestColliderThatBlocksThePointerUnlessAWidgetTookIt) {
  Object::Create("Camera").Add<Camera>();
  Object& sensor = AddBox("Sensor", {0, 0, 3});
  sensor.Get<Collider>()._blocksPointer = false;
  Object& trowel = AddBox("Trowel", {0, 0, 6});
  trowel.Get<Collider>().AsTrigger();
  Object& wall = AddBox("Wall", {0, 0, 9});

  Tap(ScreenSize() * 0.5F);
  // This tap misses and the third is taken by the popup, so a single touch is left for the trowel,
  // which stands behind a sensor that lets touches pass.
  Tap({10, 10});
  struct Popup : FrameSystem {
    void OnWidgetInput() override { Input().MarkPressTakenByWidget(); }
  };
  Slot<Popup>();
  Tap(ScreenSize() * 0.5F);

  EXPECT_THAT(Heard(trowel), ElementsAre("touch"));
  EXPECT_THAT(Heard(sensor), IsEmpty());
  EXPECT_THAT(Heard(wall), IsEmpty());
}

}  // namespace
}  // namespace test
