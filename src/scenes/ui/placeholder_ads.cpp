#include "scenes/ui/placeholder_ads.h"

#include <string>
#include <vector>

#include "platform/content_node.h"
#include "engine/core/input.h"
#include "engine/ui/entrance.h"
#include "game/ads/placeholder_views.h"
#include "scenes/ui/panel_builder.h"
#include "scenes/ui/screens.h"

namespace scenes {

using namespace engine;
using namespace game;
using namespace theme;

namespace {

constexpr const char* kLabel = "Placeholder ad";

void AddBanner(Object& canvas, const std::vector<std::string>& tips) {
  constexpr float kTextWidth = 860;
  auto& banner = canvas.Add<PlaceholderBanner>();
  banner._tips = tips;
  banner._background = Stretch(AddBox(canvas, {}, kInk, {}));
  Object& strip = banner._background->GetObject();
  strip.SetActive(false);
  // The strip is first stretched over the canvas. Lowering its upper anchor to a share of the
  // height leaves it along the bottom edge.
  WidgetOf(strip)._anchorMax.y = kBannerHeight / kScreenHeight;
  WidgetOf(strip)._blocksPointer = true;
  Stretch(AddBox(strip, {}, kWell, {}));
  // Starts 6 units lower than the box behind it, which shows through as a thin line along the top.
  Stretch(AddBox(strip, {}, kCream, {}), {.top = 6});

  Object& row = AddRow(strip, kGap * 0.75F);
  AddIcon(row, "hammer", 96);
  Object& lines = AddColumn(row, 2);
  lines.Get<LayoutGroup>()._alignment = anchor::kLeft;
  AddText(lines, kLabel, 30)._color = kSoftInk;
  banner._tip = Resize(AddText(lines, "", 38), {kTextWidth, 0});
  banner._tip->_alignment = anchor::kLeft;
  // Keeps the width at 860 whatever the length of the tip.
  WidgetOf(*banner._tip)._fitWidth = false;
}

void AddRewardedCard(Object& canvas, const std::vector<std::string>& tips) {
  auto& rewarded = canvas.Add<PlaceholderRewardedCard>();
  rewarded._tips = tips;
  // The component stays on the canvas, so switching this panel off does not switch off the
  // component that holds it.
  Object& screen = AddPanel(canvas, "Rewarded ad");
  screen.SetActive(false);
  rewarded._screen = screen;
  DressAsScreen(screen);
  screen.Add<Entrance>();
  AddCountryside(screen);

  Object& card = AddCard(screen);
  AddEmblem(card, "hammer");
  AddText(card, kLabel, kCaptionSize)._color = kSoftInk;
  rewarded._tip = AddTitle(card, "");
  rewarded._progress = AddProgressBar(card);
  rewarded._countdown = AddText(card, "");
  rewarded._closeButton = AddSecondaryButton(card, "Skip, no reward");
}

}  // namespace

void AddPlaceholderAds(Object& parent) {
  const std::vector<std::string> tips = platform::ContentNode::Load("content/ads/tips.json")["tips"].Texts();
  // Checked before any object is made: an empty list stops the build here, so both views can count
  // on at least one tip.
  if (tips.empty()) throw platform::ContentError("content/ads/tips.json: there are no tips");
  Object& canvas = AddCanvas(parent, "Placeholder ads", kAdsOrder);
  AddBanner(canvas, tips);
  AddRewardedCard(canvas, tips);
}

}  // namespace scenes
