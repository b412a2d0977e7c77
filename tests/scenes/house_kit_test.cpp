/*
 * Checks how a house description written as JSON is read and built. Both tests start from one
 * small valid hut, change part of it, and pass the dumped text to HousePlan::Read under the name
 * hut.json. One expects each broken description to be refused with a message that names the file
 * and the field. The other builds a finished house from an accepted plan and looks for a
 * GroundCover on it.
 */
#include "scenes/house/house_kit.h"

#include <gmock/gmock.h>

#include "platform/json.h"
#include "engine/scene/object.h"
#include "scenes/city/covered_ground.h"
#include "support/runtime_fixture.h"

namespace test {
namespace {

using HouseDescription = RuntimeFixture;

// Has to be a valid house as it stands, so that a complaint can only come from the field a test
// has changed.
constexpr const char* kHut = R"({
  "id": "LAND_1", "reward": 10, "footprint": [14, 12], "storeys": 1, "roof": {"shape": "gable", "pitch": 30},
  "openings": [{"kind": "door", "wall": "front", "at": 3}],
  "phases": [{"kind": "sidewalk"}]
})";

TEST_F(HouseDescription, AMistakeIsReportedWithItsFileAndField) {
  // Each left side is a JSON merge patch: objects are merged key by key, but arrays are replaced
  // whole. So the dome keeps the hut's pitch of 30, while a new "openings" list drops the hut's
  // door unless it repeats it.
  const std::pair<const char*, const char*> mistakes[]{
      {R"({"footprint": [14, 99]})", "footprint[1]: must be from"},
      {R"({"roof": {"shape": "dome"}})", "roof.shape: must be one of"},
      {R"({"palette": {"trim": "white"}})", "palette.trim: must be a colour"},
      {R"({"openings": []})", "openings: needs a door"},
      {R"({"openings": [{"kind": "door", "wall": "front", "at": 11}]})", "openings[0].at: must be from"},
      {R"({"openings": [{"kind": "door", "wall": "front", "at": 3}, {"kind": "window", "wall": "front", "at": 6}]})",
       "openings[1].at: touches"},
      {R"({"phases": []})", "phases: needs at least one"},
      {R"({"phases": [{"kind": "moat"}]})", "phases[0].kind: must be one of"},
      {R"({"phases": [{"kind": "floor"}]})", "phases[0].kind: must come after"},
      {R"({"phases": [{"kind": "sidewalk"}, {"kind": "sidewalk"}]})", "phases[1].kind: is in this house already"},
      {R"({"phases": [{"kind": "sidewalk", "looks": ["gold"]}]})", "phases[0].looks[0]: must be one of"},
      {R"({"phases": [{"kind": "sidewalk", "lokos": []}]})", "phases[0].lokos"},
      {R"({"phases": [{"kind": "trees", "at": []}]})", "phases[0].at: must list one or two"},
      {R"({"phases": [{"kind": "trees", "at": [[0, -5]]}]})", "phases[0].at[0]: is too near the path"},
      {R"({"phases": [{"kind": "dog_house", "at": [3, -5]}, {"kind": "trees", "at": [[-4, -5], [4, -4]]}]})",
       "phases[1].at[1]: puts a tree on the dog house"},
  };
  for (const auto& [change, complaint] : mistakes) {
    // Parsed afresh in each round because merge_patch changes the document in place, and one
    // mistake must not leak into the next.
    platform::Json house = platform::ParseJson(kHut);
    house.merge_patch(platform::ParseJson(change));
    // The file name and the field path have to stand side by side, as in "hut.json: footprint[1]:
    // must be from"; whatever follows, such as the limits, is left open.
    EXPECT_THAT(
        [&] { scenes::HousePlan::Read(platform::ContentNode::Parse(house.dump(), "hut.json")); },
        testing::ThrowsMessage<platform::ContentError>(testing::HasSubstr(std::string("hut.json: ") + complaint)));
  }
}

TEST_F(HouseDescription, AFinishedHouseCoversTheLawnOnlyWhereItHasAFoundation) {
  for (const auto& [phases, covers] : {std::pair{R"([{"kind": "sidewalk"}])", false},
                                       std::pair{R"([{"kind": "foundation"}, {"kind": "sidewalk"}])", true}}) {
    platform::Json house = platform::ParseJson(kHut);
    house["phases"] = platform::ParseJson(phases);
    const auto plan = scenes::HousePlan::Read(platform::ContentNode::Parse(house.dump(), "hut.json"));
    engine::Object& finished = scenes::AddFinishedHouse(engine::SceneRoot(), plan);
    EXPECT_EQ(static_cast<bool>(finished.Find<scenes::GroundCover>()), covers) << phases;
  }
}

}  // namespace
}  // namespace test
