/*
 * Pins down when component hooks run, along with references, poses, searches, cloning, scene
 * changes, shared assets and pointer input. In the lifecycle tests a Witness appends its object's
 * name and the hook to the fixture's journal, and Take empties that journal so that the next
 * expectation sees only newer entries. The order of the SetActive, Destroy and Step calls
 * therefore decides what each expectation may contain.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/core/input.h"
#include "engine/scene/assets.h"
#include "engine/scene/object_template.h"
#include "engine/scene/scenes.h"
#include "support/runtime_fixture.h"

namespace test {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Journal = std::vector<std::string>;

class Witness : public Component {
 public:
  explicit Witness(Journal& journal) : _journal(&journal) {}

  // Optional callbacks, run after the hook is noted, so the entry is there even if the callback
  // throws or destroys this object.
  std::function<void()> _whenCreated;
  std::function<void()> _whenUpdated;

 private:
  void Note(const char* hook) { _journal->push_back(GetObject().Name() + " " + hook); }
  void OnCreate() override {
    Note("create");
    if (_whenCreated) _whenCreated();
  }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnUpdate() override {
    Note("update");
    if (_whenUpdated) _whenUpdated();
  }
  void OnLateUpdate() override { Note("late"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }

  // A pointer, so that a clone of the component notes into the same journal; the clone test relies
  // on this.
  Journal* _journal;
};

class Objects : public RuntimeFixture {
 protected:
  // Switching the object off before it gets components holds back their create and enable hooks
  // until SetActive(true).
  static Object& Inactive(const char* name) {
    Object& object = Object::Create(name);
    object.SetActive(false);
    return object;
  }
  Journal Take() { return std::exchange(_journal, {}); }

  Journal _journal;
};

TEST_F(Objects, HooksRunInOrderAndAnInactiveParentDefersThem) {
  Object& parent = Inactive("a");
  parent.Add<Witness>(_journal);
  parent.AddChild("b").Add<Witness>(_journal);
  Step();
  EXPECT_THAT(Take(), IsEmpty());

  parent.SetActive(true);
  // Create and enable run within SetActive itself, the parent's pair before the child's, while
  // start waits for the next Step.
  EXPECT_THAT(Take(), ElementsAre("a create", "a enable", "b create", "b enable"));
  Step();
  EXPECT_THAT(Take(), ElementsAre("a start", "b start", "a update", "b update", "a late", "b late"));

  parent.Child(0).SetActive(false);
  parent.Child(0).SetActive(true);
  parent.Destroy();
  Step();
  // Destroy is deferred: both objects still get a full frame, then both disables come before
  // either destroy. The child that was switched off and on again is enabled anew but neither
  // created nor started a second time.
  EXPECT_THAT(Take(), ElementsAre("b disable", "b enable", "a update", "b update", "a late", "b late", "a disable",
                                  "b disable", "a destroy", "b destroy"));
}

TEST_F(Objects, OneThatHidesItselfWhenCreatedKeepsItsChildrenAsleep) {
  Object& shy = Inactive("shy");
  // Hiding itself in create stops the activation halfway, before its own enable and the child's
  // hooks. The second SetActive(true) picks up at enable and does not repeat create.
  shy.Add<Witness>(_journal)._whenCreated = [&] { shy.SetActive(false); };
  shy.AddChild("child").Add<Witness>(_journal);
  shy.SetActive(true);
  Step();
  EXPECT_THAT(Take(), ElementsAre("shy create"));

  shy.SetActive(true);
  EXPECT_THAT(Take(), ElementsAre("shy enable", "child create", "child enable"));
}

TEST_F(Objects, AHookMayThrowOrDestroyItsOwnObjectAndTheFrameGoesOn) {
  Object::Create("thrower").Add<Witness>(_journal)._whenUpdated = [] { throw std::runtime_error("dropped a brick"); };
  Object& leaver = Object::Create("leaver");
  leaver.Add<Witness>(_journal)._whenUpdated = [&] { leaver.DestroyNow(); };
  Object::Create("last").Add<Witness>(_journal);
  Step();
  // Only the entries that matter are asked for: the object after the two troublemakers still gets
  // both its update and its late update.
  EXPECT_THAT(_journal, testing::IsSupersetOf({"leaver destroy", "last update", "last late"}));
  EXPECT_THAT(_journal, testing::Not(testing::Contains("leaver late")));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("dropped a brick")));
}

TEST_F(Objects, AReferenceDiesWithItsTargetAndNeverComesToMeanAnother) {
  const Ref<Object> parent = Object::Create("parent");
  const Ref<Witness> witness = parent->AddChild("child").Add<Witness>(_journal);
  parent->Destroy();
  // The target lives on until the frame ends, so the reference still holds here.
  EXPECT_TRUE(witness);
  Step();
  const Ref<Object> later = Object::Create("later");
  // New objects may take over the storage just freed, and the old references must stay empty
  // rather than point to the newcomers.
  later->AddChild("reuses the places").Add<Witness>(_journal);
  EXPECT_FALSE(parent);
  EXPECT_FALSE(witness);
  EXPECT_THROW(parent->Name(), std::logic_error);

  Relaunch();
  Object::Create("next launch");
  EXPECT_FALSE(later);
}

TEST_F(Objects, ReparentingKeepsTheWorldPoseAndChildrenFollowTheirParent) {
  Object& parent = Object::Create("parent");
  parent.SetPose({10, 0, 0}, FromEuler({0, 90, 0}));
  parent.SetLocalScale(Vec3(2));
  Object& child = Object::Create("child");
  child.SetPosition({14, 0, 0});
  child.SetParent(parent);
  EXPECT_TRUE(Near(child.Position(), {14, 0, 0}));
  // The world offset (4, 0, 0), with the parent's 90 degree yaw undone, is (0, 0, 4); dividing by
  // the scale of 2 gives (0, 0, 2).
  EXPECT_TRUE(Near(child.LocalPosition(), {0, 0, 2}));
  EXPECT_TRUE(Near(child.Forward(), kForward));
  EXPECT_TRUE(Near(child.WorldScale(), kOne));

  parent.SetLocalRotation(kNoRotation);
  EXPECT_TRUE(Near(child.Position(), {10, 0, 4}));
  parent.SetLocalScale(kZero);
  // A scale of zero cannot be divided out, so the local position has to come out as zero instead
  // of infinity or NaN.
  child.SetPosition({1, 2, 3});
  EXPECT_TRUE(Near(child.LocalPosition(), kZero));
}

TEST_F(Objects, EulerAnglesRollThenPitchThenYaw) {
  // Pitch tips forward to down and yaw then leaves it there. In the opposite order yaw would turn
  // it to the right, and pitch would not move it.
  EXPECT_TRUE(Near(FromEuler({90, 90, 0}) * kForward, -kUp));
  EXPECT_TRUE(Near(FromEuler({0, 90, 90}) * kUp, kForward));
  EXPECT_TRUE(Near(ToEuler(FromEuler({20, -30, 40})), {20, 330, 40}, 0.01F));
  // Looking straight down is the degenerate case, with the direction parallel to the up axis.
  EXPECT_TRUE(Near(LookRotation(-kUp) * kForward, -kUp));
}

TEST_F(Objects, SearchesAreDepthFirstAndSkipWhatIsSwitchedOff) {
  Object& root = Inactive("root");
  Object& hidden = root.AddChild("hidden");
  hidden.SetActive(false);
  hidden.Add<Witness>(_journal);
  root.AddChild("branch").AddChild("deep").Add<Witness>(_journal);
  root.AddChild("shallow").Add<Witness>(_journal);
  // The root's own inactive state does not stop the search. "deep" beats "shallow" because a
  // branch is followed to its bottom before the next sibling is tried.
  EXPECT_EQ(root.FindInChildren<Witness>()->GetObject().Name(), "deep");
  EXPECT_EQ(root.FindInChildren<Witness>(Search::kIncludeInactive)->GetObject().Name(), "hidden");
  EXPECT_EQ(root.FindAllInChildren<Witness>().size(), 2U);
}

TEST_F(Objects, ClonesAndTemplatesWakeOnlyWhenSwitchedOnAndAPrototypeNever) {
  const ObjectTemplate brick("brick", [this](Object& root) { root.Add<Witness>(_journal); });
  EXPECT_TRUE(brick.Prototype().Find<Witness>());
  Object& built = brick.Build(SceneRoot());
  EXPECT_THAT(Take(), IsEmpty());

  built.SetActive(true);
  Object& clone = built.Clone(SceneRoot());
  // The hooks below are noted under the new name, which shows that a clone is still asleep when
  // Clone returns, even if its source was awake.
  clone.SetName("clone");
  clone.SetActive(true);
  EXPECT_THAT(Take(), ElementsAre("brick create", "brick enable", "clone create", "clone enable"));
}

TEST_F(Objects, ASceneChangeWaitsForTheFramesEndAndSparesWhatIsKept) {
  auto& scenes = Slot<Scenes>();
  for (const char* name : {"first", "second"}) {
    scenes.Register(name, [this, name](Object& root) { root.AddChild(name).Add<Witness>(_journal); });
  }
  scenes.Unloaded.Add([this](const SceneInfo& scene) { _journal.push_back("unloaded " + scene.name); });
  scenes.Loaded.Add(
      [this](const SceneInfo& scene) { _journal.push_back("loaded " + std::to_string(scene.buildIndex)); });
  LoadScene("first");
  Step();
  const Ref<Object> kept = Object::Create("kept");
  kept->KeepAcrossScenes();
  Take();

  LoadScene("second");
  Step();
  // The old scene gets its whole frame, is torn down, and only then is the new one created. Its
  // start is left for the next frame. Build indices follow the order of registration from 0, so
  // "second" is 1.
  EXPECT_THAT(Take(), ElementsAre("first start", "first update", "first late", "first disable", "first destroy",
                                  "unloaded first", "second create", "second enable", "loaded 1"));
  EXPECT_TRUE(kept);
  EXPECT_THROW(LoadScene("third"), std::invalid_argument);
}

// The address is taken by value so that the coroutine keeps its own copy while suspended; value is
// a reference and must outlive the task.
Task LoadInto(std::string address, int& value) {
  value = co_await Slot<Assets>().Load<int>(address);
}

TEST_F(Objects, AnAssetIsMadeOnceUntilItsLastRelease) {
  int made = 0;
  int value = 0;
  Slot<Assets>().Register("house", [&] { return ++made; });
  StartAsync(*_runtime, LoadInto("house", value));
  StartAsync(*_runtime, LoadInto("house", value));
  StartAsync(*_runtime, LoadInto("castle", value));
  Step();
  // Had each load made its own asset, the second would have left 2 here. The failed load of
  // "castle" does not touch the value.
  EXPECT_EQ(value, 1);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("castle")));
  // Two loads hold the asset, so it takes two releases to drop it.
  Slot<Assets>().Release("house");
  EXPECT_TRUE(Slot<Assets>().IsLoaded("house"));
  Slot<Assets>().Release("house");
  EXPECT_FALSE(Slot<Assets>().IsLoaded("house"));
}

TEST_F(Objects, ATapShorterThanAFrameIsSeenAsAPressAndThenARelease) {
  using Kind = platform::InputEvent::Kind;
  const std::vector<platform::InputEvent> tap{{Kind::kPointerDown, 0.5F, 0.25F}, {Kind::kPointerUp, 0.9F, 0.9F}};
  _runtime->Step(tap);
  EXPECT_TRUE(Input().PointerPressed() && Input().PointerHeld());
  // This is still the press position, (0.5, 0.25) of a 1080 by 1920 screen. The release came in
  // the same batch but is held back until the next step.
  EXPECT_EQ(Input().PointerPosition(), Vec2(540, 480));
  Step();
  EXPECT_TRUE(Input().PointerReleased() && !Input().PointerHeld());
}

}  // namespace
}  // namespace test
