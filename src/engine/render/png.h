#pragma once

#include <string>

#include "engine/render/texture.h"

namespace engine {

/// Makes the file's folder if need be. Throws when the file cannot be written.
void SavePng(const Texture& picture, const std::string& path);

}  // namespace engine
