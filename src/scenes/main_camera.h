#pragma once

namespace engine {
class Object;
}

namespace scenes {

/// Makes `object` the camera service, with the main camera and its brain.
void DressAsMainCamera(engine::Object& object);

}  // namespace scenes
