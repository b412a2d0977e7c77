/*
 * Holds two compile-time lookup tables as arrays of pairs, one from short codes to emoji and one
 * from English day names to numbers. The arrays take their size from their rows, so a row can be
 * added without changing a count.
 */
#pragma once

#include <array>
#include <string_view>
#include <utility>

/// The tables behind the reminders' texts and schedule.
namespace game::Constants {

// A code includes both of its colons. One code may give two code points, as the folded hands do
// with their skin tone, and two codes may give the same character, so the table cannot be
// reversed.
struct Emoji {
  /// Short codes and their characters, in the order in which they are replaced.
  static constexpr auto EmojiConvertionPairs = std::to_array<std::pair<std::string_view, std::string_view>>({
      {":folded-hands:", "\U0001F64F\U0001F3FB"},
      {":waving-hand:", "\U0001F44B"},
      {":sunglasses:", "\U0001F60E"},
      {":video-game:", "\U0001F3AE"},
      {":thumbs-up:", "\U0001F44D"},
      {":crossed-fingers:", "\U0001F91E"},
      {":ninja:", "\U0001F977"},
      {":ogon-fire:", "\U0001F525"},
      {":crossed-swords:", "\U00002694\U0000FE0F"},
      {":face-with-monocle:", "\U0001F9D0"},
      {":oncoming-fist:", "\U0001F44A"},
      {":smirking-face:", "\U0001F60F"},
      {":flexed-biceps:", "\U0001F4AA"},
      {":zvezdnyj-udar:", "\U0001F929"},
      {":prize:", "\U0001F3C6"},
      {":clapping-hands:", "\U0001F64C"},
      {":star-struck:", "\U0001F929"},
      {":thinking-face:", "\U0001F914"},
      {":SOS-button:", "\U0001F198"},
      {":house-with-garden:", "\U0001F3E1"},
      {":couch-and-lamp:", "\U0001F6CB"},
      {":eyes:", "\U0001F440"},
      {":building-construction:", "\U0001F3D7"},
      {":construction-worker:", "\U0001F477"},
      {":brick:", "\U0001F9F1"},
  });
};

// Days count from Monday as 0, while the C library's tm_wday counts from Sunday as 0. Adding 6 and
// taking the remainder by 7 converts it: Sunday 0 becomes 6 and Monday 1 becomes 0.
struct WeekDays {
  static constexpr auto WeekDaysConversionPairs = std::to_array<std::pair<std::string_view, int>>({
      {"Monday", 0},
      {"Tuesday", 1},
      {"Wednesday", 2},
      {"Thursday", 3},
      {"Friday", 4},
      {"Saturday", 5},
      {"Sunday", 6},
  });
};

}  // namespace game::Constants
