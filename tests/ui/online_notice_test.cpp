/*
 * Notice texts go in directly through RetrievedOnlineData or by a file fetch that must be polled,
 * and the outcome is read back from gam.gamOnline, notice and the log. The second half turns
 * environment variables into AdSettings, starts the ad service with them and fires its events. Log
 * lines are a main piece of evidence throughout, so the fixture collects them and the table-driven
 * tests empty that list before each case. State left by one case would otherwise satisfy or spoil
 * the next.
 */
#include "ui/online_notice.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "core/options.h"
#include "platform/log.h"
#include "platform/url_fetch.h"
#include "test_support.h"
#include "ui/ad_service.h"
#include "ui/online_notice_state.h"

namespace {

class OnlineNoticeTest : public hallowmere_test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    // Clears optAds, started and adShowing, which the ad tests read back.
    ads = {};
    platform::SetLogSink(
        [this](platform::LogLevel, const std::string& line) { lines.push_back(line); });
  }
  void TearDown() override {
    // Fetches stop while the sink is still in place. The sink then has to go before the fixture
    // does, because its lambda holds this and appends to lines.
    platform::StopFetches();
    platform::SetLogSink(nullptr);
  }
  bool Logged(const std::string& line) const {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }
  int Count(const std::string& line) const {
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
  }
  bool LoggedStarting(const std::string& start) const {
    // rfind with position 0 can match only at the start of the line, so this is a prefix test.
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.rfind(start, 0) == 0; });
  }
  // Polls as the run loop would until the notice has been handled, within bounded ticks.
  void PollUntilHandled() {
    // Up to 5000 polls with a 1 ms sleep give a fetch about five seconds. Running out is not
    // reported here; the caller's expectations fail instead. A failure line left over from an
    // earlier case would end the loop at once, so lines must be cleared first.
    for (int tick = 0; tick < 5000 && gam.gamOnline == 0 && !Logged("Failed to locate file online");
         ++tick) {
      platform::PollFetches();
      usleep(1000);
    }
  }

  std::vector<std::string> lines;
};

// Fields count from 0: device 2 takes field 2 and device 3 takes field 4, so "2|2|3|0|5" offers 3
// or 5. Fractions drop toward zero, 4.9 to 4 and -0.5 to 0. An empty field counts as 0, but one
// bad field rejects the whole text even if the device would not read it, as with the x in field 3.
TEST_F(OnlineNoticeTest, NoticeFieldsChooseTheOffer) {
  struct Case {
    const char* text;
    int device;
    int online;  // 0: the text was not taken for a notice and changed nothing
    int offer;
  } cases[] = {
      {"2|2|3|0|5", 2, 1, 3},
      {"2|2|3|0|5", 3, 1, 5},  // iOS reads field 4
      {"2|2|3|0|5\r\n", 2, 1, 3},
      {"1|1|4.9|0|0", 2, 1, 4},
      {"1|1| 12 |x|0", 2, 0, 0},  // every field must be a number
      {"1|1| 12 ||0", 2, 1, 12},
      {"1|1|-1|0|0", 2, 1, -1},  // negative: a product drawn when shown
      {"1|1|-0.5|0|0", 2, 1, 0},
      {"1|1|0|0|0", 2, 1, 0},
      {"1|1||0|0", 2, 1, 0},
      {"3", 2, 1, 0},        // short: no offer, yet it arrived
      {"1|1|3|0", 3, 1, 0},  // short for iOS
      {"1|1|abc|0|0", 2, 0, 0},
      {"1|1|inf|0|0", 2, 0, 0},
      {"1|1|1e3|0|0", 2, 0, 0},
      {"1|1|99999999999|0|0", 2, 0, 0},  // out of range
      {"1|1|3|0|0\n<html>", 2, 0, 0},
      {"<html><body>Sign in</body></html>", 2, 0, 0},
      {"\x01\x02|\xff", 2, 0, 0},
      {"", 2, 1, 0},
  };
  for (const Case& c : cases) {
    // Needed because rejected texts are expected to leave everything at zero, which a previous
    // case's offer would hide.
    ResetGameState();
    lines.clear();
    opt.optDevice = c.device;
    RetrievedOnlineData(c.text);
    SCOPED_TRACE(c.text);
    EXPECT_EQ(gam.gamOnline, c.online);
    EXPECT_EQ(notice.adCrossover, c.offer);
    // Even the empty text counts as a notice, so it must leave one empty field rather than an
    // empty list.
    EXPECT_EQ(notice.onlineData.empty(), c.online == 0);
    // Either the notice is shown as read, or one line says why it was ignored.
    EXPECT_EQ(LoggedStarting("Retrieved data from online: "), c.online == 1);
    EXPECT_EQ(LoggedStarting("Online notice ignored: "), c.online == 0);
  }
}

