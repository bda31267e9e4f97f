#pragma once
// The advertising service as the game's controllers see it. Its shape follows
// the mobile advertising SDKs, so that one of them can later stand behind the
// same interface: an initialisation; full-screen adverts (interstitial and
// rewarded) loaded by unit id with a request, asked whether they can be shown,
// shown and destroyed, with their three full-screen events and, for rewarded
// ones, the reward; banner views of the adaptive anchored size at the top or
// the bottom of the screen, with their loaded and failed events; and errors
// that turn into text.
//
// Threads: every callback is delivered on the main thread, from App::frame,
// at the frame after its event (a load completes in the frame its time has
// come). A controller hands out its callbacks through a CallbackGuard, so
// events that arrive after its scene has gone are dropped.
//
// The app's side: App forwards frames, taps and scene changes to the service,
// which may draw an overlay of its own on top of the running scene.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene.h"

namespace engine {

// What the game asks for with every load.
struct AdRequest {
  std::vector<std::string> keywords;
};

// Why a load or a show did not work.
struct AdError {
  int code = 0;
  std::string message;
  // The error as text, as the debug log writes it.
  const std::string& GetMessage() const { return message; }
};

struct Reward {
  std::string type;
  double amount = 0;
};

struct InitializationStatus {
  bool ready = false;
};

enum class AdFormat { Interstitial, Rewarded, Banner };
enum class AdPosition { Top, Bottom };

// A banner's size in reference pixels of the 720 x 1280 canvas.
struct AdSize {
  static constexpr int FullWidth = -1; // stands for the full width of the screen
  int width = 0, height = 0;
};

// Handles to what the service made; a controller keeps them in an optional
// ("or none").
struct FullScreenAd {
  int id = 0;
  bool operator==(const FullScreenAd&) const = default;
};
struct BannerView {
  int id = 0;
  bool operator==(const BannerView&) const = default;
};

using InitCallback = std::function<void(const InitializationStatus&)>;
using LoadCallback = std::function<void(std::optional<FullScreenAd> ad, std::optional<AdError> error)>;
using RewardCallback = std::function<void(const Reward&)>;

// After a show either `failed` or `closed` comes, never both; `opened`
// comes before `closed`.
struct FullScreenEvents {
  std::function<void()> opened;
  std::function<void(const AdError&)> failed;
  std::function<void()> closed;
};

struct BannerEvents {
  std::function<void()> loaded;
  std::function<void(const AdError&)> failed;
};

class AdService {
public:
  virtual ~AdService() = default;

  // --- the game's side ---
  virtual void initialize(InitCallback done) = 0;
  // The callback comes once per load: an advert, or no advert and an error.
  virtual void loadInterstitial(const std::string& unitId, const AdRequest& request, LoadCallback done) = 0;
  virtual void loadRewarded(const std::string& unitId, const AdRequest& request, LoadCallback done) = 0;
  // False for an advert that has been shown already, destroyed, or is unknown.
  virtual bool canShowAd(FullScreenAd ad) const = 0;
  // Shows the advert; a rewarded advert calls `onReward` once the reward is
  // earned (watched to its end), never when it is closed early.
  virtual void show(FullScreenAd ad, RewardCallback onReward = {}) = 0;
  virtual void destroy(FullScreenAd ad) = 0;
  virtual void setEvents(FullScreenAd ad, FullScreenEvents events) = 0;

  // The adaptive anchored banner size for the current orientation at this
  // width (AdSize::FullWidth: the whole screen).
  virtual AdSize anchoredAdaptiveBannerSize(int width) const = 0;
  virtual BannerView createBanner(const std::string& unitId, AdSize size, AdPosition position) = 0;
  virtual void setEvents(BannerView banner, BannerEvents events) = 0;
  // A loaded banner shows by itself until it is destroyed.
  virtual void loadBanner(BannerView banner, const AdRequest& request) = 0;
  virtual void destroy(BannerView banner) = 0;

  // --- the app's side ---
  // Advances the service's clock and delivers the callbacks that are due.
  virtual void frame(double dt) = 0;
  // A scene has been loaded: an overlay the service draws goes on top of it.
  virtual void attach(Scene& /*scene*/) {}
  // Writes the overlay's current look into the attached scene.
  virtual void present(Scene& /*scene*/) {}
  // A tap whose topmost object is `hit`: true when the overlay took it.
  virtual bool tap(Scene& /*scene*/, ObjId /*hit*/) { return false; }
  // A full-screen advert is on the screen: the game below takes no input.
  virtual bool coversScreen() const { return false; }
  // Seconds of the service's clock until it next delivers a callback or
  // changes what it draws (a countdown's next second); none while nothing
  // is due. A window asleep while nothing moves wakes for it.
  virtual std::optional<double> secondsToNextEvent() const { return std::nullopt; }
};

// Gives a controller's callbacks to the service so that they are dropped
// once the controller is gone. A copy of a controller (a probing copy of the
// world) gets a guard of its own: callbacks never reach a copy, and a copy
// never keeps the original's alive. A controller's world counts each
// callback delivered as a change drawn.
class CallbackGuard {
public:
  CallbackGuard() = default;
  CallbackGuard(const CallbackGuard&) : CallbackGuard() {}
  CallbackGuard& operator=(const CallbackGuard&) { return *this; }

  template <class C, class... A> std::function<void(A...)> bind(C* self, void (C::*fn)(A...)) const {
    std::weak_ptr<const int> alive = token_;
    return [alive, self, fn](A... args) {
      if (!alive.lock()) return;
      (self->*fn)(args...);
      // What the controller does with the news (shows, hides, writes a
      // text) is drawn at the next frame.
      if constexpr (requires { self->world->scene.redraw(); })
        if (self->world) self->world->scene.redraw();
    };
  }

private:
  std::shared_ptr<const int> token_ = std::make_shared<const int>(0);
};

} // namespace engine
