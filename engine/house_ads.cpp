#include "engine/house_ads.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr Color kCream{0.953f, 0.906f, 0.827f, 1};
constexpr Color kNightVeil{0.180f, 0.227f, 0.349f, 1}; // opaque: nothing of the game shows through
constexpr Color kGold{0.910f, 0.765f, 0.353f, 1};
constexpr Color kEspresso{0.357f, 0.227f, 0.161f, 1};

size_t slot(AdFormat f) { return static_cast<size_t>(f); }

LocalText readLocal(const Settings& s, const std::string& path) {
  return {s.localized(path, Language::Other), s.localized(path, Language::Japanese)};
}

std::string withSeconds(std::string text, int seconds) {
  const std::string mark = "{s}";
  const size_t at = text.find(mark);
  if (at != std::string::npos) text.replace(at, mark.size(), std::to_string(seconds));
  return text;
}

Object overlayObject(const std::string& name, Vec2 pos, Vec2 size) {
  Object o;
  o.name = name;
  o.pos = {pos.x, pos.y, 0};
  o.size = size;
  return o;
}

Text overlayText(float size, Color color, Align align = Align::Center) {
  Text t;
  t.size = size;
  t.color = color;
  t.align = align;
  return t;
}

} // namespace

HouseAdConfig HouseAdConfig::fromSettings(const Settings& s, std::vector<std::string>& problems) {
  HouseAdConfig c;
  if (!s.has("ads")) {
    problems.push_back("settings: no \"ads\" part");
    return c;
  }
  if (const nlohmann::json* units = s.find("ads.units"); units && units->is_object()) {
    for (auto it = units->begin(); it != units->end(); ++it) {
      if (it->is_string() && !it->get<std::string>().empty())
        c.units.push_back(it->get<std::string>());
      else
        problems.push_back("settings: ads.units." + it.key() + " must be a unit id (a text)");
    }
  } else {
    problems.push_back("settings: ads.units must map the formats to their unit ids");
  }
  using Kind = Settings::Kind;
  for (const char* number : {"ads.loadSeconds", "ads.rewardSeconds", "ads.reward.amount"})
    s.expect(number, Kind::Number, problems);
  for (const char* text : {"ads.reward.type", "ads.closePicture"}) s.expect(text, Kind::Text, problems);
  for (const char* text : {"ads.texts.badge", "ads.texts.rewardIn", "ads.texts.rewardEarned"})
    s.expect(text, Kind::Localized, problems);
  c.loadSeconds = s.number("ads.loadSeconds", 1);
  c.rewardSeconds = s.number("ads.rewardSeconds", 5);
  if (c.loadSeconds < 0) problems.push_back("settings: ads.loadSeconds must not be negative");
  if (c.rewardSeconds <= 0) problems.push_back("settings: ads.rewardSeconds must be above 0");
  c.reward.type = s.text("ads.reward.type");
  c.reward.amount = s.number("ads.reward.amount", 1);
  c.closePicture = s.text("ads.closePicture");
  c.badge = readLocal(s, "ads.texts.badge");
  c.rewardIn = readLocal(s, "ads.texts.rewardIn");
  c.rewardEarned = readLocal(s, "ads.texts.rewardEarned");
  for (const auto* t : {&c.badge, &c.rewardIn, &c.rewardEarned})
    if (t->en.empty() || t->ja.empty())
      problems.push_back("settings: every text of ads.texts needs \"en\" and \"ja\"");
  const nlohmann::json* house = s.find("ads.house");
  if (!house || !house->is_array() || house->empty()) {
    problems.push_back("settings: ads.house must list the house adverts");
    return c;
  }
  for (size_t i = 0; i < house->size(); ++i) {
    const std::string at = "ads.house." + std::to_string(i);
    HouseCreative h;
    const Settings one((*house)[i]);
    if (!(*house)[i].is_object()) {
      problems.push_back("settings: " + at + " must be an object");
      continue;
    }
    std::vector<std::string> typeProblems;
    for (const char* text : {"picture", "bannerPicture", "link"}) one.expect(text, Kind::Text, typeProblems);
    for (const char* text : {"headline", "line"}) one.expect(text, Kind::Localized, typeProblems);
    for (std::string& p : typeProblems) problems.push_back("settings: " + at + "." + p.substr(10));
    h.picture = one.text("picture");
    h.bannerPicture = one.text("bannerPicture");
    h.headline = readLocal(one, "headline");
    h.line = readLocal(one, "line");
    h.link = one.text("link");
    if (h.picture.empty() || h.bannerPicture.empty())
      problems.push_back("settings: " + at + " needs a \"picture\" and a \"bannerPicture\"");
    if (h.headline.en.empty() || h.headline.ja.empty() || h.line.en.empty() || h.line.ja.empty())
      problems.push_back("settings: " + at + " needs its \"headline\" and \"line\" in \"en\" and \"ja\"");
    if (!h.link.empty() && !isSafeLink(h.link))
      problems.push_back("settings: " + at + ".link is not a safe https link");
    c.creatives.push_back(std::move(h));
  }
  return c;
}

