/*
 * Simulates an advert service with the game's own adverts: settings become a config, loads and
 * shows become timed callbacks, and the result is drawn as an overlay in the scene. Loads, shows
 * and closes don't call back directly; they queue work through post(), and frame() advances the
 * clock and runs what is due. Loaded adverts and banners are kept by id, and showing_ holds the
 * one full-screen advert on display. attach() must build the overlay in a scene before present()
 * can copy this state into it or tap() can act on a hit.
 */
#include "engine/house_ads.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// The parts of the look and what each has: a place (pos, size), a text
// (textSize, color, align) or only a colour.
struct PartSpec {
  // Both the settings key below ads.look and the name used in problem messages.
  const char* name;
  // A pointer to member, so one loop can fill each part of whichever look it is given.
  HouseAdPart HouseAdLook::*part;
  // Together these choose the fields: neither means a colour only, place alone means a picture
  // without colour, and both mean a placed, coloured text.
  bool place, text;
};
// Drives both the check for unknown names and the reading itself, so a new part of the look needs
// a row here or its settings are reported as no part of the adverts.
constexpr PartSpec kParts[] = {
    {"banner", &HouseAdLook::banner, false, false},
    {"bannerText", &HouseAdLook::bannerText, true, true},
    {"bannerBadge", &HouseAdLook::bannerBadge, true, true},
    {"screen", &HouseAdLook::screen, false, false},
    {"card", &HouseAdLook::card, true, false},
    {"headline", &HouseAdLook::headline, true, true},
    {"line", &HouseAdLook::line, true, true},
    {"countdown", &HouseAdLook::countdown, true, true},
    {"badge", &HouseAdLook::badge, true, true},
    {"close", &HouseAdLook::close, true, false},
};

// Fills the look in place and gathers problems instead of stopping at the first. A field that is
// missing or of the wrong kind leaves the part's earlier value untouched.
void readLook(const Settings& s, HouseAdLook& look, std::vector<std::string>& problems) {
  using Kind = Settings::Kind;
  if (!s.is("ads.look", Kind::Object)) {
    problems.push_back("settings: ads.look must give the adverts' look (" + std::string(kParts[0].name) +
                       ", " + kParts[1].name + ", ...)");
    return;
  }
  for (const std::string& name : s.members("ads.look"))
    if (name != "note" &&
        std::none_of(std::begin(kParts), std::end(kParts), [&](const PartSpec& p) { return name == p.name; }))
      problems.push_back("settings: ads.look." + name + " is no part of the adverts");
  for (const PartSpec& spec : kParts) {
    const std::string at = std::string("ads.look.") + spec.name;
    HouseAdPart& part = look.*spec.part;
    if (!s.is(at, Kind::Object)) {
      problems.push_back("settings: " + at + " must be an object");
      continue;
    }
    // Builds the list of fields this part may have, used to report extra ones. The colour must
    // stay first, because the picture case below removes it with erase(begin()).
    std::vector<const char*> fields = {"color"};
    if (spec.place) fields.insert(fields.end(), {"pos", "size"});
    if (spec.text) fields.insert(fields.end(), {"textSize", "align"});
    if (!spec.text && spec.place) fields.erase(fields.begin()); // a picture: no colour
    for (const std::string& field : s.members(at))
      if (std::none_of(fields.begin(), fields.end(), [&](const char* f) { return field == f; }))
        problems.push_back("settings: " + at + "." + field + " is not read");
    // Reports a missing field or hands a present one to expect(), then returns whether it has the
    // right kind. The callers dereference pair() and color() only after a true result.
    auto need = [&](const char* field, Kind kind) {
      const std::string path = at + "." + field;
      if (!s.has(path))
        problems.push_back("settings: " + at + " needs \"" + field + "\"");
      else
        s.expect(path, kind, problems);
      return s.is(path, kind);
    };
    if (spec.place) {
      if (need("pos", Kind::Pair)) part.pos = *s.pair(at + ".pos");
      if (need("size", Kind::Pair)) part.size = *s.pair(at + ".size");
    }
    if (spec.text || !spec.place)
      if (need("color", Kind::Color)) part.color = *s.color(at + ".color");
    if (spec.text) {
      if (need("textSize", Kind::Number)) {
        // Accepts sizes above 0 up to and including 400: 400 is stored, while 0 or 401 is reported
        // and the earlier size stays.
        const double size = s.number(at + ".textSize", 0);
        if (size > 0 && size <= 400)
          part.textSize = static_cast<float>(size);
        else
          problems.push_back("settings: " + at + ".textSize must be above 0 and at most 400");
      }
      // Unlike the other fields, align may be left out. Both a missing value and "center" assign
      // nothing, so the part then keeps the alignment it started with.
      const std::string align = s.text(at + ".align");
      if (align == "left")
        part.align = Align::Left;
      else if (align == "right")
        part.align = Align::Right;
      else if (s.has(at + ".align") && align != "center")
        problems.push_back("settings: " + at + ".align must be \"left\", \"center\" or \"right\"");
    }
  }
}

