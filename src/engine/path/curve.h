#pragma once

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "engine/core/math.h"
#include "engine/tween/ease.h"

namespace engine {

/// A value at a time, and the ease by which it is reached from the key before.
template <class Value, Ease kDefaultEase>
struct Keyframe {
  float time = 0;
  Value value{};
  Ease ease = kDefaultEase;
};

/// The value between keys that are in order of time; beyond the ends, the first or the last. `keys` is not empty.
template <class Key>
auto SampleKeys(const std::vector<Key>& keys, float time) -> decltype(Key::value) {
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) return keys.front().value;
  if (next == keys.end()) return keys.back().value;
  const Key& last = *(next - 1);
  return glm::mix(last.value, next->value, Eased(next->ease, (time - last.time) / (next->time - last.time)));
}

/// One number as a function of another: `Curve{{0, 0}, {0.5F, 0.8F}, {1, 1, Ease::kOutSine}}`.
class Curve {
 public:
  using Key = Keyframe<float, Ease::kLinear>;

  Curve() = default;
  Curve(std::initializer_list<Key> keys) : Curve(std::vector(keys)) {}
  /// The keys may come in any order.
  explicit Curve(std::vector<Key> keys);

  /// Level beyond the first and the last key; 0 without keys.
  float Evaluate(float time) const;

 private:
  std::vector<Key> _keys;
};

}  // namespace engine