std::vector<std::string> HouseAdConfig::pictures() const {
  std::vector<std::string> p;
  if (!closePicture.empty()) p.push_back(closePicture);
  for (const HouseCreative& h : creatives) {
    if (!h.picture.empty()) p.push_back(h.picture);
    if (!h.bannerPicture.empty()) p.push_back(h.bannerPicture);
  }
  return p;
}

HouseAds::HouseAds(HouseAdConfig config, Device* device)
    : config_(std::move(config)), device_(device), loadSeconds_(config_.loadSeconds) {}

void HouseAds::post(double delay, std::function<void()> fire) {
  pending_.push_back({now_ + delay, nextOrder_++, std::move(fire)});
}

void HouseAds::frame(double dt) {
  now_ += dt;
  if (showing_ && showing_->format == AdFormat::Rewarded && !showing_->rewarded) {
    showing_->remaining -= dt;
    if (showing_->remaining <= 1e-9) {
      showing_->remaining = 0;
      showing_->rewarded = true;
      if (showing_->onReward) post(0, [cb = showing_->onReward, reward = config_.reward] { cb(reward); });
    }
  }
  // What is due now; what these callbacks post waits for the next frame.
  std::vector<Pending> due;
  for (auto it = pending_.begin(); it != pending_.end();) {
    if (it->due <= now_ + 1e-9) {
      due.push_back(std::move(*it));
      it = pending_.erase(it);
    } else {
      ++it;
    }
  }
  std::sort(due.begin(), due.end(), [](const Pending& a, const Pending& b) {
    return a.due != b.due ? a.due < b.due : a.order < b.order;
  });
  for (Pending& p : due) p.fire();
}

void HouseAds::initialize(InitCallback done) {
  ++initializations_;
  if (done) post(0, [done] { done(InitializationStatus{true}); });
}

std::optional<AdError> HouseAds::refusal(const std::string& unitId) const {
  if (!config_.units.empty() &&
      std::find(config_.units.begin(), config_.units.end(), unitId) == config_.units.end())
    return AdError{kInvalidRequest, "Invalid request: no advert unit \"" + unitId + "\""};
  if (device_ && !device_->online()) return AdError{kNetwork, "Network error: the device is offline"};
  return std::nullopt;
}

