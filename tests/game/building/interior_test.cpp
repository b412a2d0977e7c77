/*
 * Plays the furnishing phase from outside, through events, taps and cursor moves, and checks what
 * the player would meet: lifted walls, a menu or popup, a carried item, a settled one. A test may
 * alter the one-sofa room before OpenTheRoom starts the house; after that Choose emits the
 * selection and CarryTo moves the cursor. The waits between the steps matter, because animations
 * have to run out before the next expectation holds. The last test drives the wall-lifting
 * sequence by itself, with timings set by hand.
 */
#include "game/building/interior/interior.h"

#include <memory>
#include <vector>

#include <gmock/gmock.h>

#include "engine/camera/camera.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "game/building/cursor/custom_game_cursor.h"
#include "game/building/framework/interior_data_save.h"
#include "game/building/interior/animation_sequence.h"
#include "game/building/interior/item_interior.h"
#include "game/core/events/event_manager.h"
#include "game/core/flow/game_config.h"
#include "support/house_fixture.h"

namespace test {
namespace {

using namespace engine;
using namespace game;
using testing::Contains;
using testing::Not;

constexpr Vec3 kSofaPlace{0, 0, 3};

/// One sofa, three units from the cursor, behind one wall.
class Furnishing : public HouseFixture {
 protected:
  // Relaunch builds the room anew, so changes to the sofa have to be made after it. The mesh
  // belongs to the fixture and not to the launch, which is why a test can still compare against it
  // afterwards.
  void OnLaunch() override {
    HouseFixture::OnLaunch();
    Object::Create("Config").Add<GameConfig>();
    _look = std::make_unique<ItemSelectObject>();
    _look->_itemId = "sofa_red";
    _look->_prefObject = {"sofa_red", [this](Object& root) { ShowMesh(root, _mesh); }};
    Object::Create("Choices").Add<InteriorDataSave>().dataContainer.itemSelectObjects = {*_look};

    _phase = AddPhase<Interior>(TypePhaseKey::INTERIOR_GROUP_LAST);
    _phase->_cursor = _house->AddChild("Cursor").Add<CustomGameCursor>();
    _wall = _house->AddChild("Wall");
    auto& lift = _phase->GetObject().Add<AnimationSequenceUpDown>();
    lift._objectsToAnimation = {_wall};
    lift._startYOffsetBrick = 10;
    Object& sofa = _phase->GetObject().AddChild("Sofa", kSofaPlace);
    sofa.Add<MeshRenderer>();
    _sofa = sofa.Add<ItemInterior>();
    _sofa->_dataSelect = {._selectionID = "SOFA", ._items = {*_look}};
  }

  void OpenTheRoom() {
    StartHouse();
    StepSeconds(1.2F);
  }
  void Choose() {
    EventManager::EmitEvent(events::kSelectedInterior, *_look);
    StepSeconds(0.6F);
  }
  void CarryTo(float distance) {
    // Stops short of the sofa's place along the forward axis, so 1.21 puts the cursor at z 1.79
    // and 1.19 puts it at z 1.81.
    _phase->_cursor->GetObject().SetPosition(kSofaPlace - kForward * distance);
    Step(2);
  }

