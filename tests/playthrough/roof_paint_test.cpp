/*
 * Plays up to the roof painting and judges the paint by its colours. One test holds the finger on
 * the sample board and reads the board's texture; the other takes screenshots around a press of
 * the developers' palette button and compares the roof's pixels. Both launch first and then play
 * into the paint phase, since the objects they look up belong to the running game.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include <gmock/gmock.h>

#include "engine/camera/camera.h"
#include "engine/core/input.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "game/building/framework/build_phase.h"
#include "game/building/roof/painter_roof.h"
#include "game/building/roof/texture_painting.h"
#include "support/playthrough_fixture.h"
#include "support/screenshot.h"

namespace test {
namespace {

using namespace engine;
using namespace game;

class TheRoofPaint : public PlaythroughFixture {
 protected:
  /// Lifts the bot's finger, taps a widget and lets the tap take effect.
  void Tap(const Object& parent, const char* name) {
    for (int frame = 0; frame < kFramesPerSecond / 2; ++frame) _game->Step();
    const Ref<Object> widget = parent.FindChild(name);
    ASSERT_TRUE(widget) << name;
    ASSERT_TRUE(_game->GetHand().TapWidget(*widget)) << name;
    for (int frame = 0; frame < kFramesPerSecond / 2; ++frame) _game->Step();
  }

  /// The share of the roof's pixels that look different in the two pictures.
  static float ChangedShareOfTheRoof(const Texture& before, const Texture& after) {
    const Bounds roof = WorldRoot().FindInChildren<PaintingCollision>()->GetObject().Get<MeshRenderer>().WorldBounds();
    const Camera& camera = *Camera::Main();
    // Screen points are in units of a screen kScreenHeight high, while pictures have their own
    // size: one twice as high gives 2 pixels per unit.
    const float pixelsPerUnit = static_cast<float>(before.Height()) / kScreenHeight;
    // The box starts inside out, so that the first corner seen can pull in both ends.
    Vec2 low{before.Width(), before.Height()};
    Vec2 high{0, 0};
    // All eight corners are projected, because which of them lies outermost on the screen depends
    // on the camera's view.
    for (const float x : {roof.min.x, roof.max.x}) {
      for (const float y : {roof.min.y, roof.max.y}) {
        for (const float z : {roof.min.z, roof.max.z}) {
          const Vec2 seen = Vec2(camera.WorldToScreenPoint({x, y, z})) * pixelsPerUnit;
          low = glm::min(low, seen);
          high = glm::max(high, seen);
        }
      }
    }
    // The middle of the roof, clear of its eaves and of the roller at its edge.
    const Vec2 margin = (high - low) / 4.0F;
    int changed = 0;
    int all = 0;
    // A quarter is cut from every side: a box from x = 100 to 500 has a margin of 100 and is read
    // from 200 to 399.
    for (int y = static_cast<int>(low.y + margin.y); y < static_cast<int>(high.y - margin.y); ++y) {
      for (int x = static_cast<int>(low.x + margin.x); x < static_cast<int>(high.x - margin.x); ++x) {
        const Color a = before.GetPixel(x, y);
        const Color b = after.GetPixel(x, y);
        const float difference = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
        // The channel that differs most decides: gaps of 0.01, 0.05 and 0.02 count as a change,
        // while three gaps of 0.03 do not.
        changed += difference > 0.04F ? 1 : 0;
        ++all;
      }
    }
    // With no pixels to compare the share is 0, which avoids dividing by zero and fails the test
    // that expects a change.
    return all == 0 ? 0 : static_cast<float>(changed) / static_cast<float>(all);
  }

  void PlayIntoThePaint() {
    ASSERT_TRUE(PlayUntil([] {
      const auto phase = playtest::RunningPhase();
      return phase && phase->KeyPhase() == TypePhaseKey::ROOF_PAINT;
    }));
    ASSERT_TRUE(PlayFor(4));
  }
};

TEST_F(TheRoofPaint, LetsAFingerTryThePickedColourOnTheSampleBoard) {
  Launch();
  // A fatal assertion in a helper returns only from that helper, so this wrapper is what ends the
  // test too.
  ASSERT_NO_FATAL_FAILURE(PlayIntoThePaint());
  const Object& board = WorldRoot().FindChild("Sample board")->FindInChildren<PainterTextureMouse>()->GetObject();
  const Color picked = *WorldRoot().FindInChildren<PaintingCollision>()->PaintColor();
  // Looks the texture up anew at each call, so the same lambda measures the board before and after
  // the touch.
  const auto offPicked = [&board, picked] {
    const Texture& texture = *board.Get<MeshRenderer>().SharedMaterial()->MainTexture();
    const Color middle = texture.GetPixel(texture.Width() / 2, texture.Height() / 2);
    return std::max({std::abs(middle.r - picked.r), std::abs(middle.g - picked.g), std::abs(middle.b - picked.b)});
  };
  // The board must start clearly off the picked colour, or the match at the end would prove
  // nothing.
  EXPECT_GT(offPicked(), 0.1F);

  for (int frame = 0; frame < kFramesPerSecond / 2; ++frame) _game->Step();
  for (int frame = 0; frame < 5; ++frame) {
    _game->GetHand().Hold(playtest::OnScreen(board.Position()));
    _game->Step();
  }
  EXPECT_LT(offPicked(), 0.01F);
}

TEST_F(TheRoofPaint, TakesTheNextFinishWhenADeveloperPressesNextPalette) {
  _options.developer = true;
  Launch();
  ASSERT_NO_FATAL_FAILURE(PlayIntoThePaint());
  Photographer photographer;
  const Texture plain = photographer.Take();
  // Two pictures with no tap between them set the baseline: under 1% may differ, against the more
  // than 5% expected after the palette changes.
  EXPECT_LT(ChangedShareOfTheRoof(plain, photographer.Take()), 0.01F) << "The roof changes by itself";

  ASSERT_NO_FATAL_FAILURE(Tap(WorldRoot(), "Developer tab"));
  const Object& card = *WorldRoot().FindChild("Tool card");
  ASSERT_NO_FATAL_FAILURE(Tap(card, "Next\npalette"));
  // The card is closed before the last picture, so that it cannot itself count as a change over
  // the roof.
  ASSERT_NO_FATAL_FAILURE(Tap(card, "Close button"));
  ASSERT_FALSE(card.IsActive());
  const Texture finished = photographer.Take();
  EXPECT_GT(ChangedShareOfTheRoof(plain, finished), 0.05F);
}

}  // namespace
}  // namespace test
