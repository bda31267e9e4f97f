#include "engine/app.h"

#include <cstdio>
#include <cstdlib>

#include "engine/ads.h"

namespace engine {

App::App(const AssetSource& assets, const Registry& registry, Services services, SaveFile& saveFile)
    : assets_(assets), registry_(registry), services_(services), store_(saveFile) {}

bool App::launch(const std::string& scene) {
  store_.open();
  appTime_ = 0;
  return loadNow(scene);
}

bool App::loadNow(const std::string& scene) {
  // A scene entered for the first time runs the world its files built, and
  // their texts are kept; entered again, it is built once more from those
  // texts and that world is kept, and each entry starts from a copy of it.
  auto built = built_.find(scene);
  std::optional<World> fresh;
  if (built == built_.end()) {
    auto kept = texts_.find(scene);
    SceneTexts texts;
    if (kept != texts_.end()) {
      texts = std::move(kept->second);
      texts_.erase(kept);
    }
    const bool first = texts.files.empty();
    LoadResult loaded = loadScene(scene, assets_, registry_, &texts);
    if (!loaded.ok()) {
      errors_ = loaded.errors;
      for (const std::string& e : errors_) services_.log->error(e);
      return false;
    }
    if (first) {
      texts_.emplace(scene, std::move(texts));
      fresh.emplace(std::move(loaded.world));
    } else {
      built = built_.emplace(scene, std::move(loaded.world)).first;
    }
  }
  // The keys live on in the app from scene to scene, even those written
  // since the last quiet state.
  const bool carry = world_.started;
  std::map<std::string, bool> keys = world_.keys;
  if (carry) store_.flush();

  world_.stopLoops(); // the old scene's music ends with it
  const uint64_t drawnBefore = world_.scene.drawnChanges();
  if (fresh) {
    world_ = std::move(*fresh);
  } else {
    // Room for the objects added after the copy (the advert overlay), so that
    // they do not move the whole scene to a larger block.
    world_.scene.objects.reserve(built->second.scene.objects.size() + 64);
    world_ = built->second;
  }
  world_.scene.redrawAfter(drawnBefore);
  world_.services = services_;
  world_.host = this;
  world_.appTime = appTime_;
  store_.restoreInto(world_);
  if (carry) {
    world_.keys = std::move(keys);
    world_.scene.touch();
  }
  // The advert on the screen stays over the new scene.
  if (services_.ads) services_.ads->attach(world_.scene);
  world_.start();
  afterEvent();
  return true;
}

void App::afterEvent() {
  // A scene request takes effect once the running operation has returned.
  while (pending_) {
    const std::string next = *pending_;
    pending_.reset();
    if (!loadNow(next)) services_.log->error("could not load the scene " + next);
  }
  world_.settle();
  if (services_.ads) services_.ads->present(world_.scene);
  world_.updateLoops();
  store_.observe(world_);
#ifndef NDEBUG
  checkRedraws();
#endif
}

void App::checkRedraws() {
  // Debug builds (the tests, every play script) prove that every change
  // drawn moves the scene's drawn counter, which is all the window looks at.
  const uint64_t drawn = world_.scene.drawnChanges();
  const uint64_t print = world_.scene.drawnFingerprint();
  if (drawn == checkedDrawn_ && print != checkedPrint_) {
    std::fprintf(stderr, "app: what is drawn changed without a redraw of the scene %s\n",
                 world_.scene.name.c_str());
    std::abort();
  }
  checkedDrawn_ = drawn;
  checkedPrint_ = print;
}

void App::frame(double dt) {
  appTime_ += dt;
  // The advertising service's callbacks reach the controllers first.
  if (services_.ads) services_.ads->frame(dt);
  world_.tick(dt);
  afterEvent();
}

void App::skip(double seconds) {
  if (!(seconds > 0)) return;
  appTime_ += seconds;
  world_.time += seconds;
  world_.appTime += seconds;
  if (services_.ads) {
    services_.ads->frame(seconds);
    afterEvent();
  }
}

void App::press(Vec2 screenPx) {
  pressTop_ = world_.hit(screenPx);
  // Under a full-screen advert the scene takes no part in the press.
  if (!(services_.ads && services_.ads->coversScreen())) world_.press(screenPx);
  afterEvent();
}

void App::drag(Vec2 screenPx) {
  if (services_.ads && services_.ads->coversScreen()) return;
  world_.drag(screenPx);
  afterEvent();
}

ObjId App::release(Vec2 screenPx) {
  const ObjId top = world_.hit(screenPx);
  const ObjId down = pressTop_;
  pressTop_ = kNoObj;
  // An advert drawn over the scene takes the taps that land on it.
  if (services_.ads && top == down && services_.ads->tap(world_.scene, top)) {
    world_.cancelPress();
    afterEvent();
    return top;
  }
  const ObjId id = world_.release(screenPx);
  afterEvent();
  return id;
}

void App::cancelPress() {
  pressTop_ = kNoObj;
  world_.cancelPress();
  afterEvent();
}

ObjId App::tap(Vec2 screenPx) {
  press(screenPx);
  return release(screenPx);
}

bool App::call(const std::string& op, const std::string& arg) {
  const bool ok = world_.invoke(op, arg);
  afterEvent();
  store_.flush(); // test set-up: no frame is waiting for it
  return ok;
}

void App::settle() {
  // A change from outside may not have bumped the scene's change counter.
  world_.scene.touch();
  afterEvent();
  store_.flush();
}

void App::presented() { store_.flush(); }

void App::quit() {
  // What is running (a clip showing things, a timed sequence) plays on to
  // its end without being drawn, so the quiet state it leads to is the one
  // kept; a sequence that never ends leaves the last quiet state written.
  for (int n = 0; !world_.quiet() && n < kMaxSettleFrames; ++n) frame();
  store_.observe(world_);
  store_.flush();
  // The app may be gone the moment this returns: the save is on the disk first.
  store_.finish();
}

void App::background() { quit(); }

void App::requestScene(const std::string& name) { pending_ = name; }

void App::saveNow() {
  store_.observe(world_);
  store_.flush();
}

void App::deleteSaveFile() {
  store_.deleteSaveFile();
  world_.keys.clear();
  world_.scene.touch();
}

} // namespace engine