// Turns a format into the index used for lastRequest_ and lastUnit_, so the enum's values must
// stay within the bounds of both.
size_t slot(AdFormat f) { return static_cast<size_t>(f); }

LocalText readLocal(const Settings& s, const std::string& path) {
  return {s.localized(path, Language::Other), s.localized(path, Language::Japanese)};
}

// Replaces only the first mark: "Reward in {s} s" with 5 gives "Reward in 5 s". A text without the
// mark comes back unchanged.
std::string withSeconds(std::string text, int seconds) {
  const std::string mark = "{s}";
  const size_t at = text.find(mark);
  if (at != std::string::npos) text.replace(at, mark.size(), std::to_string(seconds));
  return text;
}

// Overlay objects are placed in two dimensions; z is fixed at 0.
Object overlayObject(const std::string& name, Vec2 pos, Vec2 size) {
  Object o;
  o.name = name;
  o.pos = {pos.x, pos.y, 0};
  o.size = size;
  return o;
}

Object overlayPart(const std::string& name, const HouseAdPart& part) {
  return overlayObject(name, part.pos, part.size);
}

Text overlayText(const HouseAdPart& part) {
  Text t;
  t.size = part.textSize;
  t.color = part.color;
  t.align = part.align;
  return t;
}

} // namespace

