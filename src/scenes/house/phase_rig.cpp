/*
 * Gives a phase what the player sees and steers by: a camera for its work, a cursor that carries
 * the tool, and the hints and markers that show what to do. A Shot turns the box of the work into
 * an eye position for the present screen; the Frame functions build cameras from it, and drag
 * cursors use its units per pixel to keep the tool in step with the finger. AddSteering() picks
 * one of four kinds of cursor and returns the object that the tool hangs on. Small components at
 * the top keep the hints and markers in place while the game runs.
 */
#include "scenes/house/phase_rig.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/content_node.h"
#include "engine/camera/camera.h"
#include "engine/camera/camera_brain.h"
#include "engine/camera/framing.h"
#include "engine/core/input.h"
#include "engine/core/runtime.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/enabled_list.h"
#include "game/building/cursor/cursor_converters.h"
#include "game/building/cursor/cursor_speed.h"
#include "game/building/cursor/mechanic_providers.h"
#include "game/building/cursor/tap_and_hold_cursor.h"
#include "game/building/framework/build_phase_cursor.h"
#include "game/building/house/house.h"
#include "game/building/utilities/followers.h"
#include "game/building/utilities/point_curiosity.h"
#include "game/building/utilities/simple_animations.h"
#include "game/core/camera/camera_adaptive_fov.h"
#include "game/core/camera/camera_helpers.h"
#include "game/ui/hud/tutor_menu.h"
#include "scenes/house/house_site.h"
#include "scenes/house/watchers.h"
#include "scenes/models/model_cache.h"
#include "scenes/models/palette.h"

namespace scenes {

using namespace engine;
using namespace game;

namespace {

constexpr float kFieldOfView = 50;
/// A tool moves a little faster than the finger, so that one comfortable drag crosses the work.
constexpr float kDragLead = 1.3F;
constexpr float kJoystickSpeed = 4.5F;
constexpr float kHoldSpeed = 3;  ///< Units a second.
constexpr float kHeldHintHeight = 0.5F;
constexpr float kTrailTime = 0.45F;
constexpr float kRideTime = 0.7F;
constexpr float kReframeTime = 0.3F;
constexpr float kHintDelay = 0.8F;
constexpr float kHintHoldTime = 0.25F;

struct SharedMaterials {
  MaterialPtr ghost = GhostMaterial(Color::Hex(0xDFF4FF, 0.6F));
  MaterialPtr marker = UnlitMaterial();
};

/// Bobs along its own up axis.
class Bobbing : public Component {
  // Moves only the local y, 0.25 up and back in 0.9 seconds, so it needs an object whose position
  // nothing else sets.
  void OnStart() override {
    constexpr float kHeight = 0.25F;
    constexpr float kRiseTime = 0.45F;
    MoveAxisTo(GetObject(), Axis::kY, kHeight, kRiseTime, Space::kLocal)
        .SetEase(Ease::kInOutSine)
        .SetLoops(Tween::kForever, Tween::Loop::kYoyo);
  }
};

/// Slides what it carries across the view, where it would stand off the part of the screen that the interface leaves
/// to the work, until it is inside: an arrow over a spot at the top of the view comes down over the spot, not under
/// the counters. It moves last before drawing, once what it rides on has been put in place and the camera has moved.
class KeptInView : public Component {
 public:
  // Works from the unshifted place each time: without the reset, the shift of one frame would add
  // to the next. The corners of the models below give a rectangle on the screen, and the shift
  // that brings it into the free area is turned back into a move in the world.
  void Keep() {
    Object& self = GetObject();
    self.SetLocalPosition(kZero);
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    std::optional<Rect> seen;
    float depth = 0;
    for (const Ref<MeshRenderer>& renderer : self.FindAllInChildren<MeshRenderer>()) {
      for (const Vec3& corner : renderer->WorldBounds().Corners()) {
        const Vec3 point = camera->WorldToScreenPoint(corner);
        // Behind the camera a screen point means nothing, so the object stays unshifted.
        if (point.z <= 0) return;
        seen = seen ? Rect{glm::min(seen->min, Vec2(point)), glm::max(seen->max, Vec2(point))}
                    : Rect{Vec2(point), Vec2(point)};
        depth = std::max(depth, point.z);
      }
    }
    if (!seen) return;
    const Vec2 shift = FreeAreaOfShownShot().ShiftBringingIn(*seen);
    if (shift == Vec2(0)) return;
    // Both points are taken at one depth, the farthest corner's, so the move runs parallel to the
    // screen.
    const Vec3 from = camera->ScreenToWorldPoint(Vec3(seen->Center(), depth));
    const Vec3 to = camera->ScreenToWorldPoint(Vec3(seen->Center() + shift, depth));
    self.SetPosition(self.Position() + to - from);
  }