TEST_F(OnlineNoticeTest, RetrievedLineListsTheFields) {
  // The line break at the end is dropped, while the empty fourth field is kept as an entry of its
  // own.
  RetrievedOnlineData("2|2|3||5\n");
  EXPECT_TRUE(Logged("Retrieved data from online: 2,2,3,,5"));
  EXPECT_EQ(notice.onlineData, (std::vector<std::string>{"2", "2", "3", "", "5"}));
}

TEST_F(OnlineNoticeTest, OverlongNoticeIsIgnored) {
  // Six characters over the limit. The fields are plain numbers with a 3 in field 2, so only the
  // length can be the reason for refusal.
  RetrievedOnlineData("1|1|3|" + std::string(kNoticeMaxLength, '0'));
  EXPECT_EQ(gam.gamOnline, 0);
  EXPECT_EQ(notice.adCrossover, 0);
  EXPECT_TRUE(LoggedStarting("Online notice ignored: longer than"));
}

TEST_F(OnlineNoticeTest, NoticeFileArrivesThroughTheFetch) {
  // The endpoint is a directory; the path shown in EndpointSettingNamesTheFile is appended to it.
  RequestOnlineNotice("file://" + hallowmere_test::FixturesDir() + "/notice");
  EXPECT_EQ(gam.gamOnline, 0);  // nothing waits for it
  PollUntilHandled();
  EXPECT_EQ(gam.gamOnline, 1);
  EXPECT_EQ(notice.adCrossover, 3);
  EXPECT_TRUE(Logged("Retrieved data from online: 2,2,3,0,5"));
}

