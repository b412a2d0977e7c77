/*
 * Drives a mower over a lawn and checks, by the standing markers and by a picture, that a step
 * cuts along the way since the last one.
 */
#include <cmath>

#include "engine/camera/camera.h"
#include "engine/grass/grass_field.h"
#include "engine/grass/mowing_manager.h"
#include "support/runtime_fixture.h"
#include "support/screenshot.h"

namespace test {
namespace {

using namespace engine;

class MowingTest : public RuntimeFixture {
 protected:
  void OnLaunch() override {
    Object& lawn = SceneRoot().AddChild("Lawn", {10, 0, 0});
    _mower = SceneRoot().AddChild("Mower", {5, 0, 0});
    _lawn = lawn.Add<MowingManager>();
    _lawn->_cutter = _mower;
    lawn.Add<GrassField>();
  }

  int Standing() const { return static_cast<int>(_lawn->StandingMarkers().size()); }
  void DriveTo(Vec3 position) {
    _mower->SetPosition(position);
    Step();
  }

  Ref<Object> _mower;
  Ref<MowingManager> _lawn;
};

TEST_F(MowingTest, AFastCutterClearsItsWholeTrackAndNothingElse) {
  Step();
  const int total = _lawn->TotalMarkers();
  ASSERT_EQ(Standing(), total);

  DriveTo({15, 0, 0});

  for (const GrassMarker& marker : _lawn->StandingMarkers()) {
    // The mower runs along x through the lawn's middle, so a marker's distance from the track is
    // its z.
    EXPECT_GT(std::abs(_lawn->WorldPosition(marker).z), _lawn->_cutRadius);
  }
  // The track takes about a quarter: of 1000 markers, 710 to 790 would be left.
  EXPECT_NEAR(Standing(), total * 0.75, total * 0.04);
  EXPECT_EQ(_lawn->TotalMarkers(), total);
}

TEST_F(MowingTest, ACutterThatIsCarriedAcrossSwitchedOffCutsNothing) {
  Step();
  _mower->SetActive(false);
  DriveTo({10, 0, 0});
  // Switching on and moving fall before the same step, so the manager first meets the active mower
  // at x 15 and has no way to cut along.
  _mower->SetActive(true);
  DriveTo({15, 0, 0});
  EXPECT_EQ(Standing(), _lawn->TotalMarkers());
}

TEST_F(MowingTest, AHugeLawnStaysWithinItsBudgetAndOffItsBareAreas) {
  _lawn->_size = {40, 40};
  // The bare strip covers x from -20 to 0, half of the lawn and so half of the budget; marker
  // positions are relative to the lawn.
  _lawn->_bareAreas = {{{-20, 0, -20}, {0, 0, 20}}};
  EXPECT_NEAR(_lawn->TotalMarkers(), MowingManager::kMostMarkers * 0.5, 60);
  for (const GrassMarker& marker : _lawn->StandingMarkers()) EXPECT_GT(marker.position.x, 0);
}

TEST_F(MowingTest, TheMownTrackShowsInThePicture) {
  Object& eye = SceneRoot().AddChild("Eye", {10, 4, 0});
  eye.SetRotation(FromEuler({90, 0, 0}));
  eye.Add<Camera>();
  Photographer photographer(64, 64);
  const auto isGrass = [](Color color) { return color.g > color.b + 0.1F; };
  Step();
  EXPECT_TRUE(isGrass(photographer.Take().GetPixel(32, 32)));

  DriveTo({15, 0, 0});

  const Texture picture = photographer.Take();
  // The eye looks straight down at the lawn's middle: pixel 32 lies on the track, and 20 pixels
  // beside it the grass still stands.
  EXPECT_FALSE(isGrass(picture.GetPixel(32, 32)));
  EXPECT_TRUE(isGrass(picture.GetPixel(32, 52)));
}

}  // namespace
}  // namespace test
