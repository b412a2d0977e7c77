/*
 * Moves the map camera with drags, buttons, keys and window sizes, and checks where the plots
 * appear on the screen. Most positions come from projecting a plot's centre through the main
 * camera, so they include the whole path from input to the finished view. The camera goes on
 * moving after an action, so time passes before a position is read.
 */
#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/camera/camera.h"
#include "engine/camera/camera_brain.h"
#include "engine/camera/framing.h"
#include "engine/core/input.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "game/core/camera/camera_manager.h"
#include "game/core/flow/land_shadow.h"
#include "game/core/flow/level.h"
#include "game/ui/hud/land_ui.h"
#include "scenes/city/scenery.h"
#include "support/city_fixture.h"

namespace test {
namespace {

using namespace engine;
using namespace game;

constexpr Vec2 kBareGround{540, 700};

class MapCameraTest : public CityFixture {
 protected:
  static Vec2 OnScreen(int plot) { return Camera::Main()->WorldToScreenPoint(scenes::PlotCentre(plot)); }
  static bool IsCentred(int plot) { return glm::distance(OnScreen(plot), ScreenSize() / 2.0F) < 200; }
  static float FieldOfView() { return Camera::Main()->_lens.fieldOfView; }

  void Drag(Vec2 by, int frames) {
    Press(kBareGround);
    // More frames make a slow drag and one frame a fling. The half second after the release lets
    // the motion run out.
    MoveTo(kBareGround + by, frames);
    Release();
    StepSeconds(0.5F);
  }
};

TEST_F(MapCameraTest, TheStreetFollowsTheFingerAndCannotBeLost) {
  const Vec2 before = OnScreen(0);
  Drag({-300, 0}, 20);
  EXPECT_NEAR(OnScreen(0).x - before.x, -300, 30);

  for (const Vec2 fling : {Vec2(-530, 0), Vec2(530, 0), Vec2(0, 1200), Vec2(0, -690)}) {
    // Twelve flings of up to 1200 push far past the end of the street, so only the camera's limits
    // can keep a plot in view.
    for (int i = 0; i < 12; ++i) Drag(fling, 1);
    bool seesAPlot = false;
    for (int plot = 0; plot < scenes::kPlotsPerCity; ++plot) {
      // Clamping leaves a point unchanged only if it already lies on the screen.
      seesAPlot |= OnScreen(plot) == glm::clamp(OnScreen(plot), Vec2(0), ScreenSize());
    }
    EXPECT_TRUE(seesAPlot) << fling.x << ", " << fling.y;
  }
}

TEST_F(MapCameraTest, AfterEveryHouseTheMapIsBackAtTheNextPlot) {
  const float street = FieldOfView();
  // The first plot leads to index 1 of the same city, the second to index 0 of the next city, and
  // the third to index 1 there.
  for (const int next : {1, 0, 1}) {
    PlayPlot();
    StepSeconds(2);
    EXPECT_TRUE(IsCentred(next));
    EXPECT_FLOAT_EQ(FieldOfView(), street);
    EXPECT_EQ(CameraManager::Instance()->VirtualCamera(),
              CameraManager::Instance()->_cinemachineBrain->ActiveVirtualCamera());
  }
  // There is no such plot, so the view stays where it was.
  CameraManager::Instance()->FocusLand(99);
  StepSeconds(1);
  EXPECT_TRUE(IsCentred(1));
}

TEST_F(MapCameraTest, AFinishedHouseCanBeLookedAtAndLeftAgain) {
  PlayPlot();
  StepSeconds(2);
  const float street = FieldOfView();
  // Pulls the street away first, so the look has to bring the plot back to the middle. The drag
  // during the look must not move it, while the one after leaving must.
  Drag({450, 0}, 10);
  Click(*Plot(0)._landUi->_buttonView);
  Drag({-400, 0}, 10);
  StepSeconds(1);
  EXPECT_TRUE(IsCentred(0));
  EXPECT_LT(FieldOfView(), street - 10);

  Click(*Plot(0)._landUi->_buttonBack);
  StepSeconds(1);
  EXPECT_NEAR(FieldOfView(), street, 0.1F);
  EXPECT_TRUE(CanPress(StartButton()));
  Drag({-400, 0}, 10);
  EXPECT_FALSE(IsCentred(0));
}

TEST_F(MapCameraTest, TheMapKeysAnswerOnlyToADeveloper) {
  for (const bool developer : {false, true}) {
    if (developer) Device().ShowDeveloperTools();
    PressKey('E');
    StepSeconds(1);
    // Both rounds share one scene: the key does nothing in the first and moves the view from plot
    // 0 to plot 2 in the second.
    EXPECT_TRUE(IsCentred(developer ? 2 : 0));
  }
}

TEST_F(MapCameraTest, TheCameraStandsAsideForAFarmingScene) {
  LoadScene("Farm");
  Step(2);
  EXPECT_FALSE(Camera::Main());
  LoadScene("Game");
  Step(2);
  EXPECT_TRUE(IsCentred(0));
}

TEST_F(MapCameraTest, TheStreetFollowsTheFingerInAResizedWindow) {
  _runtime->SetScreenPixels(400, 1000);
  Step();
  const Vec2 before = OnScreen(0);
  Drag({-300, 0}, 20);
  EXPECT_NEAR(OnScreen(0).x - before.x, -300, 30);
}

TEST_F(MapCameraTest, APhaseIsDrawnWhereItIsTouchedAndNeverStretchedWhenTheWindowIsResized) {
  Click(StartButton());
  StepSeconds(2);
  EXPECT_NEAR(FieldOfView(), 50, 1e-3);
  // A point at the screen's far corner, 10 units from the camera, where a mismatch between touch
  // and drawing is largest.
  const Vec3 corner = Camera::Main()->ScreenToWorldPoint({ScreenSize(), 10});
  for (const auto [width, height] : {std::pair(400, 1000), std::pair(1920, 1080), std::pair(540, 960)}) {
    _runtime->SetScreenPixels(width, height);
    Step();
    // Brings the touch position to the range -1 to 1, with 0 in the middle, to compare it with the
    // drawn point after its division by w.
    const Vec2 touched = Vec2(Camera::Main()->WorldToScreenPoint(corner)) / ScreenSize() * 2.0F - 1.0F;
    const Vec4 drawn = Camera::Main()->View().ViewProjection(_runtime->ScreenAspect()) * Vec4(corner, 1);
    EXPECT_NEAR(glm::distance(Vec2(drawn) / drawn.w, touched), 0, 1e-3) << width;
    const float vertical = Camera::Main()->View().lens.fieldOfView;
    // The angle across follows from the vertical one and the aspect: 50 degrees at 1920 by 1080
    // would be about 79 across. The wider of the two must stay within the limit.
    const float across = glm::degrees(2 * std::atan(std::tan(glm::radians(vertical) / 2) * _runtime->ScreenAspect()));
    EXPECT_LE(std::max(vertical, across), kWidestView + 1e-3F) << width;
  }
  // Back on the screen that the lens frames, the view is as it was.
  EXPECT_TRUE(Near(Camera::Main()->WorldToScreenPoint(corner), {ScreenSize(), 10}, 0.5F));
}

}  // namespace
}  // namespace test
