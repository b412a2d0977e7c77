#include "engine/camera/framing.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/camera/camera.h"
#include "engine/camera/camera_brain.h"
#include "engine/camera/virtual_camera.h"
#include "engine/core/input.h"
#include "support/runtime_fixture.h"

namespace test {
namespace {

using namespace engine;

struct Shape {
  int width, height;
};
/// A phone held upright, long and short; a tablet; a monitor.
constexpr Shape kShapes[] = {{432, 960}, {540, 960}, {720, 960}, {1280, 720}};

class Framing : public RuntimeFixture {
 protected:
  void OnLaunch() override {
    Object& eye = Object::Create("Eye");
    _camera = eye.Add<Camera>();
    _brain = eye.Add<CameraBrain>();
    _brain->_blendTime = 1;
  }

  static VirtualCamera& AddShot(const Bounds& work, Vec3 turn) {
    Object& object = SceneRoot().AddChild("Shot");
    object.SetLocalRotation(FromEuler(turn));
    auto& shot = object.Add<VirtualCamera>();
    shot._lens.fieldOfView = 50;
    shot._framed = work;
    shot._priority = 1;
    return shot;
  }

  /// Where the camera shows the work's corners, as shares of the screen.
  Rect Seen(const Bounds& work) const {
    Rect seen{Vec2(1e9F), Vec2(-1e9F)};
    for (int corner = 0; corner < 8; ++corner) {
      const Vec3 share(corner & 1, (corner >> 1) & 1, (corner >> 2) & 1);
      const Vec3 point = _camera->WorldToScreenPoint(work.min + work.Size() * share);
      EXPECT_GT(point.z, 0);
      seen = {glm::min(seen.min, Vec2(point) / ScreenSize()), glm::max(seen.max, Vec2(point) / ScreenSize())};
    }
    return seen;
  }

