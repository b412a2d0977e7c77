#pragma once

#include <string_view>

namespace test {

/// Activates a configuration that holds just the members of a flat JSON object, and tells the bus as a launch does:
/// `ActivateRemoteConfig(R"({"map_enabled": true, "cursor_speed": {"roof": 2}})")`. It puts up the bus and the bridge
/// if they are missing, and may be called again with other values.
void ActivateRemoteConfig(std::string_view flatJson = "{}");

}  // namespace test
