#pragma once

#include <nlohmann/json_fwd.hpp>

namespace platform {

/// A JSON value whose objects keep their members in insertion order. Source files include "platform/json.h".
using Json = nlohmann::ordered_json;

}  // namespace platform
