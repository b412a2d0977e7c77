/*
 * Turns SVG icons and single font glyphs into premultiplied bitmaps on the CPU, with rows running
 * from the bottom up. Both paths share one conversion from an SDL surface, which gives an empty
 * bitmap when loading or converting fails. Glyphs are then cut down to their inked rows and their
 * offset moved to match, while icons keep the size they were drawn at. The font has one face whose
 * size and outline are state shared by measuring and drawing.
 */
#include "engine/ui/draw/raster.h"

#include <algorithm>
#include <stdexcept>

#include <SDL_image.h>
#include <SDL_ttf.h>

#include "platform/log.h"
#include "platform/resources.h"

namespace engine {
namespace {

constexpr const char* kFontFile = "fonts/Quicksand-Bold.ttf";
constexpr int kMeasuringSize = 1000;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Pixel Premultiplied(Pixel pixel) {
  // Adding 127 rounds to the nearest value: a channel of 3 at alpha 128 gives (384 + 127) / 255 =
  // 2, where plain truncation would give 1.
  const auto scaled = [pixel](int channel) { return static_cast<std::uint8_t>((channel * pixel.a + 127) / 255); };
  return {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
}

/// Takes over `source`, which may be null.
Bitmap ToBitmap(SDL_Surface* source) {
  const Surface original(source, SDL_FreeSurface);
  if (!original) return {};
  const Surface surface(SDL_ConvertSurfaceFormat(source, SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
  if (!surface) return {};

  Bitmap bitmap{.width = surface->w, .height = surface->h};
  // SDL stores the top row first, so the copy starts from the last one.
  for (std::ptrdiff_t y = surface->h - 1; y >= 0; --y) {
    // The pitch counts bytes and may include padding, so rows are stepped by it and not by the
    // width.
    const Pixel* row =
        static_cast<const Pixel*>(surface->pixels) + y * (surface->pitch / SDL_BYTESPERPIXEL(surface->format->format));
    for (int x = 0; x < surface->w; ++x) bitmap.pixels.push_back(Premultiplied(row[x]));
  }
  return bitmap;
}

/// A letter comes as tall as a whole line.
void TrimEmptyRows(Bitmap& bitmap) {
  const auto inked = [](Pixel pixel) { return pixel.a != 0; };
  std::vector<Pixel>& pixels = bitmap.pixels;
  const auto first = std::ranges::find_if(pixels, inked);
  // With no ink, as for a space, nothing is left to draw. Returning here also keeps a bitmap of
  // zero width from reaching the divisions below.
  if (first == pixels.end()) {
    bitmap = {};
    return;
  }
  const auto last = std::find_if(pixels.rbegin(), pixels.rend(), inked).base() - 1;
  // In a bitmap 10 wide with its first ink at index 25 and its last at 57, bottom is 2 and top is
  // 6, so four rows stay and the offset rises by 2.
  const std::ptrdiff_t bottom = (first - pixels.begin()) / bitmap.width;
  const std::ptrdiff_t top = (last - pixels.begin()) / bitmap.width + 1;
  pixels = std::vector(pixels.begin() + bottom * bitmap.width, pixels.begin() + top * bitmap.width);
  bitmap.height = static_cast<int>(top - bottom);
  bitmap.offset.y += static_cast<float>(bottom);
}

}  // namespace

Bitmap RasterizeIcon(const std::string& name, int size) {
  const std::string path = platform::ResourcePath("content/icons/" + name + ".svg");
  Bitmap bitmap;
  if (SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb")) {
    bitmap = ToBitmap(IMG_LoadSizedSVG_RW(file, size, size));
    SDL_RWclose(file);
  }
  if (bitmap.pixels.empty()) platform::LogError("Cannot draw " + path + ": " + SDL_GetError());
  return bitmap;
}

struct Font::Face {
  Face() {
    TTF_Init();
    font = TTF_OpenFont(platform::ResourcePath(kFontFile).c_str(), kMeasuringSize);
    if (font == nullptr) throw std::runtime_error(std::string("Cannot open ") + kFontFile + ": " + TTF_GetError());
    TTF_SetFontHinting(font, TTF_HINTING_NONE);
  }
  // The destructor closes the font, which two copies would do twice.
  Face(const Face&) = delete;
  Face& operator=(const Face&) = delete;
  ~Face() {
    TTF_CloseFont(font);
    TTF_Quit();
  }

  // The returned font keeps this size and outline only until the next call, so anything read from
  // it must be read before then.
  TTF_Font* At(int size, int outline) const {
    TTF_SetFontOutline(font, outline);
    TTF_SetFontSize(font, size);
    return font;
  }
  Uint32 Glyph(char32_t code) const { return TTF_GlyphIsProvided32(font, code) != 0 ? code : U'?'; }

  TTF_Font* font = nullptr;
};

Font::Font() : _face(std::make_unique<Face>()) {}

Font::~Font() = default;

float Font::Advance(char32_t code) {
  const auto [entry, isNew] = _advances.try_emplace(code);
  if (isNew) {
    int advance = 0;
    TTF_GlyphMetrics32(_face->At(kMeasuringSize, 0), _face->Glyph(code), nullptr, nullptr, nullptr, nullptr, &advance);
    // Measured at 1000 pixels to the em, an advance of 600 becomes 0.6.
    entry->second = static_cast<float>(advance) / kMeasuringSize;
  }
  return entry->second;
}

Bitmap Font::Rasterize(char32_t code, int size, int outline) {
  const Uint32 glyph = _face->Glyph(code);
  TTF_Font* plain = _face->At(size, 0);
  const int ascent = TTF_FontAscent(plain);
  int left = 0;
  int top = 0;
  // The metrics are those of the letter without its outline, so they are taken before the same
  // face is switched to the outline for rendering.
  TTF_GlyphMetrics32(plain, glyph, &left, nullptr, nullptr, &top, nullptr);

  Bitmap bitmap = ToBitmap(TTF_RenderGlyph32_Blended(_face->At(size, outline), glyph, {255, 255, 255, 255}));
  // With an ascent of 40, a top of 30, an outline of 2 and a bitmap 54 high, the bottom edge lies
  // at 40 + 2 - 54 = -12, below the baseline.
  bitmap.offset = Vec2(std::min(left, 0) - outline, std::max(ascent, top) + outline - bitmap.height);
  TrimEmptyRows(bitmap);
  return bitmap;
}

}  // namespace engine
