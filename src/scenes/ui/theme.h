#pragma once

#include "engine/ui/box_style.h"
#include "engine/ui/rect.h"
#include "scenes/models/palette.h"

/// The look of the interface. Lengths are in canvas units: the screen is at least 1080 wide and 1920 high.
namespace scenes::theme {

using engine::BoxStyle;
using engine::Color;

inline constexpr Color kInk = palette::kInk;
inline constexpr Color kSoftInk = Color::Hex(0x566273);  ///< Body text; still above 4.5:1 on a card.
inline constexpr Color kCream = palette::kCream;
inline constexpr Color kPaper = Color::Hex(0xFFFBF2);  ///< What lies on a card.
inline constexpr Color kWell = Color::Hex(0xE7D8BA);   ///< What is sunk into a card.
inline constexpr Color kAccent = palette::kAccent;
inline constexpr Color kGreen = Color::Hex(0x7CC96B);
inline constexpr Color kDim = Color::Hex(0x22303F, 0.58F);
inline constexpr Color kShadow = Color::Hex(0x22303F, 0.28F);
inline constexpr Color kClear{1, 1, 1, 0};

inline constexpr float kTitleSize = 76;
inline constexpr float kButtonTextSize = 58;
inline constexpr float kBodySize = 48;
inline constexpr float kCaptionSize = 40;

/// 48 dp: nothing that can be pressed is smaller.
inline constexpr float kTouchSize = 144;
/// From the screen's edge to what is pinned there.
inline constexpr float kMargin = 36;
inline constexpr float kGap = 32;
/// The strip along the top that the coins, the level and the settings button share.
inline constexpr float kHudHeight = kMargin + kTouchSize;
/// The strip along the bottom that belongs to the banner alone, in screen units.
inline constexpr float kBannerHeight = 150;
/// Above the safe area's bottom edge: where the joystick rests and gestures are shown.
inline constexpr float kThumbHeight = 280;

inline constexpr engine::Vec2 kWideButton{560, kTouchSize};
inline constexpr float kButtonRadius = 48;
inline constexpr float kCardWidth = 900;
inline constexpr float kCardPadding = 64;
inline constexpr float kContentWidth = kCardWidth - 2 * kCardPadding;

inline constexpr BoxStyle kCardBox{.radius = 64,
                                   .borderWidth = 8,
                                   .borderColor = kPaper,
                                   .shadowColor = kShadow,
                                   .shadowOffset = {0, -16},
                                   .shadowBlur = 36};
/// For what floats over the scene.
inline constexpr BoxStyle kPillBox{.radius = BoxStyle::kRound,
                                   .borderWidth = 5,
                                   .borderColor = kPaper,
                                   .shadowColor = kShadow,
                                   .shadowOffset = {0, -6},
                                   .shadowBlur = 14};
inline constexpr BoxStyle kWellBox{.radius = 40};
inline constexpr BoxStyle kRoundBox{.radius = BoxStyle::kRound};

// Sort orders. The panels' canvas is 0.
inline constexpr int kBackdropOrder = -30;
inline constexpr int kMapOrder = -20;
inline constexpr int kJoystickOrder = -10;
inline constexpr int kDeveloperOrder = 400;
inline constexpr int kAdsOrder = 500;

}  // namespace scenes::theme
