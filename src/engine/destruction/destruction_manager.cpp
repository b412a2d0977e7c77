/*
 * Turns an impact into flying rubble. `Strike` pushes the fragments already lying about, then
 * passes the impact to each registered destructible, which calls back into `Shatter` for every
 * piece that breaks. `Shatter` builds the fragments under one shared container and launches them
 * with `Throw`. All randomness here comes from the manager's own stream, apart from the one the
 * game's rules use.
 */
#include "engine/destruction/destruction_manager.h"

#include "engine/core/runtime.h"
#include "engine/destruction/fracture.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

/// At their full size fragments would lock together and stay standing.
constexpr float kFragmentScale = 0.85F;
constexpr float kBurst = 1.2F;
constexpr float kScatter = 0.35F;
constexpr float kLift = 0.3F;
constexpr float kSpinPerSpeed = 90;
constexpr int kCollapsesPerFrame = 2;

Vec3 ThinnestAxis(Vec3 size) {
  // A wall of 2 by 3 by 0.2 gives forward. On a tie z wins over x, and x over y.
  return size.z <= size.x && size.z <= size.y ? kForward : (size.x <= size.y ? kRight : kUp);
}

/// Clears a fragment away with the place that it came from.
class Fragment : public Component {
 public:
  explicit Fragment(Ref<Object> site) : _site(site) {}

 private:
  void OnFixedUpdate() override {
    // Checked at each physics step, as the container does not go away with the site.
    if (!_site) GetObject().Destroy();
  }

  Ref<Object> _site;
};

}  // namespace

DestructionManager& DestructionManager::Instance() {
  return Slot<DestructionManager>();
}

Object& DestructionManager::FragmentContainer() {
  // Made again whenever the previous container is gone.
  if (!_container) _container = Object::Create("Fragments");
  return *_container;
}

void DestructionManager::Strike(const Impact& impact) {
  // Old rubble goes first: fragments made by the hits below are thrown in `Shatter` and would
  // otherwise be pushed twice.
  for (const Ref<MeshRenderer>& fragment : FragmentContainer().FindAllInChildren<MeshRenderer>()) {
    if (impact.Reaches(fragment->WorldBounds())) Throw(fragment->GetObject(), impact);
  }
  std::erase_if(_destructibles, [](const Ref<Destructible>& destructible) { return !destructible; });
  // A copy: a listener may initialise more.
  for (const Ref<Destructible>& destructible : std::vector(_destructibles)) {
    // Checked again, since an earlier hit or its listeners may have removed this one.
    if (destructible) destructible->Hit(impact);
  }
}

void DestructionManager::Shatter(const Destructible& whole, Object& piece, const Impact& impact) {
  const MeshRenderer& look = piece.Get<MeshRenderer>();
  // Through its faces is the only way out of a wall.
  const Vec3 across = piece.Rotation() * ThinnestAxis(glm::abs(look.SharedMesh()->bounds.Size() * piece.WorldScale()));
  for (const MeshPtr& chunk : Fracture(look.SharedMesh(), piece.WorldScale(), whole._fragmentsPerPiece, _random)) {
    Object& fragment = FragmentContainer().AddChild("Fragment");
    // The offset makes each chunk shrink about its own centre, not the piece's origin. A centre at
    // x = 2 is moved by 0.3 and scaled to 1.7, which puts it back at 2.
    fragment.SetPose(piece.ToWorld(chunk->bounds.Center() * (1 - kFragmentScale)), piece.Rotation());
    fragment.SetLocalScale(piece.WorldScale() * kFragmentScale);
    const Ref<MeshRenderer> renderer = ShowMesh(fragment, chunk, look.SharedMaterial());
    renderer->_tint = look._tint;
    renderer->_castsShadow = look._castsShadow;
    fragment.Add<MeshCollider>(chunk)._blocksPointer = false;
    // Either sign, so fragments leave through both faces; a speed of 3 gives between -3.6 and 3.6.
    const float burst = impact.speed * _random.Range(-kBurst, kBurst);
    fragment.Add<RigidBody>(RigidBody::Motion::kSimulated).Push(across * burst);
    // The parent is the site, because the broken object itself is destroyed with its last piece.
    fragment.Add<Fragment>(whole.GetObject().Parent());
    // Comes last: it needs the fragment's renderer and body.
    Throw(fragment, impact);
  }
}

bool DestructionManager::TakeCollapseTurn() {
  const std::int64_t frame = Runtime::Current().Frame();
  // One count serves all destructibles. The first two calls in a frame get true and later ones
  // false, until a new frame number resets it.
  if (frame != _collapseFrame) _collapsesInFrame = 0;
  _collapseFrame = frame;
  return ++_collapsesInFrame <= kCollapsesPerFrame;
}

void DestructionManager::Throw(Object& fragment, const Impact& impact) {
  const Vec3 outward = Normalized(fragment.Get<MeshRenderer>().WorldBounds().Center() - impact.center);
  // A fragment centred on the impact has a zero `outward`; drift, lift and scatter then set its
  // course.
  const Vec3 heading = Normalized(outward + impact.drift + kUp * kLift + _random.InsideUnitSphere() * kScatter);
  fragment.Get<RigidBody>().Push(heading * impact.speed, _random.InsideUnitSphere() * impact.speed * kSpinPerSpeed);
}

}  // namespace engine
