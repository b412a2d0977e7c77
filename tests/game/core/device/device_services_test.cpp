/*
 * Checks the services that reach outside the game: reminders, a session opened from a reminder,
 * the store review and the internet check. Remote settings enter as JSON text, and fakes for the
 * platform are handed over in Configure before the game runs. Results are read from the platform
 * objects, the collected errors or a list that callbacks fill. Web replies arrive in real time
 * while the game's clock moves only by steps, so those tests wait for the replies first and step
 * afterwards.
 */
#include <thread>

#include <gmock/gmock.h>

#include "platform/http.h"
#include "platform/link_opener.h"
#include "platform/services/notifications.h"
#include "platform/services/store_review.h"
#include "game/core/device/in_app_review.h"
#include "game/core/device/internet_reachability.h"
#include "game/core/device/notifications_controller.h"
#include "game/core/settings/saves.h"
#include "game/publisher/game/events_analytics.h"
#include "support/http_peer.h"
#include "support/remote_config.h"
#include "support/runtime_fixture.h"

namespace test {
namespace {

using namespace engine;
using namespace game;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// It is Wednesday 12 March 2025, 10:00.
class RemindersTest : public RuntimeFixture {
 protected:
  void OnLaunch() override {
    // The settings are activated once before the controller exists, so each Receive is a later
    // change that the controller has to notice.
    ActivateRemoteConfig();
    Object::Create("Reminders").Add<NotificationsController>();
  }

