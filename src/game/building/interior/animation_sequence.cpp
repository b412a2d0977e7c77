/*
 * Groups pieces by height and moves the groups one after another. `Init` has to run while the
 * pieces stand in place and before either animation, since the moves aim at the recorded positions
 * and not at the current ones. The callback runs once the last layer's moves have had their time.
 */
#include "game/building/interior/animation_sequence.h"

#include <cstdint>
#include <map>
#include <utility>

#include "engine/tween/tween.h"

namespace game {

using namespace engine;
using Layer = AnimationSequenceUpDown::DataObjectAnimation;

namespace {

constexpr float kLayersPerUnit = 1'000'000;

std::vector<Layer> SortIntoLayers(const std::vector<Ref<Object>>& pieces) {
  std::map<std::int64_t, Layer> byHeight;
  for (const auto& piece : pieces) {
    // Whole millionths serve as the key, so 1.25 becomes 1250000 and most tiny float differences
    // do not split a layer. The map's order then gives the lowest layer first.
    Layer& layer = byHeight[static_cast<std::int64_t>(piece->Position().y * kLayersPerUnit)];
    layer.objs.push_back(piece);
    layer.defaultpositions.push_back(piece->Position());
  }
  std::vector<Layer> layers;
  layers.reserve(byHeight.size());
  for (auto& [height, layer] : byHeight) layers.push_back(std::move(layer));
  return layers;
}

}  // namespace

void AnimationSequenceUpDown::Init() {
  _layersObjects = SortIntoLayers(_objectsToAnimation);
  _layersObjectsIntersectDown = SortIntoLayers(_objectsToAnimationIntersectDown);
}

void AnimationSequenceUpDown::AnimationUp(Callback<> completeCallback) {
  StartRoutine(Lift({_layersObjects.rbegin(), _layersObjects.rend()}, std::move(completeCallback)));
}

void AnimationSequenceUpDown::AnimationDown(Callback<> completeCallback) {
  const Layers& layers = _layersObjectsIntersectDown.empty() ? _layersObjects : _layersObjectsIntersectDown;
  StartRoutine(Drop(layers, 0, std::move(completeCallback)));
}

// The layers come by value so that the coroutine owns them across its waits; the reversed list
// from `AnimationUp` is a temporary.
Task AnimationSequenceUpDown::Lift(Layers layers, Callback<> completeCallback) const {
  for (const Layer& layer : layers) {
    for (std::size_t i = layer.objs.size(); i-- > 0;) {
      Object& piece = *layer.objs[i];
      MoveTo(piece, layer.defaultpositions[i] + kUp * _startYOffsetBrick, _timeAnimation)
          .SetEase(Ease::kInSine)
          .OnComplete(piece, [&piece] { piece.SetActive(false); });
    }
    co_await Delay(_delayBetweenObjects);
  }
  // The last layer has only had its delay so far: with three layers, a delay of 0.2 and a time of
  // 1, the callback comes after about 1.6.
  co_await Delay(_timeAnimation);
  completeCallback();
}

Task AnimationSequenceUpDown::Drop(Layers layers, float height, Callback<> completeCallback) const {
  for (const Layer& layer : layers) {
    for (std::size_t i = 0; i < layer.objs.size(); ++i) {
      layer.objs[i]->SetActive(true);
      MoveTo(*layer.objs[i], layer.defaultpositions[i] + kUp * height, _timeAnimation).SetEase(Ease::kInSine);
    }
    co_await Delay(_delayBetweenObjects);
  }
  co_await Delay(_timeAnimation);
  completeCallback();
}

void AnimationSequenceUpDown::EditorFiltrationBrick() {
  const Vec3 anchor = _anchor->Position();
  std::erase_if(_objectsToAnimation, [anchor](const Ref<Object>& piece) {
    return piece->Name().starts_with("Brick") && piece->Position().x <= anchor.x && piece->Position().z >= anchor.z;
  });
}

void AnimationSequenceDown::AnimationDown(Callback<> completeCallback) {
  // A piece noted at height 5 with an offset of -3 ends at 2. With an empty second list nothing
  // moves, but the callback still comes.
  StartRoutine(Drop(_layersObjectsIntersectDown, _startYOffsetBrick, std::move(completeCallback)));
}

}  // namespace game
