/*
 * Drives the platform's services as the game does and checks what reaches the listeners, the log
 * and the data folder. A call to a service only queues its events or its saving; Platform::Poll()
 * then delivers them, once a frame. The tests therefore act first, poll once, and look at the
 * result. The fixture collects ad outcomes through a listener of its own.
 */
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/device.h"
#include "platform/json.h"
#include "platform/link_opener.h"
#include "platform/platform.h"
#include "platform/services/attribution.h"
#include "platform/services/notifications.h"
#include "platform/services/placeholder_ads.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace platform {
namespace {

using enum AdOutcome;
using testing::ElementsAre;
using testing::IsEmpty;

class ServicesTest : public testing::Test {
 protected:
  ServicesTest() {
    _ads.Listen([this](const AdEvent& event) { _outcomes.push_back(event.outcome); });
  }

  std::vector<AdOutcome> NextFrameOutcomes() {
    _platform.Poll();
    // Empties the list as it returns it, so each call tells only what came since the last one.
    return std::exchange(_outcomes, {});
  }

  test::TempDir _dir;
  test::LogCapture _log;
  // Must stay below _dir, whose path it takes, and above _ads, which refers into it: members are
  // built in this order.
  Platform _platform{{.dataDir = _dir.Path()}};
  // The cast to a reference throws if the platform runs other ads, so no test goes on with the
  // wrong kind.
  PlaceholderAds& _ads = dynamic_cast<PlaceholderAds&>(_platform.Ads());
  std::vector<AdOutcome> _outcomes;
};

TEST_F(ServicesTest, ARewardedAdPaysOnceAndOnlyWhenWatchedToItsEnd) {
  _ads.Show(AdFormat::kRewarded, "unit");
  EXPECT_THAT(NextFrameOutcomes(), ElementsAre(kDisplayFailed));

  _ads.Load(AdFormat::kRewarded, "unit");
  _ads.Show(AdFormat::kRewarded, "unit");
  _ads.CloseRewardedEarly();
  // The ad is already closed, so finishing it now must add no reward to the outcomes checked
  // below.
  _ads.FinishRewarded();
  EXPECT_THAT(_outcomes, IsEmpty());
  EXPECT_THAT(NextFrameOutcomes(), ElementsAre(kLoaded, kDisplayed, kRevenuePaid, kHidden));
  EXPECT_FALSE(_ads.IsReady(AdFormat::kRewarded, "unit"));

  _ads.Load(AdFormat::kRewarded, "unit");
  _ads.Show(AdFormat::kRewarded, "unit");
  NextFrameOutcomes();
  _ads.FinishRewarded();
  // A second finish of the same ad must neither pay nor hide again.
  _ads.FinishRewarded();
  EXPECT_THAT(NextFrameOutcomes(), ElementsAre(kRewardReceived, kHidden));
}

TEST_F(ServicesTest, ABannerAskedForEarlyAppearsOnceItExists) {
  _ads.ShowBanner("banner");
  EXPECT_FALSE(_ads.BannerShowing());
  _ads.CreateBanner("banner", BannerPosition::kBottomCenter);
  _ads.ShowBanner("banner");
  EXPECT_TRUE(_ads.BannerShowing());
  EXPECT_THAT(NextFrameOutcomes(), ElementsAre(kLoaded, kRevenuePaid));
}

TEST_F(ServicesTest, ListenersMayThrowOrLeaveWithoutCostingOthersTheEvent) {
  // Declared ahead of its value, because the first listener has to name a listener that is added
  // only after it.
  AdMediation::ListenerId leaver = 0;
  std::string heard;
  _ads.Listen([&](const AdEvent&) {
    _ads.StopListening(leaver);
    throw std::runtime_error("broken");
  });
  leaver = _ads.Listen([&](const AdEvent&) { heard += "leaver"; });
  _ads.Listen([&](const AdEvent&) { heard += "last"; });

  _ads.Load(AdFormat::kRewarded, "unit");
  _platform.Poll();
  // The first listener removes the second in the middle of the delivery and then throws. The
  // second must not be called any more, and the third must still hear the event.
  EXPECT_EQ(heard, "last");
  EXPECT_EQ(_log.Errors().size(), 1);
}

TEST_F(ServicesTest, AttributionAnswersOrganicAndKeepsItsKeyOutOfTheLog) {
  Json data;
  const auto onData = [&](const std::string& text) { data = Attribution::ParseCallback(text); };
  _platform.GetAttribution().Initialize("hunter2", "app", {.onConversionData = onData});
  _platform.GetAttribution().StartTracking();
  _platform.Poll();
  EXPECT_EQ(data["af_status"], "organic");
  EXPECT_THAT(_log.Lines(), testing::Not(testing::Contains(testing::HasSubstr("hunter2"))));
}

TEST_F(ServicesTest, TheDataFolderHoldsTheCurrentReminders) {
  Notifications& notifications = _platform.GetNotifications();
  notifications.Schedule({.title = "old"});
  // Lets the old reminder reach the file, so that the new list has something to replace.
  _platform.Poll();
  notifications.CancelAll();
  notifications.Schedule({.title = "new"});
  _platform.Poll();

  const Json reminders = ParseJson(_platform.Files().Read("reminders.json"))["reminders"];
  ASSERT_EQ(reminders.size(), 1);
  EXPECT_EQ(reminders[0]["title"], "new");
}

TEST_F(ServicesTest, OnlyWebAndMailLinksOpen) {
  for (const char* unset : {"", "mailto:"}) EXPECT_FALSE(_platform.Links().Open(unset));
  // Links that were never filled in are refused without a word. This has to be checked before the
  // bad links below, which may be logged.
  EXPECT_THAT(_log.Lines(), IsEmpty());
  // "--help" stands for text that a program opening links could take for an option, and the last
  // two for addresses with a blank or a line break inside.
  for (const char* link : {"file:///etc/passwd", "--help", "javascript:x", "https://a b", "https://a\nb"}) {
    EXPECT_FALSE(_platform.Links().Open(link)) << link;
  }
  for (const char* link : {"https://example.org/terms", "mailto:help@example.org"}) {
    EXPECT_TRUE(_platform.Links().Open(link)) << link;
  }
}

TEST_F(ServicesTest, TheDeviceIdentifierBelongsToTheDataFolder) {
  const std::string id = _platform.GetDevice().Facts().uniqueId;
  const test::TempDir other;
  // A second device on the same folder stands for the next launch, and one on another folder for a
  // new installation.
  EXPECT_EQ(SystemDevice(DataFolder(_dir.Path())).Facts().uniqueId, id);
  EXPECT_NE(SystemDevice(DataFolder(other.Path())).Facts().uniqueId, id);
}

}  // namespace
}  // namespace platform
