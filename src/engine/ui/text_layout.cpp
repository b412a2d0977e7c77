/*
 * Turns a marked-up string into lines of placed symbols. MarkupReader first decodes the text and
 * applies its tags, giving a flat list of symbols; BreakLines then cuts that list into lines and
 * sets each symbol's x. LayOutText repeats only the second step at smaller font sizes until the
 * result fits. Positions and widths are in ems, and only Size() multiplies by the font size.
 */
#include "engine/ui/text_layout.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <span>
#include <string_view>
#include <utility>

#include "engine/core/runtime.h"
#include "engine/ui/draw/raster.h"

namespace engine {
namespace {

constexpr float kShrinkStep = 0.95F;
constexpr float kSmallestShare = 0.3F;
/// Keeps text that was measured for a widget from being too large for it by a rounding error.
constexpr float kSlack = 0.01F;

constexpr auto kNamedColors = std::to_array<std::pair<std::string_view, std::uint32_t>>({{"white", 0xFFFFFF},
                                                                                         {"black", 0x000000},
                                                                                         {"red", 0xC8372D},
                                                                                         {"green", 0x2F7D43},
                                                                                         {"blue", 0x2F6FB0},
                                                                                         {"yellow", 0xFFD95E},
                                                                                         {"orange", 0xF58A3C}});

/// Takes the first letter off `text`. A byte that begins no valid sequence reads as a question mark.
char32_t TakeLetter(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return U'?';
  // Keeps the payload bits of the lead byte. For the bytes C3 A9 the length is 2, the lead gives
  // 3, and the loop makes 3 << 6 | 0x29 = 0xE9.
  char32_t code = lead & (0x7FU >> length);
  for (int i = 1; i < length; ++i) {
    // The byte that breaks the sequence is not taken off, so it is read as the start of the next
    // letter.
    if (text.empty() || std::countl_one(static_cast<unsigned char>(text.front())) != 1) return U'?';
    code = code << 6 | (static_cast<unsigned char>(text.front()) & 0x3FU);
    text.remove_prefix(1);
  }
  return code;
}

std::optional<std::uint32_t> ParseNumber(std::string_view text, int base) {
  std::uint32_t number = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number, base);
  // The number must fill the whole text: "12a", an empty text and a value too large for 32 bits
  // all give nothing.
  return error == std::errc() && end == text.end() ? std::optional(number) : std::nullopt;
}

std::optional<Color> ParseColor(std::string_view text) {
  for (const auto& [name, rgb] : kNamedColors) {
    if (text == name) return Color::Hex(rgb);
  }
  if (!text.starts_with('#') || text.size() != std::string_view("#RRGGBB").size()) return std::nullopt;
  const auto rgb = ParseNumber(text.substr(1), 16);
  return rgb ? std::optional(Color::Hex(*rgb)) : std::nullopt;
}

/// Turns marked-up text into symbols.
class MarkupReader {
 public:
  std::vector<TextSymbol> Read(std::string_view text) && {
    while (!text.empty()) {
      // A '<' with no '>' after it is an ordinary letter. So is one whose tag is refused: only the
      // '<' is taken, and the rest of the tag follows as text.
      const std::size_t end = text.front() == '<' ? text.find('>') : std::string_view::npos;
      if (end != std::string_view::npos && ApplyTag(text.substr(1, end - 1))) {
        text.remove_prefix(end + 1);
      } else if (const char32_t code = TakeLetter(text); code != U'\r') {
        _symbols.push_back({.code = code, .color = _colors.back()});
      }
    }
    return std::move(_symbols);
  }

 private:
  bool ApplyTag(std::string_view tag) {
    // Without a '=' find gives npos, and npos + 1 wraps to 0, so the value is then the whole tag.
    const std::string_view value = tag.substr(tag.find('=') + 1);
    if (const auto index = ParseNumber(value, 10); index && tag.starts_with("sprite=")) {
      _symbols.push_back({.sprite = *index});
    } else if (const auto color = ParseColor(value); color && tag.starts_with("color=")) {
      _colors.push_back(color);
    } else if (tag == "/color" && _colors.size() > 1) {
      // The bottom entry, which means no colour of its own, is never popped, so back() stays valid
      // however many closing tags come.
      _colors.pop_back();
    } else {
      return false;
    }
    return true;
  }

  std::vector<TextSymbol> _symbols;
  std::vector<std::optional<Color>> _colors{std::nullopt};
};

float Advance(const TextSymbol& symbol) {
  return symbol.sprite ? TextLayout::kSpriteWidth : Slot<Font>().Advance(symbol.code);
}

/// How many symbols go on the next line. It ends at a line break, or at the last blank that keeps it within `width`;
/// a word that is longer than that stays whole.
std::size_t LineLength(std::span<const TextSymbol> symbols, float width) {
  std::optional<std::size_t> lastBlank;
  float x = 0;
  for (std::size_t i = 0; i < symbols.size(); ++i) {
    if (symbols[i].code == U'\n') return i;
    if (symbols[i].code == U' ') lastBlank = i;
    x += Advance(symbols[i]);
    // The blank itself may be the symbol that overflows, so a word that just fits stays on this
    // line.
    if (x > width && lastBlank) return *lastBlank;
  }
  return symbols.size();
}

TextLayout BreakLines(std::span<const TextSymbol> symbols, float fontSize, float wrapWidth) {
  TextLayout layout{.fontSize = fontSize};
  while (!symbols.empty()) {
    // Widths are compared in ems: 200 units at font size 20 leave room for about 10.
    const std::size_t length = LineLength(symbols, (wrapWidth + kSlack) / fontSize);
    TextLine& line = layout.lines.emplace_back();
    for (TextSymbol symbol : symbols.first(length)) {
      symbol.x = std::exchange(line.width, line.width + Advance(symbol));
      line.symbols.push_back(symbol);
    }
    // Skips the blank or line break that ended the line, so it is neither drawn nor measured. The
    // minimum covers the last line, which has none. "a\n\nb" gives three lines, but a single break
    // at the very end adds no empty one.
    symbols = symbols.subspan(std::min(length + 1, symbols.size()));
  }
  return layout;
}

TextLayout LayOutText(const TextRequest& request) {
  const std::vector<TextSymbol> symbols = MarkupReader().Read(request.text);
  const Vec2 room = request.shrinkInto + kSlack;
  TextLayout layout = BreakLines(symbols, request.fontSize, request.wrapWidth);
  // Each step breaks the lines anew, since smaller letters fit more to a line. The share is
  // checked before the step, so the size can end just below it: 0.95 to the 24th is about 0.29.
  // With unbounded room the loop never runs.
  while ((layout.Size().x > room.x || layout.Size().y > room.y) &&
         layout.fontSize > request.fontSize * kSmallestShare) {
    layout = BreakLines(symbols, layout.fontSize * kShrinkStep, request.wrapWidth);
  }
  return layout;
}

}  // namespace

Vec2 TextLayout::Size() const {
  float width = 0;
  for (const TextLine& line : lines) width = std::max(width, line.width);
  return Vec2(width, static_cast<float>(lines.size()) * kLineHeight) * fontSize;
}

const TextLayout& TextLayoutCache::Get(TextRequest request) {
  // A fresh cache holds the default request and an empty layout, so asking for the default lays
  // nothing out. The reference returned is to the cache's own layout, which the next different
  // request overwrites.
  if (request != _request) {
    _layout = LayOutText(request);
    _request = std::move(request);
  }
  return _layout;
}

}  // namespace engine
