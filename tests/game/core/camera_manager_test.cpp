/*
 * Puts cameras, a turning rig and a camera target into a running scene and checks the fields that
 * the camera code leaves on them. The fixture gives the event bus its own object and sets the
 * brain and the manager on one rig, joined by hand, before a test body starts. Calls on the
 * manager act on the cameras directly, while a finished level reaches it through the bus, so the
 * bus has to exist.
 */
#include "game/core/camera/camera_manager.h"

#include <string>

#include <gmock/gmock.h>

#include "engine/camera/camera_brain.h"
#include "engine/camera/virtual_camera.h"
#include "game/core/camera/camera_adaptive_fov.h"
#include "game/core/camera/camera_helpers.h"
#include "game/core/events/event_manager.h"
#include "support/runtime_fixture.h"

namespace test {
namespace {

using namespace engine;
using namespace game;

class CameraManagerTest : public RuntimeFixture {
 protected:
  void OnLaunch() override {
    Object::Create("Bus").Add<EventManager>();
    Object& rig = Object::Create("Cameras");
    _brain = rig.Add<CameraBrain>();
    _cameras = rig.Add<CameraManager>();
    _cameras->_cinemachineBrain = _brain;
  }

  static VirtualCamera& AddCamera(const std::string& name, int priority) {
    auto& camera = Object::Create(name).Add<VirtualCamera>();
    camera._priority = priority;
    camera._lens.fieldOfView = 30;
    return camera;
  }

  Ref<CameraBrain> _brain;
  Ref<CameraManager> _cameras;
};

TEST_F(CameraManagerTest, OnlyTheActiveCameraHoldsPriorityTwoWithTheScreensFieldOfView) {
  VirtualCamera& phase = AddCamera("Phase", 5);
  VirtualCamera& other = AddCamera("Other", 7);
  VirtualCamera& untouched = AddCamera("Untouched", 4);

  _cameras->SetCamera(phase);
  // A null camera changes nothing: phase stays current and keeps priority 2.
  _cameras->SetCamera(nullptr);
  EXPECT_EQ(_cameras->VirtualCamera().Get(), &phase);
  EXPECT_EQ(phase._priority, 2);
  EXPECT_FLOAT_EQ(phase._lens.fieldOfView, CameraAdaptiveFOV::FOV());

  // Setting the camera that is already current still writes its lens again, so this 30 does not
  // survive.
  phase._lens.fieldOfView = 30;
  _cameras->SetCamera(phase);
  EXPECT_EQ(phase._priority, 2);
  EXPECT_FLOAT_EQ(phase._lens.fieldOfView, CameraAdaptiveFOV::FOV());

  // The camera that loses its place drops to 0 and does not return to its 5. Untouched was never
  // handed to the manager and keeps its 4.
  _cameras->SetCamera(other);
  EXPECT_EQ(_cameras->VirtualCamera().Get(), &other);
  EXPECT_EQ(phase._priority, 0);
  EXPECT_EQ(other._priority, 2);
  EXPECT_EQ(untouched._priority, 4);
}

TEST_F(CameraManagerTest, AFinishedHouseStopsTheViewUntilItIsUnpaused) {
  Step();
  EventManager::EmitEvent(events::kLevelCompleted);
  EXPECT_EQ(_brain->_updateMode, CameraBrain::UpdateMode::kManual);
  _cameras->UnpauseCamera();
  EXPECT_EQ(_brain->_updateMode, CameraBrain::UpdateMode::kSmart);
}

TEST_F(CameraManagerTest, ARigTurnsRoundItsPivotEveryFrameAndATargetAnnouncesItself) {
  Object& pivot = Object::Create("Pivot");
  pivot.SetPosition({2, 0, 0});
  Object& rig = Object::Create("Rig");
  rig.SetPosition({3, 1, 0});
  auto& rotation = rig.Add<CameraGeneralViewRotation>();
  rotation._pivotRotate = pivot;
  rotation._speedRotate = 90;
  Step();
  EXPECT_TRUE(Near(rig.Position(), {3, 1, 0})) << "it turns only once its camera is set";
  rotation._virtualCamera = rig;
  Step();
  // One frame turns the full 90 degrees about the vertical axis: the offset from the pivot goes
  // from (1, 1, 0) to (0, 1, -1). Three more frames close the circle.
  EXPECT_TRUE(Near(rig.Position(), {2, 1, -1}));
  Step(3);
  EXPECT_TRUE(Near(rig.Position(), {3, 1, 0}));

  const Entity listener;
  Ref<CameraTarget> announced;
  EventManager::StartListening(events::kInitCameraTarget, listener,
                               [&](const EventData& target) { announced = target.As<CameraTarget>(); });
  Object& followed = Object::Create("Followed");
  // The object is inactive while the component is added, so that the flag is already set when the
  // target is first enabled and announces itself.
  followed.SetActive(false);
  auto& target = followed.Add<CameraTarget>();
  target._initOnEnable = true;
  followed.SetActive(true);
  EXPECT_EQ(announced.Get(), &target);
}

}  // namespace
}  // namespace test
