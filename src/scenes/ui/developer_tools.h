#pragma once

namespace engine {
class Object;
}

namespace scenes {

/// A tab on the screen's left edge that opens a card of cheat buttons and debug widgets. Players do not see it, and it
/// keeps `object` for the whole run. A developer build also starts the debug console.
void AddDeveloperTools(engine::Object& object);

/// Lets a long press on a widget start the debug console. Nothing shows that it is a button.
void MakeConsoleButton(engine::Object& widget);

}  // namespace scenes
