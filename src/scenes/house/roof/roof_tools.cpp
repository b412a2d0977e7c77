#include "scenes/house/roof/roof_tools.h"

#include <algorithm>
#include <optional>

#include "engine/camera/camera.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "engine/physics/queries.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "game/building/cursor/cursor_area.h"
#include "game/building/cursor/cursor_converters.h"
#include "game/building/roof/painter_roof.h"
#include "game/building/roof/tool_roof.h"
#include "game/building/utilities/followers.h"
#include "game/building/utilities/simple_animations.h"
#include "game/building/utilities/tool_skins.h"
#include "scenes/models/tools.h"

namespace scenes {

using namespace engine;
using namespace game;

namespace {

constexpr float kTriggerHeight = 24;
constexpr float kViewPitch = 50;
constexpr float kFarSideAngle = 26;
constexpr float kViewSlant = 14;
constexpr float kRollerSize = 1.45F;
constexpr float kSleeveRadius = 0.16F;
/// How far the drill's line of sight reaches from its ring, towards the camera and away from it.
constexpr float kSightNear = 2;
constexpr float kSightFar = 12;

/// Stands a tool on the point of the roof that its parent rides, leaning with the roof and facing away from the player.
class Rider : public Component {
 public:
  // Set by the scene.
  Quat _heading = kNoRotation;
  float _lean = 1;  ///< The share of the roof's tilt that it takes.

 private:
  void OnLateUpdate() override {
    const Vec3 normal = -GetObject().Parent()->Forward();
    GetObject().SetRotation(FromToRotation(kUp, Normalized(Lerp(kUp, normal, _lean))) * _heading);
  }
};

/// Lays the drill's reach along the camera's line of sight through its ring, so that the drill touches whatever the
/// player sees the ring over: the ring rides the roof's skin, which lies above the frame and below the kennel's roof,
/// so a part off the ring's own spot on the skin can still show under it. It reaches nothing before the drill first
/// moves, so that its ring, which waits beside the work, puts nothing in unasked.
class SightLine : public Component {
 public:
  // Set by the scene.
  Ref<Object> _ring;
  Ref<Collider> _reach;  ///< Switched off.

 private:
  void OnFixedUpdate() override {
    const auto camera = Camera::Main();
    if (!camera) return;
    const Vec3 drill = GetObject().Parent()->Position();
    if (!_start) _start = drill;
    if (!_reach->IsEnabled() && glm::distance(*_start, drill) > kStill) _reach->SetEnabled(true);
    const Vec3 ring = _ring->Position();
    const Vec3 away = Normalized(ring - camera->GetObject().Position());
    GetObject().SetPose(ring + away * ((kSightFar - kSightNear) / 2), FromToRotation(kUp, away));
  }

  static constexpr float kStill = 0.01F;
  std::optional<Vec3> _start;
};

/// Takes the tool where the finger takes it on the screen: the point of the roof under the tool moves by the drag, in
/// screen units, as far across as up, however much the roof's slope foreshortens or stretches that way in the view.
class FollowsOnScreen : public Component, public IConverterCursorPosition {
 public:
  // Set by the scene.
  Ref<CustomGameCursor> _cursor;
  float _unitsPerPixel = 1;  ///< What the cursor's gain counts one screen unit of drag as, at the work.

  using IConverterCursorPosition::GetPosition;
  Vec3 GetPosition(Vec3 currentPosition, Vec3 directionMove, Vec2 inputDirection) override {
    const CursorArea area(*_cursor->_anchorBoundsMouseController, _cursor->_boundsMouseController);
    const auto camera = Camera::Main();
    if (!camera) return area.Clamp(currentPosition + directionMove);
    const auto under = SurfaceBelow(currentPosition, kRoofColliderLayer);
    const Vec3 seen = under ? under->point : currentPosition;
    const Ray sight =
        camera->ScreenPointToRay(Vec2(camera->WorldToScreenPoint(seen)) + inputDirection / _unitsPerPixel);
    Vec3 target = kZero;
    if (const auto hit = Raycast(sight, kAnyDistance, MaskOf(kRoofColliderLayer))) {
      target = hit->point;
    } else {
      // Off the roof, over the level of the point that it leaves.
      constexpr float kLevelSight = 1e-3F;
      const float distance = sight.direction.y < -kLevelSight ? (seen.y - sight.origin.y) / sight.direction.y : -1;
      if (distance <= 0) return area.Clamp(currentPosition + directionMove);
      target = sight.At(distance);
    }
    return area.Clamp({target.x, currentPosition.y, target.z});
  }
};

class Drill : public Component {
  void OnStart() override { GetObject().FindInParents<ToolRoof>()->Init(); }
};

/// Takes the paint's colour, and turns and drips as it is pushed.
class Roller : public Component {
 public:
  // Set by the scene.
  Ref<PaintingCollision> _paint;
  Ref<Object> _withPaint;
  Ref<MeshRenderer> _sleeve;
  Ref<ParticleSystem> _drips;

 private:
  void OnUpdate() override {
    if (_withPaint->IsActiveSelf()) {
      Roll(GetObject().Position() - _lastPosition);
    } else if (const auto color = _paint->PaintColor()) {
      Dip(*color);
    }
    _lastPosition = GetObject().Position();
  }

