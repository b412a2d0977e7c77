/*
 * Checks the animator's states, transitions, clip events and cloning on a body with one arm. The
 * fixture builds the body, and the tests add states, step the simulated frames, then compare the
 * arm's position and the worker's strikes. A clip's movement counts from the arm's rest position,
 * hence the sums with kRest.
 */
#include "engine/animation/animator.h"

#include <stdexcept>

#include "support/runtime_fixture.h"

namespace test {
namespace {

using namespace engine;

struct Worker : Component {
  void Strike() { ++strikes; }

  int strikes = 0;
};

class Animation : public RuntimeFixture {
 protected:
  void OnLaunch() override {
    Object& body = Object::Create("Body");
    _arm = body.AddChild("Arm", kRest);
    _worker = body.Add<Worker>();
    _animator = body.Add<Animator>();
  }

  // The arm rises by kUp in one second at an even pace, so the expected height is the time played,
  // as a share of the clip.
  static AnimationClip Lift() { return AnimationClip(1).Move("Arm", {{0, kZero}, {1, kUp, Ease::kLinear}}); }

  static constexpr Vec3 kRest{2, 0, 0};
  Ref<Object> _arm;
  Ref<Worker> _worker;
  Ref<Animator> _animator;
};

TEST_F(Animation, ATriggerPlaysAClipOnceAndTheArmComesBackToRest) {
  _animator->AddState("Idle")
      .AddState("Dig", Lift().Event(1, &Worker::Strike))
      .AddTransition({.from = "Idle", .to = "Dig", .when = Condition::Trigger("Dig")})
      .AddTransition({.from = "Dig", .to = "Idle", .afterClip = true, .fade = 0.5F});
  _animator->SetTrigger("Dig");
  StepSeconds(0.5F);
  EXPECT_TRUE(Near(_arm->LocalPosition(), kRest + kUp * 0.5F));

  // Now at 1.25 s: the clip ended at 1 s and the fade of 0.5 s is half done. The new state is
  // already current while the old pose fades out.
  StepSeconds(0.75F);
  EXPECT_EQ(_animator->CurrentState(), "Idle");
  EXPECT_TRUE(Near(_arm->LocalPosition(), kRest + kUp * 0.5F, 0.06F)) << "halfway through the fade";

  StepSeconds(3);
  EXPECT_EQ(_arm->LocalPosition(), kRest);
  EXPECT_EQ(_worker->strikes, 1);
}

TEST_F(Animation, BoolsAndFloatsChooseTheState) {
  _animator->AddState("Idle")
      .AddState("Walk")
      .AddState("Chop")
      .AddTransition({.to = "Chop", .when = Condition::IsTrue("Chop")})
      .AddTransition({.from = "Chop", .to = "Idle", .when = Condition::IsFalse("Chop")})
      .AddTransition({.from = "Idle", .to = "Walk", .when = Condition::Above("Speed", 0.1F)});
  // Above is strict: a speed equal to the threshold does not start the walk.
  _animator->SetFloat("Speed", 0.1F);
  Step();
  EXPECT_EQ(_animator->CurrentState(), "Idle");
  _animator->SetFloat("Speed", 4);
  _animator->SetBool("Chop", true);
  StepSeconds(0.5F);
  EXPECT_EQ(_animator->CurrentState(), "Chop");
  EXPECT_NEAR(_animator->NormalizedTime(), 0.5F, 0.01F) << "a state is not entered again from itself";
  _animator->SetBool("Chop", false);
  // Two frames, as the way leads through Idle: Chop to Idle, then Idle to Walk because Speed is
  // still 4.
  Step(2);
  EXPECT_EQ(_animator->CurrentState(), "Walk");
}

TEST_F(Animation, NoEventIsSkippedWhenAFrameSpansSeveralLoops) {
  _animator->AddState("Chop", AnimationClip(1).Looping().Event(0, &Worker::Strike).Event(0.6F, &Worker::Strike));
  // Each frame plays 3.25 loops. The first passes the event at 0 four times (0, 1, 2, 3) and the
  // one at 0.6 three times, making 7; the second runs from 3.25 to 6.5 and passes each three
  // times, making 6.
  _animator->SetSpeed(3.25F * kFramesPerSecond);
  Step(2);
  EXPECT_EQ(_worker->strikes, 7 + 6);
}

TEST_F(Animation, AtSpeedZeroPlayScrubsThroughAClip) {
  _animator->AddState("Smear", Lift()).SetSpeed(0);
  // 1.4 lies past the end of a clip that does not loop, so the arm holds the last pose.
  for (const float time : {0.25F, 1.4F}) {
    _animator->Play("Smear", time);
    Step(10);
    EXPECT_TRUE(Near(_arm->LocalPosition(), kRest + kUp * Clamp01(time)));
  }
}

TEST_F(Animation, ACloneMovesItsOwnLimbsFromTheSameRest) {
  _animator->AddState("Lift", Lift().Event(0.9F, &Worker::Strike));
  StepSeconds(0.5F);
  // Cloned with the arm half raised. Had the clone taken that pose for its rest, its arm would end
  // at 1.5 kUp.
  Object& clone = _animator->GetObject().Clone(SceneRoot());
  _animator->SetEnabled(false);
  clone.SetActive(true);
  StepSeconds(1);
  EXPECT_TRUE(Near(clone.Child(0).LocalPosition(), kRest + kUp));
  EXPECT_TRUE(Near(_arm->LocalPosition(), kRest + kUp * 0.5F));
  EXPECT_EQ(clone.Get<Worker>().strikes, 1);
  // The original was disabled at 0.5 s, before its event at 0.9 s, so a strike here would be the
  // clone's going to the wrong worker.
  EXPECT_EQ(_worker->strikes, 0);
}

TEST_F(Animation, AMisspeltNameIsReportedOnce) {
  _animator->AddState("Wave", AnimationClip(1).Turn("Amr", {{0, kZero}, {1, {0, 90, 0}}}));
  EXPECT_THROW(_animator->Play("Waev"), std::invalid_argument);
  EXPECT_THROW(_animator->AddTransition({.from = "Idle", .to = "Wave"}), std::invalid_argument);
  StepSeconds(1);
  EXPECT_EQ(TakeErrors().size(), 1U);
}

}  // namespace
}  // namespace test
