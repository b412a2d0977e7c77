#include <algorithm>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "engine/camera/camera.h"
#include "engine/core/input.h"
#include "engine/scene/object.h"
#include "game/building/cursor/custom_game_cursor.h"
#include "game/building/yard/fence.h"
#include "game/building/yard/fence_manager.h"
#include "game/core/looks/land.h"
#include "scenes/house/house_shape.h"
#include "playtest/bot.h"
#include "playtest/cues.h"
#include "playtest/hand.h"
#include "support/playthrough_fixture.h"

namespace test {
namespace {

using namespace engine;
using namespace game;

/// The fence of the fourth house on a 3:4 screen, which is too narrow to show the whole yard.
class TheFenceMarker : public PlaythroughFixture {
 protected:
  void SetUp() override {
    SkipTo("LAND_4");
    _options.size = {720, 960};
    Launch();
    ASSERT_TRUE(PlayUntil([this] {
      _fence = playtest::RunningPhase().As<FenceManager>();
      const auto cursor = _fence ? _fence->_cursor.As<CustomGameCursor>() : nullptr;
      return cursor && cursor->TakesInput();
    }));
    // For the camera to come to the yard.
    for (int frame = 0; frame < 2 * kFramesPerSecond; ++frame) _game->Step();
  }

  /// Builds every piece but `left`, and leaves the screen alone for a moment.
  void BuildAllBut(const Fence& left) {
    for (const auto& piece : _fence->GetObject().FindAllInChildren<Fence>()) {
      if (piece.Get() != &left) piece->RunCompleteAnimation();
    }
    for (int frame = 0; frame < kFramesPerSecond; ++frame) _game->Step();
  }

  /// The pieces still to build, from the one nearest the tool.
  std::vector<Ref<Fence>> PiecesByDistance() const {
    std::vector<Ref<Fence>> pieces = _fence->GetObject().FindAllInChildren<Fence>();
    const Vec3 tool = _fence->_cursor->GetObject().Position();
    std::ranges::sort(pieces, {}, [tool](const Ref<Fence>& piece) {
      return glm::length((piece->GetObject().Position() - tool) * Vec3(1, 0, 1));
    });
    return pieces;
  }

  static bool InView(Vec3 point) { return Rect{{0, 0}, ScreenSize()}.Contains(playtest::OnScreen(point)); }

  /// The markers that a newcomer sees pointing at a piece, or at the way to it from the edge of the screen.
  bool MarkerShows(const Fence& piece) const {
    std::vector<playtest::Cue> markers = playtest::VisibleCues(*_fence->GetObject().Parent());
    std::erase_if(markers, [](const playtest::Cue& cue) { return cue.kind != "marker"; });
    return playtest::CueFor(markers, playtest::OnScreen(piece.GetObject().Position())) != nullptr;
  }

