/*
 * Breaks things apart and checks what is left: first a mesh by itself, where volumes are compared,
 * then blocks under a house. The fixture stacks meshes into a block, counts the manager's
 * demolition callbacks and finds the fragments in the manager's own container. Results are read
 * after further steps because fragments need time to fall.
 */
#include <algorithm>
#include <vector>

#include "engine/destruction/destruction_manager.h"
#include "engine/destruction/devices.h"
#include "engine/destruction/fracture.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "support/runtime_fixture.h"

namespace test {
namespace {

using namespace engine;

/// Right only for a closed mesh whose faces all look outward.
float VolumeOf(const Mesh& mesh) {
  // The shift moves the measuring point away from the mesh's middle, because a face whose plane
  // runs through that point adds nothing and its absence would not show.
  const auto corner = [&](std::size_t i) { return mesh.vertices[mesh.indices[i]].position + Vec3(3, 5, 7); };
  float volume = 0;
  for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
    volume += glm::dot(corner(i), glm::cross(corner(i + 1), corner(i + 2))) / 6;
  }
  return volume;
}

TEST(Fracture, GivesClosedChunksThatAddUpToTheWhole) {
  const MeshPtr slab = MeshBuilder().BevelBox({2, 1, 0.3F}, 0.03F, {}).Build();
  RandomStream random(7);
  const std::vector<MeshPtr> chunks = Fracture(slab, kOne, 6, random);
  ASSERT_EQ(chunks.size(), 6U);
  float total = 0;
  for (const MeshPtr& chunk : chunks) {
    // The slab holds a little under 2 * 1 * 0.3 = 0.6, so six chunks average nearly 0.1 and a
    // sliver fails here.
    EXPECT_GT(VolumeOf(*chunk), 0.02F);
    total += VolumeOf(*chunk);
  }
  EXPECT_NEAR(total, VolumeOf(*slab), 0.002F);
}

class Destruction : public RuntimeFixture {
 protected:
  void OnLaunch() override {
    SceneRoot().AddChild("Ground", {0, -0.5F, 0}).Add<BoxCollider>(Vec3(100, 1, 100));
    _house = Object::Create("House");
    DestructionManager::Instance().OnDemolished().Add([this] { ++_notifications; });
  }

  /// A column of three pieces, each a unit high.
  Ref<Destructible> AddBlock(float x) {
    Object& block = _house->AddChild("Block", {x, 0, 0});
    for (int i = 0; i < 3; ++i) {
      ShowMesh(block.AddChild("Piece", {0, i, 0}), MeshBuilder().Block({1, 1, 0.3F}, {}).Build());
    }
    return block.Add<Destructible>();
  }

  static void Explode(Vec3 point) {
    Bomb& bomb = SceneRoot().AddChild("Bomb", point).Add<Bomb>();
    bomb._range = 0.3F;
    bomb.Explode();
  }

  static std::vector<Ref<RigidBody>> Fragments() {
    return DestructionManager::Instance().FragmentContainer().FindAllInChildren<RigidBody>();
  }

  // Asks the container afresh on each poll, and passes when it is empty. Heights come from the
  // mesh bounds because an object's position is merely its pivot.
  void ExpectRubbleOnTheGround() {
    ASSERT_TRUE(
        StepUntil([] { return std::ranges::all_of(Fragments(), [](auto body) { return body->IsResting(); }); }));
    for (const Ref<RigidBody>& fragment : Fragments()) {
      const Vec3 center = fragment->GetObject().Get<MeshRenderer>().WorldBounds().Center();
      EXPECT_GT(center.y, 0);
      EXPECT_LT(center.y, 1.5F);
    }
  }

  Ref<Object> _house;
  int _notifications = 0;
};

TEST_F(Destruction, ABombDemolishesEachInitialisedBlockInReachOnce) {
  const Ref<Destructible> hit = AddBlock(0);
  const Ref<Destructible> asleep = AddBlock(1);
  const Ref<Destructible> distant = AddBlock(-5);
  hit->Initialize();
  hit->Initialize();
  distant->Initialize();
  // At x 0.5 with range 0.3 the blast touches the columns at 0 and 1, which meet there, but not
  // the one at -5. The second blast comes before any step and must not count again.
  Explode({0.5F, 1, -0.15F});
  Explode({0.5F, 1, -0.15F});
  Step();

  EXPECT_EQ(_notifications, 1);
  EXPECT_FALSE(hit);
  EXPECT_TRUE(asleep && distant);
  EXPECT_EQ(Fragments().size(), 9U);
  ExpectRubbleOnTheGround();

  _house->Destroy();
  Step(4);
  EXPECT_TRUE(Fragments().empty());
}

TEST_F(Destruction, AGunBreaksAWindowPieceByPieceWhileItShoots) {
  const Ref<Destructible> window = AddBlock(0);
  window->_breaks = Destructible::Breaks::kPieceByPiece;
  window->Initialize();
  Gun& gun = SceneRoot().AddChild("Gun", {0, 2, -4}).Add<Gun>();
  // Height 2 is the seam between the second and third pieces, the two that break.
  gun.SetTargetPosition({0, 2, -0.15F});
  gun.StartShooting();
  StepSeconds(0.15F);
  gun.StopShooting();
  // The bottom piece, from 0 to 1, becomes the target after the gun has stopped; it survives
  // because no new shot is fired.
  gun.SetTargetPosition({0, 0.5F, -0.15F});
  StepSeconds(1);
  EXPECT_EQ(_notifications, 2);
  EXPECT_EQ(window->PiecesLeft(), 1);

  window->Activate();
  StepSeconds(1);
  EXPECT_FALSE(window);
  EXPECT_EQ(_notifications, 2);
}

TEST_F(Destruction, AFreedRoofFallsWhenItsSupportIsDemolished) {
  AddBlock(0)->Initialize();
  Object& roof = _house->AddChild("Roof", {0, 3, 0});
  ShowMesh(roof, MeshBuilder().Prism({2, 0.6F, 1}, {}).Build());
  roof.Add<Destructible>().Activate();
  // The freed roof must lie on the column's top at 3 before its support goes; the later limit of
  // 1.8 leaves room for rubble beneath it.
  StepSeconds(4);
  EXPECT_NEAR(roof.Position().y, 3, 0.05F);
  Explode({0, 0.5F, -0.15F});
  StepSeconds(4);
  EXPECT_LT(roof.Position().y, 1.8F);
}

TEST_F(Destruction, AWholeWallCollapsesWithoutNotificationsAndComesToRest) {
  for (int i = 0; i < 12; ++i) {
    const Ref<Destructible> block = AddBlock(static_cast<float>(i));
    block->Activate();
    // A limit of 0.5 leaves the three pieces standing and a limit of 2 takes them at once, so
    // StartCollapse is also tried on blocks that have none left.
    block->CollapseBySize(i % 2 == 0 ? 0.5F : 2);
    EXPECT_EQ(block->PiecesLeft(), i % 2 == 0 ? 3 : 0);
    block->StartCollapse();
  }
  StepSeconds(1);
  EXPECT_EQ(_house->ChildCount(), 0);
  EXPECT_EQ(_notifications, 0);
  ExpectRubbleOnTheGround();
}

}  // namespace
}  // namespace test
