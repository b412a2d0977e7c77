#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// Where a file that ships with the game lies: "content/...", "fonts/..." or "sounds/...". The resource folder is
/// `resources` beside the executable or, once installed, `../share/quietcraft`.
std::string ResourcePath(std::string_view relative);

bool ResourceExists(std::string_view relative);

/// The bytes of a resource. Throws `FileError`.
std::string ReadResource(std::string_view relative);

/// The files directly in a resource folder, sorted, each as a resource path; none if there is no such folder.
std::vector<std::string> ListResources(std::string_view folder);

}  // namespace platform
