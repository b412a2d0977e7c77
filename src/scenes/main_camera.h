#pragma once

namespace engine {
class Object;
}

namespace scenes {

/// Makes `object` the camera service, with the main camera and its brain.
void DressAsMainCamera(engine::Object& object);

/// Shots are framed for a screen of 9:16. This is the field of view that shows all that `degrees` shows there: the same
/// on a wider screen, and more on a taller one.
float FitFieldOfView(float degrees, float heightOverWidth);

}  // namespace scenes
