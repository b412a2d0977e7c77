#pragma once

namespace engine {
class Object;
}

namespace scenes {

/// The camera that looks at a city's street, and the cursor that drags it along.
void AddMapRig(engine::Object& root);

}  // namespace scenes
