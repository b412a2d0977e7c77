/*
 * Exercises small helpers: stepping through enumerations, turning vectors, singletons, console
 * output, camera shake, hosted routines, mesh merging and scene components. The first cases are
 * plain calls, the others need a running scene. There a Ref turns false once its object is
 * destroyed, which is how the lifetime cases watch objects go, and Step or StepSeconds lets
 * deferred work happen.
 */
#include <set>
#include <stdexcept>
#include <vector>

#include <gmock/gmock.h>

#include "engine/camera/camera.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scenes.h"
#include "game/core/util/camera_shake.h"
#include "game/core/util/console.h"
#include "game/core/util/coroutine_host.h"
#include "game/core/util/extensions.h"
#include "game/core/util/mesh_combine.h"
#include "game/core/util/scene_helpers.h"
#include "game/core/util/singleton.h"
#include "game/core/util/utils_vector3.h"
#include "support/runtime_fixture.h"

namespace test {

/// A value that can be compared, but is no enumeration.
struct Plain {
  bool operator==(const Plain&) const = default;
};

namespace {

using namespace engine;
using namespace game;

// Declared out of numeric order, with a negative value and gaps, so that stepping by declaration
// order or by adding one would give wrong answers. The ascending order is -1, 2, 9.
enum class Gear : std::int8_t { kTop = 9, kReverse = -1, kLow2 = 2 };
enum class Lonely : std::uint8_t { kOnly };

TEST(Extensions, StepRoundAnEnumerationInAscendingOrder) {
  EXPECT_EQ(Extensions::Next(Gear::kReverse), Gear::kLow2);
  EXPECT_EQ(Extensions::Next(Gear::kTop), Gear::kReverse);
  EXPECT_EQ(Extensions::Prev(Gear::kLow2), Gear::kReverse);
  EXPECT_EQ(Extensions::Prev(Gear::kReverse), Gear::kTop);
  // 5 is a legal value of the type but names no enumerator. Next then gives the lowest, -1, and
  // Prev the highest, 9, not the numeric neighbours 9 and 2.
  EXPECT_EQ(Extensions::Next(Gear{5}), Gear::kReverse);
  EXPECT_EQ(Extensions::Prev(Gear{5}), Gear::kTop);
  EXPECT_EQ(Extensions::Next(Lonely::kOnly), Lonely::kOnly);
  // Other types compile and are refused at run time, with an exception.
  EXPECT_THROW(Extensions::Next(3), std::invalid_argument);
  try {
    Extensions::Prev(Plain{});
    ADD_FAILURE() << "a plain value was stepped";
  } catch (const std::invalid_argument& error) {
    // The message carries the qualified type name. Plain therefore stands outside the unnamed
    // namespace, which would otherwise show up in it.
    EXPECT_STREQ(error.what(), "Argument test::Plain is not an Enum");
  }
}

TEST(UtilsVector3, TurnsXTowardZ) {
  // At 90 degrees x becomes -z and z becomes x, so (1, 2) turns into (-2, 1), while the height 5
  // is kept.
  EXPECT_TRUE(Near(UtilsVector3::RotateVector3XZ({1, 5, 2}, 90), {-2, 5, 1}));
}

class UtilitiesTest : public RuntimeFixture {
 protected:
  // Options are taken at launch, so a change of _developer counts from the next Relaunch.
  void Configure(platform::PlatformOptions& options) override { options.developer = _developer; }

