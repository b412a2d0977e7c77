/*
 * Overlaps trigger boxes with a small tool and checks which events the two sides record, and in
 * what order. A change to position, scale, parent or activity is made between steps and is heard
 * of in the steps that follow, so Settle runs before the records are read. Some handlers alter
 * colliders while events are still being delivered.
 */
#include <stdexcept>
#include <string>
#include <utility>

#include <gmock/gmock.h>

#include "engine/physics/rigid_body.h"
#include "listener.h"
#include "support/runtime_fixture.h"

namespace test {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

class Triggers : public RuntimeFixture {
 protected:
  static Object& AddZone(std::string name, Vec3 position, Vec3 size = kOne) {
    Object& zone = AddBox(std::move(name), position, size);
    zone.Get<Collider>().AsTrigger();
    return zone;
  }

  // The body is what lets this small box take part: two triggers without a body stay silent.
  static Object& AddTool(Vec3 position) {
    Object& tool = AddZone("Tool", position, Vec3(0.1F));
    tool.Add<RigidBody>();
    return tool;
  }

  void Settle() { Step(2); }
};

TEST_F(Triggers, BothSidesHearEnterThenStayInEveryStepThenExit) {
  Object& zone = AddZone("Zone", kZero);
  Object& tool = AddTool({5, 0, 0});
  Step(6);
  EXPECT_THAT(Heard(zone), IsEmpty());

  tool.SetPosition(kZero);
  StepSeconds(5);
  // The enter and the first stay come in the same step, so five seconds give one stay for each
  // step.
  EXPECT_EQ(zone.Get<Listener>()._stays, 5 * kPhysicsStepsPerSecond);

  // Half sizes 0.5 and 0.05 reach 0.55, so 0.6 is just apart.
  tool.SetPosition({0.6F, 0, 0});
  Settle();
  EXPECT_THAT(Heard(zone), ElementsAre("enter Tool", "exit Tool"));
  EXPECT_THAT(Heard(tool), ElementsAre("enter Zone", "exit Zone"));
}

TEST_F(Triggers, APairNeedsATriggerAndABody) {
  Object& zone = AddZone("Zone", kZero);
  Object& neighbour = AddZone("Neighbour", kZero);
  Object& wall = AddBox("Wall", {5, 0, 0});
  AddBox("Hammer", {5, 0, 0}).Add<RigidBody>();
  Settle();
  EXPECT_THAT(Heard(zone), IsEmpty());
  EXPECT_THAT(Heard(wall), IsEmpty());

  neighbour.Add<RigidBody>();
  Settle();
  EXPECT_THAT(Heard(zone), ElementsAre("enter Neighbour"));
}

TEST_F(Triggers, EnablingInsideEntersAgainAndDisablingIsSilent) {
  Object& zone = AddZone("Zone", kZero);
  Object& tool = AddTool(kZero);
  Settle();
  // Off and on between two steps still counts as a new entry, and neither this nor destroying the
  // zone sends an exit.
  zone.Get<Collider>().SetEnabled(false);
  zone.Get<Collider>().SetEnabled(true);
  Settle();
  zone.DestroyNow();
  Settle();
  EXPECT_THAT(Heard(tool), ElementsAre("enter Zone", "enter Zone"));
}

TEST_F(Triggers, AZoneThatComesToAToolAtRestIsEntered) {
  Object& tool = AddTool(kZero);
  Object& moved = AddZone("Moved", {5, 0, 0});
  Object& carrier = SceneRoot().AddChild("Carrier", {0, 0, 5});
  // The zone moves with its new parent to z 5, and later arrives at the tool without being moved
  // itself.
  AddZone("Carried", kZero).SetParentKeepingLocalPose(carrier);
  Object& woken = AddZone("Woken", kZero);
  woken.SetActive(false);
  Settle();
  moved.SetPosition(kZero);
  Settle();
  carrier.SetPosition(kZero);
  Settle();
  woken.SetActive(true);
  Settle();
  EXPECT_THAT(Heard(tool), ElementsAre("enter Moved", "enter Carried", "enter Woken"));
}

TEST_F(Triggers, AChildColliderReportsToItsBodyButNeverMeetsItsSiblings) {
  AddZone("Zone", kZero);
  Object& body = Object::Create("Body");
  body.Add<RigidBody>();
  body.Add<Listener>();
  Object& blade = AddZone("Blade", kZero);
  blade.SetParent(body);
  AddZone("Handle", {0, 3, 0}, {1, 5.5F, 1}).SetParent(body);
  // Raised by 0.5, the blade still meets the zone, while the handle starts at 0.75, above the
  // zone's top at 0.5. Blade and handle overlap each other but share a body.
  body.SetPosition({0, 0.5F, 0});
  Settle();
  EXPECT_THAT(Heard(blade), ElementsAre("enter Zone"));
  EXPECT_THAT(Heard(body), ElementsAre("enter Zone"));
}

TEST_F(Triggers, EventsComeOldestFirstAndSkipWhatAHandlerSwitchedOff) {
  Object& tool = AddTool(kZero);
  AddZone("First", kZero);
  Object& second = AddZone("Second", kZero);
  Object& third = AddZone("Third", kZero);
  AddZone("Fourth", kZero);
  tool.Get<Listener>()._onEnter = [&](Collider& other) {
    // The first event changes the later ones: a disabled and a destroyed zone are skipped, and the
    // exception is reported without losing the fourth.
    if (other.GetObject().Name() != "First") return;
    second.Get<Collider>().SetEnabled(false);
    third.DestroyNow();
    throw std::runtime_error("a faulty handler");
  };
  Settle();
  EXPECT_THAT(Heard(tool), ElementsAre("enter First", "enter Fourth"));
  EXPECT_THAT(Heard(second), IsEmpty());
  EXPECT_EQ(TakeErrors().size(), 1U);
}

TEST_F(Triggers, TheToolHearsOfAZoneThatSwitchesItselfOffWhenTouched) {
  Object& zone = AddZone("Zone", kZero);
  zone.Get<Listener>()._onEnter = [&](Collider&) { zone.Get<Collider>().SetEnabled(false); };
  Object& tool = AddTool(kZero);
  Settle();
  EXPECT_THAT(Heard(tool), ElementsAre("enter Zone"));
  EXPECT_EQ(zone.Get<Listener>()._stays, 0);
}

TEST_F(Triggers, AFastToolTouchesAThinZoneOnItsWayButAJumpDoesNot) {
  Object& zone = AddZone("Zone", kZero, {0.02F, 1, 1});
  Object& tool = AddTool({-0.7F, 0, 0});
  Settle();
  // The step of 1.3 passes right through the thin zone and counts as movement; the later one of
  // 4.6 counts as a jump and touches nothing.
  tool.SetPosition({0.6F, 0, 0});
  Step(6);
  EXPECT_THAT(Heard(zone), ElementsAre("enter Tool", "exit Tool"));
  EXPECT_EQ(zone.Get<Listener>()._stays, 1);

  tool.SetPosition({-4, 0, 0});
  Step(6);
  EXPECT_EQ(Heard(zone).size(), 2U);
}

TEST_F(Triggers, AZoneFollowsItsScaleDownToNothing) {
  Object& zone = AddZone("Zone", kZero);
  AddTool(kZero);
  for (const float scale : {0.0F, 1.0F, 0.0F}) {
    zone.SetLocalScale(Vec3(scale));
    Settle();
  }
  EXPECT_THAT(Heard(zone), ElementsAre("enter Tool", "exit Tool"));
}

TEST_F(Triggers, ACloneHasAVolumeOfItsOwn) {
  Object& original = Object::Create("Sensor");
  original.Add<SphereCollider>(0.2F).AsTrigger();
  original.Add<Listener>();
  Settle();
  Object& clone = original.Clone(SceneRoot());
  clone.SetPosition({3, 0, 0});
  clone.SetActive(true);
  // The tool stands at the clone, 3 away from the original, so the records tell whose volume was
  // met.
  AddTool({3, 0, 0});
  Settle();
  EXPECT_THAT(Heard(clone), ElementsAre("enter Tool"));
  EXPECT_THAT(Heard(original), IsEmpty());
}

}  // namespace
}  // namespace test
