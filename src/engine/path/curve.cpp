/*
 * Sorts a curve's keys once, so that each evaluation can search them by time.
 */
#include "engine/path/curve.h"

#include <utility>

namespace engine {

Curve::Curve(std::vector<Key> keys) : _keys(std::move(keys)) {
  std::ranges::sort(_keys, {}, &Key::time);
}

float Curve::Evaluate(float time) const {
  return _keys.empty() ? 0 : SampleKeys(_keys, time);
}

}  // namespace engine