  bool _developer = false;
};

class Well : public Singleton<Well> {};
class Clerk : public SingletonPersistent<Clerk> {};

TEST_F(UtilitiesTest, ASingletonIsFoundOrElseCreatedAndADoubleIsReportedOnce) {
  const Ref<Well> created = Well::Instance();
  EXPECT_EQ(created->GetObject().Name(), "Well");
  EXPECT_EQ(Well::Instance(), created);

  // Removed at once, so that the next lookup can't find this one and has to choose between the two
  // new ones.
  created->GetObject().DestroyNow();
  for (const char* name : {"First", "Second"}) Object::Create(name).Add<Well>();
  for (int i = 0; i < 2; ++i) EXPECT_EQ(Well::Instance()->GetObject().Name(), "First");
  EXPECT_THAT(TakeErrors(), testing::ElementsAre("There is more than one Well in the scene."));
}

TEST_F(UtilitiesTest, TheFirstPersistentSingletonOutlivesItsSceneAndItsRivals) {
  const Ref<Clerk> first = Object::Create("First").Add<Clerk>();
  Ref<Clerk> rival;
  Slot<Scenes>().Register("Next", [&](Object& root) { rival = root.AddChild("Rival").Add<Clerk>(); });
  LoadScene("Next");
  Step();
  // The rival still exists after the step that brings its scene in and is gone one step later, so
  // code must not expect a duplicate to vanish immediately.
  EXPECT_TRUE(rival);
  Step();
  EXPECT_FALSE(rival);
  EXPECT_TRUE(first);
  EXPECT_EQ(Clerk::Instance(), first);
}

TEST_F(UtilitiesTest, TheConsoleWritesOnlyInDeveloperBuilds) {
  Console::Print("hidden", LogType::kError);
  _developer = true;
  Relaunch();
  Console::Print("shown", LogType::kError);
  // Entries of the exception type are dropped even in a developer build.
  Console::Print("dropped", LogType::kException);
  EXPECT_THAT(TakeErrors(), testing::ElementsAre("shown"));
}

TEST_F(UtilitiesTest, OverlappingShakesDieDownToTheFirstRestingPose) {
  Object& rig = Object::Create("Rig");
  rig.SetLocalRotation(FromEuler({20, 40, 0}));
  const Vec3 rest = rig.Forward();
  auto& shake = rig.Add<CameraShake>();
  PressKey('S');
  EXPECT_FALSE(shake.IsRunning());

  shake.ShakeCamera(5, 1);
  Step(3);
  shake.ShakeCamera(5, 1);
  // The second call adds its second to what is left of the first. Had it replaced the time, the
  // duration could not exceed 1.
  EXPECT_GT(shake.shakeDuration, 1.5F);
  EXPECT_FALSE(Near(rig.Forward(), rest));
  ASSERT_TRUE(StepUntil([&] { return !shake.IsRunning(); }));
  // The second shake begins while the rig is already displaced. Taking that pose as the resting
  // one would leave the camera askew.
  EXPECT_TRUE(Near(rig.Forward(), rest, 1e-6F));
}

TEST_F(UtilitiesTest, HostedRoutinesEndWhenStoppedOrWhenTheHostIsDisabled) {
  auto& host = Object::Create("Host").Add<CoroutineHost>();
  const Ref<Object> second = Object::Create("Second");
  second->Add<CoroutineHost>();
  // A second host takes its whole object with it, right inside Add.
  EXPECT_FALSE(second);

  std::string ran;
  CoroutineHost::StartCoroutineHost(After(1, [&] { ran += "a"; }));
  CoroutineHost::StopCoroutineHost(CoroutineHost::StartCoroutineHost(After(1, [&] { ran += "b"; })));
  CoroutineHost::StartCoroutineHost(After(3, [&] { ran += "c"; }));
  StepSeconds(2);
  host.SetEnabled(false);
  StepSeconds(2);
  // "a" is due after one second and runs, "b" is stopped before its time, and "c", due after
  // three, is cut off when the host is disabled after two.
  EXPECT_EQ(ran, "a");
}

TEST_F(UtilitiesTest, CombiningMergesShownAndHiddenMeshesInWorldSpace) {
  Object& root = Object::Create("Wall");
  root.SetPosition({10, 0, 0});
  const MeshPtr tile = MeshBuilder().Plane({1, 1}, {}).Build();
  ShowMesh(root.AddChild("Shown"), tile);
  ShowMesh(root.AddChild("Hidden", {0, 0, 4}), tile)->GetObject().SetActive(false);

  const Object& combined = MeshCombine::Combine(root);
  const Mesh& mesh = *combined.Get<MeshRenderer>().SharedMesh();
  EXPECT_EQ(combined.Name(), "Wall");
  // The unit tiles lie around x = 10, at z = 0 and z = 4. Half a tile on either side gives 9.5 to
  // 10.5 and -0.5 to 4.5, so the hidden tile is included and the root's position is applied.
  EXPECT_TRUE(Near(mesh.bounds.min, {9.5F, 0, -0.5F}));
  EXPECT_TRUE(Near(mesh.bounds.max, {10.5F, 0, 4.5F}));
  EXPECT_FALSE(root.Child(0).IsActive());
}

TEST_F(UtilitiesTest, SmallSceneHelpersPickALookSetTheFrameRateAndOutliveTheirScene) {
  const std::vector<MaterialPtr> looks{MakeMaterial("lit"), MakeMaterial("lit"), MakeMaterial("lit")};
  std::set<const Material*> shown;
  // With three equally likely looks, the chance that one is missing after 60 picks is below one in
  // a billion. The looks share a name, so they are told apart by address.
  for (int i = 0; i < 60; ++i) {
    Object& stone = Object::Create("Stone");
    ShowMesh(stone, MeshBuilder().Plane({1, 1}, {}).Build());
    stone.Add<RandomizeMaterial>().materials = looks;
    Step();
    const MaterialPtr& look = stone.Get<MeshRenderer>().SharedMaterial();
    ASSERT_THAT(looks, testing::Contains(look));
    shown.insert(look.get());
  }
  EXPECT_EQ(shown.size(), looks.size());

  Object& pacer = Object::Create("Rate");
  // Kept inactive until the rate is set, so that the component wakes with 30 and not with its
  // default.
  pacer.SetActive(false);
  pacer.Add<CameraTargetFrameRate>().TARGET_FRAME_RATE = 30;
  pacer.SetActive(true);
  EXPECT_EQ(_runtime->TargetFrameRate(), 30);

  Object::Create("Kept").Add<DontDestroy>();
  Slot<Scenes>().Register("Next", [](Object& /*root*/) {});
  LoadScene("Next");
  Step();
  EXPECT_TRUE(WorldRoot().FindChild("Kept"));
  EXPECT_FALSE(WorldRoot().FindChild("Rate"));
}

TEST_F(UtilitiesTest, ASignFacesACameraThatWakesAfterIt) {
  // The sign exists before the camera does, so the camera has to be looked up later than the
  // sign's creation.
  Object& sign = Object::Create("Sign");
  sign.Add<LookAtMainCamera>();
  Object::Create("Camera").Add<Camera>().GetObject().SetPosition({5, 0, 0});
  Step();
  EXPECT_TRUE(Near(sign.Forward(), kRight));
}

}  // namespace
}  // namespace test