  // The list is pasted in without quotes, so a caller may pass a plain JSON array or a quoted
  // string that contains one.
  static void Receive(const std::string& list) { ActivateRemoteConfig(R"({"notification_list_text": )" + list + "}"); }
  static const platform::LocalNotifications& Service() {
    // A cast to a reference throws if the device holds another implementation, so a wrong set-up
    // cannot pass for an empty schedule.
    return dynamic_cast<platform::LocalNotifications&>(Device().GetNotifications());
  }
  std::vector<std::string> FireTimes() const {
    std::vector<std::string> times;
    for (const auto& reminder : Service().Scheduled()) times.push_back(_clock->ToLocal(reminder.fireTime).Text());
    return times;
  }
};

TEST_F(RemindersTest, EachFallsOnItsNextWeekdayUnlessItsTimeTodayHasPassed) {
  Receive(R"([{"day": "Wednesday", "time": "18:00", "title": ":brick: by :brick:", "text": "Hi :house-with-garden:"},
              {"day": "Wednesday", "time": "09:00"}, {"day": "Monday", "time": "8:05"},
              {"day": "Sunday", "time": "25:90"}])");
  // Four entries give three reminders. Wednesday 18:00 is still ahead today, but 09:00 has passed
  // and is dropped, not moved on a week. Sunday is the 16th, and 25 hours and 90 minutes from its
  // midnight is 02:30 on the 17th.
  ASSERT_THAT(FireTimes(), ElementsAre("2025-03-12 18:00:00", "2025-03-17 08:05:00", "2025-03-17 02:30:00"));
  const platform::Notification& first = Service().Scheduled().front();
  EXPECT_EQ(first.title, "\U0001F9F1 by \U0001F9F1");
  EXPECT_EQ(first.text, "Hi \U0001F3E1");
  EXPECT_EQ(first.repeatSeconds, 7 * 86400);
  EXPECT_EQ(first.channelId, Service().Channels().at(0).id);
}

TEST_F(RemindersTest, ABadPartOfATimeCountsAsZero) {
  Receive(R"([{"day": "Friday", "time": "7"}, {"day": "Friday", "time": "7pm:45"}])");
  // The first entry has no minutes and the second has an hour that is no number. The bad part
  // becomes 0, the good part is kept, and each entry logs one error.
  EXPECT_THAT(FireTimes(), ElementsAre("2025-03-14 07:00:00", "2025-03-14 00:45:00"));
  EXPECT_THAT(TakeErrors(), ElementsAre("Wrong time format!", "Wrong time format!"));
}

TEST_F(RemindersTest, AnUnknownDayEndsTheSchedulingThere) {
  Receive(
      R"([{"day": "Friday", "time": "7:00"}, {"day": "friday", "time": "8:00"}, {"day": "Friday", "time": "9:00"}])");
  // Day names are case sensitive, so "friday" is unknown. The entry before it stays scheduled and
  // the valid one after it is never reached.
  EXPECT_THAT(FireTimes(), ElementsAre("2025-03-14 07:00:00"));
  EXPECT_THAT(TakeErrors(), ElementsAre("2025-03-12 10:00:00", testing::_));
}

TEST_F(RemindersTest, ADamagedListKeepsTheOldOneAndAnEmptyListCancelsAll) {
  // Here the array arrives inside a JSON string, which is accepted like a bare array.
  Receive(R"("[{\"day\": \"Friday\", \"time\": \"7:00\"}]")");
  // In turn: a string with an unclosed array, an array whose element is no object, and an object
  // in place of the array. Each logs one error that names the setting and leaves Friday's reminder
  // alone.
  for (const char* damaged : {R"("[{")", "[3]", R"({"day": "Monday"})"}) {
    Receive(damaged);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("notification_list_text"))) << damaged;
    EXPECT_THAT(FireTimes(), ElementsAre("2025-03-14 07:00:00"));
  }
  Receive("[]");
  EXPECT_THAT(FireTimes(), IsEmpty());
}

class OpenedFromReminderTest : public RuntimeFixture {
 protected:
  // Ignores all scheduling and only says that a notification opened the game.
  struct Tapped : platform::Notifications {
    void RegisterChannel(const platform::NotificationChannel& /*channel*/) override {}
    void Schedule(const platform::Notification& /*notification*/) override {}
    void CancelAll() override {}
    std::optional<platform::Notification> OpenedFrom() const override { return {{.title = "Come back"}}; }
  };

  void Configure(platform::PlatformOptions& options) override { options.notifications = std::make_shared<Tapped>(); }
};

TEST_F(OpenedFromReminderTest, TheSessionIsReportedWhenAnalyticsWake) {
  ActivateRemoteConfig();
  Object& object = Object::Create("Analytics");
  // The event is sent on waking, so the object stays inactive until the handler is attached;
  // otherwise the handler would come too late.
  object.SetActive(false);
  std::vector<std::string> sent;
  object.Add<EventsAnalytics>().Sending.Add(
      [&](const EventsAnalytics::DataBuffer& event) { sent.push_back(event.key); });
  object.SetActive(true);
  EXPECT_THAT(sent, ElementsAre("notification_session_start"));
}

class ReviewTest : public RuntimeFixture {
 protected:
  // Plays both the review service and the link opener and writes to one string, which therefore
  // shows which way was taken, or whether both were.
  struct Store : platform::StoreReview, platform::LinkOpener {
    void RequestFlow(std::function<void(bool)> onDone) override {
      // The answer goes through Post and not straight back from this call, which is why Review
      // steps a frame before it reads the result.
      Post([this, onDone] { onDone(grants); });
    }
    bool LaunchFlow() override {
      if (launches) shown += "sheet";
      return launches;
    }
    bool Launch(const std::string& link) override {
      shown += link;
      return true;
    }

    bool grants = false;
    bool launches = false;
    std::string shown;
  };

  void Configure(platform::PlatformOptions& options) override {
    options.storeReview = _store;
    options.links = _store;
    options.settings.storeUrl = "https://store.example/game";
  }

  std::string Review(bool grants, bool launches) {
    _store->grants = grants;
    _store->launches = launches;
    Object::Create("Review").Add<InAppReview>().StartReview();
    Step();
    // Takes the record out, so that the next call in the same test starts clean.
    return std::exchange(_store->shown, "");
  }

  std::shared_ptr<Store> _store = std::make_shared<Store>();
};

TEST_F(ReviewTest, TheStorePageStandsInForASheetThatCannotBeShown) {
  EXPECT_EQ(Review(true, true), "sheet");
  // Launching would have worked here, but without the grant it is not tried, or "sheet" would
  // stand before the link.
  EXPECT_EQ(Review(false, true), "https://store.example/game");
  EXPECT_EQ(Review(true, false), "https://store.example/game");
}

class ReachabilityTest : public RuntimeFixture {
 protected:
  void Check(std::vector<std::string> urls) {
    auto& service = Object::Create("Reachability").Add<InternetReachability>();
    service._urlsCheck = std::move(urls);
    service.StartAsync(service.CheckInternet([this](bool reachable) { _answers.push_back(reachable); }));
  }

  /// The game's clock stands still meanwhile.
  void AwaitReplies(std::size_t unanswered) {
    // Turns in real time without a frame. Pass the number of requests that are meant to hang,
    // since the loop ends only when no more than that are pending.
    while (Device().Http().PendingCount() > unanswered) {
      Device().Http().Poll();
      std::this_thread::yield();
    }
  }

  HttpPeer _peer;
  std::vector<bool> _answers;
};

TEST_F(ReachabilityTest, TheFirstAddressThatAnswersIsEnough) {
  _peer.On("/slow", {.manner = PeerReply::Manner::kHang});
  _peer.On("/quick", {});
  // The hanging address comes first in the list and still does not hold up the answer from the
  // second.
  Check({_peer.Url("/slow"), _peer.Url("/quick")});
  AwaitReplies(1);
  Step(2);
  EXPECT_THAT(_answers, ElementsAre(true));
}

TEST_F(ReachabilityTest, WithoutAGoodReplyTheAnswerIsNoAfterThreeSeconds) {
  Check({HttpPeer::DeadUrl(), _peer.Url("/missing")});
  // Both requests are over before the clock moves, yet the refusal waits for the time limit:
  // nothing at 2.9 seconds, false by 3.1.
  AwaitReplies(0);
  StepSeconds(2.9F);
  EXPECT_THAT(_answers, IsEmpty());
  StepSeconds(0.2F);
  EXPECT_THAT(_answers, ElementsAre(false));
}

TEST_F(ReachabilityTest, TheDevelopersOverrideAnswersWithoutARequest) {
  // Must be set before the check begins, because the check reads it in place of sending requests.
  Saves::InternetReachabilityState().SetValue(1);
  Check({_peer.Url("/")});
  EXPECT_EQ(Device().Http().PendingCount(), 0U);
  StepSeconds(0.2F);
  EXPECT_THAT(_answers, ElementsAre(true));
}

}  // namespace
}  // namespace test