 private:
  void OnEnable() override;
  void OnDisable() override { EnabledList<KeptInView>::Leave(*this); }
};

class KeepingInView : public FrameSystem {
  void OnPresent() override {
    for (const Ref<KeptInView>& kept : EnabledList<KeptInView>::Members()) kept->Keep();
  }
};

// Defined down here because it names KeepingInView. Asking for the slot creates the system the
// first time; its result is not needed.
void KeptInView::OnEnable() {
  Slot<KeepingInView>();
  EnabledList<KeptInView>::Join(*this);
}

/// Keeps its place in its parent, wherever it is put.
class StaysPut : public Component {
 public:
  explicit StaysPut(Vec3 place) : _place(place) {}

 private:
  // Late, so that it has the last word over what moved the object during the update.
  void OnLateUpdate() override { GetObject().SetLocalPosition(_place); }

  Vec3 _place;
};

/// A pointing hand whose fingertip is its origin, facing -z.
MeshPtr HandSignModel() {
  // The dark shape is the outline made 14 percent larger about the hand's middle and set a little
  // behind the white one, so that it shows as a rim. The corner at (-0.1, 0.62) goes to about
  // (-0.111, 0.665).
  return CachedModel("Hand sign", [](MeshBuilder& model) {
    const std::vector<Vec2> outline{
        {-0.045F, 0.03F}, {-0.03F, 0},    {0.03F, 0},      {0.045F, 0.03F}, {0.045F, 0.22F}, {0.09F, 0.23F},
        {0.11F, 0.26F},   {0.1F, 0.3F},   {0.13F, 0.31F},  {0.145F, 0.35F}, {0.13F, 0.39F},  {0.15F, 0.41F},
        {0.155F, 0.45F},  {0.13F, 0.48F}, {0.12F, 0.62F},  {-0.1F, 0.62F},  {-0.12F, 0.45F}, {-0.17F, 0.38F},
        {-0.2F, 0.33F},   {-0.18F, 0.3F}, {-0.11F, 0.33F}, {-0.045F, 0.26F}};
    constexpr float kEdge = 1.14F;
    constexpr Vec2 kMiddle{-0.02F, 0.3F};
    std::vector<Vec2> edge;
    for (const Vec2 corner : outline) edge.push_back(kMiddle + (corner - kMiddle) * kEdge);
    model.Extrude(outline, 0.04F, palette::kWhite, {.at = {0, 0, -0.012F}});
    model.Extrude(edge, 0.03F, palette::kInk, {.at = {0, -0.02F, 0.01F}});
  });
}

/// Acts out a gesture with the hand below it, over and over.
class Acting : public Component {
 public:
  Acting(Gesture gesture, Ref<Object> end) : _gesture(gesture), _end(std::move(end)) {}

