/*
 * Checks that a roof's covering hides its timber when seen from straight above. For each pairing
 * of a house shape and a covering, CountLeaks builds both as colliders, drops a grid of rays on
 * them and counts those that do not meet the covering first. The expected count is zero.
 */
#include <initializer_list>

#include <fmt/core.h>

#include "platform/content_node.h"
#include "engine/physics/queries.h"
#include "scenes/house/roof/roof_parts.h"
#include "support/runtime_fixture.h"

namespace test {
namespace {

using namespace engine;
using namespace scenes;

using RoofShapes = RuntimeFixture;

// The layers are merged into a single collider, so a hit tells only which of the two solids was
// met, by the name of its object.
void AddSolid(Object& parent, const char* name, std::initializer_list<RoofParts> layers) {
  MeshBuilder model;
  for (const RoofParts& parts : layers) Merge(model, parts);
  parent.AddChild(name).Add<MeshCollider>(model.Build());
}

/// Of the rays that fall on the walls' outline and within it, those that meet anything but the covering first.
int CountLeaks(const RoofLayout& roof, const Cladding& covering) {
  Object& house = Object::Create("House");
  AddSolid(house, "Timber", {WallHeads(roof), MainBeams(roof), Rafters(roof), Planks(roof)});
  AddSolid(house, "Covering", {Sheets(roof, covering), Trim(roof)});
  int leaks = 0;
  for (const float along : Spread(0.993F, 0.07F)) {
    for (const float across : Spread(0.991F, 0.07F)) {
      // Each ray starts 20 units above its roof point and goes straight down, so the first hit is
      // the topmost surface there.
      const auto hit = Raycast({roof.At(along, across) + kUp * 20.0F, -kUp});
      // A ray that hits nothing is a leak too: a hole right through the roof counts like bare
      // timber.
      if (!hit || hit->collider->GetObject().Name() != "Covering") ++leaks;
    }
  }
  // Must be gone before the next call, or this covering could stop rays meant for the next house
  // and hide its leaks.
  house.DestroyNow();
  return leaks;
}

TEST_F(RoofShapes, EveryCoveringHidesAllTheTimberOfEveryShape) {
  // Each kind of roof comes once steep and once shallow, with pitches from 10 to 50.
  const HouseShape shapes[] = {
      {.width = 12, .depth = 18, .roof = {.kind = RoofKind::kGable, .pitch = 50}},
      {.width = 24, .depth = 12, .roof = {.kind = RoofKind::kGable, .gableToStreet = true, .pitch = 10}},
      {.width = 14, .depth = 14, .roof = {.kind = RoofKind::kHip, .pitch = 45}},
      {.width = 12, .depth = 18, .storeys = 2, .roof = {.kind = RoofKind::kHip, .pitch = 15}},
      {.width = 13, .depth = 17, .roof = {.kind = RoofKind::kShed, .gableToStreet = true, .pitch = 50}},
      {.width = 24, .depth = 18, .roof = {.kind = RoofKind::kShed, .pitch = 10}},
  };
  for (const HouseShape& shape : shapes) {
    for (const char* name : {"metal", "tiles", "shingles"}) {
      // The quotes are added to make the bare name a JSON string.
      const Covering covering = ReadCovering(platform::ContentNode::Parse(fmt::format("\"{}\"", name), "test"));
      EXPECT_EQ(CountLeaks(RoofLayout(shape), covering.near), 0)
          << name << " on " << shape.width << " by " << shape.depth;
    }
  }
}

}  // namespace
}  // namespace test
