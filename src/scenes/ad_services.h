#pragma once

namespace engine {
class Object;
}

namespace scenes {

/// The ad service with the identifiers of the settings, its placements, reports and placeholders. It keeps `object` for
/// the run.
void AddAdServices(engine::Object& object);

}  // namespace scenes
