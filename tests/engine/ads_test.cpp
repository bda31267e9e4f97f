// The house advertising service: when callbacks arrive, what each fill mode
// and the connection do to loads and shows, the rewarded countdown, banners,
// the overlay's taps, and callbacks of owners that are gone.
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/common/folder_assets.h"

#include "engine/house_ads.h"
#include "engine/settings.h"

namespace {

using namespace engine;

// With loads of one second, 59 of these frames end just before a load is due and 61 just after it.
// The spare frame absorbs the rounding in a sum of sixtieths.
constexpr double kFrame = 1.0 / 60.0;

// A parse failure marks the test as failed and shows the reason, but does not stop it: the caller
// goes on with whatever was read.
Settings settingsFrom(std::string_view text) {
  Settings s;
  std::string problem;
  EXPECT_TRUE(Settings::parse(text, s, problem)) << problem;
  return s;
}

// The tests' frame counts rest on these times: 1 second for a load, 5 for a reward. Change one
// here and the counts must follow. The tests load by the unit names given here.
HouseAdConfig config() {
  HouseAdConfig c;
  c.units = {"inter", "reward", "banner"};
  c.loadSeconds = 1;
  c.rewardSeconds = 5;
  c.closePicture = "ads/close";
  c.creatives = {{"ads/a", "ads/a_banner", {"A", "エー"}, {"a line", "一行"}, "https://a.example/"}};
  c.badge = {"Advert", "広告"};
  c.rewardIn = {"{s} s left", "あと{s}秒"};
  c.rewardEarned = {"Earned", "獲得"};
  return c;
}

// What one controller would hear from the service.
struct Listener {
  // The callbacks made below hold this object's address, so a Listener must stay in place for as
  // long as the service may call it.
  std::optional<FullScreenAd> ad;
  std::optional<AdError> loadError;
  int loads = 0, opened = 0, closed = 0, rewards = 0;
  std::vector<std::string> showErrors;

