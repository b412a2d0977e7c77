#include <ostream>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/camera/camera.h"
#include "engine/camera/virtual_camera.h"
#include "game/core/camera/camera_adaptive_fov.h"
#include "game/core/flow/game_manager.h"
#include "game/core/flow/land_shadow.h"
#include "game/core/flow/level.h"
#include "game/core/looks/land.h"
#include "playtest/framing_watch.h"
#include "support/playthrough_fixture.h"

namespace platform {

void PrintTo(const WindowSize& size, std::ostream* out) {
  *out << size.width << "x" << size.height;
}

}  // namespace platform

namespace test {
namespace {

using namespace engine;

/// A phone held upright, long and short; a tablet; a monitor.
const platform::WindowSize kShapes[] = {{432, 960}, {540, 960}, {720, 960}, {1280, 720}};

Ref<Object> LoadedHouse() {
  const Ref<game::Level> city = game::GameManager::Instance() ? game::GameManager::Instance()->CurrentLevel() : nullptr;
  const Ref<game::LandShadow> plot = city ? city->CurrentLand() : nullptr;
  const Ref<game::Land> house = plot ? plot->LandInstance() : nullptr;
  return house ? Ref<Object>(house->GetObject()) : nullptr;
}

std::string PathOf(const Object& object, const Object& house) {
  std::string path = object.Name();
  for (Ref<Object> above = object.Parent(); above && above.Get() != &house; above = above->Parent()) {
    path = above->Name() + "/" + path;
  }
  return path;
}

class EveryShot : public PlaythroughFixture, public testing::WithParamInterface<platform::WindowSize> {};

TEST_P(EveryShot, ShowsItsWorkWholeAndClearOfTheInterfaceInEveryHouse) {
  _options.size = GetParam();
  for (const std::string& plot : AllPlotIds()) {
    SCOPED_TRACE(plot);
    Reinstall();
    SkipTo(plot);
    Launch();
    ASSERT_TRUE(PlayUntil([] { return static_cast<bool>(LoadedHouse()); }));
    const Ref<Object> house = LoadedHouse();

    int framed = 0;
    for (const Ref<VirtualCamera>& shot : house->FindAllInChildren<VirtualCamera>(Search::kIncludeInactive)) {
      if (!shot->_framed) continue;
      ++framed;
      // As the camera service shows it.
      shot->_lens.fieldOfView = game::CameraAdaptiveFOV::FOV();
      shot->Snap();
      const Viewpoint view = shot->View();
      Camera& eye = *Camera::Main();
      eye.GetObject().SetPose(view.position, view.rotation);
      eye._lens = view.lens;
      EXPECT_EQ(playtest::FramingFault(*shot), std::nullopt) << PathOf(shot->GetObject(), *house);
    }
    // Each of the first phases has a shot of its own.
    EXPECT_GE(framed, 5);
  }
}

INSTANTIATE_TEST_SUITE_P(, EveryShot, testing::ValuesIn(kShapes),
                         [](const auto& shape) { return fmt::format("{}x{}", shape.param.width, shape.param.height); });

}  // namespace
}  // namespace test