// Appends to problems and still returns a config, possibly a partly filled one, so a caller has to
// look at problems to learn whether the settings were complete. Only a missing "ads" part or an
// empty advert list ends the reading early.
HouseAdConfig HouseAdConfig::fromSettings(const Settings& s, std::vector<std::string>& problems) {
  HouseAdConfig c;
  if (!s.has("ads")) {
    problems.push_back("settings: no \"ads\" part");
    return c;
  }
  // Only the unit ids are kept, not the format each belongs to. If none is collected, refusal()
  // skips its unit check and accepts whatever id it gets.
  if (s.is("ads.units", Settings::Kind::Object)) {
    for (const std::string& format : s.members("ads.units")) {
      const std::string unit = s.text("ads.units." + format);
      if (!unit.empty())
        c.units.push_back(unit);
      else
        problems.push_back("settings: ads.units." + format + " must be a unit id (a text)");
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
  readLook(s, c.look, problems);
  const size_t count = s.count("ads.house");
  if (count == 0) {
    problems.push_back("settings: ads.house must list the house adverts");
    return c;
  }
  for (size_t i = 0; i < count; ++i) {
    // List entries are addressed by position, so the first advert's picture is read from
    // ads.house.0.picture.
    const std::string at = "ads.house." + std::to_string(i);
    if (!s.is(at, Kind::Object)) {
      problems.push_back("settings: " + at + " must be an object");
      // A skipped entry leaves no gap in creatives. If entry 0 is not an object, entry 1 becomes
      // creative 0, so creative indexes can differ from positions in the settings.
      continue;
    }
    for (const char* text : {"picture", "bannerPicture", "link"})
      s.expect(at + "." + text, Kind::Text, problems);
    for (const char* text : {"headline", "line"}) s.expect(at + "." + text, Kind::Localized, problems);
    HouseCreative h;
    h.picture = s.text(at + ".picture");
    h.bannerPicture = s.text(at + ".bannerPicture");
    h.headline = readLocal(s, at + ".headline");
    h.line = readLocal(s, at + ".line");
    h.link = s.text(at + ".link");
    // An incomplete advert is reported but still added below, which is why pictures() tests each
    // name for being empty.
    if (h.picture.empty() || h.bannerPicture.empty())
      problems.push_back("settings: " + at + " needs a \"picture\" and a \"bannerPicture\"");
    if (h.headline.en.empty() || h.headline.ja.empty() || h.line.en.empty() || h.line.ja.empty())
      problems.push_back("settings: " + at + " needs its \"headline\" and \"line\" in \"en\" and \"ja\"");
    // The link is optional: an empty one is no problem.
    if (!h.link.empty() && !isSafeLink(h.link))
      problems.push_back("settings: " + at + ".link is not a safe https link");
    c.creatives.push_back(std::move(h));
  }
  return c;
}

// Collects the picture names the adverts use, the close picture first. A picture shared by several
// adverts is listed once for each use.
std::vector<std::string> HouseAdConfig::pictures() const {
  std::vector<std::string> p;
  if (!closePicture.empty()) p.push_back(closePicture);
  for (const HouseCreative& h : creatives) {
    if (!h.picture.empty()) p.push_back(h.picture);
    if (!h.bannerPicture.empty()) p.push_back(h.bannerPicture);
  }
  return p;
}

// loadSeconds_ reads config_, not the parameter, which has been moved from by then. This needs
// config_ to be declared before loadSeconds_, since members are initialised in declaration order.
// The device may be null; the code tests it before each use.
HouseAds::HouseAds(HouseAdConfig config, Device* device)
    : config_(std::move(config)), device_(device), loadSeconds_(config_.loadSeconds) {}

// Nothing runs here, not even with a delay of 0: the callback waits for frame(). The growing order
// number keeps callbacks due at the same time in the order they were posted.
void HouseAds::post(double delay, std::function<void()> fire) {
  pending_.push_back({now_ + delay, nextOrder_++, std::move(fire)});
}

// The clock moves first, then the reward countdown, then the queue. A reward earned in this frame
// is posted with delay 0 and so is delivered in this same frame.
void HouseAds::frame(double dt) {
  now_ += dt;
  if (showing_ && showing_->format == AdFormat::Rewarded && !showing_->rewarded) {
    showing_->remaining -= dt;
    // The small tolerance absorbs rounding from adding up many frame times, so the reward isn't
    // held back a frame by a tiny remainder.
    if (showing_->remaining <= 1e-9) {
      showing_->remaining = 0;
      showing_->rewarded = true;
      // The lambda holds its own copies, so the reward still arrives if an earlier callback in
      // this frame closes or destroys the advert. The rewarded flag set above keeps it from being
      // posted twice.
      if (showing_->onReward) post(0, [cb = showing_->onReward, reward = config_.reward] { cb(reward); });
    }
  }
  // What is due now; what these callbacks post waits for the next frame.
  std::vector<Pending> due;
  // Due entries are moved out before any of them runs, because a callback may call post() and
  // change pending_ while this loop walks it.
  for (auto it = pending_.begin(); it != pending_.end();) {
    if (it->due <= now_ + 1e-9) {
      due.push_back(std::move(*it));
      it = pending_.erase(it);
    } else {
      ++it;
    }
  }
  // Sorts by due time, then by posting order. The second key is needed because std::sort doesn't
  // promise to keep equal elements in order.
  std::sort(due.begin(), due.end(), [](const Pending& a, const Pending& b) {
    return a.due != b.due ? a.due < b.due : a.order < b.order;
  });
  for (Pending& p : due) p.fire();
}

// Gives the shortest wait until a callback is due or the countdown text changes, or none when
// neither is ahead. With 4.3 seconds left the text shows 5 and changes at 4, so the wait is 0.3;
// at exactly 4 the tolerance makes it 1, not 0.
std::optional<double> HouseAds::secondsToNextEvent() const {
  std::optional<double> next;
  // An overdue entry has a negative wait, which counts as 0.
  const auto sooner = [&next](double in) {
    in = std::max(0.0, in);
    if (!next || in < *next) next = in;
  };
  for (const Pending& p : pending_) sooner(p.due - now_);
  // The countdown shows whole seconds left: it changes when the time left
  // falls to the next whole number.
  if (showing_ && showing_->format == AdFormat::Rewarded && !showing_->rewarded)
    sooner(showing_->remaining - (std::ceil(showing_->remaining - 1e-9) - 1));
  return next;
}

// Success is reported through the queue, so done runs in a later frame() and not inside this call.
void HouseAds::initialize(InitCallback done) {
  ++initializations_;
  if (done) post(0, [done] { done(InitializationStatus{true}); });
}

// Checks the unit before the network, so an unknown unit is an invalid request even while the
// device is offline. Without a device the network counts as available.
std::optional<AdError> HouseAds::refusal(const std::string& unitId) const {
  if (!config_.units.empty() &&
      std::find(config_.units.begin(), config_.units.end(), unitId) == config_.units.end())
    return AdError{kInvalidRequest, "Invalid request: no advert unit \"" + unitId + "\""};
  if (device_ && !device_->online()) return AdError{kNetwork, "Network error: the device is offline"};
  return std::nullopt;
}

// Records the request and unit even when there is no callback, though nothing is loaded then. A
// refusal known now is reported at the next frame() without the loading delay.
void HouseAds::load(AdFormat format, const std::string& unitId, const AdRequest& request, LoadCallback done) {
  lastRequest_[slot(format)] = request;
  lastUnit_[slot(format)] = unitId;
  if (!done) return;
  if (std::optional<AdError> no = refusal(unitId)) {
    post(0, [done, e = *no] { done(std::nullopt, e); });
    return;
  }
  // fill_ is captured at the time of the call, so changing it later doesn't affect loads under
  // way. The refusal is tested again when the delay ends, so going offline meanwhile fails the
  // load.
  post(loadSeconds_, [this, format, unitId, done, fill = fill_] {
    if (std::optional<AdError> no = refusal(unitId)) return done(std::nullopt, *no);
    if (fill == Fill::NoFill)
      return done(std::nullopt, AdError{kNoFill, "No fill: no advert to show right now"});
    // Full-screen adverts and banners draw from the same counter, so their ids don't overlap.
    const int id = nextId_++;
    Ad ad;
    ad.format = format;
    // This kind of advert loads normally and fails only when show() is called.
    ad.failShow = fill == Fill::FailShow;
    ad.creative = nextCreative();
    // Stored before done runs, so the callback can already set events on the advert or show it.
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

// Tells only whether the advert exists and is unused. show() can still fail, for instance while
// another advert is on the screen.
bool HouseAds::canShowAd(FullScreenAd ad) const {
  const auto it = ads_.find(ad.id);
  return it != ads_.end() && !it->second.used;
}

// Queues the failure with a copy of the handler, so it is delivered even if the advert is
// destroyed first. Without a handler the failure passes silently.
void HouseAds::failShow(const FullScreenEvents& events, AdError error) {
  if (events.failed) post(0, [cb = events.failed, error] { cb(error); });
}

void HouseAds::show(FullScreenAd ad, RewardCallback onReward) {
  const auto it = ads_.find(ad.id);
  if (it == ads_.end()) return; // destroyed or never made: nobody to tell
  Ad& a = it->second;
  // Tested before the mark is set, to tell a repeat from a first try. An advert refused because
  // another was on the screen reports kNotReady at the next attempt.
  if (a.used) return failShow(a.events, AdError{kNotReady, "The advert has been shown already"});
  a.used = true; // a show, even a failed one, uses the advert up
  if (showing_) return failShow(a.events, AdError{kShowFailed, "Another advert is on the screen"});
  if (a.failShow) return failShow(a.events, AdError{kShowFailed, "The advert could not be shown"});
  Showing s;
  s.id = ad.id;
  s.format = a.format;
  s.creative = a.creative;
  // Only a rewarded advert gets a countdown and keeps its reward callback; for an interstitial,
  // onReward is dropped.
  s.remaining = a.format == AdFormat::Rewarded ? config_.rewardSeconds : 0;
  if (a.format == AdFormat::Rewarded) s.onReward = std::move(onReward);
  showing_ = std::move(s);
  if (a.events.opened) post(0, a.events.opened);
}

void HouseAds::close() {
  if (!showing_) return;
  // The id is copied first because reset() discards showing_. Closing before the countdown ends
  // discards the reward callback with it, while a reward already queued still arrives. The advert
  // stays in ads_, marked as used, until destroy().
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

// Replaces the whole set of handlers. Events queued earlier hold copies of the old ones and still
// call those.
void HouseAds::setEvents(FullScreenAd ad, FullScreenEvents events) {
  const auto it = ads_.find(ad.id);
  if (it != ads_.end()) it->second.events = std::move(events);
}

AdSize HouseAds::anchoredAdaptiveBannerSize(int width) const {
  // The full-width marker is tested before clamping, so it isn't taken for an ordinary width. The
  // height is 15% of the width, then kept within the banner limits: a width of 400 gives 60 before
  // those limits apply.
  const int w = width == AdSize::FullWidth ? static_cast<int>(kCanvasWidth)
                                           : std::clamp(width, 0, static_cast<int>(kCanvasWidth));
  const int h = std::clamp(static_cast<int>(std::lround(w * 0.15)), kMinBannerHeight, kMaxBannerHeight);
  return {w, h};
}

// Only makes the record; nothing is drawn until loadBanner() succeeds. The full-width marker is
// resolved here, so present() works with real sizes.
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

// Unlike load(), this doesn't test for a refusal at once: a failure also arrives after the loading
// delay. The banner is found again by id then, because it may have been destroyed meanwhile.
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
      // The handler is copied before the call, as it may destroy this banner and with it the
      // stored function. A failed reload leaves loaded and creative alone, so an earlier advert
      // stays up.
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

// Null until the format's first load. The pointer leads into this object, and the next load of
// that format overwrites what it points to.
const AdRequest* HouseAds::lastRequest(AdFormat format) const {
  const auto& r = lastRequest_[slot(format)];
  return r ? &*r : nullptr;
}

std::string HouseAds::lastUnit(AdFormat format) const { return lastUnit_[slot(format)]; }

// Wraps the index around the list: with 3 adverts, index 7 gives advert 1. Null only when the list
// is empty.
const HouseCreative* HouseAds::creative(size_t index) const {
  if (config_.creatives.empty()) return nullptr;
  return &config_.creatives[index % config_.creatives.size()];
}

void HouseAds::openLink(size_t creativeIndex) {
  const HouseCreative* c = creative(creativeIndex);
  // The link is checked again because fromSettings() reports an unfit link but keeps the advert in
  // the list.
  if (c && device_ && isSafeLink(c->link)) device_->openLink(c->link);
}

// The overlay: a banner strip and a full-screen advert, added after the
// scene's own objects so that they draw on top and take the taps first.
void HouseAds::attach(Scene& scene) {
  const HouseAdLook& look = config_.look;
  Overlay o;
  Object root = overlayObject("houseAds", {0, 0}, {0, 0});
  o.root = scene.add(std::move(root), 0);

  // The banner's place and size follow the banner shown (see present()).
  Object banner = overlayObject("houseAdBanner", {0, 0}, {0, 0});
  // Banner and screen start inactive; present() switches just these two, not their children.
  banner.active = false;
  banner.blocks = true;
  banner.image = Image{};
  banner.image->color = look.banner.color;
  o.banner = scene.add(std::move(banner), o.root);
  Object bannerText = overlayPart("houseAdBannerText", look.bannerText);
  bannerText.text = overlayText(look.bannerText);
  o.bannerText = scene.add(std::move(bannerText), o.banner);
  Object bannerBadge = overlayPart("houseAdBannerBadge", look.bannerBadge);
  bannerBadge.text = overlayText(look.bannerBadge);
  o.bannerBadge = scene.add(std::move(bannerBadge), o.banner);

  Object screen = overlayObject("houseAdScreen", {0, 0}, {kCanvasWidth, kCanvasHeight});
  screen.active = false;
  // A hit on the screen outside the card and close button triggers nothing, yet tap() still
  // reports it as taken.
  screen.blocks = true;
  screen.image = Image{};
  screen.image->color = look.screen.color;
  o.screen = scene.add(std::move(screen), o.root);
  Object card = overlayPart("houseAdCard", look.card);
  card.image = Image{};
  card.blocks = true;
  o.card = scene.add(std::move(card), o.screen);
  Object headline = overlayPart("houseAdHeadline", look.headline);
  headline.text = overlayText(look.headline);
  o.headline = scene.add(std::move(headline), o.screen);
  Object line = overlayPart("houseAdLine", look.line);
  line.text = overlayText(look.line);
  o.line = scene.add(std::move(line), o.screen);
  Object countdown = overlayPart("houseAdCountdown", look.countdown);
  countdown.text = overlayText(look.countdown);
  o.countdown = scene.add(std::move(countdown), o.screen);
  Object badge = overlayPart("houseAdBadge", look.badge);
  badge.text = overlayText(look.badge);
  o.badge = scene.add(std::move(badge), o.screen);
  Object closeBtn = overlayPart("houseAdClose", look.close);
  closeBtn.image = Image{config_.closePicture, {}};
  closeBtn.blocks = true;
  // Must remain the last object added: attachedTo() compares only this id with the scene's object
  // count.
  o.close = scene.add(std::move(closeBtn), o.screen);
  // Stored before present(), which does nothing unless attachedTo() recognises the overlay by
  // these ids.
  overlay_ = o;
  present(scene);
}

// The ids may belong to another scene, so the range is checked before at() is used, and then the
// names confirm that the objects there are the overlay's.
bool HouseAds::attachedTo(const Scene& scene) const {
  const auto n = static_cast<ObjId>(scene.objects.size());
  return overlay_.root > 0 && overlay_.close < n && scene.at(overlay_.root).name == "houseAds" &&
         scene.at(overlay_.close).name == "houseAdClose";
}

// The language is read on each call, so a change of language shows up at the next present().
void HouseAds::present(Scene& scene) {
  if (!attachedTo(scene)) return;
  const Language lang = language();
  // Written after every event: only what differs counts as drawn.
  auto text = [&](ObjId id, const std::string& t) { scene.set(scene.at(id).text->text, t); };

  // The banner: the newest loaded one.
  const Banner* shown = nullptr;
  for (const auto& [id, b] : banners_)
    if (b.loaded) shown = &b;
  Object& banner = scene.at(overlay_.banner);
  scene.set(banner.active, shown != nullptr);
  if (shown) {
    // Positions are measured from the centre of the canvas, so half the height is taken off at the
    // edge: a bottom banner 60 high has its centre 30 above the lower edge.
    const float w = static_cast<float>(shown->size.width), h = static_cast<float>(shown->size.height);
    const float y =
        shown->position == AdPosition::Bottom ? -kCanvasHeight / 2 + h / 2 : kCanvasHeight / 2 - h / 2;
    scene.set(banner.pos, Vec3{0, y, 0});
    scene.set(banner.size, Vec2{w, h});
    const HouseCreative* c = creative(shown->creative);
    scene.set(banner.image->picture, c ? c->bannerPicture : std::string());
    text(overlay_.bannerText, c ? c->headline.in(lang) : "");
    Object& badge = scene.at(overlay_.bannerBadge);
    const Vec2 corner = config_.look.bannerBadge.pos; // from the banner's top left corner
    // Turns the corner offset into one from the banner's centre: for a 400 by 60 banner, an offset
    // of (20, -10) becomes (-180, 20).
    scene.set(badge.pos, Vec3{-w / 2 + corner.x, h / 2 + corner.y, 0});
    text(overlay_.bannerBadge, config_.badge.in(lang));
  }

  // The full-screen advert.
  Object& screen = scene.at(overlay_.screen);
  scene.set(screen.active, showing_.has_value());
  if (!showing_) return;
  const HouseCreative* c = creative(showing_->creative);
  scene.set(scene.at(overlay_.card).image->picture, c ? c->picture : std::string());
  text(overlay_.headline, c ? c->headline.in(lang) : "");
  text(overlay_.line, c ? c->line.in(lang) : "");
  text(overlay_.badge, config_.badge.in(lang));
  // Stays empty for an interstitial, which clears a countdown left by an earlier rewarded advert.
  // Rounding up shows 5 for 4.3 seconds left, matching the changes secondsToNextEvent() predicts.
  std::string countdown;
  if (showing_->format == AdFormat::Rewarded)
    countdown = showing_->rewarded ? config_.rewardEarned.in(lang)
                                   : withSeconds(config_.rewardIn.in(lang),
                                                 static_cast<int>(std::ceil(showing_->remaining - 1e-9)));
  text(overlay_.countdown, countdown);
}

// Returns true when the hit lies in the overlay, even if it has no action, so the caller can tell
// it from a hit on the scene's own objects.
bool HouseAds::tap(Scene& scene, ObjId hit) {
  if (!attachedTo(scene) || hit == kNoObj) return false;
  bool ours = false;
  // Walks up through the parents, since the hit may be a child some levels below the overlay's
  // root.
  for (ObjId cur = hit; cur != kNoObj; cur = scene.at(cur).parent)
    if (cur == overlay_.root) ours = true;
  if (!ours) return false;
  if (hit == overlay_.close)
    close();
  else if (hit == overlay_.card && showing_)
    openLink(showing_->creative);
  else if (hit == overlay_.banner) {
    // Picks the banner with the same loop as present(), so the link opened belongs to the banner
    // drawn.
    const Banner* shown = nullptr;
    for (const auto& [id, b] : banners_)
      if (b.loaded) shown = &b;
    if (shown) openLink(shown->creative);
  }
  // Redraws at once, so a closed advert leaves the scene without waiting for the next frame.
  present(scene);
  return true;
}

} // namespace engine
