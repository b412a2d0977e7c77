#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/camera/virtual_camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "game/building/cursor/custom_game_cursor.h"
#include "game/building/cursor/joystick_cursor.h"
#include "game/building/hints/idle_hints.h"
#include "game/building/hints/tutor.h"

namespace game {
class BuildPhase;
class BuildPhaseCursor;
}  // namespace game
namespace platform {
class ContentNode;
}

// What most phases need around their work: a camera, a cursor, a hint, a marker. Positions are local to `parent`.
namespace scenes {

class HouseSite;

/// A view of some work.
struct Shot {
  engine::Bounds work;  ///< Shown whole, centred in the part of the screen that the interface leaves free.
  float yaw = 0;        ///< 0 looks along +z, from the street.
  float pitch = 50;
  /// What of the interface the work keeps clear of. By default what is up: the view frames the work again, gliding, as
  /// a choice goes or the joystick comes, so that the room that they leave is not left to the lawn or the street.
  engine::Cover clearOf = engine::Cover::kShown;
  /// What the work belongs to, such as the house behind it, in the same space: shown in the room that the work leaves.
  std::optional<engine::Bounds> context = std::nullopt;
  /// Up to how many degrees more steeply the camera may look down where that shows the work larger: for work that
  /// lies low and wide, such as a floor, which a screen held upright would otherwise show with lawn above and below.
  float steeperBy = 0;