  // Each delivery overwrites both results, so they tell of the last load only, while the count
  // shows whether a callback came twice.
  LoadCallback onLoad() {
    return [this](std::optional<FullScreenAd> a, std::optional<AdError> e) {
      ++loads;
      ad = a;
      loadError = e;
    };
  }
  // In order: opened, failed to show, closed. Rewards are not among them; they come through the
  // callback given to show().
  FullScreenEvents events() {
    return {[this] { ++opened; }, [this](const AdError& e) { showErrors.push_back(e.GetMessage()); },
            [this] { ++closed; }};
  }
};

class HouseAdsTest : public ::testing::Test {
protected:
  void frames(int n) {
    for (int i = 0; i < n; ++i) ads.frame(kFrame);
  }
  // Events are set on the advert itself, so they can be registered only after the load has
  // delivered one. The assertion returns from this helper before an empty result is dereferenced.
  void loadInterstitial(Listener& l) {
    ads.loadInterstitial("inter", AdRequest{{"game"}}, l.onLoad());
    frames(61);
    ASSERT_TRUE(l.ad);
    ads.setEvents(*l.ad, l.events());
  }
  // Declared before the service, which takes its address: members are built in this order and
  // destroyed in reverse, so the device outlives the service.
  SettableDevice device;
  HouseAds ads{config(), &device};
};

TEST_F(HouseAdsTest, LoadFillsAfterItsTimeAndNotBefore) {
  Listener l;
  ads.loadInterstitial("inter", AdRequest{{"game", "mobile games"}}, l.onLoad());
  // 59 frames are about 0.983 seconds, short of the load's 1 second; the two that follow bring it
  // to about 1.017.
  frames(59);
  EXPECT_EQ(l.loads, 0);
  frames(2);
  EXPECT_EQ(l.loads, 1);
  ASSERT_TRUE(l.ad);
  EXPECT_FALSE(l.loadError);
  EXPECT_TRUE(ads.canShowAd(*l.ad));
  frames(120);
  EXPECT_EQ(l.loads, 1) << "one callback per load";
  // The request and the unit are remembered by format, and can still be read after the load is
  // over.
  ASSERT_NE(ads.lastRequest(AdFormat::Interstitial), nullptr);
  EXPECT_EQ(ads.lastRequest(AdFormat::Interstitial)->keywords,
            (std::vector<std::string>{"game", "mobile games"}));
  EXPECT_EQ(ads.lastUnit(AdFormat::Interstitial), "inter");
}

TEST_F(HouseAdsTest, FailedLoadsCarryReadableErrors) {
  // Each row spoils one thing in a load that would otherwise fill: the fill mode, the connection
  // or the unit's name. The expected error can then come from that one cause.
  struct Case {
    const char* name;
    HouseAds::Fill fill;
    bool online;
    const char* unit;
    int code;
    const char* message;
  } cases[] = {
      {"no fill", HouseAds::Fill::NoFill, true, "inter", HouseAds::kNoFill,
       "No fill: no advert to show right now"},
      {"offline", HouseAds::Fill::Fill, false, "inter", HouseAds::kNetwork,
       "Network error: the device is offline"},
      {"unknown unit", HouseAds::Fill::Fill, true, "nope", HouseAds::kInvalidRequest,
       "Invalid request: no advert unit \"nope\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A device and a service for each case, so that an offline connection or a fill mode does not
    // carry over to the next row.
    SettableDevice d;
    d.setOnline(c.online);
    HouseAds service(config(), &d);
    service.setFill(c.fill);
    Listener l;
    service.loadInterstitial(c.unit, {}, l.onLoad());
    // 90 frames are 1.5 seconds, well past the load time, so a second callback close behind the
    // first would be counted as well.
    for (int i = 0; i < 90; ++i) service.frame(kFrame);
    EXPECT_EQ(l.loads, 1);
    EXPECT_FALSE(l.ad);
    ASSERT_TRUE(l.loadError);
    EXPECT_EQ(l.loadError->code, c.code);
    EXPECT_EQ(l.loadError->GetMessage(), c.message);
  }
}

TEST_F(HouseAdsTest, TheConnectionLostDuringALoadFailsIt) {
  Listener l;
  ads.loadRewarded("reward", {}, l.onLoad());
  // The load starts online and loses the connection about half way, at 0.5 seconds. Being online
  // when the load was asked for is therefore not enough for it to fill.
  frames(30);
  device.setOnline(false);
  frames(31);
  ASSERT_TRUE(l.loadError);
  EXPECT_EQ(l.loadError->code, HouseAds::kNetwork);
}

TEST_F(HouseAdsTest, ShowEventsArriveAtTheNextFrame) {
  Listener l;
  loadInterstitial(l);
  // The state changes inside the call, so the game can see at once that it is covered. Only the
  // event waits for the next frame, so a listener is not entered while its owner is still in
  // show().
  ads.show(*l.ad);
  EXPECT_EQ(ads.showing(), AdFormat::Interstitial);
  EXPECT_TRUE(ads.coversScreen());
  EXPECT_EQ(l.opened, 0) << "not during the call";
  frames(1);
  EXPECT_EQ(l.opened, 1);
  EXPECT_FALSE(ads.canShowAd(*l.ad)) << "shown once";
  // Closing follows the same pattern: the advert is off the screen at once and its event arrives a
  // frame later.
  ads.close();
  EXPECT_FALSE(ads.showing());
  EXPECT_EQ(l.closed, 0);
  frames(1);
  EXPECT_EQ(l.closed, 1);
  EXPECT_TRUE(l.showErrors.empty()) << "closed or failed, never both";
}

TEST_F(HouseAdsTest, ShowsThatFailGiveOneErrorAndNoClose) {
  struct Case {
    const char* name;
    // Each row sets just one of these flags, and the steps below read them to bring about that one
    // failure.
    bool failShow, twice, otherOnScreen;
    const char* message;
  } cases[] = {
      {"shows set to fail", true, false, false, "The advert could not be shown"},
      {"shown already", false, true, false, "The advert has been shown already"},
      {"another advert on screen", false, false, true, "Another advert is on the screen"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HouseAds service(config(), &device);
    // Steps this case's own service; the fixture's frames() would advance the fixture's instead.
    auto run = [&](int n) {
      for (int i = 0; i < n; ++i) service.frame(kFrame);
    };
    // This mode fails shows, not loads: the adverts must still arrive below before the show can be
    // tried.
    service.setFill(c.failShow ? HouseAds::Fill::FailShow : HouseAds::Fill::Fill);
    Listener l, other;
    service.loadInterstitial("inter", {}, l.onLoad());
    // Both adverts are loaded in every case, so the second is ready when a row needs it on the
    // screen first.
    service.loadRewarded("reward", {}, other.onLoad());
    run(61);
    ASSERT_TRUE(l.ad && other.ad);
    service.setEvents(*l.ad, l.events());
    // A full show and close, then one frame to deliver their events, so that they are not mistaken
    // for those of the second show.
    if (c.twice) {
      service.show(*l.ad);
      service.close();
      run(1);
    }
    if (c.otherOnScreen) service.show(*other.ad);
    // This is 1 when the advert was shown and closed before, otherwise 0. Comparing with it shows
    // that the failed show added no close of its own.
    const int closedBefore = l.closed;
    service.show(*l.ad);
    run(1);
    ASSERT_EQ(l.showErrors.size(), 1u);
    EXPECT_EQ(l.showErrors[0], c.message);
    EXPECT_EQ(l.closed, closedBefore);
    EXPECT_FALSE(service.canShowAd(*l.ad));
  }
}

TEST_F(HouseAdsTest, TheRewardComesOnlyAtTheEndOfTheCountdown) {
  for (bool watched : {false, true}) {
    SCOPED_TRACE(watched ? "watched to the end" : "closed early");
    HouseAds service(config(), &device);
    Listener l;
    service.loadRewarded("reward", {}, l.onLoad());
    for (int i = 0; i < 61; ++i) service.frame(kFrame);
    ASSERT_TRUE(l.ad);
    service.setEvents(*l.ad, l.events());
    // The reward has a callback of its own, given with the show, so closing and earning are
    // counted apart.
    service.show(*l.ad, [&](const Reward&) { ++l.rewards; });
    // Watched to the end is 5 x 60 = 300 frames and one more for rounding; closed early is 240
    // frames, 4 of the 5 seconds.
    const int frames = watched ? 5 * 60 + 1 : 4 * 60;
    for (int i = 0; i < frames; ++i) service.frame(kFrame);
    EXPECT_EQ(l.rewards, watched ? 1 : 0);
    EXPECT_EQ(service.showing(), AdFormat::Rewarded) << "the advert stays open until closed";
    service.close();
    service.frame(kFrame);
    EXPECT_EQ(l.closed, 1);
    // Two more seconds would bring the early close to 6 in all, past the 5 of the countdown. If
    // the countdown ran on after the close, its reward would show up here; in the watched case a
    // second reward would.
    for (int i = 0; i < 120; ++i) service.frame(kFrame);
    EXPECT_EQ(l.rewards, watched ? 1 : 0);
  }
}

// What a window asleep waits for: the next callback, and each second the
// rewarded countdown shows.
TEST_F(HouseAdsTest, TheNextEventIsKnown) {
  // With nothing loading and nothing on the screen there is no time to wait for, which is told
  // apart from a wait of 0.
  EXPECT_EQ(ads.secondsToNextEvent(), std::nullopt);
  Listener l;
  ads.loadRewarded("reward", {}, l.onLoad());
  ASSERT_TRUE(ads.secondsToNextEvent());
  EXPECT_NEAR(*ads.secondsToNextEvent(), 1.0, 1e-6);
  // The steps in this test are quarters and halves, which binary numbers hold exactly. Their sums
  // therefore meet 1 and 5 seconds without the spare frame that sixtieths need.
  ads.frame(0.25);
  EXPECT_NEAR(*ads.secondsToNextEvent(), 0.75, 1e-6);
  ads.frame(0.75);
  ASSERT_TRUE(l.ad);
  EXPECT_EQ(ads.secondsToNextEvent(), std::nullopt);
  ads.show(*l.ad, [&](const Reward&) { ++l.rewards; });
  // A quarter second into the countdown, the next whole second is 0.75 away, although the reward
  // itself is still 4.75 away.
  ads.frame(0.25);
  ASSERT_TRUE(ads.secondsToNextEvent());
  EXPECT_NEAR(*ads.secondsToNextEvent(), 0.75, 1e-6) << "the countdown's next whole second";
  // One long frame passes several whole seconds at once: 0.25 + 4.5 = 4.75, which leaves 0.25 up
  // to the reward at 5.
  ads.frame(4.5);
  EXPECT_EQ(l.rewards, 0);
  ASSERT_TRUE(ads.secondsToNextEvent());
  EXPECT_NEAR(*ads.secondsToNextEvent(), 0.25, 1e-6) << "the end of the countdown";
  // This reaches 5 exactly. The reward arrives within the same frame, and nothing is left to wait
  // for although the advert has not been closed.
  ads.frame(0.25);
  EXPECT_EQ(l.rewards, 1);
  EXPECT_EQ(ads.secondsToNextEvent(), std::nullopt);
}

TEST_F(HouseAdsTest, CallbacksOfAnOwnerThatIsGoneAreDropped) {
  struct Owner {
    // The count lives outside the owner, so it can still be read once the owner is destroyed.
    int* heard;
    void loaded(std::optional<FullScreenAd>, std::optional<AdError>) { ++*heard; }
    void closed() { ++*heard; }
    CallbackGuard guard;
  };
  int heardByGone = 0;
  auto owner = std::make_unique<Owner>(Owner{&heardByGone, {}});
  // The bound callback holds a bare pointer to the owner. The guard is what keeps it from being
  // followed when the load completes after the owner's end.
  ads.loadInterstitial("inter", {}, owner->guard.bind(owner.get(), &Owner::loaded));
  owner.reset(); // its scene is gone before the load completes
  frames(61);
  EXPECT_EQ(heardByGone, 0);

  // The copy of an owner (a probing copy of the world) gets a guard of its
  // own: what is bound to the original never reaches the copy, and what is
  // bound to the copy dies with it.
  int heardByOriginal = 0, heardByCopy = 0;
  Owner original{&heardByOriginal, {}};
  std::function<void()> toOriginal = original.guard.bind(&original, &Owner::closed);
  std::function<void()> toCopy;
  {
    Owner copy = original;
    // The copy counts into its own number, so a call that reached the wrong one of the two would
    // show.
    copy.heard = &heardByCopy;
    toCopy = copy.guard.bind(&copy, &Owner::closed);
    // Called while the copy is still alive, so that reaching it by mistake would be possible and
    // would be counted.
    toOriginal();
  }
  // The copy went out of scope with the block above, so this call must do nothing; the original,
  // still alive, has heard only its own.
  toCopy();
  EXPECT_EQ(heardByOriginal, 1);
  EXPECT_EQ(heardByCopy, 0);
}

TEST_F(HouseAdsTest, BannersLoadShowAndGo) {
  // The full width stands for the 720 units of the screen, and the height is then at its limit; a
  // banner 300 wide gets a height of 50.
  const AdSize size = ads.anchoredAdaptiveBannerSize(AdSize::FullWidth);
  EXPECT_EQ(size.width, 720);
  EXPECT_EQ(size.height, HouseAds::kMaxBannerHeight) << "the strip the layout leaves free";
  EXPECT_EQ(ads.anchoredAdaptiveBannerSize(300).height, 50);

  int loaded = 0;
  std::vector<std::string> failed;
  BannerView first = ads.createBanner("banner", size, AdPosition::Bottom);
  // A banner's events are loaded and failed, in that order. Unlike a full-screen advert, it exists
  // before its load, so they can be set first.
  ads.setEvents(first, {[&] { ++loaded; }, [&](const AdError& e) { failed.push_back(e.GetMessage()); }});
  ads.loadBanner(first, {});
  // Creating and loading do not show a banner; it appears by itself once the load has filled, with
  // no call to show.
  EXPECT_FALSE(ads.bannerShown());
  frames(61);
  EXPECT_EQ(loaded, 1);
  EXPECT_TRUE(ads.bannerShown());
  ads.destroy(first);
  EXPECT_FALSE(ads.bannerShown());

  // destroyed while loading: no event
  BannerView second = ads.createBanner("banner", size, AdPosition::Bottom);
  ads.setEvents(second, {[&] { ++loaded; }, [&](const AdError& e) { failed.push_back(e.GetMessage()); }});
  ads.loadBanner(second, {});
  ads.destroy(second);
  frames(61);
  // Still the 1 of the first banner: the second, destroyed before its load was due, told neither
  // of success nor of failure.
  EXPECT_EQ(loaded, 1);
  EXPECT_TRUE(failed.empty());

  // Set before the third load, so that the list of failures, empty until now, ends up holding
  // exactly this one.
  ads.setFill(HouseAds::Fill::NoFill);
  BannerView third = ads.createBanner("banner", size, AdPosition::Bottom);
  ads.setEvents(third, {[&] { ++loaded; }, [&](const AdError& e) { failed.push_back(e.GetMessage()); }});
  ads.loadBanner(third, {});
  frames(61);
  EXPECT_EQ(failed, (std::vector<std::string>{"No fill: no advert to show right now"}));
  EXPECT_FALSE(ads.bannerShown());
}

TEST_F(HouseAdsTest, TheOverlayTakesItsOwnTapsOnly) {
  Scene scene;
  Object button;
  button.name = "gameButton";
  button.size = {100, 100};
  const ObjId gameButton = scene.add(button, 0);
  // Attaching adds the overlay's objects to the scene, which is why they can be looked up by name
  // from here on. They start hidden.
  ads.attach(scene);
  const ObjId screen = scene.find("houseAdScreen"), close = scene.find("houseAdClose"),
              banner = scene.find("houseAdBanner");
  ASSERT_NE(screen, kNoObj);
  ASSERT_NE(close, kNoObj);
  EXPECT_FALSE(scene.at(screen).active);
  // The answer tells whether the overlay took the tap. False leaves it to the game, both for a
  // game object and for a tap that hit nothing.
  EXPECT_FALSE(ads.tap(scene, gameButton));
  EXPECT_FALSE(ads.tap(scene, kNoObj));

  Listener l;
  loadInterstitial(l);
  ads.show(*l.ad);
  // show() changes the service alone; present() brings that state into the scene's objects, so it
  // has to come before they are checked.
  ads.present(scene);
  EXPECT_TRUE(scene.shownInScene(screen));
  EXPECT_EQ(scene.at(screen).image->color.a, 1.0f) << "nothing of the game shows through the advert";
  EXPECT_EQ(scene.at(scene.find("houseAdHeadline")).text->text, "A");
  EXPECT_TRUE(ads.tap(scene, screen)) << "the veil swallows the tap";
  EXPECT_EQ(ads.showing(), AdFormat::Interstitial);
  // A tap on the card opens the creative's link through the device, which keeps a list of what was
  // opened, and leaves the advert on the screen.
  EXPECT_TRUE(ads.tap(scene, scene.find("houseAdCard")));
  EXPECT_EQ(device.opened, (std::vector<std::string>{"https://a.example/"}));
  // The close button hides the overlay within the tap itself: the scene is checked below with no
  // present() in between.
  EXPECT_TRUE(ads.tap(scene, close));
  EXPECT_FALSE(ads.showing());
  EXPECT_FALSE(scene.at(screen).active);

  // The banner strip sits at the bottom, in Japanese for a Japanese device.
  device.setLanguage(Language::Japanese);
  BannerView b =
      ads.createBanner("banner", ads.anchoredAdaptiveBannerSize(AdSize::FullWidth), AdPosition::Bottom);
  ads.loadBanner(b, {});
  frames(61);
  ads.present(scene);
  EXPECT_TRUE(scene.shownInScene(banner));
  // World y is 0 at the middle of a screen 1280 high, so its bottom edge is -640; the strip's
  // centre lies 52 above it.
  EXPECT_FLOAT_EQ(scene.at(banner).pos.y, -640 + 52);
  EXPECT_EQ(scene.at(scene.find("houseAdBannerText")).text->text, "エー");
}

TEST(SettingsTest, PathsTextsAndLinks) {
  const Settings s = settingsFrom(R"({
    "links": {"web": "https://x.example/", "bad": "http://x.example/"},
    "ads": {"loadSeconds": 2, "texts": {"badge": {"en": "Advert", "ja": "広告"}}}
  })");
  // A dotted path walks down the nested objects. A path that leads nowhere, or to something that
  // is not a text, gives an empty string.
  EXPECT_EQ(s.text("links.web"), "https://x.example/");
  EXPECT_EQ(s.text("links.none"), "");
  EXPECT_EQ(s.text("ads"), "") << "not a text";
  // The second argument is used only when the setting is absent: the file's 2 wins over 1 here,
  // while the missing setting below gives 5.
  EXPECT_DOUBLE_EQ(s.number("ads.loadSeconds", 1), 2);
  EXPECT_DOUBLE_EQ(s.number("ads.rewardSeconds", 5), 5);
  EXPECT_EQ(s.localized("ads.texts.badge", Language::Japanese), "広告");
  EXPECT_EQ(s.localized("ads.texts.badge", Language::Other), "Advert");
  // A plain text, with no languages under it, serves for every language.
  EXPECT_EQ(s.localized("links.web", Language::Japanese), "https://x.example/");

  struct Case {
    const char* url;
    bool safe;
  } links[] = {
      {"https://x.example/", true},
      {"https://x.example/a?b=c&d=e", true},
      {"http://x.example/", false},
      {"https://", false},
      {"file:///etc/passwd", false},
      {"https://x.example/ --help", false},
      {"https://x.example/\"; rm -rf ~", false},
      {"https://x.example/$(reboot)`", false},
      {"https://x.example/\n", false},
  };
  // The first two rows pass, the second with the marks of a query. The others fail on a different
  // scheme, on a missing host, or on a space, quote, backtick or newline after a good start.
  for (const Case& c : links) EXPECT_EQ(isSafeLink(c.url), c.safe) << c.url;
}

// A whole look of the overlay, as the settings give it.
constexpr const char* kLook = R"("look": {
    "banner": {"color": "#102030"},
    "bannerText": {"pos": [20, -10], "size": [440, 60], "textSize": 30, "color": "#000000"},
    "bannerBadge": {"pos": [180, -22], "size": [140, 24], "textSize": 16, "color": "#000000", "align": "left"},
    "screen": {"color": "#2E3A59"},
    "card": {"pos": [0, 90], "size": [600, 750]},
    "headline": {"pos": [5, -355], "size": [640, 60], "textSize": 40, "color": "#FFFFFF"},
    "line": {"pos": [0, -430], "size": [600, 80], "textSize": 28, "color": "#FFFFFF"},
    "countdown": {"pos": [0, -520], "size": [600, 50], "textSize": 32, "color": "#E8C35A", "align": "right"},
    "badge": {"pos": [-250, 585], "size": [180, 44], "textSize": 26, "color": "#FFFFFF", "align": "left"},
    "close": {"pos": [296, 580], "size": [96, 96]}})";

