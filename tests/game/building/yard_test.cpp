#include <algorithm>
#include <memory>
#include <string>

#include <gmock/gmock.h>

#include "platform/haptics.h"
#include "platform/preference_store.h"
#include "engine/camera/camera.h"
#include "engine/camera/virtual_camera.h"
#include "engine/grass/mowing_manager.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/label.h"
#include "game/building/framework/saver_phase.h"
#include "game/building/yard/fence.h"
#include "game/building/yard/fence_manager.h"
#include "game/building/yard/lawn_mower.h"
#include "game/building/yard/planting_tools.h"
#include "game/building/yard/tile_grass.h"
#include "game/building/yard/tile_tree.h"
#include "game/building/yard/tree.h"
#include "game/core/events/event_manager.h"
#include "game/core/settings/saves.h"
#include "game/core/settings/stored_keys.h"
#include "scenes/house/house_kit.h"
#include "support/house_fixture.h"

namespace test {
namespace {

using namespace engine;
using namespace game;
using testing::Contains;
using testing::Not;
using Stage = TileTree::TypeStage;

/// A hut with nothing but yard pieces. The tests put the tools in place; the playthroughs steer them.
class YardWork : public HouseFixture {
 protected:
  struct Motor : platform::Haptics {
    void Play(platform::HapticPulse /*pulse*/) override { ++pulses; }

    int pulses = 0;
  };

  void Configure(platform::PlatformOptions& options) override { options.haptics = _motor; }

  void Describe(const std::string& phases) {
    const std::string hut = R"({"id": "LAND_1", "reward": 1, "footprint": [14, 12], "storeys": 1,
      "roof": {"shape": "hip", "pitch": 30}, "openings": [{"kind": "door", "wall": "front", "at": 3}], "phases": [)";
    const auto plan = scenes::HousePlan::Read(platform::ContentNode::Parse(hut + phases + "]}", "hut.json"));
    _house = scenes::HouseTemplate(plan).Build(SceneRoot());
    Saves::VibrationSetting().SetValue(1);
  }
  template <class T>
  T& The() const {
    return *_house->FindInChildren<T>(Search::kIncludeInactive);
  }
  void PutToolAt(Vec3 place) const { The<BaseGameCursor>().GetObject().SetPosition(place); }
  long TakeCountOf(std::string_view event) { return std::ranges::count(TakeEvents(), event); }
  void ExpectTheJoystickIsLeftAlone() {
    TakeEvents();
    EventManager::EmitEvent(events::kShowPanelUiFocus);
    EventManager::EmitEvent(events::kHidePanelUiFocus);
    StepSeconds(2);
    EXPECT_THAT(TakeEvents(), testing::Each(Not(testing::StartsWith("JOYSTICK"))));
  }

  std::shared_ptr<Motor> _motor = std::make_shared<Motor>();
};

class Planting : public YardWork {
 protected:
  static constexpr Vec3 kSpot{3, 0, -4};
  static constexpr Vec2 kAside{50, 50};