 private:
  void OnEnable() override { _time = 0; }
  void OnUpdate() override {
    constexpr float kLift = 0.14F;
    constexpr float kSweep = 0.5F;
    constexpr float kDragTime = 1.4F;
    _time += kFrameTime;
    // AddIdleHint() makes the hand the first child. It is looked up at each update, because this
    // component is added before the hand exists.
    Object& hand = GetObject().Child(0);
    switch (_gesture) {
      case Gesture::kTap: hand.SetLocalPosition(kUp * (kLift * std::abs(std::sin(_time * 4)))); break;
      case Gesture::kHold: hand.SetLocalScale(Vec3(1 + 0.06F * std::sin(_time * 5))); break;
      case Gesture::kSweep: hand.SetLocalPosition(kRight * (kSweep * std::sin(_time * 2.5F))); break;
      case Gesture::kDrag: {
        // The hand travels for the first 1.12 of 1.4 seconds and then rests at the end for 0.28.
        // The smoothing starts and stops it gently: after 0.28 seconds, a quarter of the travel
        // time, it has covered about 0.16 of the distance.
        const float share = std::min(std::fmod(_time, kDragTime) / (kDragTime * 0.8F), 1.0F);
        hand.SetPosition(Lerp(GetObject().Position(), _end->Position(), share * share * (3 - 2 * share)));
        break;
      }
    }
  }

  Gesture _gesture;
  Ref<Object> _end;
  float _time = 0;
};

/// Keeps a marker over the spot that it is given, while there is one and the pointer is up.
class SpotMarker : public Component {
 public:
  SpotMarker(Ref<Object> marker, std::function<std::optional<Vec3>()> spot)
      : _marker(std::move(marker)), _spot(std::move(spot)) {}

 private:
  void OnLateUpdate() override {
    const bool lifted = !Input().PointerHeld();
    const std::optional<Vec3> spot = lifted ? _spot() : std::nullopt;
    // Moved before it is switched on, so that it does not appear at its last place.
    if (spot) _marker->SetPosition(*spot);
    _marker->SetActive(spot.has_value());
  }

  Ref<Object> _marker;
  std::function<std::optional<Vec3>()> _spot;
};

/// Keeps an idle hint over spots that move, and remembers whether there is one.
class HintFollower : public Component {
 public:
  std::function<std::optional<Vec3>()> _over;
  std::function<std::optional<Vec3>()> _from;
  Ref<Object> _end;
  bool _placed = false;