TEST(SettingsTest, TheGameSettingsReadAndTheirProblems) {
  std::vector<std::string> problems;
  // The look is a bare member without outer braces, so it can be set into the adverts' object next
  // to the others.
  const Settings good = settingsFrom(std::string(R"({"ads": {)") + kLook + R"(,
    "units": {"interstitial": "i", "banner": "b", "rewarded": "r"},
    "texts": {"badge": {"en": "A", "ja": "広"}, "rewardIn": {"en": "{s}", "ja": "{s}"},
              "rewardEarned": {"en": "E", "ja": "獲"}},
    "house": [{"picture": "p", "bannerPicture": "q", "headline": {"en": "h", "ja": "見"},
               "line": {"en": "l", "ja": "行"}, "link": "https://h.example/"}]}})");
  const HouseAdConfig c = HouseAdConfig::fromSettings(good, problems);
  // The message is evaluated only when the check fails, and then the list has a first entry.
  EXPECT_TRUE(problems.empty()) << problems.front();
  EXPECT_EQ(c.units.size(), 3u);
  EXPECT_EQ(c.pictures(), (std::vector<std::string>{"p", "q"}));

  // The overlay is drawn as the look says.
  HouseAds ads(c, nullptr);
  Scene scene;
  ads.attach(scene);
  const Object& headline = scene.at(scene.find("houseAdHeadline"));
  EXPECT_FLOAT_EQ(headline.pos.x, 5);
  EXPECT_FLOAT_EQ(headline.size.x, 640);
  EXPECT_FLOAT_EQ(headline.text->size, 40);
  EXPECT_EQ(scene.at(scene.find("houseAdCountdown")).text->align, Align::Right);
  // The red of #102030 is hexadecimal 10, which is 16, and 16 / 255 is about 0.063.
  EXPECT_NEAR(scene.at(scene.find("houseAdBanner")).image->color.r, 0x10 / 255.0, 1e-6);
  EXPECT_FLOAT_EQ(scene.at(scene.find("houseAdClose")).size.x, 96);

  // The raw string needs a delimiter of its own: the link in it contains a closing bracket
  // followed by a quote, which would end a plain one.
  const Settings bad = settingsFrom(R"json({"ads": {"units": {"interstitial": 3}, "loadSeconds": -1,
    "house": [{"picture": "p", "link": "javascript:alert(1)"
}]
}
})json");
  HouseAdConfig::fromSettings(bad, problems);
  EXPECT_GE(problems.size(), 5u);
}

