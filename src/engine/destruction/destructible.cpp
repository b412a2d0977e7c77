/*
 * Tracks the standing pieces of a breakable object and decides which of them break. `Initialize`
 * collects the pieces and registers the object with the manager, whose strikes arrive through
 * `Hit`. Hits, collapses by size and the collapse routine all go through `BreakPieces`, which has
 * the manager make the fragments and then hides the piece. Only `Hit` notifies listeners.
 */
#include "engine/destruction/destructible.h"

#include <algorithm>
#include <utility>

#include "engine/destruction/destruction_manager.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

constexpr float kCollapseInterval = 0.08F;
constexpr float kLongestCollapse = 0.6F;
constexpr float kCrumbleSpeed = 1.5F;

Bounds BoundsOf(const Ref<Object>& piece) {
  return piece->Get<MeshRenderer>().WorldBounds();
}

/// Its children may be pieces that still stand, so the object itself stays on.
void Hide(Object& piece) {
  piece.Get<MeshRenderer>().SetEnabled(false);
  for (const Ref<Collider>& collider : piece.FindAllInChildren<Collider>()) {
    if (&collider->GetObject() == &piece) collider->SetEnabled(false);
  }
}

}  // namespace

bool Impact::Reaches(const Bounds& bounds) const {
  // Measures to the point of the box nearest the centre. A centre inside the box is at distance 0,
  // so even a radius of 0 reaches it.
  return glm::distance(center, glm::clamp(center, bounds.min, bounds.max)) <= radius;
}

void Destructible::Initialize() {
  // A clone carries the original's reference, which differs from itself, so it goes on to collect
  // its own pieces. A repeated call on the same component returns here.
  if (std::exchange(_initialized, Ref(*this)) == Ref(*this)) return;
  _pieces.clear();
  for (const Ref<MeshRenderer>& renderer : GetObject().FindAllInChildren<MeshRenderer>()) {
    Object& piece = renderer->GetObject();
    // A mesh belongs to the nearest Destructible above it, so a nested one keeps its own pieces.
    if (!renderer->IsEnabled() || !renderer->SharedMesh() || piece.FindInParents<Destructible>().Get() != this)
      continue;
    if (!piece.Find<Collider>()) piece.Add<MeshCollider>(renderer->SharedMesh())._convex = true;
    _pieces.emplace_back(piece);
  }
  DestructionManager::Instance()._destructibles.emplace_back(*this);
}

// Pieces that no longer exist are dropped uncounted, and `isBroken` sees only live ones. The list
// is being compacted meanwhile, so nothing called from here may change `_pieces`.
template <class Predicate>
int Destructible::BreakPieces(const Impact& impact, Predicate isBroken) {
  int broken = 0;
  std::erase_if(_pieces, [&](const Ref<Object>& piece) {
    if (!piece) return true;
    if (!isBroken(piece)) return false;
    DestructionManager::Instance().Shatter(*this, *piece, impact);
    Hide(*piece);
    ++broken;
    return true;
  });
  if (broken > 0 && _pieces.empty()) GetObject().Destroy();
  return broken;
}

void Destructible::Hit(const Impact& impact) {
  if (!GetObject().IsActive()) return;
  const auto isReached = [&](const Ref<Object>& piece) { return piece && impact.Reaches(BoundsOf(piece)); };
  int notifications = 0;
  if (_breaks == Breaks::kPieceByPiece) {
    notifications = BreakPieces(impact, isReached);
  } else if (std::ranges::any_of(_pieces, isReached)) {
    BreakPieces(impact, [](const Ref<Object>&) { return true; });
    notifications = 1;
  }
  // Sent once `BreakPieces` has returned, so listeners never run while the list is being edited.
  // `Destroy` may already have been called on the object.
  for (; notifications > 0; --notifications) DestructionManager::Instance().OnDemolished()(*this);
}

void Destructible::Activate() {
  Initialize();
  if (_pieces.empty()) return;
  if (_breaks == Breaks::kPieceByPiece) return StartCollapse();
  // A body that the scene froze in place is reused and let go, not doubled.
  const Ref<RigidBody> existing = GetObject().Find<RigidBody>();
  RigidBody& body = existing ? *existing : GetObject().Add<RigidBody>();
  body._motion = RigidBody::Motion::kSimulated;
  body._constraints = RigidBody::Constraints::kNone;
  body._useGravity = true;
}

void Destructible::CollapseBySize(float size) {
  Initialize();
  BreakPieces(Crumbling(), [size](const Ref<Object>& piece) {
    const Vec3 extent = BoundsOf(piece).Size();
    // The longest side decides: at size 1 a piece of 0.5 by 0.9 by 0.2 breaks, and one of 0.2 by
    // 1.2 by 0.2 stays.
    return std::max({extent.x, extent.y, extent.z}) <= size;
  });
}

void Destructible::StartCollapse() {
  Initialize();
  // A second call during a collapse must not start a rival routine on the same pieces.
  if (!_collapse.IsRunning()) _collapse = StartRoutine(Collapse());
}

std::optional<Vec3> Destructible::NearestWeakSpot(Vec3 point) const {
  std::optional<Vec3> nearest;
  for (const Ref<Object>& piece : _pieces) {
    if (!piece) continue;
    const Bounds bounds = BoundsOf(piece);
    // A point inside the box is its own nearest spot.
    const Vec3 spot = glm::clamp(point, bounds.min, bounds.max);
    if (!nearest || glm::distance(spot, point) < glm::distance(*nearest, point)) nearest = spot;
  }
  return nearest;
}

Task Destructible::Collapse() {
  // Many pieces shorten the wait: 3 give min(0.08, 0.6 / 4) = 0.08 seconds, 11 give 0.6 / 12 =
  // 0.05. The 1 added keeps an empty list from dividing by zero.
  const float interval = std::min(kCollapseInterval, kLongestCollapse / static_cast<float>(_pieces.size() + 1));
  while (!_pieces.empty()) {
    if (!DestructionManager::Instance().TakeCollapseTurn()) {
      co_await NextFrame();
      continue;
    }
    // A copy, because `BreakPieces` edits the list. A piece that no longer exists counts as height
    // 0; if it is picked, that pass only drops such entries.
    const Ref<Object> lowest =
        std::ranges::min(_pieces, {}, [](const Ref<Object>& piece) { return piece ? BoundsOf(piece).min.y : 0; });
    BreakPieces(Crumbling(), [&](const Ref<Object>& piece) { return piece == lowest; });
    co_await Delay(interval);
  }
}

Impact Destructible::Crumbling() const {
  // The radius stays 0 because callers pick the pieces themselves; only the centre and speed shape
  // the throw.
  return {.center = GetObject().Position(), .speed = kCrumbleSpeed};
}

}  // namespace engine
