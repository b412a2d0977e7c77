#include "scenes/house/pieces/trowel_rig.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/input.h"
#include "engine/core/runtime.h"
#include "engine/path/bezier_path.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "game/building/cursor/cursor_converters.h"
#include "game/building/cursor/cursor_speed.h"
#include "game/building/utilities/object_translate.h"
#include "game/building/utilities/tool_skins.h"
#include "game/building/walls/putty_knife_job.h"
#include "game/core/camera/camera_manager.h"
#include "scenes/house/house_site.h"
#include "scenes/house/pieces/brick_looks.h"
#include "scenes/house/pieces/trough_place.h"
#include "scenes/house/watchers.h"
#include "scenes/models/model_cache.h"
#include "scenes/models/tools.h"

namespace scenes {

using namespace engine;
using namespace game;

namespace {

constexpr float kToolScale = 1.2F;
constexpr float kAboveLine = 0.62F;
/// It waits this far before the line, so that no brick is touched until the player moves.
constexpr float kLeadIn = 0.2F;
constexpr float kToTroughTime = 0.6F;
constexpr float kScoopTime = 1;
constexpr float kToWallTime = 1.2F;
constexpr float kHoldSpeed = 0.016F;
/// Past either end of the line, what the camera shows besides: the trowel waits there.
constexpr float kBeyondEnds = 0.35F;
/// Above the line, for the trowel and the brick that it carries.
constexpr float kToolRoom = kAboveLine + 0.45F;
/// Of the path's length, each frame, for each unit that a flick moves in a frame.
constexpr float kGlideSpeed = 0.6F;
constexpr float kViewTurn = 20;
constexpr float kViewPitch = 36;
constexpr Vec3 kOverTrough{0, 1.15F, 0.3F};
constexpr float kStrokeMarkerSize = 0.5F;
constexpr Vec3 kLoadPlace{0, 0.02F, 0.02F};

/// Leans its object into the way that its parent is moving.
class Lean : public Component {
  void OnEnable() override { _last = GetObject().Parent()->Position(); }
  void OnLateUpdate() override {
    constexpr float kDegreesPerSpeed = 4;
    constexpr float kMost = 18;
    constexpr float kCatchUp = 0.18F;
    const Object& parent = *GetObject().Parent();
    const float speed = glm::dot(parent.Position() - _last, parent.Right()) / kFrameTime;
    _last = parent.Position();
    _angle = Lerp(_angle, std::clamp(speed * kDegreesPerSpeed, -kMost, kMost), kCatchUp);
    GetObject().SetLocalRotation(FromEuler({0, _angle, _angle}));
  }

  Vec3 _last = kZero;
  float _angle = 0;
};

/// Springs up whenever it is shown.
class Spring : public Component {
  void OnEnable() override {
    GetObject().SetLocalScale(Vec3(0.6F));
    ScaleTo(GetObject(), kOne, kToolPopTime).SetEase(Ease::kOutBack);
  }
};

/// A tap on this object counts as one on the trowel.
class TapRelay : public Component {
 public:
  // Set by the scene.
  Ref<PuttiKnifeJobBricks> _trowel;

