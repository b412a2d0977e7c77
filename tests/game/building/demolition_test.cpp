/*
 * Checks how the two demolition phases count broken pieces, when they accept a tap, and where and
 * when the hammer lands its blow. The fixture assembles each phase by hand from a hammer, movers
 * and destructibles, and StartHouse then runs it, so a phase has to be fully wired before that
 * call. Counting is driven by raising the destruction manager's event directly, while the striking
 * tests tap the middle of the screen and listen to the hammer's own blow event. A derived fixture
 * adds a canvas with two panels for the popup that closes the house phase.
 */
#include <cmath>
#include <optional>
#include <vector>

#include <gmock/gmock.h>

#include "engine/camera/camera.h"
#include "engine/camera/virtual_camera.h"
#include "engine/core/input.h"
#include "engine/destruction/destructible.h"
#include "engine/destruction/destruction_manager.h"
#include "engine/destruction/devices.h"
#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "game/building/demolition/destroy_house_phase.h"
#include "game/building/demolition/destroy_window_phase.h"
#include "game/building/hints/tutor.h"
#include "game/building/utilities/object_translate.h"
#include "game/core/events/event_manager.h"
#include "game/ui/panels/base_panel.h"
#include "game/ui/panels/panel_ids.h"
#include "game/ui/panels/ui.h"
#include "support/house_fixture.h"

namespace test {
namespace {

using namespace engine;
using namespace game;

/// What is broken has no pieces to show. A view that arrives lets the hammer swing.
class Demolishing : public HouseFixture {
 protected:
  void OnLaunch() override {
    HouseFixture::OnLaunch();
    Object& hammer = _house->AddChild("Hammer");
    hammer.Add<RigidBody>()._motion = RigidBody::Motion::kKinematic;
    hammer.AddChild("Model");
    _hammer = hammer.Add<HammerView>();
  }

  // The number of child objects under the glass is the total from which the phase works out its
  // winning share, so the pieces have to be in place before the house starts.
  DestroyWindowPhase& AddWindowPhase(int pieces, bool viewArrives) {
    auto& phase = AddPhase<DestroyWindowPhase>(TypePhaseKey::DESTRUCTION_WINDOWS_1);
    phase._hammer = _hammer;
    phase._forGetSolution = AddHint();
    phase._house = _house->AddChild("Old house");
    phase._gun = _house->AddChild("Gun").Add<Gun>();
    phase._toWindow = viewArrives ? Quick() : Stuck();
    phase._hammerToWindow = Stuck();
    Object& glass = _house->AddChild("Window");
    for (int i = 0; i < pieces; ++i) glass.AddChild("Piece");
    phase._destructibleWindow = glass.Add<Destructible>();
    return phase;
  }
  /// Twelve blocks and a roof.
  DestroyHousePhase& AddHousePhase(bool viewArrives) {
    auto& phase = AddPhase<DestroyHousePhase>(TypePhaseKey::DESTRUCTION_HOUSE_1);
    phase._hammer = _hammer;
    phase._forGetSolution = AddHint();
    phase._camera = _house->AddChild("View").Add<VirtualCamera>();
    phase._bomb = _house->AddChild("Bomb").Add<Bomb>();
    phase._toHouse = viewArrives ? Quick() : Stuck();
    phase._hammerToHouse = Quick();
    for (int i = 0; i < 12; ++i) phase._blockPart.emplace_back(_house->AddChild("Block").Add<Destructible>());
    phase._roof = _house->AddChild("Roof").Add<Destructible>();
    return phase;
  }

  // Only raises the notification; nothing is physically broken. The same destructible may be
  // passed repeatedly, and each call counts as one more block for a phase that is listening.
  static void Demolish(Destructible& what, int times) {
    for (int i = 0; i < times; ++i) DestructionManager::Instance().OnDemolished()(what);
  }

  Ref<HammerView> _hammer;