  Ref<Camera> _camera;
  Ref<CameraBrain> _brain;
};

TEST_F(Framing, NeitherAngleOfViewLeavesItsRangeOnAnyScreen) {
  for (const Shape shape : kShapes) {
    const float aspect = static_cast<float>(shape.width) / static_cast<float>(shape.height);
    for (const float lens : {30.0F, 50.0F, 80.0F}) {
      const AnglesOfView angles = AnglesFor(lens, aspect);
      EXPECT_NEAR(std::tan(glm::radians(angles.horizontal) / 2), std::tan(glm::radians(angles.vertical) / 2) * aspect,
                  1e-4F);
      for (const float angle : {angles.vertical, angles.horizontal}) {
        EXPECT_GE(angle, kNarrowestView - 1e-3F) << shape.width << "x" << shape.height << " lens " << lens;
        EXPECT_LE(angle, kWidestView + 1e-3F) << shape.width << "x" << shape.height << " lens " << lens;
      }
    }
  }
  // A 9:16 screen shows the lens as it is, and a narrower one as much across.
  EXPECT_FLOAT_EQ(AnglesFor(50, 9.0F / 16).vertical, 50);
  EXPECT_NEAR(AnglesFor(50, 432.0F / 960).horizontal, AnglesFor(50, 9.0F / 16).horizontal, 1e-3F);
  // A monitor would stretch its sides at the lens's height.
  EXPECT_FLOAT_EQ(AnglesFor(50, 16.0F / 9).horizontal, kWidestView);
}

TEST_F(Framing, TheWorkFillsTheFreePartOfTheScreenWholeAndCentredAtEveryShape) {
  struct Case {
    Bounds work;
    Vec3 turn;
    Rect free;
  };
  const Case cases[] = {
      {{{-4, 0, -0.2F}, {4, 1, 0.2F}}, {36, 20, 0}, {{0.04F, 0.3F}, {0.96F, 0.85F}}},  // a line of bricks
      {{{-2, 0, -2}, {2, 5, 2}}, {30, -15, 0}, {{0.04F, 0.3F}, {0.96F, 0.85F}}},       // a house
      {{{9, 0, 3}, {10, 0.5F, 4}}, {50, 0, 0}, {{0.1F, 0.1F}, {0.5F, 0.5F}}},          // a tile, off to one side
  };
  for (const Shape shape : kShapes) {
    _runtime->SetScreenPixels(shape.width, shape.height);
    for (const Case& test : cases) {
      SCOPED_TRACE(testing::Message() << shape.width << "x" << shape.height << " " << test.work.Center().x);
      Slot<FreeScreen>().MeasureWith(
          [&test](Cover /*cover*/) { return Rect{test.free.min * ScreenSize(), test.free.max * ScreenSize()}; });
      VirtualCamera& shot = AddShot(test.work, test.turn);
      _brain->Cut();
      Step();
      const Rect seen = Seen(test.work);
      constexpr float kNear = 2e-3F;
      EXPECT_GE(seen.min.x, test.free.min.x - kNear);
      EXPECT_GE(seen.min.y, test.free.min.y - kNear);
      EXPECT_LE(seen.max.x, test.free.max.x + kNear);
      EXPECT_LE(seen.max.y, test.free.max.y + kNear);
      // As large as it fits: it spans the free part in one direction, and sits in its middle in the other.
      const Vec2 fill = seen.Size() / test.free.Size();
      EXPECT_NEAR(std::max(fill.x, fill.y), 1, kNear);
      const Vec2 off = seen.Center() - test.free.Center();
      EXPECT_NEAR(fill.x < fill.y ? off.x : off.y, 0, 0.03F);
      shot.GetObject().DestroyNow();
    }
  }
}

TEST_F(Framing, TheRoomThatTheWorkLeavesGoesToWhatItBelongsTo) {
  // A yard seen from the street, and the house behind it.
  const Bounds yard{{-4, 0, -6}, {4, 0, -1}};
  const Bounds house{{-3, 0, -1.5F}, {3, 5, 3}};
  const Rect free{{0.04F, 0.12F}, {0.96F, 0.85F}};
  constexpr float kNear = 2e-3F;
  int lowered = 0;
  int gaveUp = 0;
  for (const Shape shape : kShapes) {
    SCOPED_TRACE(testing::Message() << shape.width << "x" << shape.height);
    _runtime->SetScreenPixels(shape.width, shape.height);
    Slot<FreeScreen>().MeasureWith(
        [&free](Cover /*cover*/) { return Rect{free.min * ScreenSize(), free.max * ScreenSize()}; });
    VirtualCamera& alone = AddShot(yard, {42, 0, 0});
    _brain->Cut();
    Step();
    const Rect yardAlone = Seen(yard);
    alone.GetObject().DestroyNow();

    VirtualCamera& shot = AddShot(yard, {42, 0, 0});
    shot._context = house;
    _brain->Cut();
    Step();
    const Rect seen = Seen(yard);
    // The yard gives up no more than 15% of the size that it has alone, and is still whole in the free part; where
    // it gives any up, that makes the house whole with it.
    const Rect houseSeen = Seen(house);
    const Rect both{glm::min(seen.min, houseSeen.min), glm::max(seen.max, houseSeen.max)};
    const bool bothWhole = both.min.x >= free.min.x - kNear && both.min.y >= free.min.y - kNear &&
                           both.max.x <= free.max.x + kNear && both.max.y <= free.max.y + kNear;
    const float share = seen.Size().x / yardAlone.Size().x;
    EXPECT_GE(share, 0.85F - kNear);
    EXPECT_LE(share, 1 + kNear);
    if (share < 1 - kNear) {
      EXPECT_TRUE(bothWhole) << "the yard came out smaller without showing the house whole";
      ++gaveUp;
    }
    EXPECT_GE(seen.min.y, free.min.y - kNear);
    EXPECT_LE(seen.max.y, free.max.y + kNear);
    EXPECT_GE(seen.min.x, free.min.x - kNear);
    EXPECT_LE(seen.max.x, free.max.x + kNear);
    // Across, the house is as wide as the yard allows it to be seen, so the yard stays in the middle.
    EXPECT_NEAR(seen.Center().x, free.Center().x, 0.01F);
    if (yardAlone.Size().y < free.Size().y - 0.05F) {
      // Where the yard leaves room above it, the house takes it: the yard comes down, and the two stand in the middle
      // together, or the yard stands at the bottom with as much of the house above it as the screen holds.
      EXPECT_LT(seen.min.y, yardAlone.min.y - 0.02F);
      if (both.Size().y <= free.Size().y + kNear) {
        EXPECT_NEAR(both.Center().y, free.Center().y, 0.02F);
      } else {
        EXPECT_NEAR(seen.min.y, free.min.y, kNear);
      }
      ++lowered;
    }
    shot.GetObject().DestroyNow();
  }
  EXPECT_GT(lowered, 0);
  // On the wide screen the house fits only from a little further back.
  EXPECT_GT(gaveUp, 0);
}

TEST_F(Framing, LowWideWorkOnANarrowScreenIsSeenMoreSteeplyAndLargerWhole) {
  // A floor, which a phone held upright shows across its width with lawn above and below; and a wall along a line.
  const Bounds floor{{-3, 0, -2.5F}, {3, 0.2F, 2.5F}};
  const Bounds wall{{-4, 0, -0.2F}, {4, 3, 0.2F}};
  const Rect free{{0.04F, 0.12F}, {0.96F, 0.85F}};
  constexpr float kSteeperBy = 20;
  int steepened = 0;
  for (const Shape shape : kShapes) {
    SCOPED_TRACE(testing::Message() << shape.width << "x" << shape.height);
    _runtime->SetScreenPixels(shape.width, shape.height);
    Slot<FreeScreen>().MeasureWith(
        [&free](Cover /*cover*/) { return Rect{free.min * ScreenSize(), free.max * ScreenSize()}; });
    struct Case {
      Bounds work;
      float pitch;
      bool stands;
    };
    for (const auto& [work, pitch, stands] : {Case{floor, 50, false}, Case{wall, 30, true}}) {
      VirtualCamera& level = AddShot(work, {pitch, -12, 0});
      _brain->Cut();
      Step();
      const Rect asTurned = Seen(work);
      level.GetObject().DestroyNow();

      VirtualCamera& shot = AddShot(work, {pitch, -12, 0});
      shot._steeperBy = kSteeperBy;
      _brain->Cut();
      Step();
      const Rect seen = Seen(work);
      const Vec3 turn = ToEuler(shot.GetObject().Rotation());
      constexpr float kNear = 2e-3F;
      EXPECT_GE(seen.min.x, free.min.x - kNear);
      EXPECT_GE(seen.min.y, free.min.y - kNear);
      EXPECT_LE(seen.max.x, free.max.x + kNear);
      EXPECT_LE(seen.max.y, free.max.y + kNear);
      EXPECT_GE(turn.x, pitch - 0.01F);
      EXPECT_LE(turn.x, pitch + kSteeperBy + 0.01F);
      EXPECT_NEAR(turn.y, 360 - 12, 0.01F) << "The view keeps its heading";
      const float area = seen.Size().x * seen.Size().y;
      EXPECT_GE(area, asTurned.Size().x * asTurned.Size().y - kNear);
      if (turn.x > pitch + 0.5F) {
        EXPECT_GT(seen.Size().y, asTurned.Size().y + 0.05F);
        ++steepened;
      }
      // A monitor's height holds a floor already, and a steeper view of a wall only shortens it.
      if (shape.width > shape.height || stands) EXPECT_NEAR(turn.x, pitch, 0.01F);
      shot.GetObject().DestroyNow();
    }
  }
  EXPECT_GE(steepened, 2);
}

TEST_F(Framing, AShotGlidesToFrameItsWorkAgainWhenAChoiceGoesDown) {
  _runtime->SetScreenPixels(432, 960);
  bool sheetUp = true;
  std::uint64_t changes = 0;
  Slot<FreeScreen>().MeasureWith(
      [&sheetUp](Cover cover) {
        const float bottom = cover == Cover::kShown && !sheetUp ? 0.12F : 0.35F;
        return Rect{Vec2(0.04F, bottom) * ScreenSize(), Vec2(0.96F, 0.85F) * ScreenSize()};
      },
      [&sheetUp, &changes] { return sheetUp ? changes : changes + 1; });
  const Bounds floor{{-3, 0, -2.5F}, {3, 0.2F, 2.5F}};
  VirtualCamera& shot = AddShot(floor, {50, 0, 0});
  shot._clearOf = Cover::kShown;
  shot._reframeTime = 0.3F;
  _brain->Cut();
  Step();
  EXPECT_GE(Seen(floor).min.y, 0.35F - 2e-3F) << "Clear of the sheet while it is up";
  const float upCentre = Seen(floor).Center().y;

  sheetUp = false;
  Step();
  // No jump in the frame after, and framed in the middle of the larger room within a second and a half.
  EXPECT_LT(std::abs(Seen(floor).Center().y - upCentre), 0.05F);
  StepSeconds(1.5F);
  EXPECT_LT(Seen(floor).Center().y, upCentre - 0.05F);
  EXPECT_NEAR(Seen(floor).Center().y, (0.12F + 0.85F) / 2, 0.03F);
  EXPECT_GE(Seen(floor).min.y, 0.12F - 2e-3F);
}

TEST_F(Framing, AShotReframesAtOnceWhenTheWindowChangesShape) {
  const Bounds wall{{-4, 0, 0}, {4, 2, 0.3F}};
  AddShot(wall, {30, 0, 0});
  Step();
  EXPECT_LE(Seen(wall).max.x, 1.0F);
  _runtime->SetScreenPixels(432, 960);
  Step();
  EXPECT_GE(Seen(wall).min.x, 0);
  EXPECT_LE(Seen(wall).max.x, 1);
}

TEST_F(Framing, ABlendBetweenTwoSidesOfAHouseKeepsTheHouseInView) {
  // One wall's shot from the front, the next from the side: a straight line between them would cut through the house.
  const Bounds front{{-3, 0, -3}, {3, 2, -2.8F}};
  const Bounds side{{2.8F, 0, -3}, {3, 2, 3}};
  AddShot(front, {35, 20, 0});
  Step();
  VirtualCamera& next = AddShot(side, {35, -70, 0});
  next._priority = 2;
  const Vec3 house(0, 1, 0);
  for (int frame = 0; frame < 60; ++frame) {
    Step();
    const Vec3 seen = _camera->WorldToScreenPoint(house);
    ASSERT_GT(seen.z, 0) << frame;
    EXPECT_TRUE((Rect{{0, 0}, ScreenSize()}).Contains(Vec2(seen))) << frame;
  }
}

}  // namespace
}  // namespace test
