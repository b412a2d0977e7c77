#pragma once

namespace engine {
class Object;
}

namespace scenes {

/// The first scene of a launch: the loading screen, and the services that stay for the whole run.
void BuildLoadingScene(engine::Object& root);

}  // namespace scenes
