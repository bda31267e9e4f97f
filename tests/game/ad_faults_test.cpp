// The game's advert controllers against an advertising service that
// misbehaves as real ones do: loads that fail, callbacks that come late,
// twice or out of order, and callbacks after their scene is gone. Nothing
// crashes, and a watched rewarded advert gives its reward exactly once.
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ads.h"
#include "engine/loader.h"
#include "engine/log.h"
#include "engine/settings.h"
#include "game/register.h"
#include "platform/common/folder_assets.h"

namespace {

using namespace engine;

// Keeps every callback it is given; the test decides when (and how often)
// each one is called.
class ScriptedAds final : public AdService {
public:
  void initialize(InitCallback done) override { inits.push_back(std::move(done)); }
  void loadInterstitial(const std::string&, const AdRequest&, LoadCallback done) override {
    loads.push_back({AdFormat::Interstitial, std::move(done)});
  }
  void loadRewarded(const std::string&, const AdRequest&, LoadCallback done) override {
    loads.push_back({AdFormat::Rewarded, std::move(done)});
  }
  bool canShowAd(FullScreenAd ad) const override { return std::count(live.begin(), live.end(), ad.id) > 0; }
  void show(FullScreenAd ad, RewardCallback onReward) override { shows.push_back({ad, std::move(onReward)}); }
  void destroy(FullScreenAd ad) override {
    live.erase(std::remove(live.begin(), live.end(), ad.id), live.end());
  }
  void setEvents(FullScreenAd ad, FullScreenEvents e) override { events[ad.id] = std::move(e); }
  AdSize anchoredAdaptiveBannerSize(int) const override { return {720, 100}; }
  BannerView createBanner(const std::string&, AdSize, AdPosition) override { return {++lastId}; }
  void setEvents(BannerView b, BannerEvents e) override { bannerEvents[b.id] = std::move(e); }
  void loadBanner(BannerView, const AdRequest&) override {}
  void destroy(BannerView) override {}
  void frame(double) override {}

  FullScreenAd fill() {
    live.push_back(++lastId);
    return {lastId};
  }

  struct Load {
    AdFormat format;
    LoadCallback done;
  };
  struct Show {
    FullScreenAd ad;
    RewardCallback reward;
  };
  std::vector<InitCallback> inits;
  std::vector<Load> loads;
  std::vector<Show> shows;
  std::map<int, FullScreenEvents> events;
  std::map<int, BannerEvents> bannerEvents;
  std::vector<int> live;
  int lastId = 0;
};

class AdFaultsTest : public ::testing::Test {
protected:
  void SetUp() override {
    game::registerBehaviours(registry);
    std::string error;
    ASSERT_TRUE(Settings::load(platform::FolderAssets(CAFE_DATA_DIR), settings, error)) << error;
    start();
  }
  void start() {
    LoadResult r = loadScene("KALDERUNE", platform::FolderAssets(CAFE_DATA_DIR), registry);
    ASSERT_TRUE(r.ok()) << r.errors.front();
    world = std::make_unique<World>(std::move(r.world));
    world->services.log = &log;
    world->services.ads = &ads;
    world->services.settings = &settings;
    world->start();
  }
  ScriptedAds::Load* lastLoad(AdFormat format) {
    for (auto it = ads.loads.rbegin(); it != ads.loads.rend(); ++it)
      if (it->format == format) return &*it;
    return nullptr;
  }
  int lines(const std::string& text) const {
    return static_cast<int>(std::count_if(log.lines.begin(), log.lines.end(),
                                          [&](const RecordingLog::Line& l) { return l.text == text; }));
  }
  bool shown(const char* name) { return world->scene.shownInScene(world->scene.find(name)); }

  Registry registry;
  Settings settings;
  RecordingLog log;
  ScriptedAds ads;
  std::unique_ptr<World> world;
};

// The rewarded advert's reward arrives twice, late, after the close, and
// for a show that had failed: one reward per advert watched to its end.
TEST_F(AdFaultsTest, ARewardComesOncePerWatchedAdvertWhateverTheOrder) {
  ScriptedAds::Load* load = lastLoad(AdFormat::Rewarded);
  ASSERT_NE(load, nullptr);
  const FullScreenAd first = ads.fill();
  load->done(first, std::nullopt);
  EXPECT_FALSE(shown("hintPanel"));
  ASSERT_TRUE(world->invoke("ShowAdMobReward", ""));
  ASSERT_EQ(ads.shows.size(), 1u);
  const RewardCallback reward = ads.shows[0].reward;
  ads.events[first.id].closed(); // closed before it opened
  ads.events[first.id].opened();
  reward({"hints", 1});
  reward({"hints", 1}); // the same reward again
  EXPECT_TRUE(shown("hintPanel"));
  EXPECT_EQ(lines("報酬獲得！"), 1);

  // The next advert (loaded after the close) fails to show; the first
  // advert's reward comes once more, very late: still one reward.
  const FullScreenAd second = ads.fill();
  lastLoad(AdFormat::Rewarded)->done(second, std::nullopt);
  ASSERT_TRUE(world->invoke("ShowAdMobReward", ""));
  ASSERT_EQ(ads.shows.size(), 2u);
  ads.events[second.id].failed({3, "no fill"});
  reward({"hints", 1}); // the first advert's, very late
  EXPECT_EQ(lines("報酬獲得！"), 1);
}

// Loads that fail, answer twice or answer out of order leave one usable
// advert and no crash.
TEST_F(AdFaultsTest, FailedDuplicatedAndOutOfOrderLoadsAreHarmless) {
  ASSERT_FALSE(ads.loads.empty());
  const std::vector<ScriptedAds::Load> loads = ads.loads;
  for (const ScriptedAds::Load& load : loads) {
    const LoadCallback done = load.done;
    done(std::nullopt, AdError{2, "network"});
    done(std::nullopt, std::nullopt); // no advert and no error
    const FullScreenAd a = ads.fill(), b = ads.fill();
    done(a, std::nullopt);
    done(b, std::nullopt); // answered twice
    done(a, AdError{1, "late error for a filled advert"});
  }
  EXPECT_TRUE(world->invoke("ShowAdMobReward", ""));
  EXPECT_EQ(ads.shows.size(), 1u);
  EXPECT_TRUE(ads.canShowAd(ads.shows[0].ad)) << "the advert shown is one the service still has";
  for (const auto& [id, e] : ads.bannerEvents) {
    e.failed({1, "no fill"});
    e.loaded();
    e.loaded();
  }
}

// Every callback kept arrives after the game scene has gone (the player
// moved on): they are dropped, nothing runs on the old scene.
TEST_F(AdFaultsTest, CallbacksAfterTheSceneHasGoneAreDropped) {
  ScriptedAds::Load* load = lastLoad(AdFormat::Rewarded);
  const FullScreenAd ad = ads.fill();
  load->done(ad, std::nullopt);
  ASSERT_TRUE(world->invoke("ShowAdMobReward", ""));
  const size_t before = log.lines.size();
  world.reset();
  for (auto& l : ads.loads) l.done(ads.fill(), std::nullopt);
  for (auto& s : ads.shows)
    if (s.reward) s.reward({"hints", 1});
  for (auto& [id, e] : ads.events) {
    if (e.opened) e.opened();
    if (e.failed) e.failed({1, "gone"});
    if (e.closed) e.closed();
  }
  for (auto& [id, e] : ads.bannerEvents) {
    if (e.loaded) e.loaded();
    if (e.failed) e.failed({1, "gone"});
  }
  for (auto& i : ads.inits) i({true});
  EXPECT_EQ(log.lines.size(), before);
}

} // namespace
