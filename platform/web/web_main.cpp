// The game in the browser: the page's script (site/main.js) prepares the
// file system (the scene data, the asset index and the IndexedDB save
// folder), then drives the app through these calls: start, the passing
// time, taps and drags, the page going to the background, the draw list of
// what to show, and word that it is shown.
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include <emscripten.h>

#include "engine/app.h"
#include "engine/house_ads.h"
#include "engine/loader.h"
#include "engine/settings.h"
#include "game/flow/settings_keys.h"
#include "game/register.h"
#include "platform/common/folder_assets.h"
#include "platform/common/settings.h"
#include "platform/web/draw_list.h"
#include "platform/web/web_services.h"

namespace {

// Where the page puts things in the module's file system.
constexpr const char* kDataRoot = "/data";
constexpr const char* kSaveFolder = "/save";
// After a stall (a hidden tab, a slow phone) the game slows down rather than
// racing through many frames at once.
constexpr int kMaxCatchUpFrames = 5;

struct Game {
  explicit Game(bool verbose) : log(verbose) {}

  platform::WebLog log;
  engine::Registry registry;
  engine::Settings settings;
  std::unique_ptr<platform::WebDevice> device;
  std::unique_ptr<engine::HouseAds> ads;
  platform::WebAudio audio;
  platform::IndexedDbStorage storage{kSaveFolder};
  std::unique_ptr<engine::SaveFile> saveFile;
  std::unique_ptr<engine::App> app;
  double behind = 0;
  std::unique_ptr<platform::DrawList> drawList;
  std::string drawn;                  // the draw list last handed to the page
  uint64_t drawnCount = ~uint64_t{0}; // the scene's drawn counter when it was built
};

Game* running = nullptr;

std::string where(const engine::Scene& scene, engine::ObjId id) {
  const engine::Vec2 c = engine::World::worldToScreen(scene.world(id).pos);
  return std::to_string(c.x) + " " + std::to_string(c.y);
}

} // namespace