  MeshPtr _mesh = MeshBuilder().Box(kOne, {}).Build();
  std::unique_ptr<ItemSelectObject> _look;
  Ref<Interior> _phase;
  Ref<ItemInterior> _sofa;
  Ref<Object> _wall;
};

TEST_F(Furnishing, AnItemSettlesOnlyWithinReachAndThenTheWallsComeBack) {
  OpenTheRoom();
  EXPECT_FALSE(_wall->IsActive());
  EXPECT_THAT(TakeEvents(), Contains(events::kShowSelectMenu));
  Choose();
  // The two distances close in on the reach from both sides: at 1.21 the sofa must still be
  // carried, at 1.19 it must settle.
  CarryTo(1.21F);
  EXPECT_TRUE(_sofa->IsCarried());
  CarryTo(1.19F);
  StepSeconds(2.2F);
  EXPECT_TRUE(Near(_sofa->GetObject().Position(), kSofaPlace));
  EXPECT_TRUE(_wall->IsActive());
  EXPECT_TRUE(Near(_wall->Position(), kZero));
  EXPECT_TRUE(_phase->IsCompleted());
  // Taking the last event means that anything emitted after the end of the phase would fail this
  // too.
  EXPECT_EQ(TakeEvents().back(), events::kInteriorPhaseEnded);
}

TEST_F(Furnishing, OnlyExactlyTwoCandidatesUseThePopup) {
  for (const std::size_t looks : {1U, 2U, 3U}) {
    Relaunch();
    // The sofa starts with one candidate. Growing the list keeps that one and appends empty ones,
    // as the count alone decides between popup and menu.
    _sofa->_dataSelect._items.resize(looks);
    OpenTheRoom();
    EXPECT_THAT(TakeEvents(), Contains(looks == 2 ? events::kShowSelectPopup : events::kShowSelectMenu)) << looks;
  }
}

TEST_F(Furnishing, ATapOnTheGhostFetchesTheItemEvenAfterASecondChoice) {
  OpenTheRoom();
  Choose();
  // The second choice comes while the sofa is already being carried, and must not keep the tap
  // from working.
  Choose();
  Tap(Vec2(Camera::Main()->WorldToScreenPoint(kSofaPlace)));
  ASSERT_TRUE(StepUntil([this] { return _phase->IsCompleted(); }));
  EXPECT_TRUE(Near(_sofa->GetObject().Position(), kSofaPlace));
  // A settled item left under the cursor would be dragged along by its next move.
  EXPECT_FALSE(_sofa->GetObject().IsInside(_phase->_cursor->GetObject()));
}

TEST_F(Furnishing, AChoiceOutlastsARelaunchAndIsNotAskedAgain) {
  OpenTheRoom();
  Choose();
  Relaunch();
  OpenTheRoom();
  EXPECT_THAT(TakeEvents(), Not(Contains(events::kShowSelectMenu)));
  EXPECT_TRUE(_sofa->IsCarried());
  EXPECT_EQ(_sofa->GetObject().Get<MeshRenderer>().SharedMesh(), _mesh);
}

TEST_F(Furnishing, AStoredChoiceKeepsTheFirstSpawnPointForTheItemAfterIt) {
  const Vec3 firstSpawn{-4, 0, 6};
  _phase->_firstItemSpawnPosition = _house->AddChild("First", firstSpawn);
  const Vec3 cursorStart = _phase->_cursor->GetObject().Position();
  std::vector<Ref<ItemInterior>> items{_sofa};
  for (const float x : {2.0F, 4.0F}) {
    // The lamps have no candidates, so they raise no question. They stand one unit up to show that
    // the cursor takes its height from the item.
    Object& lamp = _phase->GetObject().AddChild("Lamp", kSofaPlace + kRight * x + kUp);
    lamp.Add<MeshRenderer>();
    items.emplace_back(lamp.Add<ItemInterior>());
  }
  // The key is the sofa's _selectionID and the value is the look's _itemId. It is saved before the
  // house starts, so the room opens with the question already answered.
  InteriorDataSave::Instance()->SaveData("SOFA", "sofa_red");
  OpenTheRoom();
  EXPECT_THAT(TakeEvents(), Not(Contains(events::kShowSelectMenu)));

  // The sofa and the first lamp both start from the first spawn point, the lamp one unit higher.
  // The second lamp starts from where the cursor stood at the beginning, again one unit up.
  const Vec3 spawns[]{firstSpawn, firstSpawn + kUp, cursorStart + kUp};
  for (std::size_t i = 0; i < items.size(); ++i) {
    ASSERT_TRUE(items[i]->IsCarried()) << i;
    EXPECT_TRUE(Near(_phase->_cursor->GetObject().Position(), spawns[i])) << i;
    StepSeconds(0.6F);
    _phase->_cursor->GetObject().SetPosition(items[i]->Shadow().startPosition);
    StepSeconds(2.2F);
  }
  EXPECT_TRUE(StepUntil([this] { return _phase->IsCompleted(); }));
}

using WallLift = HouseFixture;

TEST_F(WallLift, PiecesAtOneHeightToSixDecimalsMoveAsOneLayerTopDownAndComeBackBottomUp) {
  Object& room = Object::Create("Room");
  auto& walls = room.Add<AnimationSequenceUpDown>();
  walls._startYOffsetBrick = 10;
  walls._timeAnimation = 0.5F;
  walls._delayBetweenObjects = 1;
  // The first two heights are 0.0000002 apart and must share a layer, although rounding to the
  // nearest millionth would part them (0 and 1). The third is at least 0.0000014 away from both.
  const Vec3 places[]{{0, 0.0000004F, 0}, {1, 0.0000006F, 0}, {2, 0.000002F, 0}};
  for (const Vec3 place : places) walls._objectsToAnimation.emplace_back(room.AddChild("Piece", place));
  const auto& pieces = walls._objectsToAnimation;
  walls.Init();

  bool lifted = false;
  walls.AnimationUp([&] { lifted = true; });
  // The top layer moves from 0 to 0.5 s. The lower one follows a second after the first began, so
  // it is gone by 1.7 s, while the callback is still to come.
  StepSeconds(0.7F);
  EXPECT_FALSE(pieces[2]->IsActive());
  EXPECT_TRUE(pieces[0]->IsActive() && pieces[1]->IsActive());
  EXPECT_TRUE(Near(pieces[1]->Position(), places[1]));
  StepSeconds(1);
  EXPECT_FALSE(pieces[0]->IsActive() || pieces[1]->IsActive());
  EXPECT_FALSE(lifted);
  StepSeconds(0.9F);
  EXPECT_TRUE(lifted);

  bool dropped = false;
  walls.AnimationDown([&] { dropped = true; });
  StepSeconds(0.6F);
  EXPECT_TRUE(Near(pieces[0]->Position(), places[0]) && Near(pieces[1]->Position(), places[1]));
  EXPECT_FALSE(pieces[2]->IsActive());
  StepSeconds(1);
  EXPECT_TRUE(Near(pieces[2]->Position(), places[2]));
  EXPECT_FALSE(dropped);
  StepSeconds(0.9F);
  EXPECT_TRUE(dropped);
}

}  // namespace
}  // namespace test