// A look that is not whole, or wrong, is named part by part.
TEST(SettingsTest, TheAdvertsLookIsCheckedPartByPart) {
  struct Case {
    const char* what;
    // Each row makes one edit to the whole look, replacing "from" with "to", and names the start
    // of the message it must cause. The place of 1e300 is valid as a double, but a float ends near
    // 3.4e38.
    std::string from, to, problem;
  } cases[] = {
      {"no look", kLook, R"("nolook": 1)", "ads.look must give the adverts' look"},
      {"a part missing", R"("close": {"pos": [296, 580], "size": [96, 96]})", R"("nothing": {})",
       "ads.look.close must be an object"},
      {"an unknown part", R"("close": {)", R"("sparkle": {}, "close": {)", "ads.look.sparkle is no part"},
      {"a field missing", R"("card": {"pos": [0, 90], )", R"("card": {)", "ads.look.card needs \"pos\""},
      {"a field not read", R"("card": {)", R"("card": {"color": "#FFFFFF", )",
       "ads.look.card.color is not read"},
      {"a bad colour", R"("banner": {"color": "#102030"})", R"("banner": {"color": "#12"})",
       "ads.look.banner.color must be a colour"},
      {"a bad place", R"("pos": [5, -355])", R"("pos": [5])", "ads.look.headline.pos must be two numbers"},
      {"a place beyond a float", R"("pos": [5, -355])", R"("pos": [5, 1e300])",
       "ads.look.headline.pos must be two numbers"},
      {"no text size", R"("textSize": 40, )", "", "ads.look.headline needs \"textSize\""},
      {"a bad alignment", R"("align": "right")", R"("align": "middle")", "ads.look.countdown.align must be"},
  };
  for (const Case& c : cases) {
    std::string look = kLook;
    // Only the first match is replaced, so "from" must be long enough to name its part. The
    // assertion catches a row that no longer fits the look; without it, an unchanged look would be
    // tested.
    const size_t at = look.find(c.from);
    ASSERT_NE(at, std::string::npos) << c.what;
    look.replace(at, c.from.size(), c.to);
    std::vector<std::string> problems;
    HouseAdConfig::fromSettings(settingsFrom(R"({"ads": {)" + look + "}}"), problems);
    // Joined into one text, so that the search can match part of a message and further problems
    // from the same edit do no harm.
    std::string all;
    for (const std::string& p : problems) all += p + "\n";
    EXPECT_NE(all.find("settings: " + c.problem), std::string::npos) << c.what << " in:\n" << all;
  }
}