  Ref<FenceManager> _fence;
};

TEST_F(TheFenceMarker, StandsOverTheLastPieceWhileItIsInView) {
  const auto pieces = PiecesByDistance();
  ASSERT_TRUE(InView(pieces.front()->GetObject().Position()));
  BuildAllBut(*pieces.front());
  const Ref<Object> marker = _fence->_cursor->GetObject().Parent()->FindChild("Marker");
  ASSERT_TRUE(marker && marker->IsActive());
  const Vec3 over = (marker->Position() - pieces.front()->GetObject().Position()) * Vec3(1, 0, 1);
  EXPECT_LT(glm::length(over), 0.01F);
  EXPECT_TRUE(MarkerShows(*pieces.front()));
}

// On a screen too narrow for the whole yard at the size that the view once kept, the far end of the fence stood out of
// view, with its marker pointing in from the screen's edge: now the view takes in the whole fence, and the marker
// stands over the last piece wherever it is.
TEST_F(TheFenceMarker, StandsOverTheFarthestPieceWhichIsInViewFromTheStart) {
  const auto pieces = PiecesByDistance();
  for (const auto& piece : pieces) EXPECT_TRUE(InView(piece->GetObject().Position()));
  BuildAllBut(*pieces.back());
  const Ref<Object> marker = _fence->_cursor->GetObject().Parent()->FindChild("Marker");
  ASSERT_TRUE(marker && marker->IsActive());
  const Vec3 over = (marker->Position() - pieces.back()->GetObject().Position()) * Vec3(1, 0, 1);
  EXPECT_LT(glm::length(over), 0.01F);
  EXPECT_TRUE(MarkerShows(*pieces.back()));
}

// Once the fence stood, the finished pieces were taken for ghosts, and the marker stayed at the fence through the
// closing view, as if a piece were still to build.
TEST_F(TheFenceMarker, GoesOnceTheFenceStands) {
  const auto pieces = PiecesByDistance();
  ASSERT_FALSE(pieces.empty());
  BuildAllBut(*pieces.front());
  pieces.front()->RunCompleteAnimation();
  ASSERT_TRUE(PlayUntil([this] { return !_fence->GetObject().IsActive(); }));
  for (int frame = 0; frame < kFramesPerSecond; ++frame) _game->Step();
  const Ref<Object> marker = _fence->_cursor->GetObject().Parent()->FindChild("Marker");
  ASSERT_TRUE(marker);
  EXPECT_FALSE(marker->IsActive());
}

using TheFenceTool = TheFenceMarker;

// Once the first run stood, the view followed the mallet and panned under the finger mid-drag, so that the tool went
// off where the finger was not heading.
TEST_F(TheFenceTool, GoesWhereTheFingerGoesUnderAViewThatHoldsStill) {
  const Ref<Camera> eye = Camera::Main();
  ASSERT_TRUE(eye);
  const Object& tool = _fence->_cursor->GetObject();
  // Along the front, back the other way past the gate, and in toward the house.
  for (const auto [way, frames] : {std::pair{Vec2(-1, 0), 30}, std::pair{Vec2(1, 0), 60}, std::pair{Vec2(0, 1), 20}}) {
    const Vec3 from = eye->GetObject().Position();
    const Vec2 toolFrom = playtest::OnScreen(tool.Position());
    for (int frame = 0; frame < frames; ++frame) {
      _game->GetHand().Drag(way * playtest::Hand::kDragSpeed);
      _game->Step();
    }
    EXPECT_LT(glm::distance(eye->GetObject().Position(), from), 0.01F);
    // On the screen, the tool went the finger's way.
    const Vec2 went = playtest::OnScreen(tool.Position()) - toolFrom;
    EXPECT_GT(glm::length(went), 100);
    EXPECT_GT(glm::dot(went, way), 0.9F * glm::length(went));
    // The finger is lifted for a moment.
    for (int frame = 0; frame < kFramesPerSecond / 2; ++frame) _game->Step();
  }
}

// A drag toward the house once took the tool in behind the front wall, where the yard reaches in beside the house: the
// camera followed it there and showed neither the mallet nor the next piece to build.
TEST_F(TheFenceTool, StopsInFrontOfTheHouseWhereTheCameraSeesIt) {
  for (int frame = 0; frame < 5 * kFramesPerSecond; ++frame) {
    _game->GetHand().Drag({0, playtest::Hand::kDragSpeed});
    _game->Step();
  }
  const Ref<Land> house = _fence->GetObject().FindInParents<Land>();
  ASSERT_TRUE(house);
  const Object& tool = _fence->_cursor->GetObject();
  const Vec3 inHouse = TransformPoint(glm::inverse(house->GetObject().WorldMatrix()), tool.Position());
  EXPECT_LT(inHouse.z, scenes::kHouseFront);
  // It went as far as it could.
  EXPECT_GT(inHouse.z, scenes::kHouseFront - 1);
  EXPECT_TRUE(InView(tool.Position()));
}

}  // namespace
}  // namespace test
