/*
 * Checks where tweens start, how delays, pauses and loops use up time, and when completion
 * callbacks run or are dropped. The brick hangs under a parent at x = 10, so world and local
 * targets differ. Time passes only through Step and StepSeconds, which makes each expected value
 * computable.
 */
#include "engine/tween/tween.h"

#include "support/runtime_fixture.h"

namespace test {
namespace {

using namespace engine;

class Tweens : public RuntimeFixture {
 protected:
  void OnLaunch() override {
    _parent = Object::Create("parent");
    _parent->SetPosition({10, 0, 0});
    _brick = _parent->AddChild("brick");
  }

  Ref<Object> _parent;
  Ref<Object> _brick;
};

TEST_F(Tweens, AMoveIsInWorldSpaceEasesOutAndCompletesOnceOnItsLastFrame) {
  int completions = 0;
  engine::MoveTo(*_brick, {14, 0, 0}, 1).OnComplete([&] { ++completions; });
  _parent->SetActive(false);
  Step(30);
  // World x 14 is local 4. Half the time at the default ease covers 1 - 0.5 * 0.5 = 0.75 of it,
  // which is 3, and the inactive parent does not hold it up.
  EXPECT_TRUE(Near(_brick->LocalPosition(), {3, 0, 0}));
  Step(29);
  EXPECT_EQ(completions, 0);
  Step(5);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(_brick->Position(), Vec3(14, 0, 0));
}

TEST_F(Tweens, ADelayedRelativeMoveStartsFromWhereTheObjectIsByThenAndCanBePaused) {
  const Tween move = engine::MoveTo(*_brick, kUp, 1, Space::kLocal).SetRelative().SetDelay(0.5F).SetEase(Ease::kLinear);
  StepSeconds(0.25F);
  // Moved during the delay, so the relative move must start from y = 5 and not from 0.
  _brick->SetLocalPosition({0, 5, 0});
  StepSeconds(0.75F);
  move.Pause();
  StepSeconds(3);
  // One second less the 0.5 delay is half the move; the paused seconds add nothing.
  EXPECT_TRUE(Near(_brick->LocalPosition(), {0, 5.5F, 0}));
  move.Play();
  StepSeconds(0.5F);
  EXPECT_FALSE(move.IsActive());
  EXPECT_TRUE(Near(_brick->LocalPosition(), {0, 6, 0}));
}

TEST_F(Tweens, ATurnDoesNotWrapAndLoopsGoOnOrGoBack) {
  RotateBy(*_brick, {0, 720, 0}, 2).SetEase(Ease::kLinear);
  float onward = 0;
  float toAndFro = 0;
  TweenValue(*_brick, 0, 1, 0.2F, [&](float value) { onward = value; })
      .SetEase(Ease::kLinear)
      .SetLoops(Tween::kForever, Tween::Loop::kIncremental);
  TweenValue(*_brick, 0, 1, 0.2F, [&](float value) { toAndFro = value; })
      .SetEase(Ease::kLinear)
      .SetLoops(2, Tween::Loop::kYoyo);
  StepSeconds(0.25F);
  EXPECT_TRUE(Near(_brick->Forward(), kRight));
  // 0.25 seconds are 1.25 loops of 0.2. The incremental loop carries on to 1.25, while the yoyo is
  // a quarter of its way back, at 0.75.
  EXPECT_NEAR(onward, 1.25F, 1e-3F);
  EXPECT_NEAR(toAndFro, 0.75F, 1e-3F);
}

TEST_F(Tweens, NoCallbackOutlivesItsTargetOrItsOwner) {
  Object& owner = Object::Create("owner");
  engine::MoveTo(*_brick, kUp, 0.1F).OnComplete([] { FAIL() << "the target is gone"; });
  // Losing the owner drops only the callback; the scale is still applied.
  ScaleTo(*_parent, kZero, 0).OnComplete(owner, [] { FAIL() << "the owner is gone"; });
  _brick->DestroyNow();
  owner.DestroyNow();
  StepSeconds(0.2F);
  EXPECT_EQ(_parent->LocalScale(), kZero);
}

Task UpThenRight(Ref<Object> object) {
  co_await MoveTo(*object, kUp, 0.5F, Space::kLocal);
  co_await MoveAxisTo(*object, Axis::kX, 2, 0.5F, Space::kLocal);
}

TEST_F(Tweens, ASequenceLosesNoFrameBetweenItsSteps) {
  const Routine sequence = StartAsync(*_runtime, UpThenRight(_brick));
  StepSeconds(1);
  EXPECT_FALSE(sequence.IsRunning());
  // The two halves fill the second exactly, so one lost frame would leave x short of 2.
  EXPECT_EQ(_brick->LocalPosition(), Vec3(2, 1, 0));
}

TEST(Eases, TheInOutBounceMirrorsItself) {
  EXPECT_NEAR(Eased(Ease::kInOutBounce, 0.3F), 0.045F, 0.01F);
  EXPECT_NEAR(Eased(Ease::kInOutBounce, 0.7F), 0.955F, 0.01F);
}

}  // namespace
}  // namespace test
