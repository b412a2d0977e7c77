/*
 * Turns overlaps and touches into trigger and collision events. `Detect` puts old overlaps in
 * doubt where a volume has changed, lets searches around the changed volumes confirm them or find
 * new ones, and queues the events; `Deliver` then calls the hooks. `_overlaps` carries the state
 * of each pair from one step to the next, so both ids of a pair must still be in the set when
 * `Detect` runs. `Forget` drops the pairs of a collider that is switched off.
 */
#include "engine/physics/contacts.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/rigid_body.h"

namespace engine {
namespace {

// Bounds the cost of one pair. On a way longer than 24 spacings the points lie further apart than
// the spacing asks for.
constexpr float kMaxSweepSamples = 24;

bool CanTrigger(const Volume& a, const Volume& b) {
  // Two colliders without a body have the same body too: none.
  return a.bodyObject != b.bodyObject && (a.role == Volume::Role::kTrigger || b.role == Volume::Role::kTrigger);
}

bool Sweeps(const Volume& volume) {
  return volume.rigidBody && !volume.rigidBody->IsSimulated() &&
         glm::length(volume.travel) <= volume.rigidBody->_sweepLimit;
}

float HalfThickness(const Volume& volume) {
  const Vec3 half = volume.geometry.halfSize;
  return std::min({half.x, half.y, half.z});
}

/// Tries the mover at points along its way that lie too close together for the other to fit between.
bool PassedThrough(ColliderSet& colliders, const Volume& mover, const Volume& other) {
  // The other may have moved as well, so only the relative way counts. With half thicknesses of
  // 0.1 and 0.15 the spacing is 0.25, and a way of 1 gives 4 samples, tried 1/4, 2/4 and 3/4 of
  // the way back. The present place is left out because the caller has tested it. The floor of
  // 1e-3 keeps flat shapes from dividing by zero.
  const Vec3 way = mover.travel - other.travel;
  const float spacing = std::max(HalfThickness(mover) + HalfThickness(other), 1e-3F);
  const int samples = static_cast<int>(std::min(std::ceil(glm::length(way) / spacing), kMaxSweepSamples));
  for (int i = 1; i < samples; ++i) {
    const Vec3 back = way * (-static_cast<float>(i) / static_cast<float>(samples));
    if (colliders.Overlap(mover.Placed().MovedBy(back), other.Placed())) return true;
  }
  return false;
}

/// Who hears of a collider's events.
struct Party {
  // Holds its own references, since a hook may switch a collider off while the event is still
  // being told.
  explicit Party(const Volume& volume) : collider(volume.collider), body(volume.bodyObject) {}

  void Tell(void (Component::*hook)(Collider&), const Party& other) const {
    // The listener's collider must be live, but the other one only has to exist: it may just have
    // been switched off by this same event.
    if (!collider || !collider->IsLive() || !other.collider) return;
    Object& object = collider->GetObject();
    Collider& otherCollider = *other.collider;
    Notify(object, hook, otherCollider);
    // A collider on the body's own object would otherwise hear the event twice.
    if (body && body.Get() != &object) Notify(*body, hook, otherCollider);
  }

  Ref<Collider> collider;
  Ref<Object> body;
};

}  // namespace

void Contacts::Detect(ColliderSet& colliders) {
  for (auto& [pair, overlap] : _overlaps) {
    const bool changed = colliders.Find(pair.first)->changed || colliders.Find(pair.second)->changed;
    // A pass-through is in doubt even if nothing moved, because it was over when it was found.
    // Unless the two overlap now, it gets its exit one step after its enter.
    overlap = changed || overlap == Overlap::kPassedThrough ? Overlap::kInDoubt : Overlap::kLasting;
  }
  for (const auto& [id, volume] : colliders.Volumes()) {
    if (volume.changed && volume.shape) FindOverlaps(colliders, volume);
  }
  QueueTriggerEvents();
  QueueCollisionEvents();
}

void Contacts::FindOverlaps(ColliderSet& colliders, const Volume& volume) {
  const bool sweeps = Sweeps(volume);
  const Vec3 back = sweeps ? -volume.travel : kZero;
  // Covers the box where it is now and where it was before the move, so that `Near` also returns
  // what lies between.
  const Bounds reach = volume.bounds.Including(volume.bounds.min + back).Including(volume.bounds.max + back);
  for (const Volume* other : colliders.Near(reach)) {
    if (!CanTrigger(volume, *other)) continue;
    const Pair pair = PairOf(volume.id, other->id);
    const auto known = _overlaps.find(pair);
    if (known != _overlaps.end()) {
      // If both volumes changed, the pair comes up twice. The second visit finds it no longer in
      // doubt and skips the test.
      if (known->second == Overlap::kInDoubt && colliders.Overlap(volume.Placed(), other->Placed())) {
        known->second = Overlap::kLasting;
      }
    } else if (colliders.Overlap(volume.Placed(), other->Placed())) {
      _overlaps.emplace(pair, Overlap::kNew);
    } else if (sweeps && PassedThrough(colliders, volume, *other)) {
      _overlaps.emplace(pair, Overlap::kPassedThrough);
    }
  }
}

void Contacts::QueueTriggerEvents() {
  // Exits first: whoever remembers one thing in reach lets go of the old before hearing of the new.
  for (const auto& [pair, overlap] : _overlaps) {
    if (overlap == Overlap::kInDoubt) _events.push_back({pair, &Component::OnTriggerExit});
  }
  // Must come before the enters: once the doubtful pairs are gone, whatever is not lasting is new.
  // A new pair gets its enter and its first stay in the same step.
  std::erase_if(_overlaps, [](const auto& entry) { return entry.second == Overlap::kInDoubt; });
  for (const auto& [pair, overlap] : _overlaps) {
    if (overlap != Overlap::kLasting) _events.push_back({pair, &Component::OnTriggerEnter});
  }
  for (const auto& [pair, overlap] : _overlaps) _events.push_back({pair, &Component::OnTriggerStay});
}

void Contacts::QueueCollisionEvents() {
  // A pair may be reported more than once in a step. Sorting also serves the next step, whose
  // binary search runs on this list after the swap.
  std::ranges::sort(_touching);
  _touching.erase(std::unique(_touching.begin(), _touching.end()), _touching.end());
  for (const Pair& pair : _touching) {
    if (!std::ranges::binary_search(_touchedBefore, pair)) _events.push_back({pair, &Component::OnCollisionEnter});
  }
  _touchedBefore.swap(_touching);
  _touching.clear();
}

void Contacts::Deliver(const ColliderSet& colliders) {
  for (const Event& event : _events) {
    const Volume* first = colliders.Find(event.pair.first);
    const Volume* second = colliders.Find(event.pair.second);
    // Copied because a hook can lead to `Forget`, which clears the one in the event.
    const Hook hook = event.hook;
    if (hook == nullptr || first == nullptr || second == nullptr) continue;
    // The second still hears of an event that made the first switch itself off.
    const Party older(*first);
    const Party newer(*second);
    older.Tell(hook, newer);
    newer.Tell(hook, older);
  }
  _events.clear();
}

void Contacts::Forget(const Collider& collider) {
  const auto involves = [id = collider.InstanceId()](const Pair& pair) {
    return pair.first == id || pair.second == id;
  };
  std::erase_if(_overlaps, [&](const auto& entry) { return involves(entry.first); });
  for (Event& event : _events) {
    // The event is emptied and not erased, as `Deliver` may be looping over the queue at this
    // moment.
    if (involves(event.pair)) event.hook = nullptr;
  }
}

}  // namespace engine
