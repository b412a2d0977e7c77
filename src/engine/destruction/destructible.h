#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

/// A blow or an explosion: what it reaches is thrown away from `center` and along `drift`.
struct Impact {
  Vec3 center = kZero;
  float radius = 0;
  float speed = 0;  ///< Units a second.
  Vec3 drift = kZero;

  bool Reaches(const Bounds& bounds) const;
};

/// Something that can be knocked to bits. Its pieces are the objects on and below its own that show a mesh: one for a
/// single rigid, several for a cluster. A piece that breaks is cut into fragments, which fall as simulated bodies in
/// the manager's container; the scene needs a solid ground for them. When the last piece has gone the object is
/// destroyed.
///
/// It stands where it is until it is hit, even in mid-air. Give what should fall with its supports, such as a roof, a
/// simulated `RigidBody` with frozen constraints, and free them when the demolition starts.
class Destructible : public Component {
 public:
  enum class Breaks : std::uint8_t {
    kWhole,         ///< A hit anywhere breaks every piece, with one notification: a block of a house.
    kPieceByPiece,  ///< A hit breaks the pieces it reaches, with one notification each: a window.
  };

  // Set by the scene.
  Breaks _breaks = Breaks::kWhole;
  int _fragmentsPerPiece = 3;  ///< Each is a body and a draw call; keep a house under about 140 in all.
  float _collapseSize = 1;     ///< What to hand `CollapseBySize`.

  /// Makes it breakable, and gives each piece without a collider a solid one. Until then nothing harms it.
  void Initialize();
  /// Lets it go as a free, simulated body. What breaks piece by piece has nothing to hold it together and falls apart.
  void Activate();
  /// Breaks off, at once, the pieces that are no longer than `size` in any direction.
  void CollapseBySize(float size);
  /// Brings the pieces down one after another, from the bottom up.
  void StartCollapse();

  /// Breaks what the impact reaches and notifies the manager's listeners. Collapsing and activating notify nobody.
  void Hit(const Impact& impact);
  int PiecesLeft() const { return static_cast<int>(_pieces.size()); }
  /// The point nearest to `point` at which any impact reaches a piece; none when no piece is left.
  std::optional<Vec3> NearestWeakSpot(Vec3 point) const;

 private:
  Task Collapse();
  Impact Crumbling() const;
  /// Breaks the pieces that `isBroken` picks and returns their number.
  template <class Predicate>
  int BreakPieces(const Impact& impact, Predicate isBroken);

  std::vector<Ref<Object>> _pieces;
  Ref<Destructible> _initialized;  ///< This one, once it is; in a clone, still the original.
  Routine _collapse;
};

}  // namespace engine
