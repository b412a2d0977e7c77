#pragma once

namespace engine {
class Button;
class Object;
}  // namespace engine

namespace scenes {

/// For developers: a card on `screen` that plays any sound event, and in `toolbar` the button that shows and hides it.
engine::Button& AddSoundTest(engine::Object& screen, engine::Object& toolbar);

}  // namespace scenes
