/*
 * Runs a stream and a burst, and checks how many particles live at a given time and where they are
 * drawn.
 */
#include "engine/render/particle_system.h"

#include "engine/core/random.h"
#include "support/runtime_fixture.h"

namespace test {
namespace {

using namespace engine;

class ParticleSystemTest : public RuntimeFixture {
 protected:
  static ParticleSystem& Add(const ParticleSettings& settings) {
    auto& particles = Object::Create("Effect").Add<ParticleSystem>();
    particles._settings = settings;
    return particles;
  }
};

TEST_F(ParticleSystemTest, AStreamRunsAtItsRateAndItsParticlesOutliveTheStop) {
  // Without variety the particles live exactly 2 seconds, so at 1.5 the oldest of the 20 is still
  // there and at 3.5 none is.
  ParticleSystem& water = Add({.rate = 20, .lifetime = 2, .variety = 0});
  water.Play();
  StepSeconds(1);
  EXPECT_NEAR(water.ParticleCount(), 20, 1);

  water.Stop();
  StepSeconds(0.5F);
  EXPECT_FALSE(water.IsPlaying());
  EXPECT_NEAR(water.ParticleCount(), 20, 1);
  StepSeconds(2);
  EXPECT_EQ(water.ParticleCount(), 0);
}

TEST_F(ParticleSystemTest, ABurstFliesOnInTheWorldEndsByItselfAndLeavesTheGamesChanceAlone) {
  // A copy of the game's random stream; both must give the same bits at the end, which fails if
  // the effect drew from the original.
  RandomStream untouched = Random();
  ParticleSystem& chips = Add({.burst = 5, .direction = kRight, .spread = 0, .speed = 2, .variety = 0, .gravity = 0});
  chips.Play();
  // Moved after the burst: the particles keep their own world positions and reach x 1 in 30 frames
  // at speed 2.
  chips.GetObject().SetPosition({0, 50, 0});
  Step(30);

  DrawList seen;
  Drawable::AddAllTo(seen);
  ASSERT_EQ(seen.size(), 5U);
  EXPECT_TRUE(Near(TransformPoint(seen.front().toWorld, kZero), {1, 0, 0}));
  EXPECT_TRUE(chips.IsPlaying());
  StepSeconds(1);
  EXPECT_FALSE(chips.IsPlaying());
  EXPECT_EQ(Random().Bits(), untouched.Bits());
}

}  // namespace
}  // namespace test
