// cafe-monkey: a seeded monkey that plays the game as a restless player
// would, pressing only what a player could tap now (shown, on the screen,
// topmost where it is drawn), across every scene, with waits, restarts,
// trips to the background and kills. After every event it checks that
// nothing is lost: every save written holds a quiet state of the game, the
// keys never shrink except through a new game, a restart or a kill resumes
// exactly at the last save written, and the save never fails or turns up
// damaged.
//
//   cafe-monkey [--presses N] [--seed S] [--assets DIR]
//
// Exits 0 with the figures, or 1 at the first fault with the seed and the
// press that found it (replay with the same seed).
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/app.h"
#include "engine/house_ads.h"
#include "engine/loader.h"
#include "engine/save_file.h"
#include "engine/save_storage.h"
#include "engine/settings.h"
#include "game/register.h"
#include "platform/common/folder_assets.h"

#ifndef CAFE_DATA_DIR
#define CAFE_DATA_DIR "data"
#endif

namespace {

using namespace engine;

// Counts the save's trouble; the game's other lines are not the monkey's business.
class WatchLog final : public Log {
public:
  void info(std::string_view line) override {
    if (line.rfind("save: new game", 0) == 0) ++newGames;
  }
  void error(std::string_view line) override {
    if (line.rfind("save: new game", 0) == 0) ++newGames;
    if (line.rfind("save:", 0) == 0) saveTrouble.emplace_back(line);
  }
  int newGames = 0;
  std::vector<std::string> saveTrouble;
};

// The save's storage, in memory, that sees every save put in place and
// checks that the game was quiet when it was written.
class WatchedStorage final : public ForwardingStorage {
public:
  StorageResult write(const std::string& n, const std::string& b) override {
    if (n == "save.json") {
      ++saves;
      if (app && !app->world().quiet()) notQuiet = true;
    }
    return inner.write(n, b);
  }

  App* app = nullptr;
  bool notQuiet = false;
  long saves = 0;
};

std::set<std::string> trueKeys(const std::map<std::string, bool>& keys) {
  std::set<std::string> out;
  for (const auto& [k, v] : keys)
    if (v) out.insert(k);
  return out;
}

class Monkey {
public:
  Monkey(const std::string& assets, unsigned seed) : assets_(assets), rng_(seed), seed_(seed) {
    game::registerBehaviours(registry_);
    std::string error;
    if (!Settings::load(assets_, settings_, error)) fail("settings: " + error);
    scenes_ = sceneNames(assets_);
  }

  int run(long presses) {
    launch("TitleScene");
    for (press_ = 0; press_ < presses;) {
      const int roll = static_cast<int>(rng_() % 1000);
      if (roll < 4)
        kill();
      else if (roll < 8)
        restart();
      else if (roll < 12)
        background();
      else if (roll < 14)
        relaunchElsewhere();
      else if (roll < 20)
        frames(static_cast<int>(rng_() % 240));
      else
        tapSomething();
      check();
    }
    std::printf("cafe-monkey: seed %u, %ld presses, %ld events, %ld kills, %ld restarts, %ld backgrounds, "
                "%ld saves, %d new games; presses by scene:",
                seed_, press_, events_, kills_, restarts_, backgrounds_, storage_.saves, log_.newGames);
    for (const auto& [scene, n] : pressesByScene_) std::printf(" %s %ld", scene.c_str(), n);
    std::printf("; nothing lost\n");
    return 0;
  }

private:
  void fail(const std::string& why) {
    std::fprintf(stderr, "cafe-monkey: seed %u, press %ld (%s): %s\n", seed_, press_,
                 app_ ? app_->sceneName().c_str() : "-", why.c_str());
    std::exit(1);
  }

  void launch(const std::string& scene) {
    file_ = std::make_unique<SaveFile>(storage_, log_, game::kSaveFormat);
    std::vector<std::string> problems;
    ads_ = std::make_unique<HouseAds>(HouseAdConfig::fromSettings(settings_, problems), &device_);
    device_.setOnline(rng_() % 4 != 0);
    Services s;
    s.log = &log_;
    s.audio = &audio_;
    s.device = &device_;
    s.ads = ads_.get();
    s.settings = &settings_;
    app_ = std::make_unique<App>(assets_, registry_, s, *file_);
    storage_.app = app_.get();
    if (!app_->launch(scene)) fail("the scene " + scene + " does not load");
    // What the player had when the app stopped is what this start resumes.
    if (expectResume_)
      for (const std::string& k : onDisk_)
        if (!app_->world().keys.count(k) || !app_->world().keys.at(k))
          fail("the start did not resume at the last save written: " + k + " is missing");
    expectResume_ = false;
    known_ = trueKeys(app_->world().keys);
    newGamesSeen_ = log_.newGames;
  }