void HouseAds::load(AdFormat format, const std::string& unitId, const AdRequest& request, LoadCallback done) {
  lastRequest_[slot(format)] = request;
  lastUnit_[slot(format)] = unitId;
  if (!done) return;
  if (std::optional<AdError> no = refusal(unitId)) {
    post(0, [done, e = *no] { done(std::nullopt, e); });
    return;
  }
  post(loadSeconds_, [this, format, unitId, done, fill = fill_] {
    if (std::optional<AdError> no = refusal(unitId)) return done(std::nullopt, *no);
    if (fill == Fill::NoFill)
      return done(std::nullopt, AdError{kNoFill, "No fill: no advert to show right now"});
    const int id = nextId_++;
    Ad ad;
    ad.format = format;
    ad.failShow = fill == Fill::FailShow;
    ad.creative = nextCreative();
    ads_[id] = std::move(ad);
    done(FullScreenAd{id}, std::nullopt);
  });
}

void HouseAds::loadInterstitial(const std::string& unitId, const AdRequest& request, LoadCallback done) {
  load(AdFormat::Interstitial, unitId, request, std::move(done));
}

void HouseAds::loadRewarded(const std::string& unitId, const AdRequest& request, LoadCallback done) {
  load(AdFormat::Rewarded, unitId, request, std::move(done));
}

bool HouseAds::canShowAd(FullScreenAd ad) const {
  const auto it = ads_.find(ad.id);
  return it != ads_.end() && !it->second.used;
}

void HouseAds::failShow(const FullScreenEvents& events, AdError error) {
  if (events.failed) post(0, [cb = events.failed, error] { cb(error); });
}

void HouseAds::show(FullScreenAd ad, RewardCallback onReward) {
  const auto it = ads_.find(ad.id);
  if (it == ads_.end()) return; // destroyed or never made: nobody to tell
  Ad& a = it->second;
  if (a.used) return failShow(a.events, AdError{kNotReady, "The advert has been shown already"});
  a.used = true; // a show, even a failed one, uses the advert up
  if (showing_) return failShow(a.events, AdError{kShowFailed, "Another advert is on the screen"});
  if (a.failShow) return failShow(a.events, AdError{kShowFailed, "The advert could not be shown"});
  Showing s;
  s.id = ad.id;
  s.format = a.format;
  s.creative = a.creative;
  s.remaining = a.format == AdFormat::Rewarded ? config_.rewardSeconds : 0;
  if (a.format == AdFormat::Rewarded) s.onReward = std::move(onReward);
  showing_ = std::move(s);
  if (a.events.opened) post(0, a.events.opened);
}

void HouseAds::close() {
  if (!showing_) return;
  const int id = showing_->id;
  showing_.reset();
  const auto it = ads_.find(id);
  if (it != ads_.end() && it->second.events.closed) post(0, it->second.events.closed);
}

void HouseAds::destroy(FullScreenAd ad) {
  // A destroyed advert leaves the screen at once and tells nobody.
  if (showing_ && showing_->id == ad.id) showing_.reset();
  ads_.erase(ad.id);
}

void HouseAds::setEvents(FullScreenAd ad, FullScreenEvents events) {
  const auto it = ads_.find(ad.id);
  if (it != ads_.end()) it->second.events = std::move(events);
}

AdSize HouseAds::anchoredAdaptiveBannerSize(int width) const {
  const int w = width == AdSize::FullWidth ? static_cast<int>(kCanvasWidth)
                                           : std::clamp(width, 0, static_cast<int>(kCanvasWidth));
  const int h = std::clamp(static_cast<int>(std::lround(w * 0.15)), kMinBannerHeight, kMaxBannerHeight);
  return {w, h};
}

BannerView HouseAds::createBanner(const std::string& unitId, AdSize size, AdPosition position) {
  const int id = nextId_++;
  Banner b;
  b.unit = unitId;
  b.size = size.width == AdSize::FullWidth ? anchoredAdaptiveBannerSize(AdSize::FullWidth) : size;
  b.position = position;
  banners_[id] = std::move(b);
  return BannerView{id};
}

void HouseAds::setEvents(BannerView banner, BannerEvents events) {
  const auto it = banners_.find(banner.id);
  if (it != banners_.end()) it->second.events = std::move(events);
}

