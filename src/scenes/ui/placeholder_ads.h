#pragma once

namespace engine {
class Object;
}

namespace scenes {

/// The banner in its strip and the rewarded card, above all the game's panels. Both show building tips.
void AddPlaceholderAds(engine::Object& parent);

}  // namespace scenes