 private:
  // A mover with no entry in its data has nothing to carry anywhere, which stands for a journey
  // that does not arrive.
  ObjectTranslate& Stuck() const { return _house->AddChild("Mover").Add<ObjectTranslate>(); }
  // One entry and a hundredth of a second make the arrival come almost at once, so tests need not
  // wait for it.
  ObjectTranslate& Quick() const {
    auto& mover = _house->AddChild("Mover").Add<ObjectTranslate>();
    mover._timeMove = 0.01F;
    mover._data = {{.moveObject = _house->AddChild("Moved"), .endPoint = _house}};
    return mover;
  }
  Ref<TutorPointConrolled> AddHint() const {
    Object& hint = _house->AddChild("Hint");
    hint.SetActive(false);
    return hint.Add<TutorPointConrolled>();
  }
};

TEST_F(Demolishing, AWindowIsWonAtItsShareOfPieces) {
  struct Case {
    int pieces;
    int winningNotification;
  };
  // Both counts agree with three tenths of the pieces rounded up: 20 pieces give 6, and 7 give
  // 2.1, hence 3. The uneven case is the one that pins the rounding.
  for (const Case window : {Case{20, 6}, {7, 3}}) {
    Relaunch();
    auto& phase = AddWindowPhase(window.pieces, false);
    StartHouse();

    Demolish(*phase._destructibleWindow, window.winningNotification - 1);
    // Waits longer than the one-second delay before a win, so a phase that counted one piece too
    // few would already have completed here.
    StepSeconds(1.1F);
    EXPECT_FALSE(phase.IsCompleted()) << window.pieces;
    Demolish(*phase._destructibleWindow, 1);
    EXPECT_FALSE(phase.IsCompleted()) << "a second passes first";
    StepSeconds(1.1F);
    EXPECT_TRUE(phase.IsCompleted()) << window.pieces;
    Demolish(*phase._destructibleWindow, 3);
    EXPECT_EQ(phase.ActivatedBlocks(), static_cast<float>(window.winningNotification)) << "no longer listening";
  }
}

TEST_F(Demolishing, OnlyTheHouseIsStruckBeyondAHundredUnits) {
  for (const bool house : {false, true}) {
    Relaunch();
    // The cast gives both branches the common base type, so one reference can stand for either
    // phase.
    const DemolitionPhase& phase = house ? static_cast<DemolitionPhase&>(AddHousePhase(true)) : AddWindowPhase(1, true);
    const Object& view = Camera::Main()->GetObject();
    // The box is 40 units wide and centred 150 away. Even a corner turned to the camera, about 35
    // from the centre, stays more than 100 units off.
    _house->AddChild("Far wall", view.Position() + view.Forward() * 150.0F).Add<BoxCollider>(Vec3(40));
    StartHouse();
    StepSeconds(0.2F);
    ASSERT_TRUE(phase.AwaitsTap()) << house;
    Tap(ScreenSize() * 0.5F);
    EXPECT_EQ(phase.AwaitsTap(), !house) << (house ? "the house swings" : "the window does not");
  }
}

TEST_F(Demolishing, TheHouseIsStruckWhereTappedUnlessABlowThereWouldBreakNothing) {
  struct Case {
    float blockDepth;  ///< Of the block's near face behind the wall's.
    bool struckOnBlock;
  };
  // The bomb's range is 0.3. A block 0.15 behind the wall's face is within reach of a blow on the
  // wall; one 2 units behind is not, so the blow has to move to the block.
  for (const Case house : {Case{0.15F, false}, {2, true}}) {
    Relaunch();
    DestroyHousePhase& phase = AddHousePhase(true);
    phase._bomb->_range = 0.3F;
    Object& block = _house->AddChild("Block");
    ShowMesh(block.AddChild("Piece"), MeshBuilder().Block({0.5F, 0.5F, 0.5F}, {}).Build());
    phase._blockPart.emplace_back(block.Add<Destructible>());
    std::optional<Vec3> struck;
    _hammer->OnHammerBlow.Add([&](Vec3 point) { struck = point; });
    StartHouse();
    StepSeconds(3);
    // Ahead of the phase's view, once the camera has arrived there.
    const Object& view = Camera::Main()->GetObject();
    const Vec3 face = view.Position() + view.Forward() * 5.0F;
    // The wall is 0.2 thick, so moving its centre back by 0.1 puts the near face exactly at the
    // chosen point. The block is 0.5 deep and gets 0.25 for the same reason.
    _house->AddChild("Wall", face + view.Forward() * 0.1F).Add<BoxCollider>(Vec3(4, 4, 0.2F));
    block.SetPosition(face + view.Forward() * (house.blockDepth + 0.25F));
    const auto tapped = Raycast(Camera::Main()->ScreenPointToRay(ScreenSize() * 0.5F));
    ASSERT_TRUE(tapped);
    const Bounds piece = block.Child(0).Get<MeshRenderer>().WorldBounds();

    Tap(ScreenSize() * 0.5F);
    StepSeconds(1.2F);
    ASSERT_TRUE(struck) << house.blockDepth;
    // Clamping the struck point to the piece's bounds gives the nearest point of the box, so the
    // distance is zero for a blow on or inside it.
    const float offBlock = glm::distance(*struck, glm::clamp(*struck, piece.min, piece.max));
    if (house.struckOnBlock) {
      EXPECT_NEAR(offBlock, 0, 1e-3F) << "a blow on the wall would reach nothing";
    } else {
      EXPECT_TRUE(Near(*struck, tapped->point)) << "a blow on the wall reaches the block";
      EXPECT_GT(offBlock, 0.05F);
    }
  }
}

TEST_F(Demolishing, AHammerSwitchedOffMidSwingStrikesNothingAndWaitsAtRest) {
  AddHousePhase(true);
  int blows = 0;
  _hammer->OnHammerBlow.Add([&] { ++blows; });
  StartHouse();
  StepSeconds(3);
  const Object& view = Camera::Main()->GetObject();
  _house->AddChild("Wall", view.Position() + view.Forward() * 5.0F).Add<BoxCollider>(Vec3(4, 4, 0.2F));
  const Vec3 rest = _hammer->GetObject().Position();
  const Quat pose = _hammer->GetObject().Child(0).LocalRotation();

  Tap(ScreenSize() * 0.5F);
  // Far enough into the swing for it to be under way, yet before the blow. The 1.5 seconds after
  // switching off would have been ample for that blow to land.
  StepSeconds(0.6F);
  _hammer->GetObject().SetActive(false);
  StepSeconds(1.5F);
  EXPECT_EQ(blows, 0);
  _hammer->GetObject().SetActive(true);
  EXPECT_TRUE(Near(_hammer->GetObject().Position(), rest));
  // A quaternion and its negative are the same rotation, so the absolute value of the dot product
  // is compared with 1.
  EXPECT_NEAR(std::abs(glm::dot(_hammer->GetObject().Child(0).LocalRotation(), pose)), 1, 1e-4F);
  EXPECT_TRUE(_hammer->IsReady());

  Tap(ScreenSize() * 0.5F);
  StepSeconds(1.2F);
  // Exactly one blow shows both that the hammer can swing again and that the interrupted swing is
  // not delivered late.
  EXPECT_EQ(blows, 1);
}

class HouseDemolition : public Demolishing {
 protected:
  void OnLaunch() override {
    Demolishing::OnLaunch();
    Object& canvas = Object::Create("Canvas");
    // The canvas stays inactive until its first panel id and panel list are filled in, so the UI
    // does not wake with an empty list.
    canvas.SetActive(false);
    auto& ui = canvas.Add<UI>();
    ui._initPanelId = panels::kGameplay;
    for (const int id : {panels::kGameplay, panels::kDemolitionMotivation}) {
      Object& panel = canvas.AddChild("Panel");
      panel.Add<BasePanel>()._id = id;
      panel.SetActive(false);
      ui._canvasPanels.emplace_back(panel);
    }
    canvas.SetActive(true);
    _phase = AddHousePhase(false);
  }