// A setting of the wrong type is reported by name, not silently replaced by
// its default.
TEST(SettingsTest, SettingsOfTheWrongTypeAreNamed) {
  const Settings s = settingsFrom(R"({"ads": {
    "units": {"interstitial": "i"}, "loadSeconds": "fast", "rewardSeconds": [5],
    "reward": {"type": 1, "amount": "one"}, "closePicture": {"en": "x"},
    "texts": {"badge": 7},
    "house": [{"picture": 3, "bannerPicture": "q", "headline": true, "line": {"en": "l", "ja": "行"}}, "ad"]}})");
  std::vector<std::string> problems;
  HouseAdConfig::fromSettings(s, problems);
  std::string all;
  for (const std::string& p : problems) all += p + "\n";
  // All of these must be reported from a single reading, so one wrong setting does not hide the
  // next. Entries of a list are named by their index from 0: house.1 is the second.
  for (const char* named :
       {"settings: ads.loadSeconds must be a number", "settings: ads.rewardSeconds must be a number",
        "settings: ads.reward.amount must be a number", "settings: ads.reward.type must be a text",
        "settings: ads.closePicture must be a text", "settings: ads.texts.badge must be a text or",
        "settings: ads.house.0.picture must be a text", "settings: ads.house.0.headline must be a text or",
        "settings: ads.house.1 must be an object"})
    EXPECT_NE(all.find(named), std::string::npos) << named << " in:\n" << all;
}