TEST_F(OnlineNoticeTest, FailuresLeaveTheGameOffline) {
  struct Case {
    const char* name;
    std::string endpoint;  // "-": the setting itself is unset
  } cases[] = {
      {"no setting", "-"},
      {"empty setting", ""},
      {"missing file", "file://" + hallowmere_test::FixturesDir() + "/notice/absent"},
      {"refused scheme", "ftp://example.invalid"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetGameState();
    lines.clear();
    if (c.endpoint == "-") {
      // Only the call without an argument reads the variable, so the unset case has to go through
      // that overload.
      unsetenv(kNoticeEndpointVariable);
      RequestOnlineNotice();
    } else {
      RequestOnlineNotice(c.endpoint);
    }
    PollUntilHandled();
    // Counted rather than merely found, so a failure reported twice does not pass.
    EXPECT_EQ(Count("Failed to locate file online"), 1);
    EXPECT_EQ(gam.gamOnline, 0);
    EXPECT_EQ(notice.adCrossover, 0);
    EXPECT_TRUE(notice.onlineData.empty());
  }
}

TEST_F(OnlineNoticeTest, EndpointSettingNamesTheFile) {
  // The slash at the end is deliberate: an endpoint works with or without it.
  setenv(kNoticeEndpointVariable, ("file://" + hallowmere_test::FixturesDir() + "/notice/").c_str(),
         1);
  RequestOnlineNotice();
  // Unset before the first poll, so the request must already have taken its own copy of the
  // setting. It also keeps the variable from later tests.
  unsetenv(kNoticeEndpointVariable);
  PollUntilHandled();
  EXPECT_EQ(notice.adCrossover, 3);
  EXPECT_EQ(NoticeUrl("https://example.invalid"),
            "https://example.invalid/ads/hallowmere_instruction.txt");
}

// The ad service: started only with a key, never assuming consent, never showing an advert.
constexpr const char* kLoadIgnored = "Ad service not available in this build: load ignored";
constexpr const char* kStartIgnored = "Ad service not available in this build: start ignored";

// The expected values run appKey, childDirected, euConsent, caOptOut. With nothing set the
// restrictive side holds: child-directed, no consent, opted out. The "given" row flips all three
// flags, and garbled values fall back to the defaults with at least one log line.
TEST_F(OnlineNoticeTest, AdSettingsDefaultToNothingAllowed) {
  struct Case {
    const char* name;
    const char* key;
    const char* child;
    const char* consent;
    const char* optOut;
    AdSettings expected;
    bool complaint;
  } cases[] = {
      {"unset", nullptr, nullptr, nullptr, nullptr, {"", true, false, true}, false},
      {"given", "AbCdEfGhIj", "0", "1", "0", {"AbCdEfGhIj", false, true, false}, false},
      {"garbled flag", nullptr, "yes", "", "2", {"", true, false, true}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    lines.clear();
    const std::pair<const char*, const char*> vars[] = {{kAdKeyVariable, c.key},
                                                        {kAdChildDirectedVariable, c.child},
                                                        {kAdEuConsentVariable, c.consent},
                                                        {kAdCaOptOutVariable, c.optOut}};
    for (auto [name, value] : vars) {
      if (value != nullptr)
        setenv(name, value, 1);
      else
        unsetenv(name);
    }
    const AdSettings s = AdSettingsFromEnvironment();
    // Cleaned up before the expectations, so the variables never outlive their case.
    for (auto [name, value] : vars) unsetenv(name);
    EXPECT_EQ(s.appKey, c.expected.appKey);
    EXPECT_EQ(s.childDirected, c.expected.childDirected);
    EXPECT_EQ(s.euConsent, c.expected.euConsent);
    EXPECT_EQ(s.caOptOut, c.expected.caOptOut);
    EXPECT_EQ(!lines.empty(), c.complaint);
  }
}

TEST_F(OnlineNoticeTest, AdServiceStartsOnlyWithAKey) {
  struct Case {
    const char* key;
    bool started;
  } cases[] = {{"", false}, {"AbCdEfGhIj", true}, {"AbCdEfGhI", false}, {"AbCdEfGh1j", false}};
  // started is not reset between cases. The nine-letter key follows one that started the service,
  // so StartAdService itself has to turn the flag off again.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    lines.clear();
    // Set to 1 so that the 0 expected below shows the call cleared it.
    ads.optAds = 1;
    AdSettings settings;
    settings.appKey = c.key;
    StartAdService(settings);
    EXPECT_TRUE(Logged("Loading ad status"));
    EXPECT_EQ(ads.optAds, 0);
    EXPECT_EQ(ads.started, c.started);
    EXPECT_EQ(Logged(kStartIgnored), c.started);
    // The key must not appear in the log. The empty key is skipped because find("") matches every
    // line.
    if (*c.key != '\0') {
      for (const std::string& line : lines) EXPECT_EQ(line.find(c.key), line.npos) << line;
    }
    // Without a service a load request goes nowhere.
    PrepareInterstitial();
    EXPECT_EQ(Logged(kLoadIgnored), c.started);
  }
}

TEST_F(OnlineNoticeTest, ServiceEventsLogAndReload) {
  AdSettings settings;
  settings.appKey = "AbCdEfGhIj";
  // Started once for all cases, since a reload logs its line only after a start with a valid key.
  StartAdService(settings);
  struct Case {
    const char* name;
    // A plain function pointer; the lambda without captures converts to it and supplies the text
    // for onInitFailed.
    void (*event)();
    const char* line;  // nullptr: none
    bool reloads;
  } cases[] = {
      {"init ok", onInitSuccess, "SDK ready! Loading ads...", true},
      {"init failed", [] { onInitFailed("no network"); }, "SDK init failed: no network", false},
      {"banner", onBannerLoaded, nullptr, false},
      {"loaded", onInterstitialLoaded, "Interstitial ready", false},
      {"opened", onInterstitialOpened, "Interstitial opened", false},
      {"closed", onInterstitialClosed, nullptr, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    lines.clear();
    c.event();
    std::vector<std::string> expected;
    if (c.line != nullptr) expected.push_back(c.line);
    if (c.reloads) expected.push_back(kLoadIgnored);
    // Comparing the whole list also fixes the order, the event's own line before the reload, and
    // proves that the banner event logs nothing.
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(ads.adShowing, 0);  // no banner, ever
  }
}

}  // namespace