  void OnTouchDown() override { _trowel->OnTouchDown(); }
};

MeshPtr LoadModel() {
  return CachedModel("Trowel load", [](MeshBuilder& model) {
    model.Blob(0.2F, kWetMortar, {.at = {0, 0.07F, -0.03F}, .scale = {1, 0.6F, 1.25F}}, true).Jitter(0.015F).Smooth();
    model.Blob(0.11F, kWetMortar.Shaded(1.06F), {.at = {0.02F, 0.17F, -0.05F}}, true).Smooth();
  });
}

/// One of the trowel's looks: the tool in the chosen skin, held as `pose` says. Gives the tool.
Object& AddLook(PuttiKnifeJobBricks& trowel, Object& wrist, const char* name, const Place& pose) {
  const bool isFirst = trowel._renderState.empty();
  Object& look = wrist.AddChild(name);
  look.SetActive(isFirst);
  if (!trowel._enableScaleAnimations) {
    look.Add<Spring>();
  } else if (!isFirst) {
    look.SetLocalScale(kZero);
  }
  trowel._renderState.emplace_back(look);

  Object& tool = look.AddChild("Tool", pose.at);
  tool.SetLocalRotation(FromEuler(pose.turn));
  tool.SetLocalScale(Vec3(kToolScale));
  auto& skins = tool.Add<SkinSwitcher>();
  for (int skin = 0; skin < kTrowelSkins; ++skin) {
    skins._skinsContainer.emplace_back(AddModel(tool, "Skin", TrowelModel(skin)));
  }
  return tool;
}

/// Gives the mortar on the blade.
Object& AddLooks(PuttiKnifeJobBricks& trowel, WallStage& wall, const MeshPtr& brick) {
  Object& wrist = trowel.GetObject().AddChild("Hand").AddChild("Wrist");
  wrist.Add<Lean>();
  Object& loaded = AddLook(trowel, wrist, "With mortar", {.at = {0, 0, -0.4F}, .turn = {6, -62, 0}});
  AddLook(trowel, wrist, "Smearing", {.at = {0, -0.42F, -0.15F}, .turn = {10, -58, 0}});
  Object& carrying = AddLook(trowel, wrist, "With brick", {.at = {0, 0, -0.3F}, .turn = {0, -70, 0}});
  AddLook(trowel, wrist, "Tapping", {.at = {0.05F, 0.56F, -0.15F}, .turn = {-78, 180, 0}});
  Object& carried = AddModel(carrying, "Carried brick", brick, {0, 0.13F, 0.09F}, {0, 90, 0});
  carried.SetLocalScale(kOne / kToolScale);
  wall._puttyBrickMesh = carried.Get<MeshRenderer>();
  Object& load = AddModel(loaded, "Load", LoadModel(), kLoadPlace);
  load.SetActive(false);
  return load;
}

ObjectTranslate& AddMove(Object& trowel, Object& parent, Vec3 to, float yaw, float seconds) {
  Object& end = parent.AddChild("Trowel stop", to);
  end.SetLocalRotation(AngleAxis(yaw, kUp));
  auto& move = end.Add<ObjectTranslate>();
  move._data = {{.moveObject = trowel, .endPoint = end}};
  move._timeMove = seconds;
  return move;
}

/// Asks for a tap, and takes one anywhere on the trough.
Object& AddTroughCall(PuttiKnifeJobBricks& trowel, Object& parent, Vec3 trough) {
  Object& call = parent.AddChild("Trough call", trough);
  call.Add<BoxCollider>(Vec3(3, 2.4F, 2.2F), kUp).AsTrigger();
  call.Add<TapRelay>()._trowel = trowel;
  AddMarker(call, kUp * (kOverTrough.y + 0.35F), 0.7F);
  trowel._forGetSolution = AddFingerHint(parent, trough + kOverTrough);
  AddIdleHint(parent, {.at = trough + kOverTrough + kUp * 0.3F,
                       .due = [trowel = Ref(trowel)] { return !trowel->HaveSolution(); },
                       .holding = TrowelModel(0)});
  trowel._forGetSolution->GetObject().SetActive(false);
  return call;
}

struct Scoop {
  Ref<Object> call;
  Ref<Object> load;
  Ref<ParticleSystem> splash;
  Ref<VirtualCamera> wallCamera;
  float carryHeight;
};

void AddAnimator(Object& trowel, const Scoop& scoop) {
  constexpr float kDeepest = 0.5F;
  const auto fill = [scoop](Object& /*trowel*/) {
    scoop.load->SetActive(true);
    scoop.splash->Play();
  };
  const auto showWall = [camera = scoop.wallCamera](Object& /*trowel*/) {
    if (const auto cameras = CameraManager::Instance()) cameras->SetCamera(camera);
  };
  AnimationClip dip(kScoopTime);
  dip.Move(
         "Hand",
         {{0, kZero}, {0.2F, {0.45F, 0.1F, 0}}, {kDeepest, {0.1F, -0.62F, 0}}, {0.7F, {-0.35F, -0.5F, 0}}, {1, kZero}})
      .Turn("Hand", {{0, kZero}, {0.35F, {0, 0, 32}}, {0.72F, {0, 0, -16}}, {1, kZero}})
      .Event(0, [call = scoop.call](Object& /*trowel*/) { call->SetActive(false); })
      .Event(kDeepest, fill)
      .Event(1, showWall)
      .Event(1, &PuttiKnifeJobBricks::TakedSolution);
  AnimationClip carry(kToWallTime);
  carry.Move(
      "Hand",
      {{0, kZero}, {0.25F, kUp * scoop.carryHeight, Ease::kOutQuad}, {0.6F, kUp * scoop.carryHeight}, {1, kZero}});
  trowel.Add<Animator>()
      .AddState("Idle")
      .AddState("Dip", dip)
      .AddState("Carry", carry)
      .AddTransition({.from = "Idle", .to = "Dip", .when = Condition::Trigger(std::string(kTakeSolutionTrigger))})
      .AddTransition({.from = "Dip", .to = "Carry", .afterClip = true, .fade = 0});
}

/// The whole wall that is to rise from the line, and the trowel above it, around the line's middle.
Shot WallShot(const TrowelPlan& plan) {
  const Vec3 half = glm::abs(Normalized(plan.to - plan.from)) * (glm::distance(plan.from, plan.to) / 2 + kBeyondEnds);
  return {.work = {-half, half + kUp * std::max(kToolRoom, kStoreyHeight)},
          .yaw = plan.yaw + kViewTurn,
          .pitch = kViewPitch};
}

VirtualCamera& AddWallCamera(HouseSite& site, Object& trowel, const TrowelPlan& plan) {
  Object& middle = trowel.Parent()->AddChild("Wall in view", (plan.from + plan.to) / 2.0F);
  VirtualCamera& camera = AddCamera(site.Root(), WallShot(plan));
  camera._follow = middle;
  // The walls already up stand behind the line and rise higher on the screen: the room that the line leaves goes to
  // them, up to this storey's top, rather than leaving their tops cut under the HUD.
  const Bounds body = site.Shape().Body();
  const Vec3 at = site.Root().ToLocal(middle.Position());
  camera._context =
      Bounds{body.min - at, Vec3(body.max.x, std::min(body.max.y, at.y + kStoreyHeight), body.max.z) - at};
  return camera;
}

/// The brick of the line that is nearest to the trowel among those that wait for the stroke that is due.
std::optional<Vec3> NextDueBrick(const WallStage& wall, const Object& trowel) {
  std::vector<Vec3> due;
  for (const auto& brick : wall.CurrentLine()) {
    if (brick->CurrentState() == wall.CurrentState()) due.push_back(brick->GetObject().Position() + kUp * kCourse);
  }
  return NearestSpot(due, trowel.Position());
}

/// Each stroke of a line has a hint of its own, so that the one that comes back after a pause is the one that is due,
/// over a brick that waits for it.
void AddStrokeHints(WallStage& wall, PuttiKnifeJobBricks& trowel, const TrowelPlan& plan) {
  struct Stroke {
    TypeStateBrick waitsIn;
    MeshPtr holding;
  };
  const std::array strokes{Stroke{TypeStateBrick::UI, LoadModel()}, Stroke{TypeStateBrick::SOLUTION, TrowelModel(0)},
                           Stroke{TypeStateBrick::SMEAR, plan.brick},
                           Stroke{TypeStateBrick::BRICK_PUTT, TrowelModel(0)}};
  for (const Stroke& stroke : strokes) {
    AddIdleHint(
        wall.GetObject(),
        {.gesture = plan.steering == TrowelSteering::kHold ? Gesture::kHold : Gesture::kSweep,
         .due = [wall = Ref(wall), trowel = Ref(trowel),
                 state = stroke.waitsIn] { return trowel->HaveSolution() && wall->CurrentState() == state; },
         .holding = stroke.holding,
         .over = [wall = Ref(wall), trowel = Ref(trowel)] { return NextDueBrick(*wall, trowel->GetObject()); }});
  }
  // In every house, for the stroke that is due: the bricks of a line show little of which step each waits for, least
  // of all when they only wait to be straightened.
  const auto due = [wall = Ref(wall), trowel = Ref(trowel), strokes]() -> std::optional<Vec3> {
    const bool stroking =
        std::ranges::any_of(strokes, [&wall](const Stroke& stroke) { return stroke.waitsIn == wall->CurrentState(); });
    if (!trowel->HaveSolution() || !stroking) return std::nullopt;
    return NextDueBrick(*wall, trowel->GetObject());
  };
  AddMarkerOver(wall.GetObject(), due, kStrokeMarkerSize).SetName(std::string(kStrokeMarkerName));
}

std::string StrokeWords(TrowelSteering steering) {
  switch (steering) {
    case TrowelSteering::kHold: return "Hold to move the trowel";
    case TrowelSteering::kGlide: return "Drag along the wall to glide the trowel";
    default: return "Drag across the wall to move the trowel";
  }
}

/// Every stroke is a drag, or with tap and hold a hold, but a newcomer taps the trowel or a brick, which does nothing.
/// The idle hand never comes, since each tap starts its wait again, and after the first house no hand comes at all; so
/// a tap that moves nothing is answered in words, until the stroke is made. After a pause the words come too: past the
/// first house nothing else says that a line wants another stroke, and a glide goes either way along the line.
void AddTapAnswer(WallStage& wall, PuttiKnifeJobBricks& trowel, const TrowelPlan& plan) {
  constexpr int kPauseBeforeTheWay = 3 * kFramesPerSecond;
  // Until the trowel has carried its mortar to the wall and the view has followed, a tap only comes early.
  constexpr int kSettling = static_cast<int>((kToWallTime + 0.6F) * kFramesPerSecond);
  struct Taps {
    int readyFor = 0;
    IdleFinger finger;
    TypeStateBrick stroke = TypeStateBrick::UI;
  };
  AddCaptionWhile(
      wall.GetObject(), StrokeWords(plan.steering), [wall = Ref(wall), trowel = Ref(trowel), taps = Taps{}]() mutable {
        if (!trowel->HaveSolution() || wall->CurrentState() != taps.stroke) {
          taps = {.stroke = wall->CurrentState()};
          return false;
        }
        ++taps.readyFor;
        taps.finger.Follow(taps.readyFor > kSettling);
        return !Input().PointerHeld() && (taps.finger.tappedInVain || taps.finger.liftedFor > kPauseBeforeTheWay);
      });
}

void AddSteering(HouseSite& site, PuttiKnifeJobBricks& trowel, Object& parent, const TrowelPlan& plan, Vec3 start) {
  Object& object = trowel.GetObject();
  const bool holds = plan.steering == TrowelSteering::kHold;
  trowel._startWall =
      AddPanelHint(parent, holds ? TutorData::TypeTutorMenu::TAP_AND_HOLD : TutorData::TypeTutorMenu::DRAG_LR);
  trowel._startWall->GetObject().SetActive(false);
  if (plan.steering == TrowelSteering::kDrag) return;

  auto& path = parent.AddChild("Trowel path").Add<BezierPath>(std::vector{start, plan.to + kUp * kAboveLine});
  if (holds) {
    auto& run = object.Add<ConverterCursorTapAndHold>();
    run._path = path;
    run._defaultSpeedMove = kHoldSpeed;
    run._mechanicFieldName = "bricksTapAndHold";
    object.Add<ConverterCursorSpeedProvider>()._cursorSpeedProvider = site.Speeds();
    object.Add<CursorMechanicsProvider>();
    object.Add<CursorTutorProvider>()._tutors = {trowel._startWall, trowel._startWall};
  } else if (plan.steering == TrowelSteering::kGlide) {
    auto& glide = object.Add<ConverterCursorBezierEnertia>();
    glide._path = path;
    glide._speedMove = kGlideSpeed / glm::distance(plan.from, plan.to);
    object.Get<CustomGameCursor>()._converterPosition = Ref(glide);
  } else {
    auto& slide = object.Add<ConverterCursorBezier>();
    slide._path = path;
    slide._overrideSence = 1 / glm::distance(plan.from, plan.to);
    object.Get<CustomGameCursor>()._converterPosition = Ref(slide);
  }
}

}  // namespace

Shot TroughShot(const HouseShape& shape) {
  const Vec3 trough = TroughPlace(shape);
  // The walls behind take the room that the trough leaves, rather than standing cut under the HUD.
  return {.work = {trough - Vec3(1.25F, 0, 0.6F), trough + Vec3(1.25F, 1.4F, 0.6F)},
          .yaw = -12,
          .pitch = 40,
          .context = shape.Body()};
}

void AddTrowel(HouseSite& site, WallStage& wall, const TrowelPlan& plan) {
  Object& parent = wall.GetObject();
  const Vec3 trough = TroughPlace(site.Shape());
  const Vec3 start = plan.from - Normalized(plan.to - plan.from) * kLeadIn + kUp * kAboveLine;
  const CursorPlan cursor{.area = Bounds{start, start}.Including(plan.to),
                          .start = trough + kOverTrough + kUp,
                          .speedField = "bricksDefault"};
  // A drag across the wall as the wall's view shows it takes the trowel the whole way, however far off that view is.
  CustomGameCursor& dragged = AddDragCursor(site, parent, cursor, WallShot(plan));
  wall._cursor = dragged;
  if (plan.steering == TrowelSteering::kDrag) {
    // Dragged freely, the trowel keeps only the share of each drag that runs along the line, which the view sees from a
    // little to one side; and it starts short of the line. A drag from the first brick to the last still reaches both.
    const float line = glm::distance(plan.from, plan.to);
    dragged._sence *= (line + kLeadIn) / line / std::cos(glm::radians(kViewTurn));
  }
  wall._yOffsetController = kAboveLine;
  Frame(site, wall, TroughShot(site.Shape()));

  Object& object = wall._cursor->GetObject();
  object.SetName("Trowel");
  object.SetLocalScale(kZero);
  auto& trowel = object.Add<PuttiKnifeJobBricks>();
  wall._nodes.emplace_back(trowel);
  trowel._cursor = wall._cursor;
  trowel._enableScaleAnimations = plan.steering == TrowelSteering::kHold;
  trowel._collider = object.Add<BoxCollider>(Vec3(0.3F, 1.2F, 0.8F)).AsTrigger();
  trowel._toTrough = AddMove(object, parent, trough + kOverTrough, 0, kToTroughTime);
  trowel._toWall = AddMove(object, parent, start, plan.yaw, kToWallTime);
  AddSteering(site, trowel, parent, plan, start);

  auto& splash = parent.AddChild("Splash", trough + kUp * kTroughInside.max.y).Add<ParticleSystem>();
  splash._settings = DebrisParticles(kWetMortar);
  splash._settings.mesh = nullptr;
  splash._settings.speed = 2.4F;
  // The way to the last two walls leads over finished ones.
  VirtualCamera& wallCamera = AddWallCamera(site, object, plan);
  AddStrokeHints(wall, trowel, plan);
  AddTapAnswer(wall, trowel, plan);
  AddAnimator(object, {.call = AddTroughCall(trowel, parent, trough),
                       .load = AddLooks(trowel, wall, plan.brick),
                       .splash = splash,
                       .wallCamera = wallCamera,
                       .carryHeight = wall._wallId <= 2 ? 0.5F : kStoreyHeight});
}

}  // namespace scenes
