#pragma once

#include <optional>

#include "engine/camera/framing.h"
#include "engine/camera/lens.h"
#include "engine/scene/component.h"

namespace engine {

/// A shot that the `CameraBrain` can show. It moves and turns its own object, so children travel with the view; with
/// no targets it stays as the scene has put it.
class VirtualCamera : public Component {
 public:
  // Set by the scene, and changed freely while the game runs.
  int _priority = 0;
  Lens _lens;
  Ref<Object> _follow;                ///< The body stage stands at this target...
  Vec3 _followOffset = kZero;         ///< ...plus this, along the world's axes.
  float _followDamping = 0;           ///< Seconds in which it catches up while it is shown; 0 is rigid.
  Ref<Object> _lookAt;                ///< The aim stage looks at this target...
  Vec3 _trackedObjectOffset = kZero;  ///< ...plus this, along the world's axes.
  /// When set, the camera keeps the turn that the scene gave it and stands where this is seen whole, centred in the
  /// free part of the screen, whatever the screen's shape: it replaces both offsets and the aim. It is in the world's
  /// axes around `_follow`, or else in the parent's space.
  std::optional<Bounds> _framed;
  /// What the framed work belongs to, in the same space: it takes the room that the work leaves on the screen.
  std::optional<Bounds> _context;
  /// What of the interface the framed work keeps clear of.
  Cover _clearOf = Cover::kAll;
  /// For framed work with no `_follow`: the seconds in which the camera glides to frame it again when the free part
  /// of the screen grows while it is shown. It moves at once when the screen changes size or something comes up over
  /// the work, and 0 always does.
  float _reframeTime = 0;
  /// For framed work: up to how many degrees more steeply than the scene turned it the camera may look down, where
  /// that shows the work larger (see `FramingTurn`).
  float _steeperBy = 0;

  /// The enabled camera of the highest priority. Among equals `incumbent` wins, then the one enabled last.
  static Ref<VirtualCamera> Highest(Ref<VirtualCamera> incumbent);

  /// Goes straight to where its targets want it.
  void Snap();
  /// Moves and aims for one frame.
  void Track();
  Viewpoint View() const;
  /// Where `_framed` lies in the world; none without it.
  std::optional<Bounds> WorkInWorld() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Aim();
  Vec3 Wanted() const;
  /// For framed work: where the eye shows it whole in `free`, as shares of the screen.
  Vec3 WantedIn(const Rect& free) const;
  /// The turn from which the framed work is seen largest.
  Quat WantedTurn();
  /// The framed work, or `box` in its space, in the world.
  Bounds FramedWork() const { return InWorld(*_framed); }
  Bounds InWorld(const Bounds& box) const;

  Vec3 _velocity = kZero;
  Vec2 _trackedOn{0, 0};    ///< The screen's size when it last moved.
  Rect _framedIn;           ///< The free part of the screen, as shares, that it framed its work in when it last moved.
  bool _reframing = false;  ///< Gliding into room that has come free.
  std::optional<Quat> _sceneTurn;  ///< As the scene turned it, once it may look down more steeply.
};

}  // namespace engine