 private:
  // Must sit on an object that stays on while the gesture is hidden, as `_placed` helps to decide
  // when it shows again.
  void OnLateUpdate() override {
    const std::optional<Vec3> over = _over();
    // Without `_from` both ends are the same spot and the hint stands on it. With it, the lack of
    // either end leaves the hint unplaced.
    const std::optional<Vec3> from = _from ? _from() : over;
    _placed = over && from;
    if (!_placed) return;
    GetObject().SetPosition(*from);
    _end->SetPosition(*over);
  }
};

// The plan's area becomes an anchor at its centre and a half size: an area 4 wide lets the tool go
// 2 to either side. An empty speed field leaves the cursor without a speed applier.
template <class Cursor>
Cursor& AddCursor(HouseSite& site, Object& parent, const CursorPlan& plan) {
  Object& object = parent.AddChild("Cursor", plan.start);
  object.Add<RigidBody>();
  auto& cursor = object.Add<Cursor>();
  cursor._anchorBoundsMouseController = parent.AddChild("Cursor area", plan.area.Center());
  cursor._boundsMouseController = plan.area.Size() * 0.5F;
  if (!plan.speedField.empty()) {
    auto& speed = object.Add<CursorSpeedApplier>();
    speed._mechanicFieldName = plan.speedField;
    speed._cursorSpeedProvider = site.Speeds();
  }
  return cursor;
}

/// Tells whoever cares which objects the phase's camera follows and looks at.
void AnnounceTargets(BasePointCuriosity& point) {
  for (const auto& [target, type] : {std::pair{point._camFollow, CameraTarget::TypeCameraTarget::FOLLOW},
                                     std::pair{point._camLook, CameraTarget::TypeCameraTarget::LOOK_AT}}) {
    auto& announced = target->Add<CameraTarget>();
    announced._type = type;
    announced._initOnEnable = true;
  }
}

template <class Hint>
Hint& AddHint(Object& parent, Vec3 at = kZero) {
  auto& hint = parent.AddChild("Hint", at).Add<Hint>();
  hint._delayActvate = kHintDelay;
  hint._timeAccumulateToDeactivate = kHintHoldTime;
  return hint;
}

/// A hint whose finger points at its own object.
template <class Hint>
Hint& AddPointedHint(Object& parent, Vec3 at, TutorData::TypeAnimation motion) {
  auto& hint = AddHint<Hint>(parent, at);
  hint._pointTutor = hint.GetObject();
  hint._typeFingerAnimation = motion;
  return hint;
}

}  // namespace

Quat Shot::Rotation() const {
  return FromEuler({pitch, yaw, 0});
}

// Depends on the field of view and the screen's aspect at the moment of the call, so a stored
// result holds for that screen.
Vec3 Shot::Eye() const {
  const AnglesOfView angles = AnglesFor(CameraAdaptiveFOV::FOV(), Runtime::Current().ScreenAspect());
  return FramingEye(work, Rotation(), angles, Slot<FreeScreen>().Shares(clearOf), context);
}

// A point on the middle line of the view, as deep as the work's centre. It need not be that
// centre, since the framing leaves room for the interface.
Vec3 Shot::Aim() const {
  return Eye() + Rotation() * kForward * glm::dot(work.Center() - Eye(), Rotation() * kForward);
}

// The view's height at the depth of the work, divided by the screen's. At distance 10 with a half
// slope of 0.5 the view is 10 units high, and on 1,000 pixels one pixel would be 0.01.
float Shot::UnitsPerPixel() const {
  const float distance = glm::dot(work.Center() - Eye(), Rotation() * kForward);
  const AnglesOfView angles = AnglesFor(CameraAdaptiveFOV::FOV(), Runtime::Current().ScreenAspect());
  return 2 * distance * angles.HalfSlopes().y / kScreenHeight;
}

VirtualCamera& AddCamera(Object& parent, const Shot& shot) {
  Object& object = parent.AddChild("Camera", shot.Eye());
  object.SetLocalRotation(shot.Rotation());
  auto& camera = object.Add<VirtualCamera>();
  // Below every camera that has been shown, so that it waits for its turn.
  camera._priority = -1;
  camera._lens.fieldOfView = kFieldOfView;
  camera._framed = shot.work;
  camera._context = shot.context;
  camera._clearOf = shot.clearOf;
  camera._reframeTime = kReframeTime;
  camera._steeperBy = shot.steeperBy;
  return camera;
}

VirtualCamera& Frame(HouseSite& site, BuildPhase& phase, const Shot& shot) {
  // Below the house's root and not below the phase, so the camera does not go off with the phase's
  // own object.
  phase._camera = AddCamera(site.Root(), shot);
  phase._camera->GetObject().Add<CameraSettingUtility>();
  return *phase._camera;
}

VirtualCamera& FrameFollowing(HouseSite& site, BuildPhase& phase, const Shot& shot) {
  Object& point = site.Root().AddChild("Camera point", shot.work.Center());
  auto& curiosity = point.Add<PointCuriosity>();
  // The camera frames the work around the point that trails the tool.
  curiosity._camLook = point;
  curiosity._camFollow = point;
  curiosity._lerp = kTrailTime;
  curiosity._smoothFollowType = true;
  curiosity._applayDeadZone = false;
  AnnounceTargets(curiosity);
  phase._curiosity = curiosity;
  VirtualCamera& camera = Frame(site, phase, shot);
  camera._follow = point;
  // The camera now follows the point, so the bounds are given from it: work from x = 2 to 6 around
  // a centre of 4 becomes -2 to 2. This must come after Frame(), which sets them in the house's
  // space.
  camera._framed = Bounds{shot.work.min - shot.work.Center(), shot.work.max - shot.work.Center()};
  if (shot.context) {
    camera._context = Bounds{shot.context->min - shot.work.Center(), shot.context->max - shot.work.Center()};
  }
  return camera;
}

VirtualCamera& FrameYard(HouseSite& site, BuildPhase& phase, const Shot& shot) {
  constexpr Vec3 kAhead{0, 0, 1.8F};
  VirtualCamera& camera = FrameFollowing(site, phase, shot);
  // Both boxes move 1.8 away from the street, so in a view from there the tool stands nearer than
  // the middle of what is framed, with more of the ground beyond it in view.
  camera._framed = Bounds{camera._framed->min + kAhead, camera._framed->max + kAhead};
  if (camera._context) camera._context = Bounds{camera._context->min + kAhead, camera._context->max + kAhead};
  // The correction moves the view along the world's axes, which are the screen's only for a view from the street.
  phase._curiosity.As<PointCuriosity>()->_applayDeadZone = shot.yaw == 0;
  return camera;
}

VirtualCamera& FrameRiding(HouseSite& site, BuildPhaseCursor& phase, const Shot& shot) {
  Object& point = site.Root().AddChild("Camera point", shot.work.Center());
  auto& curiosity = point.Add<PointCuriosityInitDynamic>();
  // A child of the point, so the aim rides along while the eye stays.
  curiosity._camLook = point.AddChild("Aim");
  // The eye stands apart from the point, where the framing puts it, even once the point has put it where the camera
  // was: a view that rode along with the tool lost the far end of the work, and one that looked at the tool where it
  // started showed as much street as work.
  const Vec3 eye = shot.Eye();
  curiosity._camFollow = site.Root().AddChild("Eye", eye);
  curiosity._camFollow->Add<StaysPut>(eye);
  curiosity._lerp = kRideTime;
  AnnounceTargets(curiosity);
  phase._curiosity = curiosity;
  VirtualCamera& camera = Frame(site, phase, shot);
  camera._follow = curiosity._camFollow;
  camera._followDamping = kReframeTime;
  // From the eye, not from the work's centre, because the eye is what this camera follows. Work
  // that begins at z = 0, seen from z = -8, begins at 8.
  camera._framed = Bounds{shot.work.min - eye, shot.work.max - eye};
  if (shot.context) camera._context = Bounds{shot.context->min - eye, shot.context->max - eye};
  return camera;
}

CustomGameCursor& AddDragCursor(HouseSite& site, Object& parent, const CursorPlan& plan, const Shot& shot) {
  auto& cursor = AddCursor<CustomGameCursor>(site, parent, plan);
  // Divides the cursor's own gain out, so that a pixel of drag moves the tool 1.3 times what the
  // pixel covers at the work's depth. With 0.01 units a pixel and a gain of 0.02, `_sence` is
  // multiplied by 0.65.
  cursor._sence *= shot.UnitsPerPixel() * kDragLead / cursor.DragGain().x;
  return cursor;
}

JoystickGameCursor& AddJoystickCursor(HouseSite& site, Object& parent, const CursorPlan& plan, float speed) {
  auto& cursor = AddCursor<JoystickGameCursor>(site, parent, plan);
  cursor._sence = speed * kFrameTime;
  return cursor;
}

bool ReadsJoystick(const platform::ContentNode& entry) {
  return entry.Has("steering") && entry["steering"].Choice<bool>({{"drag", false}, {"joystick", true}});
}

Steering ReadSteering(const platform::ContentNode& entry) {
  if (!entry.Has("steering")) return Steering::kDrag;
  return entry["steering"].Choice<Steering>({{"drag", Steering::kDrag},
                                             {"joystick", Steering::kJoystick},
                                             {"hold", Steering::kHold},
                                             {"walled", Steering::kWalled}});
}

namespace {

/// Walks the plan's course, and carries the tool down from the course's height to the plan's.
Object& AddHeldCursor(HouseSite& site, BuildPhaseCursor& phase, Object& parent, const CursorPlan& plan) {
  Object& object = parent.AddChild("Cursor", plan.start);
  object.Add<RigidBody>();
  auto& cursor = object.Add<CustomTapAndHoldCursor>();
  for (const Vec3 point : plan.course) cursor._root.emplace_back(parent.AddChild("Course point", point));
  cursor._speed = kHoldSpeed;
  auto& speed = object.Add<CursorSpeedApplier>();
  speed._mechanicFieldName = plan.speedField + "TapAndHold";
  speed._cursorSpeedProvider = site.Speeds();
  phase._cursor = cursor;
  phase.SetTutor(AddPanelHint(parent, TutorData::TypeTutorMenu::TAP_AND_HOLD));
  // The cursor moves at the course's height, and the carrier makes up the difference to the plan's
  // start. If the course lay at 1 and the start at 0.4, it would hang 0.6 below. The tool goes on
  // the carrier, which is why that is returned and not the cursor.
  Object& carrier = object.AddChild("Carrier", kUp * (plan.start.y - CustomTapAndHoldCursor::kCourseHeight));
  // The hand goes along with the tool, upright whichever way the tool turns.
  auto& follows =
      AddIdleHint(parent, {.at = plan.start, .gesture = Gesture::kHold}).GetObject().Add<TransformSoftChild>();
  follows._softParent = carrier;
  follows._localOffset = kUp * kHeldHintHeight;
  return carrier;
}

/// Inside a box of invisible walls around the plan's area, with the drag along the view's depth made longer by as much
/// as the view foreshortens it.
Object& AddWalledCursor(HouseSite& site, BuildPhaseCursor& phase, Object& parent, const CursorPlan& plan,
                        const Shot& shot) {
  constexpr float kWallHeight = 4;
  Object& walls = parent.AddChild("Invisible walls");
  Object& area = walls.AddChild("Area", plan.area.Center() * Vec3(1, 0, 1) + kUp * (kWallHeight / 2));
  area.SetLocalScale(plan.area.Size() * Vec3(1, 0, 1) + kUp * kWallHeight);
  area.Add<BoxCollider>();
  walls.Add<CreatorColliderBounds>()._layer = kControllerBoundsLayer;
  // Create() comes last, when the area's collider and the layer are both in place.
  walls.Get<CreatorColliderBounds>().Create();

  Object& object = parent.AddChild("Cursor", plan.start);
  object.Add<RigidBody>();
  AddToolTrigger(object, 0.1F);
  // Added before the gain is read further down, because it changes the gain.
  object.Add<ConverterCursorComplexPosition>();
  auto& cursor = object.Add<GameCursorConfigAxeBazis>();
  cursor._anchorBoundsMouseController = area;
  cursor._boundsMouseController = plan.area.Size() * 0.5F;
  // Ground seen at an angle looks shorter in depth by the sine of the pitch: at 30 degrees a drag
  // up the screen counts double, at 90 once. The pitch must not be 0, which has no finite factor.
  cursor._additionalSence = Vec2(1, 1 / std::sin(glm::radians(shot.pitch)));
  // The gain counts the share of each drag that the walls' converter takes.
  cursor._sence *= shot.UnitsPerPixel() * kDragLead / cursor.DragGain().x;
  if (!plan.speedField.empty()) {
    auto& speed = object.Add<CursorSpeedApplier>();
    speed._mechanicFieldName = plan.speedField;
    speed._cursorSpeedProvider = site.Speeds();
  }
  phase._cursor = cursor;
  return object;
}

}  // namespace

// Returns the object that the tool hangs on: the cursor's, or for holding the carrier below it.
// Drag, hold and walled set the phase's cursor and tutor here; the joystick gives the phase to
// provider components instead.
Object& AddSteering(HouseSite& site, BuildPhaseCursor& phase, Object& parent, const CursorPlan& plan, const Shot& shot,
                    Steering steering) {
  // Leaves before the drag hint is made, since holding brings a panel hint of its own.
  if (steering == Steering::kHold) return AddHeldCursor(site, phase, parent, plan);
  Tutor& hint = AddDragHint(parent);
  hint.GetObject().SetActive(false);
  if (steering == Steering::kWalled) {
    Object& cursor = AddWalledCursor(site, phase, parent, plan, shot);
    phase.SetTutor(hint);
    return cursor;
  }
  if (steering == Steering::kDrag) {
    phase._cursor = AddDragCursor(site, parent, plan, shot);
    phase.SetTutor(hint);
    return phase._cursor->GetObject();
  }
  // The plan goes in without its speed field, so AddCursor() adds no CursorSpeedApplier; the
  // SpeedMechanicApplier below takes the field instead.
  Object& cursor = AddJoystickCursor(site, parent, {plan.area, plan.start}, kJoystickSpeed).GetObject();
  cursor.Add<MechanicMovementProvider>()._phase = phase;
  auto& speed = cursor.Add<SpeedMechanicApplier>();
  speed._phase = plan.speedField;
  speed._cursorSpeedProvider = site.Speeds();
  auto& hints = cursor.Add<MechanicTutorProvider>();
  hints._phase = phase;
  hints._tutors = {hint};
  AddReturningCaption(phase, parent);
  return cursor;
}

Collider& AddToolTrigger(Object& tool, float radius, Vec3 center) {
  Collider& trigger = tool.Add<SphereCollider>(radius, center).AsTrigger();
  // Lets a touch go through to what lies under the tool.
  trigger._blocksPointer = false;
  return trigger;
}

TutorControlled& AddDragHint(Object& parent) {
  return AddHint<TutorControlled>(parent);
}

Tutor& AddPanelHint(Object& parent, TutorData::TypeTutorMenu menu) {
  auto& hint = AddHint<Tutor>(parent);
  hint._typeMenu = menu;
  return hint;
}

TutorPointConrolled& AddFingerHint(Object& parent, Vec3 at, TutorData::TypeAnimation motion) {
  return AddPointedHint<TutorPointConrolled>(parent, at, motion);
}

TutorUITrigger& AddReturningCaption(BuildPhase& phase, Object& parent) {
  constexpr float kTimeout = 2;
  Object& object = parent.AddChild("Caption");
  phase._disableAfteComplete.emplace_back(object);
  auto& hint = object.Add<TutorUITrigger>();
  hint._timeout = kTimeout;
  return hint;
}

TutorMulty& AddCaptionedFingerHint(Object& parent, Vec3 at, TutorData::TypeAnimation motion) {
  return AddPointedHint<TutorMulty>(parent, at, motion);
}

// Builds a chain of objects with one task each, so that the movers do not write over each other:
// the outer one holds the place, the sign faces the camera and has the size, and the hand below
// the gesture acts. The condition hides the gesture alone, so a follower on the outer object keeps
// running.
TutorInputWait& AddIdleHint(Object& parent, IdleHint hint) {
  Object& object = parent.AddChild("Idle hint", hint.at);
  // The first child is what the hint shows.
  Object& sign = object.AddChild("Sign");
  sign.Add<LookAtCameraReverce>();
  sign.SetLocalScale(Vec3(hint.size));
  Object& acting = sign.AddChild("Gesture");
  // A sibling of the hint, so that it does not turn with the sign or move with the hint.
  Object& end = parent.AddChild("Idle hint end", hint.at + hint.toward);
  acting.Add<Acting>(hint.gesture, Ref(end));
  if (hint.over) {
    auto& follower = object.Add<HintFollower>();
    follower._over = std::move(hint.over);
    follower._from = std::move(hint.from);
    follower._end = end;
    // The caller's condition is wrapped, not replaced: both must hold. An empty `due` counts as
    // true.
    hint.due = [due = std::move(hint.due), follower = Ref(follower)] { return follower->_placed && (!due || due()); };
  }
  Object& hand = AddModel(acting, "Hand", HandSignModel());
  hand.Get<MeshRenderer>()._castsShadow = false;
  if (hint.gesture == Gesture::kHold) AddRing(hand, kZero, 0.14F);
  if (hint.holding) {
    constexpr float kHeld = 0.45F;
    Object& held = AddModel(hand, "Held", std::move(hint.holding), {0, -0.04F, -0.06F}, {0, 30, 0});
    held.SetLocalScale(Vec3(kHeld));
    held.Get<MeshRenderer>()._castsShadow = false;
  }
  // The overlay's own finger or panel may already ask for the move.
  ShowWhile(acting, [due = std::move(hint.due)] { return !TutorMenu::ShowsAHand() && (!due || due()); });
  auto& wait = object.Add<TutorInputWait>();
  wait._activateOnStart = true;
  return wait;
}

TutorInputWait& AddIdleDrag(Object& parent, const BuildPhaseCursor& phase, std::function<std::optional<Vec3>()> spot,
                            float size) {
  // The cursor is looked up at each call, since the phase may get it after the hint is made; until
  // then there is no start and the hint stays hidden.
  const auto tool = [phase = Ref(phase)]() -> std::optional<Vec3> {
    if (!phase->_cursor) return std::nullopt;
    return phase->_cursor->GetObject().Position();
  };
  return AddIdleHint(parent, {.gesture = Gesture::kDrag, .size = size, .over = std::move(spot), .from = tool});
}

Object& AddMarker(Object& parent, Vec3 at, float size) {
  Object& marker = parent.AddChild("Marker", at);
  marker.SetLocalScale(Vec3(size));
  // KeptInView puts its own object back to zero before it shifts it, so it gets one between the
  // marker, which the caller places, and the arrow, which bobs.
  Object& inView = marker.AddChild("In view");
  inView.Add<KeptInView>();
  Object& arrow = inView.AddChild("Arrow");
  arrow.Add<Bobbing>();
  arrow.Add<AnimationRotate>()._speedRotate = 1.5F;
  ShowMesh(arrow, CachedModel("Marker",
                              [](MeshBuilder& model) {
                                // The profile starts with the tip at the origin, so the arrow's
                                // point is on the marker's place.
                                model
                                    .Lathe({{0, 0}, {0.3F, 0.4F}, {0.13F, 0.4F}, {0.13F, 0.75F}, {0, 0.75F}},
                                           palette::kAccent, {}, 6)
                                    .Flat()
                                    .Gradient(palette::kAccent, palette::kYellow);
                              }))
      ->_castsShadow = false;
  return marker;
}

Object& AddMarkerOver(Object& parent, std::function<std::optional<Vec3>()> spot, float size) {
  Object& marker = AddMarker(parent, kZero, size);
  marker.SetActive(false);
  // On the parent, because a component on the marker would stop updating once it had switched the
  // marker off.
  parent.Add<SpotMarker>(marker, std::move(spot));
  return marker;
}

std::optional<Vec3> NearestSpot(const std::vector<Vec3>& spots, Vec3 from) {
  if (spots.empty()) return std::nullopt;
  // Height is ignored, and of two spots equally near the first in the list wins.
  return std::ranges::min(spots, {}, [from](Vec3 spot) { return glm::length((spot - from) * Vec3(1, 0, 1)); });
}

Object& AddRing(Object& parent, Vec3 at, float radius) {
  Object& ring = parent.AddChild("Ring", at);
  // One mesh of radius 1 serves rings of any size; the scale sets the radius and keeps the height
  // fixed.
  ring.SetLocalScale({radius, 0.4F, radius});
  const MeshPtr mesh =
      CachedModel("Ring", [](MeshBuilder& model) { model.Torus(1, kRingLine, palette::kAccent, {}, 20); });
  ShowMesh(ring, mesh, Slot<SharedMaterials>().marker)->_castsShadow = false;
  return ring;
}

const MaterialPtr& WorkGhostMaterial() {
  return Slot<SharedMaterials>().ghost;
}

Object& AddModel(Object& parent, std::string name, MeshPtr mesh, Vec3 at, Vec3 turn) {
  Object& object = parent.AddChild(std::move(name), at);
  object.SetLocalRotation(FromEuler(turn));
  ShowMesh(object, std::move(mesh));
  return object;
}

}  // namespace scenes
