/*
 * Names the colours that the models share, and declares Vary for small seeded changes to them. The
 * constants are inline, so the many files that include them share one definition, and a new value
 * recolours the models that name it.
 */
#pragma once

#include "engine/core/math.h"

namespace scenes {

/// The colours of the world. None is pure black or pure white.
namespace palette {

using engine::Color;

// Land and water.
inline constexpr Color kGrass = Color::Hex(0x8FCB6B);
inline constexpr Color kLeaf = Color::Hex(0x74BD5C);
// Also the sunlit end of the gradients on clumps, needles, poplars and palm tips.
inline constexpr Color kLime = Color::Hex(0xB5DC6E);
inline constexpr Color kDeepGreen = Color::Hex(0x4E9A5B);
inline constexpr Color kPine = Color::Hex(0x35795C);
inline constexpr Color kSoil = Color::Hex(0xA9774F);
inline constexpr Color kClay = Color::Hex(0xC98055);
inline constexpr Color kSand = Color::Hex(0xF0DCA8);
inline constexpr Color kSnow = Color::Hex(0xF5F8FC);
inline constexpr Color kSky = Color::Hex(0xA8DCF5);
inline constexpr Color kWater = Color::Hex(0x5FC0E0);

// Building materials.
inline constexpr Color kBrick = Color::Hex(0xD2694A);
inline constexpr Color kMortar = Color::Hex(0xDCD3C2);
inline constexpr Color kCement = Color::Hex(0xA9ACAE);
inline constexpr Color kStone = Color::Hex(0xB9B5AC);
inline constexpr Color kSlate = Color::Hex(0x5D7290);
inline constexpr Color kAsphalt = Color::Hex(0x7F8899);
inline constexpr Color kPaleWood = Color::Hex(0xE8C891);
inline constexpr Color kTimber = Color::Hex(0xC9995C);
// Trunks take this colour too, as do the edging of one garden style and the plank door.
inline constexpr Color kDarkWood = Color::Hex(0x8A5D3F);
inline constexpr Color kSteel = Color::Hex(0xC6D0DA);
inline constexpr Color kIron = Color::Hex(0x6B7787);
inline constexpr Color kBrass = Color::Hex(0xEBC055);
// Glass is opaque paint: window panes blend this with blue and white.
inline constexpr Color kGlass = Color::Hex(0x9FD8F0);

// Paints.
inline constexpr Color kWhite = Color::Hex(0xFCF9F2);
inline constexpr Color kCream = Color::Hex(0xF6EBD5);
// The darkest of the palette, used where black would be expected.
inline constexpr Color kInk = Color::Hex(0x33404F);
// Must stay different from kYellow: flowers compare their petals with both to choose a heart that
// contrasts.
inline constexpr Color kAccent = Color::Hex(0xFFB637);
inline constexpr Color kYellow = Color::Hex(0xFFD95E);
inline constexpr Color kOrange = Color::Hex(0xF58A3C);
inline constexpr Color kRed = Color::Hex(0xE2574C);
inline constexpr Color kCoral = Color::Hex(0xF28B77);
inline constexpr Color kPink = Color::Hex(0xF7B2C8);
inline constexpr Color kPlum = Color::Hex(0x9A76C2);
inline constexpr Color kBlue = Color::Hex(0x4C94DB);
inline constexpr Color kTeal = Color::Hex(0x3FB0A8);
inline constexpr Color kMint = Color::Hex(0xA5DEC4);

}  // namespace palette

/// `color` a little lighter or darker and a little warmer or cooler. The same seed gives the same colour.
engine::Color Vary(engine::Color color, int seed, float amount = 0.06F);

}  // namespace scenes
