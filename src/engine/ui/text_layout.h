#pragma once

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// A letter or an inline sprite, placed on its line.
struct TextSymbol {
  char32_t code = 0;
  std::optional<std::size_t> sprite;
  std::optional<Color> color;
  float x = 0;  ///< In ems from the line's start.
};

struct TextLine {
  std::vector<TextSymbol> symbols;
  float width = 0;  ///< In ems.
};

/// Text broken into lines.
struct TextLayout {
  static constexpr float kLineHeight = 1.25F;   ///< In ems.
  static constexpr float kSpriteWidth = 1.15F;  ///< In ems.

  std::vector<TextLine> lines;
  float fontSize = 0;

  Vec2 Size() const;
};

struct TextRequest {
  static constexpr float kUnbounded = std::numeric_limits<float>::infinity();

  std::string text;
  float fontSize = 0;
  float wrapWidth = kUnbounded;
  Vec2 shrinkInto{kUnbounded};

  bool operator==(const TextRequest&) const = default;
};

/// Lays text out, and keeps the answer for as long as the request stays the same.
class TextLayoutCache {
 public:
  const TextLayout& Get(TextRequest request);

 private:
  TextRequest _request;
  TextLayout _layout;
};

}  // namespace engine