  void Dip(Color color) {
    // Paler than the roof, or it would vanish in its own stroke.
    _sleeve->_tint = Lerp(color, Color{}, 0.3F);
    _drips->_settings.colors = {color};
    _withPaint->SetActive(true);
    GetObject().FindInParents<ToolRoof>()->Init();
  }

  void Roll(Vec3 move) {
    constexpr float kDripDistance = 0.25F;
    Object& sleeve = _sleeve->GetObject();
    const float turn = glm::degrees(glm::dot(move, GetObject().Forward()) / (kSleeveRadius * kRollerSize));
    sleeve.SetLocalRotation(sleeve.LocalRotation() * AngleAxis(turn, kRight));
    _sinceDrip += glm::length(move);
    if (_sinceDrip < kDripDistance) return;
    _sinceDrip = 0;
    _drips->Emit(2);
  }

  Vec3 _lastPosition = kZero;
  float _sinceDrip = 0;
};

Object& ToolOf(const Object& cursor) {
  return *cursor.Get<ToolRoof>()._cursor;
}

}  // namespace

Shot RoofShot(const RoofLayout& roof) {
  const RoofShape& shape = roof.Shape().roof;
  // A shed has but one side, which is best seen from its foot; a hip has one that faces away.
  return {.work = roof.Extent(),
          .yaw = roof.Yaw() + (roof.IsShed() ? 0.0F : 90.0F) - kViewSlant,
          .pitch = shape.kind == RoofKind::kHip ? std::max(kViewPitch, shape.pitch + kFarSideAngle) : kViewPitch,
          // The room that the roof leaves, on a screen held upright, goes to the house under it, not to the lawn.
          .context = roof.Shape().Outline()};
}

CustomGameCursor& AddRoofCursor(HouseSite& site, Object& parent, const CursorPlan& plan, const Shot& shot,
                                float reach) {
  CustomGameCursor& cursor = AddDragCursor(site, parent, plan, shot);
  Object& object = cursor.GetObject();
  auto& follows = object.Add<FollowsOnScreen>();
  follows._cursor = cursor;
  follows._unitsPerPixel = shot.UnitsPerPixel();
  cursor._converterPosition = Ref(follows);
  object.Add<CapsuleCollider>(reach, kTriggerHeight).AsTrigger()._blocksPointer = false;

  Object& view = object.AddChild("On the roof");
  view.SetLocalRotation(LookRotation(-kUp, kForward));
  auto& ride = object.Add<RaycasterHitView>();
  ride._renderView = view;
  ride._layerCollision = "ROOF_COLLIDER";
  ride._lerpSpeedPosition = 0.6F;

  Object& tool = view.AddChild("Tool");
  tool.SetLocalScale(kZero);
  tool.Add<Rider>()._heading = AngleAxis(shot.yaw, kUp);
  object.Add<ToolRoof>()._cursor = tool;
  return cursor;
}

Object& ShowDrill(Object& drill) {
  auto& skins = drill.Add<SkinSwitcher>();
  skins._typeSwitch = TypeSwitcherTool::SCREW_DRIVER;
  for (const int skin : {0, 1}) skins._skinsContainer.emplace_back(AddModel(drill, "Skin", DrillModel(skin)));
  return AddModel(drill, "Bit", DrillBitModel());
}

Object& AddDrill(Object& cursor, float size) {
  Object& tool = ToolOf(cursor);
  tool.Add<Drill>();
  tool.Get<Rider>()._lean = 0.3F;
  Object& ring = AddRing(tool, kUp * 0.06F, kDrillReach * size);
  Object& sight = cursor.AddChild("Sight line");
  Collider& reach = sight.Add<CapsuleCollider>(kDrillReach * size, kSightNear + kSightFar).AsTrigger();
  reach._blocksPointer = false;
  reach.SetEnabled(false);
  auto& line = sight.Add<SightLine>();
  line._ring = ring;
  line._reach = reach;

  // Tilted and rolled, so that the player sees its side.
  Object& drill = tool.AddChild("Drill", kUp * 0.05F);
  drill.SetLocalRotation(FromEuler({22, 0, 0}) * FromEuler({55, -90, 0}));
  drill.SetLocalScale(Vec3(size));
  auto& spin = ShowDrill(drill).Add<AnimationRotate>();
  spin._pivotRotate = kForward;
  spin._speedRotate = 20;
  return drill;
}

void AddRoller(Object& cursor, PaintingCollision& paint, Object& withPaint) {
  Object& frame = AddModel(ToolOf(cursor), "Roller", PaintRollerModel(), kUp * (kSleeveRadius * kRollerSize));
  frame.SetLocalScale(Vec3(kRollerSize));
  auto& roller = frame.Add<Roller>();
  roller._paint = paint;
  roller._withPaint = withPaint;
  roller._sleeve = AddModel(frame, "Sleeve", RollerSleeveModel()).Get<MeshRenderer>();
  roller._drips = frame.Add<ParticleSystem>();
  roller._drips->_settings = SplashParticles({});
  roller._drips->_settings.area = kRight * kRollerSize;
}

}  // namespace scenes