  engine::Quat Rotation() const;
  // These three are for the screen as it is now; a camera made by `AddCamera` follows it when it changes.
  /// The point straight ahead of the eye, as far off as the work's middle.
  engine::Vec3 Aim() const;
  engine::Vec3 Eye() const;
  /// The world units that one screen unit covers at the work's middle.
  float UnitsPerPixel() const;
};

/// Add it where it stays active when the phase's own object is switched off, such as to the house's root.
engine::VirtualCamera& AddCamera(engine::Object& parent, const Shot& shot);
/// Gives the phase its camera.
engine::VirtualCamera& Frame(HouseSite& site, game::BuildPhase& phase, const Shot& shot);
/// Gives the phase a camera that keeps the shot's angle and distance and trails its cursor: for work too large for one
/// view.
engine::VirtualCamera& FrameFollowing(HouseSite& site, game::BuildPhase& phase, const Shot& shot);
/// The same for the front yard: it looks past the cursor, to show more of the house than of the street. A view from the
/// street also moves along when the cursor nears the screen's edge.
engine::VirtualCamera& FrameYard(HouseSite& site, game::BuildPhase& phase, const Shot& shot);
/// Gives the phase a camera whose point rides along with its cursor while its eye keeps the shot's whole work in view:
/// for a tool that walks a long way by itself.
engine::VirtualCamera& FrameRiding(HouseSite& site, game::BuildPhaseCursor& phase, const Shot& shot);

struct CursorPlan {
  engine::Bounds area;     ///< Where it may go, along x and z.
  engine::Vec3 start;      ///< It keeps this height.
  std::string speedField;  ///< The field of `game::CursorSpeed` that may replace its speed; none when empty.
  std::vector<engine::Vec3> course = {};  ///< For a cursor that is held: the way that it walks.
};

/// How the player moves a phase's tool: dragged anywhere; pushed with the joystick; walked along a course while the
/// pointer is held; or dragged with a gain for each axis and kept inside the area by invisible walls.
enum class Steering : std::uint8_t { kDrag, kJoystick, kHold, kWalled };

/// A new object with a kinematic body, which keeps pace with the finger as `shot` shows it. Put the tool and its
/// trigger on it.
game::CustomGameCursor& AddDragCursor(HouseSite& site, engine::Object& parent, const CursorPlan& plan,
                                      const Shot& shot);
/// The same steered by the joystick, at up to `speed` units a second.
game::JoystickGameCursor& AddJoystickCursor(HouseSite& site, engine::Object& parent, const CursorPlan& plan,
                                            float speed);
/// Whether an entry's optional "steering" is "joystick" rather than "drag".
bool ReadsJoystick(const platform::ContentNode& entry);
/// An entry's optional "steering": "drag" (the default), "joystick", "hold" or "walled".
Steering ReadSteering(const platform::ContentNode& entry);
/// Gives a phase its cursor and its hint, below a `parent` that is switched on by the time that the phase starts.
/// Answers the object that carries the tool, at the height of `plan.start`.
engine::Object& AddSteering(HouseSite& site, game::BuildPhaseCursor& phase, engine::Object& parent,
                            const CursorPlan& plan, const Shot& shot, Steering steering);
inline engine::Object& AddSteering(HouseSite& site, game::BuildPhaseCursor& phase, engine::Object& parent,
                                   const CursorPlan& plan, const Shot& shot, bool joystick) {
  return AddSteering(site, phase, parent, plan, shot, joystick ? Steering::kJoystick : Steering::kDrag);
}
/// A tool's touch: a sphere trigger that taps pass through.
engine::Collider& AddToolTrigger(engine::Object& tool, float radius, engine::Vec3 center = engine::kZero);

// Hints, each on an object of its own. They show in the first house only, soon after that object becomes active.
/// The "drag" caption, until the host hides it.
game::TutorControlled& AddDragHint(engine::Object& parent);
/// One of the overlay's panels, which gives way while the pointer is held.
game::Tutor& AddPanelHint(engine::Object& parent, game::TutorData::TypeTutorMenu menu);
/// A finger on the hint's own object.
game::TutorPointConrolled& AddFingerHint(engine::Object& parent, engine::Vec3 at,
                                         game::TutorData::TypeAnimation motion = game::TutorData::TypeAnimation::TOUCH);

/// The move that an idle hint acts out.
enum class Gesture : std::uint8_t {
  kTap,
  kHold,
  kSweep,  ///< Back and forth across the screen.
  kDrag,   ///< From the spot along `IdleHint::toward`.
};

/// A hand in the scene that acts out the move that is due at a spot.
struct IdleHint {
  engine::Vec3 at;  ///< Where the fingertip points, local to the parent.
  Gesture gesture = Gesture::kTap;
  std::function<bool()> due = {};  ///< Whether the move is due now, asked once a frame; always when empty.
  float size = 1;
  engine::Vec3 toward = engine::kZero;  ///< For a drag: where to, from `at`, in the parent's space.
  engine::MeshPtr holding = nullptr;    ///< What the hand holds at its fingertip, such as the tool that is due.
  /// In place of `at`, for work whose next spot moves: a spot in the world, asked once a frame; none hides the hand.
  std::function<std::optional<engine::Vec3>()> over = {};
  /// With `over`, for a drag: where in the world it starts, such as at the tool; `over` is where it ends.
  std::function<std::optional<engine::Vec3>()> from = {};
};

/// For a step that waits for the player: the hand shows once the screen has been left alone for 2 s while its move is
/// due, and gives way to a touch. Its object is on from when `parent` is, for as long as the step may wait; give each
/// kind of move that the step waits for a hint of its own. It shows in the first house only.
game::TutorInputWait& AddIdleHint(engine::Object& parent, IdleHint hint);

/// For work in which the phase's cursor takes its tool or load to a spot that moves: an idle hint that drags from the
/// cursor to the spot, which is asked once a frame.
game::TutorInputWait& AddIdleDrag(engine::Object& parent, const game::BuildPhaseCursor& phase,
                                  std::function<std::optional<engine::Vec3>()> spot, float size = 1);

/// The overlay's "drag" caption whenever the screen has been left alone for 2 s, until the next touch: for steering
/// that a long drag goes on with, such as the joystick's. It goes when the phase ends.
game::TutorUITrigger& AddReturningCaption(game::BuildPhase& phase, engine::Object& parent);
/// The "drag" caption with a finger on the hint's own object: holding hides the caption for a while, and the host
/// hides the finger.
game::TutorMulty& AddCaptionedFingerHint(engine::Object& parent, engine::Vec3 at,
                                         game::TutorData::TypeAnimation motion);

/// A bobbing arrow that points down at `at`, in every house. Switch its object with the step that it marks.
engine::Object& AddMarker(engine::Object& parent, engine::Vec3 at, float size = 1);
/// The same over whichever spot in the world `spot` gives, asked once a frame, in every house: for work whose next spot
/// moves, such as the patch of roof still to paint. It hides while there is none and while the pointer is held.
engine::Object& AddMarkerOver(engine::Object& parent, std::function<std::optional<engine::Vec3>()> spot,
                              float size = 1);
/// The nearest of `spots` to `from` along the ground, if there is any.
std::optional<engine::Vec3> NearestSpot(const std::vector<engine::Vec3>& spots, engine::Vec3 from);
/// How far a ring's line reaches to either side of its radius, as a share of the radius.
inline constexpr float kRingLine = 0.07F;
/// A ring that lies flat, to show a tool's reach or a spot to work on.
engine::Object& AddRing(engine::Object& parent, engine::Vec3 at, float radius);
/// What waits to be built is shown in this.
const engine::MaterialPtr& WorkGhostMaterial();
/// A child that shows a model.
engine::Object& AddModel(engine::Object& parent, std::string name, engine::MeshPtr mesh,
                         engine::Vec3 at = engine::kZero, engine::Vec3 turn = engine::kZero);

}  // namespace scenes