  void SetUp() override {
    YardWork::SetUp();
    Describe(R"({"kind": "trees", "at": [[3, -4]], "looks": ["apple", "fir"]})");
    StartHouse();
    PutToolAt(kSpot);
  }
  void Dig() {
    Press(kAside);
    ASSERT_TRUE(StepUntil([this] { return The<TileTree>().Stage() == Stage::SELECT; }));
    Release();
  }
  void Choose(std::size_t look) const {
    EventManager::EmitEvent(events::kSelectedTree, The<TileTree>()._dataSelect.Items()[look]);
  }
};

TEST_F(Planting, TheThirdDigOpensTheMenuAndNothingIsDugUnderAPopup) {
  const auto& planting = The<TileTree>();
  EventManager::EmitEvent(events::kShowPanelUiFocus);
  Press(kAside);
  StepSeconds(2);
  EXPECT_EQ(planting.LawnProgress(), 0);

  EventManager::EmitEvent(events::kHidePanelUiFocus);
  StepSeconds(2.2F);
  EXPECT_FLOAT_EQ(planting.LawnProgress(), 0.668F);
  EXPECT_EQ(TakeCountOf(events::kShowSelectMenu), 0);
  StepSeconds(5);
  EXPECT_EQ(TakeCountOf(events::kShowSelectMenu), 1);
}

// The first dig took the ring and the arrow over the spot away for good, so a player who let go before the third, or
// whose shovel stood beside the hole, had nothing on the screen to say where to hold it.
TEST_F(Planting, AHoleLeftHalfDugIsMarkedAgainUntilTheShovelDigsOn) {
  Ref<Object> digOn;
  for (const Ref<MeshRenderer>& part : _house->FindAllInChildren<MeshRenderer>(Search::kIncludeInactive)) {
    for (Ref<Object> above = part->GetObject().Parent(); above && !digOn; above = above->Parent()) {
      if (above->Name() == "Dig on here") digOn = above;
    }
  }
  ASSERT_TRUE(digOn);
  const auto& planting = The<TileTree>();
  StepSeconds(1);
  EXPECT_FALSE(digOn->IsActive()) << "The spot's own hint still shows";
  Press(kAside);
  StepSeconds(1.2F);
  Release();
  ASSERT_GT(planting.LawnProgress(), 0);
  StepSeconds(0.3F);
  EXPECT_FALSE(digOn->IsActive()) << "The dig under way";
  StepSeconds(1);
  EXPECT_TRUE(digOn->IsActive());

  Press(kAside);
  Step(2);
  EXPECT_FALSE(digOn->IsActive());
  ASSERT_TRUE(StepUntil([&] { return planting.Stage() == Stage::SELECT; }));
  Release();
  StepSeconds(1);
  EXPECT_FALSE(digOn->IsActive());
}

// The blade stands above the ground, so from the camera it looks to be over ground nearer than the point that digs:
// players held it over the ring and nothing was dug, for minutes.
TEST_F(Planting, ARingOnTheGroundShowsWhereTheShovelDigsUntilTheHoleIsDug) {
  Ref<Object> digsHere;
  for (const Ref<MeshRenderer>& part : _house->FindAllInChildren<MeshRenderer>(Search::kIncludeInactive)) {
    if (part->GetObject().Name() == "Digs here") digsHere = Ref(part->GetObject());
  }
  ASSERT_TRUE(digsHere);
  StepSeconds(1);
  EXPECT_TRUE(digsHere->IsActive());
  EXPECT_LT(glm::length((digsHere->Position() - kSpot) * Vec3(1, 0, 1)), 0.01F) << "Under the tool, on the ground";
  Dig();
  Step();
  EXPECT_FALSE(digsHere->IsActive());
}

// The shovel's ring is drawn wider than the point that digs: held still with its ring against the hole's, the shovel
// dug nothing, and only a move that happened to bring the point in set it off.
TEST_F(Planting, TheShovelDigsOnceItsRingTouchesTheHolesRing) {
  const auto& planting = The<TileTree>();
  Ref<Object> shovelRing;
  for (const Ref<MeshRenderer>& part : _house->FindAllInChildren<MeshRenderer>(Search::kIncludeInactive)) {
    if (part->GetObject().Name() == "Digs here") shovelRing = Ref(part->GetObject());
  }
  ASSERT_TRUE(shovelRing);
  const float touching = planting._ui->FindChild("Ring")->LocalScale().x + shovelRing->LocalScale().x;
  // The far side of the hole is out of the shovel's reach.
  for (const Vec3 side : {-kForward, kRight, -kRight}) {
    const float before = planting.LawnProgress();
    // From outside, so that nothing is swept through on the way.
    PutToolAt(kSpot + side * 3.0F);
    Step();
    PutToolAt(kSpot + side * touching);
    Press(kAside);
    StepSeconds(0.3F);
    Release();
    StepSeconds(1);
    EXPECT_GT(planting.LawnProgress(), before) << "From " << side.x << "," << side.z;
  }
}

TEST_F(Planting, OnlyTheChoiceThatWasAskedForCounts) {
  Choose(0);
  Dig();
  Choose(1);
  Choose(0);
  EXPECT_EQ(Preferences().GetString("LAND_1TREE_1_LOOK"), "tree_fir");
  EXPECT_EQ(The<Tree>().SkinMashRend().GetObject().Name(), "tree_fir");
}

TEST_F(Planting, TheTreeGrowsOnlyWhileTheCanIsHeldOverIt) {
  auto& planting = The<TileTree>();
  Dig();
  Choose(0);
  The<Tree>().OnTouchDown();
  The<Tree>().OnTouchDown();
  StepSeconds(2);
  ASSERT_EQ(planting.Stage(), Stage::TREE_GROW);

  Press(kAside);
  StepSeconds(1);
  Release();
  const float young = planting.TreeProgress();
  EXPECT_NEAR(young, 0.75F, 0.02F);
  StepSeconds(1);
  EXPECT_FALSE(The<WaterCan>().IsWaterFall());

  PutToolAt(kSpot + kRight * 1.2F);
  StepSeconds(0.1F);
  Press(kAside);
  StepSeconds(1);
  EXPECT_EQ(planting.TreeProgress(), young);
  PutToolAt(kSpot);
  EXPECT_TRUE(StepUntil([&] { return planting.IsCompleted(); }, 4.5F));
}

// A player let go with the hole half dug and waited, with nothing saying that the shovel digs only while held.
TEST_F(Planting, WordsSayToHoldTheShovelWhileTheHoleWaitsAndTheFingerIsUp) {
  const auto& planting = The<TileTree>();
  const auto saysToDig = [this] {
    return std::ranges::any_of(_house->FindAllInChildren<Label>(), [](const Ref<Label>& label) {
      return label->_text == "Hold the shovel over the ring to dig";
    });
  };
  StepSeconds(1.2F);
  EXPECT_TRUE(saysToDig());
  Press(kAside);
  ASSERT_TRUE(StepUntil([&] { return planting.LawnProgress() > 0; }));
  EXPECT_FALSE(saysToDig());
  Release();
  StepSeconds(0.5F);
  EXPECT_FALSE(saysToDig()) << "Straight after the finger is lifted";
  StepSeconds(1);
  ASSERT_EQ(planting.Stage(), Stage::DIG_LAWN);
  EXPECT_TRUE(saysToDig()) << "With the hole half dug";
  Dig();
  StepSeconds(1.5F);
  EXPECT_FALSE(saysToDig());
}

// A tree waits in its digging stage from the house's first step, and its words said to hold the shovel over the ring
// under the sidewalk, the walls and every phase before it.
TEST_F(YardWork, TheTreesWordsWaitForItsTurn) {
  Describe(R"({"kind": "lawn"}, {"kind": "trees", "at": [[-4, -5]]})");
  StartHouse();
  StepSeconds(2);
  ASSERT_EQ(The<TileTree>().Stage(), Stage::DIG_LAWN);
  for (const Ref<Label>& label : _house->FindAllInChildren<Label>()) {
    EXPECT_NE(label->_text, "Hold the shovel over the ring to dig");
  }
}

// Half watered, the tree already looks grown: players let go and waited beside a tree that had still to grow. And a
// player told only to hold held the can still where the drag that set the tree had left it, beside the ring.
TEST_F(Planting, WordsSayToHoldTheCanOverTheRingWhileTheTreeGrowsAndTheFingerIsUp) {
  auto& planting = The<TileTree>();
  const auto saysToHold = [this] {
    return std::ranges::any_of(_house->FindAllInChildren<Label>(),
                               [](const Ref<Label>& label) { return label->_text == "Hold the can over the ring"; });
  };
  Dig();
  StepSeconds(1.5F);
  EXPECT_FALSE(saysToHold()) << "Before the tree is in its hole";
  Choose(0);
  The<Tree>().OnTouchDown();
  ASSERT_TRUE(StepUntil([&] { return planting.Stage() == Stage::TREE_GROW; }));
  StepSeconds(1.2F);
  EXPECT_TRUE(saysToHold());

  Press(kAside);
  StepSeconds(1);
  EXPECT_FALSE(saysToHold());
  Release();
  StepSeconds(0.5F);
  EXPECT_FALSE(saysToHold()) << "Straight after the finger is lifted";
  StepSeconds(1);
  EXPECT_TRUE(saysToHold());

  Press(kAside);
  ASSERT_TRUE(StepUntil([&] { return planting.IsCompleted(); }, 4.5F));
  Release();
  StepSeconds(1.5F);
  EXPECT_FALSE(saysToHold());
}

// The water fell well to one side of the can, where a small ring showed it, and the ring was drawn wider than the point
// that waters: a newcomer who held the can itself over the tree, or the ring against the tree's, watered nothing.
class Watering : public Planting {
 protected:
  void SetUp() override {
    Planting::SetUp();
    Dig();
    Choose(0);
    The<Tree>().OnTouchDown();
    The<Tree>().OnTouchDown();
    StepSeconds(2);
    ASSERT_EQ(The<TileTree>().Stage(), Stage::TREE_GROW);
  }
  Ref<Object> Ring(std::string_view name) const {
    for (const Ref<MeshRenderer>& part : _house->FindAllInChildren<MeshRenderer>(Search::kIncludeInactive)) {
      if (part->GetObject().Name() == name) return Ref(part->GetObject());
    }
    return nullptr;
  }
  /// Holds the tool still at `place`, having come from far off so that nothing is swept through on the way; answers
  /// whether the tree grew.
  bool GrowsWhileHeldAt(Vec3 place) {
    const auto& planting = The<TileTree>();
    PutToolAt(kSpot + kRight * 4.0F);
    StepSeconds(0.2F);
    PutToolAt(place);
    const float before = planting.TreeProgress();
    Press(kAside);
    StepSeconds(1);
    Release();
    StepSeconds(0.2F);
    // What is left to grow.
    return planting.TreeProgress() < before;
  }
  static Vec3 Flat(Vec3 offset) { return offset * Vec3(1, 0, 1); }
};

TEST_F(Watering, TheTreeGrowsUnderTheCanThatIsHeldOverIt) {
  const Object& cursor = The<BaseGameCursor>().GetObject();
  const Object& can = *The<TileTree>()._waterCanRender->FindChild("Can");
  const Vec3 tree = The<Tree>().GetObject().Position();
  EXPECT_TRUE(GrowsWhileHeldAt(tree - Flat(can.Position() - cursor.Position())));

  // And the water that is seen falls into the small ring, where the can waters.
  const Ref<Object> ring = Ring("Waters here");
  ASSERT_TRUE(ring);
  Press(kAside);
  StepSeconds(1);
  const Ref<Object> water = can.FindChild("Water");
  ASSERT_TRUE(water);
  EXPECT_LT(glm::length(Flat(water->Position() - ring->Position())), ring->LocalScale().x);
  Release();
}

// Seen at a slant, the can that hovers above and beside the point where its water falls stands over ground well beyond
// that point: a newcomer told to hold the can over the ring held it there, drawn over the ring's middle, and watered
// nothing.
TEST_F(Watering, TheTreeGrowsUnderTheCanThatIsSeenOverIt) {
  Camera& eye = *Camera::Main();
  const Object& view = The<TileTree>()._camera->GetObject();
  eye.GetObject().SetPose(view.Position(), view.Rotation());
  const Object& can = *The<TileTree>()._waterCanRender->FindChild("Can");
  const Vec3 tree = The<Tree>().GetObject().Position();
  const auto groundSeenUnder = [&](Vec3 point) {
    const Ray ray = eye.ScreenPointToRay(Vec2(eye.WorldToScreenPoint(point)));
    return ray.origin + ray.direction * ((tree.y - ray.origin.y) / ray.direction.y);
  };
  Vec3 place = tree;
  for (int step = 0; step < 5; ++step) {
    PutToolAt(place);
    place += tree - groundSeenUnder(can.Get<MeshRenderer>().WorldBounds().Center());
  }
  PutToolAt(place);
  ASSERT_LT(glm::length(Flat(groundSeenUnder(can.Get<MeshRenderer>().WorldBounds().Center()) - tree)), 0.05F);
  EXPECT_TRUE(GrowsWhileHeldAt(place));
}

TEST_F(Watering, TheTreeGrowsOnceTheCansRingTouchesTheTreesRing) {
  const Ref<Object> canRing = Ring("Waters here");
  const Ref<Object> treeRing = Ring("Water here");
  ASSERT_TRUE(canRing && treeRing);
  const float touching = canRing->LocalScale().x + treeRing->LocalScale().x;
  const Vec3 tree = The<Tree>().GetObject().Position();
  // The near side of the tree is out of the can's reach.
  for (const Vec3 side : {kRight, -kRight, -kForward}) {
    EXPECT_TRUE(GrowsWhileHeldAt(tree + side * touching)) << "From " << side.x << "," << side.z;
  }
  EXPECT_FALSE(GrowsWhileHeldAt(tree + kRight * (touching + 0.25F)));
}

TEST(MowingProgress, LeavesAMarginAndRoundsHalvesToEven) {
  const struct {
    int standing;
    int total;
    float margin;
    float percent;
  } cases[]{{1000, 1000, 0.1F, 100}, {600, 1000, 0.1F, 51}, {200, 1000, 0.1F, 2}, {150, 1000, 0.1F, 0},
            {1, 8, 0, 12},           {3, 8, 0, 38},         {0, 0, 0.1F, 0}};
  for (const auto& [standing, total, margin, percent] : cases) {
    EXPECT_EQ(MowingUI::PercentStanding(standing, total, margin), percent) << standing << " of " << total;
  }
}

using Mowing = YardWork;

TEST_F(Mowing, ALawnWithoutGrassEndsOnceAndLeavesNoJoystick) {
  Describe(R"({"kind": "lawn"})");
  The<MowingUI>().mowingManager = _house->Add<MowingManager>();
  The<MowingUI>().mowingManager->_bareAreas = {{Vec3(-99), Vec3(99)}};
  StartHouse();
  StepSeconds(5);
  const auto seen = TakeEvents();
  EXPECT_THAT(seen, Contains(events::kPhaseEnded).Times(1));
  EXPECT_THAT(seen, Not(Contains(events::kJoystickGameCursorEnable)));
  ExpectTheJoystickIsLeftAlone();
}

TEST_F(Mowing, TheJoystickShakesThePhoneAndGivesWayToPopups) {
  Describe(R"({"kind": "lawn"})");
  StartHouse();
  StepSeconds(2);
  EXPECT_EQ(_motor->pulses, 0);
  EventManager::EmitEvent(events::kJoystickGameCursorIsUsing);
  StepSeconds(0.5F);
  EventManager::EmitEvent(events::kJoystickGameCursorIsNotUsing);
  StepSeconds(1);
  EXPECT_EQ(_motor->pulses, 5);

  TakeEvents();
  EventManager::EmitEvent(events::kShowPanelUiFocus);
  EXPECT_EQ(TakeCountOf(events::kJoystickGameCursorDisable), 1);
  EventManager::EmitEvent(events::kHidePanelUiFocus);
  EXPECT_EQ(TakeCountOf(events::kJoystickGameCursorEnable), 1);
}

TEST_F(Mowing, GrassSparesWhatStandsAlreadyButNotWhatIsStillToCome) {
  Describe(R"({"kind": "dog_house", "at": [3, -5]}, {"kind": "lawn"}, {"kind": "trees", "at": [[-4, -5]]})");
  const auto& grass = The<MowingManager>();
  const auto growsAt = [&](Vec3 spot) {
    return std::ranges::any_of(grass.StandingMarkers(), [&](const GrassMarker& marker) {
      return glm::distance(grass.WorldPosition(marker), spot) < 0.9F;
    });
  };
  EXPECT_FALSE(growsAt({3, 0, -5}));
  EXPECT_FALSE(growsAt({-0.875F, 0, -5})) << "the path";
  EXPECT_TRUE(growsAt({-4, 0, -5}));
}

TEST_F(Mowing, GeneratedTuftsStandAroundTheAnchor) {
  auto& lawn = AddPhase<TileGrass>(TypePhaseKey::GRASS);
  lawn._prefGrass = {"Tuft", [](Object& root) { root.Add<Grass>(); }};
  lawn._countgenerate = 30;
  lawn._pointAnchorRandom = _house->AddChild("Anchor", {10, 1, 20});
  lawn._sizeGenerate = {4, 9, 2};
  lawn.Generate();
  ASSERT_EQ(lawn.GetObject().ChildCount(), 30);
  for (const auto& tuft : lawn.GetObject().Children()) {
    EXPECT_TRUE(glm::all(glm::lessThanEqual(glm::abs(tuft->Position() - Vec3(10, 1, 20)), Vec3(2, 0, 1))));
  }
}

class Fencing : public YardWork {
 protected:
  void SetUp() override {
    YardWork::SetUp();
    Describe(R"({"kind": "fence", "style": "picket", "steering": "joystick"})");
  }
  void Touch(Vec3 place) {
    PutToolAt(place);
    StepSeconds(0.4F);
  }
};

TEST_F(Fencing, APieceRisesOnceHoweverOftenItIsTouched) {
  StartHouse();
  const Vec3 piece = The<Fence>().GetObject().Position();
  for (int i = 0; i < 2; ++i) {
    Touch(piece);
    Touch(piece + kRight * 3.0F);
  }
  EXPECT_EQ(TakeCountOf(events::kFenceComplete), 1);
  EXPECT_EQ(_motor->pulses, 2);
}

TEST_F(Fencing, TheLastPieceEndsThePhaseOnceAndNoLaterPopupTouchesTheJoystick) {
  // Left switched on, as a phase that stores nothing is.
  The<SwitcherObject>()._objectsToDisable.clear();
  StartHouse();
  for (const auto& piece : _house->FindAllInChildren<Fence>()) {
    ASSERT_FALSE(The<FenceManager>().IsCompleted());
    Touch(piece->GetObject().Position());
  }
  EXPECT_TRUE(The<FenceManager>().IsCompleted());
  StepSeconds(2);
  EXPECT_EQ(TakeCountOf(events::kPhaseEnded), 1);
  ExpectTheJoystickIsLeftAlone();
}

TEST_F(Fencing, PullingOutTheModelsLeavesNoGhostAndAFenceWithoutRunsEndsAtOnce) {
  const auto pieces = _house->FindAllInChildren<Fence>(Search::kIncludeInactive).size();
  Object& models = _house->AddChild("Models");
  for (const auto& run : _house->FindAllInChildren<FenceComposite>(Search::kIncludeInactive)) {
    run->_parent = models;
    run->PullRenderer();
  }
  StartHouse();
  EXPECT_EQ(models.FindAllInChildren<MeshRenderer>().size(), pieces);
  EXPECT_TRUE(The<FenceManager>().IsCompleted());
  ExpectTheJoystickIsLeftAlone();
}

}  // namespace
}  // namespace test
