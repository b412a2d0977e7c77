/*
 * Checks the camera's projection, the choice of the main camera, and how the brain moves the eye
 * between virtual cameras. The tests place shots with priorities, step frames and look at the
 * eye's pose, which the brain takes from the shot in charge. A blend lasts one second here, which
 * is 60 frames.
 */
#include "engine/camera/camera.h"

#include <algorithm>

#include "engine/camera/camera_brain.h"
#include "engine/camera/virtual_camera.h"
#include "engine/core/input.h"
#include "support/runtime_fixture.h"

namespace test {
namespace {

using namespace engine;

class CameraTest : public RuntimeFixture {
 protected:
  void OnLaunch() override {
    _eye = Object::Create("Eye");
    _camera = _eye->Add<Camera>();
    _brain = _eye->Add<CameraBrain>();
    _brain->_blendTime = 1;
  }

  static VirtualCamera& AddShot(Vec3 position, int priority) {
    auto& shot = SceneRoot().AddChild("Shot", position).Add<VirtualCamera>();
    shot._priority = priority;
    return shot;
  }

  /// Steps, and gives the farthest that the view moved in one frame.
  float LongestMove(int frames) {
    float longest = 0;
    for (int frame = 0; frame < frames; ++frame) {
      const Vec3 before = _eye->Position();
      Step();
      longest = std::max(longest, glm::distance(before, _eye->Position()));
    }
    return longest;
  }

  Ref<Object> _eye;
  Ref<Camera> _camera;
  Ref<CameraBrain> _brain;
};

TEST_F(CameraTest, ScreenPointsRunFromTheBottomLeftAndRaysLeadBackToThem) {
  // The screen is 1920 high and 60 degrees tall: a unit at a distance of 1 covers 960 / tan 30 of it.
  _camera->_lens.fieldOfView = 60;
  // At depth 4 a unit covers 1662.77 / 4 = 415.69 pixels, so the point lies 415.69 right of the
  // middle and 2 * 415.69 = 831.38 above it: 960 + 831.38 = 1791.38.
  EXPECT_TRUE(Near(_camera->WorldToScreenPoint({1, 2, 4}), {ScreenSize().x / 2 + 415.69F, 1791.38F, 4}, 0.1F));
  EXPECT_LT(_camera->WorldToScreenPoint({0, 0, -3}).z, 0);

  _eye->SetPose({3, 8, -5}, FromEuler({40, 25, 0}));
  const Vec3 point(4, 1, 2);
  const Ray ray = _camera->ScreenPointToRay(Vec2(_camera->WorldToScreenPoint(point)));
  // Going the point's distance along the ray must end at the point, which also needs a direction
  // of length one.
  EXPECT_TRUE(Near(ray.At(glm::distance(ray.origin, point)), point));
}

TEST_F(CameraTest, TheMainCameraIsTheLastEnabledOneThatIsShown) {
  Object::Create("Interface").Add<Camera>()._isMain = false;
  EXPECT_EQ(Camera::Main(), _camera);
  const Ref<Camera> farm = Object::Create("Farm").Add<Camera>();
  EXPECT_EQ(Camera::Main(), farm);
  farm->GetObject().DestroyNow();
  EXPECT_EQ(Camera::Main(), _camera);
  _eye->SetActive(false);
  // The interface's camera is still there, but having given up _isMain it does not step in.
  EXPECT_FALSE(Camera::Main());
}

TEST_F(CameraTest, TheFirstShotIsACutAndLaterOnesEaseInPoseAndLens) {
  AddShot({2, 0, 0}, 1);
  VirtualCamera& next = AddShot({12, 0, 0}, 0);
  next._lens.fieldOfView = 40;
  Step();
  EXPECT_TRUE(Near(_eye->Position(), {2, 0, 0}));

  next._priority = 2;
  // At an even pace the view would move 10 / 60 = 0.17 a frame; the smaller limit holds only for a
  // slow start.
  EXPECT_LT(LongestMove(3), 0.05F);
  // 30 frames are half the blend, so position and lens stand midway: 7 between 2 and 12, and 50
  // degrees between 60 and 40.
  Step(27);
  EXPECT_TRUE(Near(_eye->Position(), {7, 0, 0}));
  EXPECT_NEAR(_camera->_lens.fieldOfView, 50, 0.01F);
  Step(31);
  EXPECT_TRUE(Near(_eye->Position(), {12, 0, 0}));
  EXPECT_FALSE(_brain->IsBlending());
}

TEST_F(CameraTest, TheViewNeverJumpsWhenABlendIsInterruptedOrItsCameraDestroyed) {
  AddShot(kZero, 1);
  Step();
  AddShot({10, 0, 0}, 2);
  Step(30);
  VirtualCamera& third = AddShot({0, 10, 0}, 3);
  // The new blend has to start from the view as it is, halfway to the second shot. Starting from
  // either shot's own place would jump by about 5 units.
  EXPECT_LT(LongestMove(70), 0.4F);
  EXPECT_TRUE(Near(_eye->Position(), {0, 10, 0}));

  third.GetObject().Destroy();
  // The way back is 14.1 units, on average 0.24 a frame; the limit leaves room for the faster
  // middle of the ease.
  EXPECT_LT(LongestMove(70), 0.4F);
  EXPECT_TRUE(Near(_eye->Position(), {10, 0, 0}));
}

TEST_F(CameraTest, AnEqualPriorityDoesNotTakeTheView) {
  VirtualCamera& first = AddShot(kZero, 1);
  Step();
  AddShot(kOne, 1);
  Step();
  EXPECT_EQ(_brain->ActiveVirtualCamera(), Ref(first));
}

TEST_F(CameraTest, AShotFollowsAndAimsWithItsOffsetsUnlessTheBrainIsPaused) {
  Object& tool = Object::Create("Tool");
  VirtualCamera& shot = AddShot(kZero, 1);
  shot._follow = shot._lookAt = tool;
  shot._followOffset = {0, 4, -3};
  shot._trackedObjectOffset = {0, 1, 0};
  tool.SetPose({5, 0, 0}, FromEuler({0, 90, 0}));
  Step();
  // The offset is added along the world's axes: the tool's quarter turn does not swing it round.
  EXPECT_TRUE(Near(_eye->Position(), {5, 4, -3}));
  // The aim is one unit above the tool, (5, 1, 0), which from the eye is (0, -3, 3).
  EXPECT_TRUE(Near(_eye->Forward(), Normalized({0, -1, 1})));

  _brain->_updateMode = CameraBrain::UpdateMode::kManual;
  tool.SetPosition({9, 0, 0});
  Step(5);
  EXPECT_TRUE(Near(_eye->Position(), {5, 4, -3}));

  _brain->_updateMode = CameraBrain::UpdateMode::kSmart;
  shot._followDamping = 0.2F;
  // The tool is 4 units further on, so without damping the view would cover them in a single
  // frame.
  EXPECT_LT(LongestMove(90), 0.4F);
  EXPECT_TRUE(Near(_eye->Position(), {9, 4, -3}, 0.01F));
}

}  // namespace
}  // namespace test