void HouseAds::loadBanner(BannerView banner, const AdRequest& request) {
  lastRequest_[slot(AdFormat::Banner)] = request;
  const auto found = banners_.find(banner.id);
  if (found == banners_.end()) return;
  const std::string unit = found->second.unit;
  lastUnit_[slot(AdFormat::Banner)] = unit;
  post(loadSeconds_, [this, id = banner.id, unit, fill = fill_] {
    const auto it = banners_.find(id);
    if (it == banners_.end()) return; // destroyed while loading
    std::optional<AdError> no = refusal(unit);
    if (!no && fill == Fill::NoFill) no = AdError{kNoFill, "No fill: no advert to show right now"};
    if (no) {
      if (auto cb = it->second.events.failed) cb(*no);
      return;
    }
    it->second.loaded = true;
    it->second.creative = nextCreative();
    if (auto cb = it->second.events.loaded) cb();
  });
}

void HouseAds::destroy(BannerView banner) { banners_.erase(banner.id); }

std::optional<AdFormat> HouseAds::showing() const {
  if (!showing_) return std::nullopt;
  return showing_->format;
}

bool HouseAds::bannerShown() const {
  return std::any_of(banners_.begin(), banners_.end(), [](const auto& b) { return b.second.loaded; });
}

double HouseAds::rewardRemaining() const {
  return showing_ && showing_->format == AdFormat::Rewarded ? showing_->remaining : 0;
}

const AdRequest* HouseAds::lastRequest(AdFormat format) const {
  const auto& r = lastRequest_[slot(format)];
  return r ? &*r : nullptr;
}

std::string HouseAds::lastUnit(AdFormat format) const { return lastUnit_[slot(format)]; }

const HouseCreative* HouseAds::creative(size_t index) const {
  if (config_.creatives.empty()) return nullptr;
  return &config_.creatives[index % config_.creatives.size()];
}

void HouseAds::openLink(size_t creativeIndex) {
  const HouseCreative* c = creative(creativeIndex);
  if (c && device_ && isSafeLink(c->link)) device_->openLink(c->link);
}

// The overlay: a banner strip and a full-screen advert, added after the
// scene's own objects so that they draw on top and take the taps first.
void HouseAds::attach(Scene& scene) {
  Overlay o;
  Object root = overlayObject("houseAds", {0, 0}, {0, 0});
  o.root = scene.add(std::move(root), 0);

  Object banner = overlayObject("houseAdBanner", {0, 0}, {0, 0});
  banner.active = false;
  banner.blocks = true;
  banner.image = Image{};
  banner.image->color = kCream;
  o.banner = scene.add(std::move(banner), o.root);
  Object bannerText = overlayObject("houseAdBannerText", {20, -10}, {440, 60});
  bannerText.text = overlayText(30, kEspresso);
  o.bannerText = scene.add(std::move(bannerText), o.banner);
  Object bannerBadge = overlayObject("houseAdBannerBadge", {0, 0}, {140, 24});
  bannerBadge.text = overlayText(16, kEspresso, Align::Left);
  o.bannerBadge = scene.add(std::move(bannerBadge), o.banner);

  Object screen = overlayObject("houseAdScreen", {0, 0}, {kCanvasWidth, kCanvasHeight});
  screen.active = false;
  screen.blocks = true;
  screen.image = Image{};
  screen.image->color = kNightVeil;
  o.screen = scene.add(std::move(screen), o.root);
  Object card = overlayObject("houseAdCard", {0, 90}, {600, 750});
  card.image = Image{};
  card.blocks = true;
  o.card = scene.add(std::move(card), o.screen);
  Object headline = overlayObject("houseAdHeadline", {0, -355}, {640, 60});
  headline.text = overlayText(40, kCream);
  o.headline = scene.add(std::move(headline), o.screen);
  Object line = overlayObject("houseAdLine", {0, -430}, {600, 80});
  line.text = overlayText(28, kCream);
  o.line = scene.add(std::move(line), o.screen);
  Object countdown = overlayObject("houseAdCountdown", {0, -520}, {600, 50});
  countdown.text = overlayText(32, kGold);
  o.countdown = scene.add(std::move(countdown), o.screen);
  Object badge = overlayObject("houseAdBadge", {-250, 585}, {180, 44});
  badge.text = overlayText(26, kCream, Align::Left);
  o.badge = scene.add(std::move(badge), o.screen);
  Object closeBtn = overlayObject("houseAdClose", {296, 580}, {96, 96});
  closeBtn.image = Image{config_.closePicture, {}};
  closeBtn.blocks = true;
  o.close = scene.add(std::move(closeBtn), o.screen);
  overlay_ = o;
  present(scene);
}

