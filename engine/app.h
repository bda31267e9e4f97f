#pragma once
// The app around the scenes: loads scenes by name, drives the running world
// one frame at a time, carries the progress keys from scene to scene and
// keeps the save file up to date. Back-ends (headless, window, browser) own
// an App and feed it frames, taps and drags.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/loader.h"
#include "engine/save_store.h"
#include "engine/world.h"

namespace engine {

class App final : public Host {
public:
  static constexpr double kFrame = 1.0 / 60.0;
  static constexpr int kMaxSettleFrames = 10 * 60 * 60;

  App(const AssetSource& assets, const Registry& registry, Services services, SaveFile& saveFile);

  // Starts the app in a scene; false (with errors()) when the scene data is bad.
  bool launch(const std::string& scene);
  // One frame of dt game seconds.
  void frame(double dt = kFrame);
  // Time passes while nothing moves (a window asleep): the clocks, the
  // advertising service's among them, move on by `seconds` without playing
  // frames. For a world with no clip or tween playing; a timed sequence
  // that falls due meanwhile runs at the next frame.
  void skip(double seconds);
  // The back-end has put the latest frame on the screen (headless: produced
  // it): the quiet state a tap led to is written now, not inside the tap.
  void presented();
  // The pointer goes down, moves while down and comes up: a tap fires on
  // the release over the object the press went down on (see World).
  void press(Vec2 screenPx);
  void drag(Vec2 screenPx);
  ObjId release(Vec2 screenPx);
  void cancelPress();
  // A press and a release at one point.
  ObjId tap(Vec2 screenPx);
  // Runs an operation without a tap (test set-up).
  bool call(const std::string& op, const std::string& arg = "");
  // After a change made from outside (test set-up): let the save see it.
  void settle();

  // The player closes the app or sends it to the background: running clips
  // and timed sequences are played to their end at once (at most ten
  // minutes of game time, nothing drawn) and that quiet state is written;
  // they return once it is on the disk.
  void quit();
  void background();

  World& world() { return world_; }
  const World& world() const { return world_; }
  const std::string& sceneName() const { return world_.scene.name; }
  const std::vector<std::string>& errors() const { return errors_; }
  SaveStore& store() { return store_; }
  double appTime() const { return appTime_; }

  // Host
  void requestScene(const std::string& name) override;
  void saveNow() override;
  void deleteSaveFile() override;

private:
  bool loadNow(const std::string& scene);
  void afterEvent();
  void checkRedraws();

  const AssetSource& assets_;
  const Registry& registry_;
  Services services_;
  SaveStore store_;
  World world_;
  // A scene's files are read once: the first entry runs the world they
  // built (a start copies no scene) and keeps their texts; the second builds
  // the scene again from those and keeps that world, before its start, and
  // every entry from then on starts from a copy of it.
  std::map<std::string, SceneTexts> texts_;
  std::map<std::string, World> built_;
  std::optional<std::string> pending_;
  std::vector<std::string> errors_;
  double appTime_ = 0;
  ObjId pressTop_ = kNoObj; // the topmost object under the press, for the adverts
  // The drawn counter and fingerprint after the last event (Debug check).
  uint64_t checkedDrawn_ = ~uint64_t{0};
  uint64_t checkedPrint_ = 0;
};

} // namespace engine
