#include "game/building/interior/interior.h"

#include <memory>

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
  CarryTo(1.21F);
  EXPECT_TRUE(_sofa->IsCarried());
  CarryTo(1.19F);
  StepSeconds(2.2F);
  EXPECT_TRUE(Near(_sofa->GetObject().Position(), kSofaPlace));
  EXPECT_TRUE(_wall->IsActive());
  EXPECT_TRUE(Near(_wall->Position(), kZero));
  EXPECT_TRUE(_phase->IsCompleted());
  EXPECT_EQ(TakeEvents().back(), events::kInteriorPhaseEnded);
}

TEST_F(Furnishing, ATapOnTheGhostFetchesTheItemEvenAfterASecondChoice) {
  OpenTheRoom();
  Choose();
  Choose();
  Tap(Vec2(Camera::Main()->WorldToScreenPoint(kSofaPlace)));
  ASSERT_TRUE(StepUntil([this] { return _phase->IsCompleted(); }));
  EXPECT_TRUE(Near(_sofa->GetObject().Position(), kSofaPlace));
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

}  // namespace
}  // namespace test
