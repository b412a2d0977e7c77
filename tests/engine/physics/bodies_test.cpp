/*
 * Drops simulated bodies onto boxes and walks a character around obstacles, comparing where they
 * end with positions worked out from sizes. Walk moves the character by one frame's share and then
 * steps the runtime, so that physics events arrive between moves. The boxes record what touches
 * them, and tests read that record afterwards.
 */
#include <gmock/gmock.h>

#include "engine/core/random.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_builder.h"
#include "listener.h"
#include "support/runtime_fixture.h"

namespace test {
namespace {

using namespace engine;
using testing::Contains;
using testing::ElementsAre;

using Bodies = RuntimeFixture;

TEST_F(Bodies, ACrateRestsOnAShelfAndFallsOnWhenTheShelfGoes) {
  AddGround();
  Object& shelf = AddBox("Shelf", {0, 2, 0});
  Object& crate = AddBox("Crate", {0, 4, 0});
  const RigidBody& body = crate.Add<RigidBody>(RigidBody::Motion::kSimulated);
  ASSERT_TRUE(StepUntil([&] { return body.IsResting(); }));
  EXPECT_TRUE(Near(crate.Position(), {0, 3, 0}, 0.05F));

  shelf.SetActive(false);
  StepSeconds(2);
  EXPECT_NEAR(crate.Position().y, 0.5F, 0.05F);
  EXPECT_THAT(Heard(crate), ElementsAre("bump Shelf", "bump Ground"));
}

TEST_F(Bodies, AFrozenBodyHangsUntilItIsFreedAndThenLandsOnItsChildColliders) {
  AddGround();
  Object& roof = SceneRoot().AddChild("Roof", {0, 5, 0});
  // Both beams lie to one side of the roof's own position, so a body balanced about that position
  // would tip over. Their undersides are 0.5 above it, which leaves it at -0.5 after landing.
  for (const float x : {1.0F, 3.0F}) roof.AddChild("Beam", {x, 1, 0}).Add<BoxCollider>();
  RigidBody& body = roof.Add<RigidBody>(RigidBody::Motion::kSimulated);
  body._constraints = RigidBody::Constraints::kFreezeAll;
  StepSeconds(1);
  EXPECT_EQ(roof.Position(), Vec3(0, 5, 0));

  body._constraints = RigidBody::Constraints::kNone;
  ASSERT_TRUE(StepUntil([&] { return body.IsResting(); }));
  EXPECT_TRUE(Near(roof.Position(), {0, -0.5F, 0}, 0.15F));
}

class Character : public RuntimeFixture {
 protected:
  void OnLaunch() override {
    AddGround();
    _walker = Object::Create("Walker").Add<CharacterController>(0.4F, 1.8F);
  }

  void Walk(Vec3 velocity, float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * kFramesPerSecond); ++i) {
      // The downward part keeps the walker on ramps and ground; Move takes a distance, hence the
      // frame time.
      _walker->Move((velocity - kUp * 1.5F) * kFrameTime);
      Step();
    }
  }
  Vec3 Position() const { return _walker->GetObject().Position(); }

  Ref<CharacterController> _walker;
};

TEST_F(Character, SlidesAlongAWallAndWalksThroughTriggers) {
  Object& wall = AddBox("Wall", {1.5F, 1, 0}, {1, 2, 40});
  Object& zone = AddBox("Zone", {0.5F, 0.5F, 3});
  zone.Get<Collider>().AsTrigger();
  Walk({3, 0, 3}, 2);
  // The wall's face is at x 1, less the radius 0.4; along z the walk is not slowed: 3 * 2 = 6.
  EXPECT_TRUE(Near(Position(), {0.6F, 0, 6}, 0.05F));
  EXPECT_TRUE(_walker->IsGrounded());
  EXPECT_THAT(Heard(wall), Contains("bump Walker"));
  EXPECT_THAT(Heard(zone), ElementsAre("enter Walker", "exit Walker"));
}

TEST_F(Character, CannotLeapThroughAThinWall) {
  AddBox("Fence", {2, 1, 0}, {0.02F, 2, 10});
  // One move of 10 ends far behind the fence, so the way itself must be tested: face 1.99 less
  // radius 0.4 is 1.59.
  _walker->Move({10, 0, 0});
  EXPECT_NEAR(Position().x, 1.59F, 0.02F);
}

TEST_F(Character, ClimbsARampOfTrianglesAndStandsStillOnIt) {
  SceneRoot().AddChild("Ramp", {0, 0, 4}).Add<MeshCollider>(MeshBuilder().Wedge({4, 2, 6}, {}).Build());
  Walk({0, 0, 4}, 1);
  const Vec3 stop = Position();
  EXPECT_TRUE(Near(stop, {0, 1, 4}, 0.1F));
  Walk(kZero, 1);
  EXPECT_TRUE(Near(Position(), stop, 0.01F));
}

TEST_F(Character, WalksBackOutOfASharpCorner) {
  for (const float side : {-1.0F, 1.0F}) {
    // The walls close in by about 0.18 for each unit of z, so the walker sticks near z 5.8, short
    // of the 12 it tries for.
    AddBox("Wall", {side, 1, 3}, {0.2F, 2, 12}).SetLocalRotation(FromEuler({0, -10 * side, 0}));
  }
  Walk({0, 0, 4}, 3);
  EXPECT_LT(Position().z, 6.2F);
  EXPECT_NEAR(Position().y, 0, 0.03F);
  Walk({0, 0, -4}, 1);
  EXPECT_LT(Position().z, 2.5F);
}

TEST_F(Character, IsPushedOutOfWhatAppearsAroundIt) {
  // The table spans x from -0.2 to 0.8, so the shortest way out is to the left, to -0.2 - 0.4.
  AddBox("Table", {0.3F, 1, 0}, {1, 3, 4});
  Walk(kZero, 0.2F);
  EXPECT_TRUE(Near(Position(), {-0.6F, 0, 0}, 0.05F));
}

TEST_F(Character, NeverLeavesAClutteredYard) {
  for (const float side : {-4.0F, 4.0F}) {
    AddBox("Fence", {side, 2, 0}, {0.1F, 4, 9});
    AddBox("Fence", {0, 2, side}, {9, 4, 0.1F});
    AddBox("Pile", {side * 0.8F, 1, 1}, {1, 2, 2}).SetLocalRotation(FromEuler({0, 25, 0}));
    SceneRoot().AddChild("Tree", {1, 1, side * 0.8F}).Add<CapsuleCollider>(0.4F, 4.0F);
  }
  for (int turn = 0; turn < 60; ++turn) {
    Walk(FromEuler({0, Random().Range(0, 360), 0}) * kForward * 6.0F, 0.7F);
    // Clamping changes a position outside the yard, so equality means inside. The height is held
    // to 0 as well, which catches climbing and sinking.
    ASSERT_TRUE(Near(glm::clamp(Position(), Vec3(-3.6F, 0, -3.6F), Vec3(3.6F, 0, 3.6F)), Position(), 0.03F)) << turn;
  }
}

}  // namespace
}  // namespace test