// The settings file is read within bounds: a number beyond the range of a
// double, deep nesting or a FIFO is a clear reason, never an exception or a wait.
TEST(SettingsTest, DamagedSettingsFilesGiveTheirReason) {
  // The process id keeps test programs running at the same time out of each other's folder.
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("cafe-settings-test-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  // 1e400 lies beyond the largest double, about 1.8e308. The nested case is well-formed JSON, so
  // its depth alone must be the reason it is refused.
  const struct {
    const char* what;
    std::string text;
    const char* reason;
  } cases[] = {
      {"number beyond double", R"({"ads": {"loadSeconds": 1e400}})", "a number beyond the range"},
      {"deep", std::string(5000, '[') + std::string(5000, ']'), "nested deeper than"},
      {"broken", R"({"ads": )", "not valid JSON"},
      {"not an object", "[1]", "expected a JSON object"},
  };
  for (const auto& c : cases) {
    // The stream is a temporary: it is flushed and closed at the end of this statement, so the
    // file is complete before it is loaded. Truncating removes the text of the case before.
    std::ofstream(dir / "settings.json", std::ios::trunc) << c.text;
    Settings s;
    std::string error;
    EXPECT_FALSE(Settings::load(platform::FolderAssets(dir), s, error)) << c.what;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
  }
  // mkfifo fails when the path exists, so the last case's file has to go first.
  std::filesystem::remove(dir / "settings.json");
  ASSERT_EQ(::mkfifo((dir / "settings.json").c_str(), 0600), 0);
  Settings s;
  std::string error;
  // Opening a FIFO to read normally blocks until a writer comes, and here none does. A load that
  // did not look at the kind of file would hang this test instead of failing it.
  EXPECT_FALSE(Settings::load(platform::FolderAssets(dir), s, error));
  EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;
  std::filesystem::remove_all(dir);
}

} // namespace
