#pragma once
// Our own advertising service: house adverts drawn by the engine, no network
// and no SDK. A load fills after a set time (one second by default) unless the
// device is offline or the fill is switched off; a full-screen advert covers
// the screen with its card and a close button, a rewarded one counts down to
// its reward first; a banner strip sits at the bottom of the screen, in the
// room the game's layout leaves for it.
//
// The adverts themselves (pictures, texts in two languages, links), the
// timings and the overlay's look (colours, sizes, layout) are settings (the
// "ads" part of data/settings.json): the engine draws whatever the game says.
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/ads.h"
#include "engine/scene.h"
#include "engine/services.h"
#include "engine/settings.h"

namespace engine {

struct LocalText {
  std::string en, ja;
  const std::string& in(Language language) const { return language == Language::Japanese ? ja : en; }
};

// One house advert.
struct HouseCreative {
  std::string picture;       // the full-screen card, 600 x 750
  std::string bannerPicture; // the banner strip, 720 x 104
  LocalText headline, line;
  std::string link; // opened when the card or the banner is tapped
};

// How one part of the overlay looks. `pos` and `size` are reference pixels
// local to its parent (the banner strip or the whole screen); the banner
// badge's `pos` is measured from the banner's top left corner, since the
// banner's size follows the device. Texts have a size, a colour and an
// alignment; the banner strip and the screen only a colour.
struct HouseAdPart {
  Vec2 pos, size;
  float textSize = 0;
  Color color{1, 1, 1, 1};
  Align align = Align::Center;
};

// The overlay: the banner strip with its text and badge; the screen with the
// advert's card, headline, line, countdown, badge and close button.
struct HouseAdLook {
  HouseAdPart banner, bannerText, bannerBadge, screen, card, headline, line, countdown, badge, close;
};

struct HouseAdConfig {
  std::vector<std::string> units; // the unit ids the service serves (empty: any)
  double loadSeconds = 1;
  double rewardSeconds = 5;
  Reward reward{"reward", 1};
  std::vector<HouseCreative> creatives;
  std::string closePicture;
  LocalText badge;        // "Advert"
  LocalText rewardIn;     // the countdown; "{s}" stands for the seconds left
  LocalText rewardEarned; // once the countdown is over
  HouseAdLook look;

  // Reads the "ads" part of the settings; what is wrong goes to `problems`.
  static HouseAdConfig fromSettings(const Settings& settings, std::vector<std::string>& problems);
  // Every picture the adverts use, to be checked against the art folder.
  std::vector<std::string> pictures() const;
};

class HouseAds final : public AdService {
public:
  enum class Fill { Fill, NoFill, FailShow };
  // The adaptive banner is about 15% of the width high, within these bounds
  // (the game's layout leaves the bottom 104 px free for it).
  static constexpr int kMinBannerHeight = 50;
  static constexpr int kMaxBannerHeight = 104;

  HouseAds(HouseAdConfig config, Device* device);

  // For the loads that follow: fill, no fill (loads fail), or fill but every
  // show fails.
  void setFill(Fill fill) { fill_ = fill; }
  void setLoadSeconds(double seconds) { loadSeconds_ = seconds < 0 ? 0 : seconds; }

  // What is on the screen, for play scripts and tests.
  std::optional<AdFormat> showing() const;
  bool bannerShown() const;
  // Seconds of the rewarded countdown left (0 when over or none).
  double rewardRemaining() const;
  // The close button of the full-screen advert on the screen.
  void close();
  // The latest request and unit of a format, none before the first.
  const AdRequest* lastRequest(AdFormat format) const;
  std::string lastUnit(AdFormat format) const;
  int initializations() const { return initializations_; }

  // AdService
  void initialize(InitCallback done) override;
  void loadInterstitial(const std::string& unitId, const AdRequest& request, LoadCallback done) override;
  void loadRewarded(const std::string& unitId, const AdRequest& request, LoadCallback done) override;
  bool canShowAd(FullScreenAd ad) const override;
  void show(FullScreenAd ad, RewardCallback onReward = {}) override;
  void destroy(FullScreenAd ad) override;
  void setEvents(FullScreenAd ad, FullScreenEvents events) override;
  AdSize anchoredAdaptiveBannerSize(int width) const override;
  BannerView createBanner(const std::string& unitId, AdSize size, AdPosition position) override;
  void setEvents(BannerView banner, BannerEvents events) override;
  void loadBanner(BannerView banner, const AdRequest& request) override;
  void destroy(BannerView banner) override;
  void frame(double dt) override;
  void attach(Scene& scene) override;
  void present(Scene& scene) override;
  bool tap(Scene& scene, ObjId hit) override;
  bool coversScreen() const override { return showing_.has_value(); }
  std::optional<double> secondsToNextEvent() const override;

  // The error codes, as the SDKs number theirs.
  enum Code { kInternal = 0, kInvalidRequest = 1, kNetwork = 2, kNoFill = 3, kNotReady = 4, kShowFailed = 5 };

private:
  struct Ad {
    AdFormat format = AdFormat::Interstitial;
    bool used = false;     // shown (or tried)
    bool failShow = false; // loaded while shows were set to fail
    size_t creative = 0;
    FullScreenEvents events;
  };
  struct Banner {
    std::string unit;
    AdSize size;
    AdPosition position = AdPosition::Bottom;
    bool loaded = false;
    size_t creative = 0;
    BannerEvents events;
  };
  struct Showing {
    int id = 0;
    AdFormat format = AdFormat::Interstitial;
    size_t creative = 0;
    double remaining = 0;
    bool rewarded = false;
    RewardCallback onReward;
  };
  struct Pending {
    double due = 0;
    uint64_t order = 0;
    std::function<void()> fire;
  };
  // The overlay's objects in the attached scene.
  struct Overlay {
    ObjId root = kNoObj, banner = kNoObj, bannerText = kNoObj, bannerBadge = kNoObj, screen = kNoObj,
          card = kNoObj, headline = kNoObj, line = kNoObj, badge = kNoObj, countdown = kNoObj, close = kNoObj;
  };

  void post(double delay, std::function<void()> fire);
  void load(AdFormat format, const std::string& unitId, const AdRequest& request, LoadCallback done);
  std::optional<AdError> refusal(const std::string& unitId) const;
  void failShow(const FullScreenEvents& events, AdError error);
  const HouseCreative* creative(size_t index) const;
  size_t nextCreative() { return creatives_++; }
  bool attachedTo(const Scene& scene) const;
  Language language() const { return device_ ? device_->language() : Language::Other; }
  void openLink(size_t creativeIndex);

  HouseAdConfig config_;
  Device* device_;
  Fill fill_ = Fill::Fill;
  double loadSeconds_;
  double now_ = 0;
  uint64_t nextOrder_ = 0;
  int nextId_ = 1;
  size_t creatives_ = 0;
  int initializations_ = 0;
  std::map<int, Ad> ads_;
  std::map<int, Banner> banners_;
  std::optional<Showing> showing_;
  std::vector<Pending> pending_;
  std::array<std::optional<AdRequest>, 3> lastRequest_;
  std::array<std::string, 3> lastUnit_;
  Overlay overlay_;
};

} // namespace engine