  Ref<DestroyHousePhase> _phase;
};

TEST_F(HouseDemolition, IsWonAtTheLastBlockAndEndsOnlyWhenThePopupCloses) {
  StartHouse();
  StepSeconds(0.1F);
  // The roof is only the argument here. The target is the twelve blocks, so eleven notifications
  // are one short, whichever object they name.
  Demolish(*_phase->_roof, 11);
  EXPECT_FALSE(_phase->IsCollapsing());
  Demolish(*_phase->_roof, 1);
  EXPECT_TRUE(_phase->IsCollapsing());
  Demolish(*_phase->_roof, 2);
  EXPECT_EQ(_phase->ActivatedBlocks(), 12) << "no longer listening";

  // Together with the next step this brackets the popup between 1.9 and 2.1 seconds after the last
  // block.
  StepSeconds(1.9F);
  EXPECT_EQ(UI::Instance()->CurrentPanelId(), panels::kGameplay);
  StepSeconds(0.2F);
  EXPECT_EQ(UI::Instance()->CurrentPanelId(), panels::kDemolitionMotivation);
  StepSeconds(3);
  EXPECT_FALSE(_phase->IsCompleted());

  // Time alone does not finish the phase, as the three seconds above show; this event completes it
  // and switches its object off.
  EventManager::EmitEvent(events::kChangeHouseType);
  EXPECT_TRUE(_phase->IsCompleted());
  EXPECT_FALSE(_phase->GetObject().IsActive());
}

}  // namespace
}  // namespace test