  // The keys of the save in place now.
  std::set<std::string> diskKeys() {
    NullLog quiet;
    MemoryStorage copy = storage_.inner;
    return trueKeys(SaveFile(copy, quiet, game::kSaveFormat).load().keys);
  }

  void kill() {
    ++kills_;
    ++events_;
    onDisk_ = diskKeys();
    storage_.app = nullptr;
    app_.reset(); // nothing more is written
    expectResume_ = true;
    launch(lastScene());
  }

  void restart() {
    ++restarts_;
    ++events_;
    app_->quit();
    if (!app_->world().quiet()) fail("quitting left the game busy");
    onDisk_ = diskKeys();
    if (!trueKeys(app_->world().keys).empty() && onDisk_ != trueKeys(app_->world().keys))
      fail("quitting did not write the game's state");
    storage_.app = nullptr;
    app_.reset();
    expectResume_ = true;
    launch(lastScene());
  }

  void background() {
    ++backgrounds_;
    ++events_;
    app_->background();
    if (!app_->world().quiet()) fail("the background left the game busy");
  }

  void relaunchElsewhere() {
    ++events_;
    app_->quit();
    onDisk_ = diskKeys();
    storage_.app = nullptr;
    app_.reset();
    expectResume_ = true;
    launch(scenes_[rng_() % scenes_.size()]);
  }

  // The game scene's progress lives on in the app across scenes; after a
  // kill the app starts where it was, as a phone reopens the last screen.
  std::string lastScene() const { return scene_.empty() ? "TitleScene" : scene_; }

  void frames(int n) {
    ++events_;
    for (int i = 0; i < n; ++i) step();
  }

  // One frame as a screen shows it: once it is presented the save may be written.
  void step() {
    app_->frame();
    app_->presented();
  }

  void tapSomething() {
    const World& w = app_->world();
    std::vector<ObjId> targets;
    for (size_t i = 1; i < w.scene.objects.size(); ++i) {
      const ObjId id = static_cast<ObjId>(i);
      if (!w.takesTaps(id) || !w.scene.shownInScene(id)) continue;
      const Vec2 c = World::worldToScreen(w.scene.world(id).pos);
      if (c.x < 0 || c.y < 0 || c.x > kCanvasWidth || c.y > kCanvasHeight) continue;
      if (w.hit(c) == id) targets.push_back(id);
    }
    if (targets.empty()) {
      frames(30);
      return;
    }
    const ObjId id = targets[rng_() % targets.size()];
    ++press_;
    ++events_;
    ++pressesByScene_[w.scene.name];
    app_->tap(World::worldToScreen(w.scene.world(id).pos));
    const int after = static_cast<int>(rng_() % 20);
    for (int i = 0; i < after; ++i) step();
  }

  void check() {
    scene_ = app_->sceneName();
    if (storage_.notQuiet) fail("a save was written while a clip or a timed sequence ran");
    if (!log_.saveTrouble.empty()) fail("the save logged: " + log_.saveTrouble.front());
    // Keys only grow, unless the player started a new game.
    const std::set<std::string> now = trueKeys(app_->world().keys);
    if (log_.newGames == newGamesSeen_)
      for (const std::string& k : known_)
        if (!now.count(k)) fail("the key " + k + " was lost");
    known_ = now;
    newGamesSeen_ = log_.newGames;
  }

  platform::FolderAssets assets_;
  std::mt19937 rng_;
  unsigned seed_;
  Registry registry_;
  Settings settings_;
  std::vector<std::string> scenes_;
  WatchLog log_;
  WatchedStorage storage_;
  NullAudio audio_;
  SettableDevice device_;
  std::unique_ptr<HouseAds> ads_;
  std::unique_ptr<SaveFile> file_;
  std::unique_ptr<App> app_;
  std::string scene_;
  std::set<std::string> known_, onDisk_;
  bool expectResume_ = false;
  int newGamesSeen_ = 0;
  long press_ = 0, events_ = 0, kills_ = 0, restarts_ = 0, backgrounds_ = 0;
  std::map<std::string, long> pressesByScene_;
};

} // namespace

int main(int argc, char** argv) {
  long presses = 10000;
  unsigned seed = 1;
  std::string assets = CAFE_DATA_DIR;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string a = argv[i];
    if (a == "--presses")
      presses = std::atol(argv[i + 1]);
    else if (a == "--seed")
      seed = static_cast<unsigned>(std::atol(argv[i + 1]));
    else if (a == "--assets")
      assets = argv[i + 1];
    else {
      std::fprintf(stderr, "usage: cafe-monkey [--presses N] [--seed S] [--assets DIR]\n");
      return 2;
    }
  }
  return Monkey(assets, seed).run(presses);
}