extern "C" {

// Starts the app on the title scene. `japanese`: the browser's language;
// the settings' language, when they fix one, wins. 1 when it started.
EMSCRIPTEN_KEEPALIVE int cafe_start(int japanese, int online, int verbose) {
  if (running) return 1;
  running = new Game(verbose != 0);
  game::registerBehaviours(running->registry);
  // The files packaged with the page, as the app reads them for as long as it runs.
  static const platform::FolderAssets assets(kDataRoot);
  {
    std::string error;
    if (!engine::Settings::load(assets, running->settings, error)) running->log.error(error);
  }
  std::vector<std::string> problems; // `cafe-escape check` reports them
  engine::HouseAdConfig adConfig = engine::HouseAdConfig::fromSettings(running->settings, problems);
  std::vector<std::string> links = game::settings::allLinks(running->settings);
  for (const engine::HouseCreative& c : adConfig.creatives)
    if (!c.link.empty()) links.push_back(c.link);
  running->device = std::make_unique<platform::WebDevice>(links, running->log);
  engine::Language language = japanese ? engine::Language::Japanese : engine::Language::Other;
  if (const auto fixed = platform::parseLanguage(running->settings.text("language"))) language = *fixed;
  running->device->setLanguage(language);
  running->device->setOnline(online != 0);
  running->ads = std::make_unique<engine::HouseAds>(std::move(adConfig), running->device.get());
  {
    std::string error;
    std::optional<engine::FontMetrics> metrics = engine::loadFontMetrics(assets, error);
    if (!metrics) {
      running->log.error("text: " + error + "; lines break as if every character were one em wide");
      metrics = engine::FontMetrics::uniform();
    }
    running->drawList = std::make_unique<platform::DrawList>(std::move(*metrics));
  }
  running->saveFile = std::make_unique<engine::SaveFile>(running->storage, running->log, game::kSaveFormat);

  engine::Services services;
  services.log = &running->log;
  services.audio = &running->audio;
  services.device = running->device.get();
  services.ads = running->ads.get();
  services.settings = &running->settings;
  running->app = std::make_unique<engine::App>(assets, running->registry, services, *running->saveFile);
  if (!running->app->launch("TitleScene")) {
    for (const std::string& e : running->app->errors()) running->log.error(e);
    return 0;
  }
  return 1;
}

// Plays the game frames (60 a second) that `seconds` of real time hold.
// 1 when what is shown changed (cafe_draw_list has the new list).
EMSCRIPTEN_KEEPALIVE int cafe_advance(double seconds) {
  if (!running || !running->app) return 0;
  running->behind += std::isfinite(seconds) && seconds > 0 ? seconds : 0;
  int frames = 0;
  while (running->behind >= engine::App::kFrame && frames < kMaxCatchUpFrames) {
    running->app->frame(engine::App::kFrame);
    running->behind -= engine::App::kFrame;
    ++frames;
  }
  if (running->behind >= engine::App::kFrame) running->behind = 0;
  // A scene that counts no change drawn draws as it did: the list is not
  // built again.
  const engine::Scene& scene = running->app->world().scene;
  if (scene.drawnChanges() == running->drawnCount) return 0;
  running->drawnCount = scene.drawnChanges();
  std::string list = running->drawList->build(scene);
  if (list == running->drawn) return 0;
  running->drawn = std::move(list);
  return 1;
}

EMSCRIPTEN_KEEPALIVE const char* cafe_draw_list() { return running ? running->drawn.c_str() : "[]"; }

// The page has drawn the latest list: what a tap led to is on the screen, so
// its save is written now (the storage never delays a tap's picture).
EMSCRIPTEN_KEEPALIVE void cafe_presented() {
  if (running && running->app) running->app->presented();
}

// The pointer at pixels of the 720 x 1280 screen: down, moving while down
// (a drag), up (a tap fires on the release, as on the desktop) or taken
// away by the browser (nothing fires).
EMSCRIPTEN_KEEPALIVE void cafe_press(float x, float y) {
  if (running && running->app) running->app->press({x, y});
}

EMSCRIPTEN_KEEPALIVE void cafe_drag(float x, float y) {
  if (running && running->app) running->app->drag({x, y});
}

EMSCRIPTEN_KEEPALIVE void cafe_release(float x, float y) {
  if (running && running->app) running->app->release({x, y});
}

EMSCRIPTEN_KEEPALIVE void cafe_cancel_press() {
  if (running && running->app) running->app->cancelPress();
}

// The page is hidden (another tab, the home screen, closing): the latest
// quiet state is written now.
EMSCRIPTEN_KEEPALIVE void cafe_background() {
  if (running && running->app) running->app->background();
}

EMSCRIPTEN_KEEPALIVE void cafe_set_online(int online) {
  if (running && running->device) running->device->setOnline(online != 0);
}

// Accelerometer in g, gyroscope in radians a second.
EMSCRIPTEN_KEEPALIVE void cafe_set_motion(float ax, float ay, float az, float gx, float gy, float gz) {
  if (!running || !running->device) return;
  running->device->setAcceleration({ax, ay, az});
  running->device->setGyro({gx, gy, gz});
}

// For the browser test, which taps like a player: where the topmost shown
// button bound to `op` is ("x y" in screen pixels, "" when none is shown).
EMSCRIPTEN_KEEPALIVE const char* cafe_button(const char* op) {
  static std::string answer;
  answer.clear();
  if (!running || !running->app) return answer.c_str();
  const engine::Scene& scene = running->app->world().scene;
  engine::ObjId found = engine::kNoObj;
  scene.walk([&](engine::ObjId id) {
    const engine::Object& o = scene.at(id);
    if (o.button && o.button->interactable && (o.button->op == op || o.button->doubleOp == op) &&
        scene.shownInScene(id))
      found = id; // later in drawing order is on top
  });
  if (found != engine::kNoObj) answer = where(scene, found);
  return answer.c_str();
}

// For the browser test: the running scene, and where a shown object is
// ("x y" as above, "" when it is not shown).
EMSCRIPTEN_KEEPALIVE const char* cafe_scene() {
  return running && running->app ? running->app->sceneName().c_str() : "";
}

EMSCRIPTEN_KEEPALIVE const char* cafe_object(const char* name) {
  static std::string answer;
  answer.clear();
  if (!running || !running->app) return answer.c_str();
  const engine::Scene& scene = running->app->world().scene;
  const engine::ObjId id = scene.find(name);
  if (id != engine::kNoObj && scene.shownInScene(id)) answer = where(scene, id);
  return answer.c_str();
}

} // extern "C"
