/*
 * Turns a texture into a PNG file: the rows are copied in reverse order, wrapped in an SDL surface
 * and encoded by SDL_image, with one exception for a failed surface or a failed save.
 */
#include "engine/render/png.h"

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <vector>

#include <SDL_image.h>

namespace engine {

void SavePng(const Texture& picture, const std::string& path) {
  const auto width = static_cast<std::size_t>(picture.Width());
  std::vector<Pixel> rowsFromTop;
  // Textures start at the bottom row and PNG at the top, so rows are taken off the end.
  for (auto rest = picture.Pixels(); !rest.empty(); rest = rest.first(rest.size() - width)) {
    const auto row = rest.last(width);
    rowsFromTop.insert(rowsFromTop.end(), row.begin(), row.end());
  }
  // The surface borrows the pixels, so `rowsFromTop` must outlive it.
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      SDL_CreateRGBSurfaceWithFormatFrom(rowsFromTop.data(), picture.Width(), picture.Height(), 0,
                                         static_cast<int>(width * sizeof(Pixel)), SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);
  // A bare file name has no parent folder until it is made absolute.
  std::filesystem::create_directories(std::filesystem::absolute(path).parent_path());
  if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) {
    throw std::runtime_error("Cannot write " + path + ": " + SDL_GetError());
  }
}

}  // namespace engine