bool HouseAds::attachedTo(const Scene& scene) const {
  const auto n = static_cast<ObjId>(scene.objects.size());
  return overlay_.root > 0 && overlay_.close < n && scene.at(overlay_.root).name == "houseAds" &&
         scene.at(overlay_.close).name == "houseAdClose";
}

void HouseAds::present(Scene& scene) {
  if (!attachedTo(scene)) return;
  const Language lang = language();

  // The banner: the newest loaded one.
  const Banner* shown = nullptr;
  for (const auto& [id, b] : banners_)
    if (b.loaded) shown = &b;
  Object& banner = scene.at(overlay_.banner);
  banner.active = shown != nullptr;
  if (shown) {
    const float w = static_cast<float>(shown->size.width), h = static_cast<float>(shown->size.height);
    const float y =
        shown->position == AdPosition::Bottom ? -kCanvasHeight / 2 + h / 2 : kCanvasHeight / 2 - h / 2;
    banner.pos = {0, y, 0};
    banner.size = {w, h};
    const HouseCreative* c = creative(shown->creative);
    banner.image->picture = c ? c->bannerPicture : "";
    scene.at(overlay_.bannerText).text->text = c ? c->headline.in(lang) : "";
    Object& badge = scene.at(overlay_.bannerBadge);
    badge.pos = {-w / 2 + 180, h / 2 - 22, 0}; // beside the advert's icon
    badge.text->text = config_.badge.in(lang);
  }

  // The full-screen advert.
  Object& screen = scene.at(overlay_.screen);
  screen.active = showing_.has_value();
  if (!showing_) return;
  const HouseCreative* c = creative(showing_->creative);
  scene.at(overlay_.card).image->picture = c ? c->picture : "";
  scene.at(overlay_.headline).text->text = c ? c->headline.in(lang) : "";
  scene.at(overlay_.line).text->text = c ? c->line.in(lang) : "";
  scene.at(overlay_.badge).text->text = config_.badge.in(lang);
  std::string countdown;
  if (showing_->format == AdFormat::Rewarded)
    countdown = showing_->rewarded ? config_.rewardEarned.in(lang)
                                   : withSeconds(config_.rewardIn.in(lang),
                                                 static_cast<int>(std::ceil(showing_->remaining - 1e-9)));
  scene.at(overlay_.countdown).text->text = countdown;
}

bool HouseAds::tap(Scene& scene, ObjId hit) {
  if (!attachedTo(scene) || hit == kNoObj) return false;
  bool ours = false;
  for (ObjId cur = hit; cur != kNoObj; cur = scene.at(cur).parent)
    if (cur == overlay_.root) ours = true;
  if (!ours) return false;
  if (hit == overlay_.close)
    close();
  else if (hit == overlay_.card && showing_)
    openLink(showing_->creative);
  else if (hit == overlay_.banner) {
    const Banner* shown = nullptr;
    for (const auto& [id, b] : banners_)
      if (b.loaded) shown = &b;
    if (shown) openLink(shown->creative);
  }
  present(scene);
  return true;
}

} // namespace engine
