#pragma once
// The running state of one scene: its objects, its controllers, their timed
// sequences, the playing clips and tweens, and the progress keys. A World is
// a value: copying it copies all of that (controllers are cloned), which is
// how the play-script driver probes routes without changing anything.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/controller.h"
#include "engine/scene.h"
#include "engine/services.h"

namespace engine {

// What a world asks of the app around it (the scene manager and the save).
class Host {
public:
  virtual ~Host() = default;
  virtual void requestScene(const std::string& name) = 0;
  virtual void saveNow() = 0;
  virtual void deleteSaveFile() = 0;
};

struct TimedSequence {
  int controller = 0;  // index into World::controllers
  Steps steps;         // the rows still to run, the first after the wait
  size_t next = 0;     // the step to run when resumed
  double resumeAt = 0; // game time
  std::string name;    // for StopSequence and the state print
};

struct PlayingClip {
  ObjId object = kNoObj;
  std::string clip;
  double time = 0;
};

struct Tween {
  ObjId slider = kNoObj;
  float from = 0, to = 0;
  double duration = 0, elapsed = 0;
};

// The controllers of a world; copying the list clones each controller.
class ControllerList : public std::vector<std::unique_ptr<Controller>> {
public:
  ControllerList() = default;
  ControllerList(const ControllerList& other) : std::vector<std::unique_ptr<Controller>>() {
    for (const auto& c : other) push_back(c->clone());
  }
  ControllerList& operator=(const ControllerList& other) {
    if (this != &other) {
      ControllerList copy(other);
      swap(copy);
    }
    return *this;
  }
  ControllerList(ControllerList&&) = default;
  ControllerList& operator=(ControllerList&&) = default;
};

// Everything a world holds, copied member by member.
struct WorldState {
  Scene scene;
  ControllerList controllers;
  std::vector<TimedSequence> sequences;
  std::vector<PlayingClip> clips;
  std::vector<Tween> tweens;
  std::map<std::string, bool> keys; // the progress keys, as the store holds them
  double time = 0;                  // game seconds since the scene started
  double appTime = 0;               // game seconds since the app started
  double fixedAccumulator = 0;
  bool started = false;
  ObjId pressed = kNoObj; // what the pointer went down on, while it is down

  // Looping sources now playing: (object, element) -> the audio's handle.
  std::map<std::pair<ObjId, int>, int> loops;
  // Every looping source of the scene, (object, element), found once at the
  // start: a frame looks at these only, not at every object.
  std::vector<std::pair<ObjId, int>> loopSources;
  // The scene's drawn counter when they were last checked: a shown state
  // or a mute changed moves it, so until it moves there is nothing to check.
  uint64_t loopsChecked = ~uint64_t{0};

  Services services;
  Host* host = nullptr; // none in copies used for probing
};

class World : public WorldState {
public:
  static constexpr double kFixedStep = 0.02;

  // Copies and moves point the controllers at their new world.
  World() = default;
  World(const World& other) : WorldState(other) { rebind(); }
  World(World&& other) noexcept : WorldState(std::move(other)) { rebind(); }
  World& operator=(const World& other) {
    WorldState::operator=(other);
    rebind();
    return *this;
  }
  World& operator=(World&& other) noexcept {
    WorldState::operator=(std::move(other));
    rebind();
    return *this;
  }

  // Start-up of every controller, in scene order.
  void start();
  // Every controller's settle step, after an event.
  void settle();
  // One frame of dt game seconds: clips, timed sequences, fixed physics
  // steps, controllers' frame steps, tweens.
  void tick(double dt);
  // The pointer at a point of the 720 x 1280 screen (origin top left). A
  // tap fires when the pointer comes up over the object it went down on;
  // sliding off first cancels it. Controllers see every press, move and
  // release (a dragged object is held from press to release).
  void press(Vec2 screenPx);
  void drag(Vec2 screenPx);
  // Returns the object whose tap fired, or kNoObj.
  ObjId release(Vec2 screenPx);
  // The pointer left the screen while down: no tap.
  void cancelPress();
  // Down and up at one point. Returns the object that took it, or kNoObj.
  ObjId tap(Vec2 screenPx);
  // The topmost shown object that takes taps at this screen point.
  ObjId hit(Vec2 screenPx) const;
  // Presses a button's ordinary click (and its double click, when due).
  void click(ObjId button);

  // Runs an operation by name on the controller that offers it.
  bool invoke(const std::string& op, const std::string& arg = "");
  // The controller offering `op`, or -1.
  int controllerFor(const std::string& op) const;

  // Runs rows of controller `c` from `from` on; a wait leaves the rest as a
  // timed sequence.
  void run(int c, const Steps& steps, size_t from = 0, const std::string& name = "");
  void startSequence(int c, const std::string& name);
  void stopSequence(int c, const std::string& name);
  int indexOf(const Controller* c) const;

  // Effects, used by controllers and by the steps.
  void setShown(ObjId id, bool shown);
  void playClip(ObjId id, const std::string& clip);
  // Stops the clip the object plays, if any: its tracks stay where they are
  // and write nothing more (a call hung up before its bubble has opened).
  void stopClip(ObjId id);
  void playSound(ObjId owner, int element, const std::string& channel);
  // Turns a toggle on; the others of its group go off.
  void selectToggle(ObjId id);
  void setToggle(ObjId id, bool isOn);
  void markDone(const std::string& key);
  bool isDone(const std::string& key) const;
  void startTween(ObjId slider, float to, double duration);
  void info(const std::string& line);
  void error(const std::string& line);

  // Starts the looping sources of shown objects and stops the others.
  void updateLoops();
  // Finds the scene's looping sources again (start() does it; call it after
  // adding objects that carry one).
  void indexLoopSources();
  void stopLoops();

  // No timed sequence waiting and no clip that shows or hides objects playing
  // (looping decoration aside): a state the save may hold.
  bool quiet() const;
  // Game seconds until the first waiting timed sequence is due (0 when one
  // is due now); none when no sequence waits.
  std::optional<double> secondsToNextStep() const;

  static Vec2 screenToWorld(Vec2 screenPx) {
    return {screenPx.x - kCanvasWidth / 2, kCanvasHeight / 2 - screenPx.y};
  }
  static Vec2 worldToScreen(Vec2 w) { return {w.x + kCanvasWidth / 2, kCanvasHeight / 2 - w.y}; }
  // Whether a shown object's rectangle holds the world point.
  bool contains(ObjId id, Vec2 worldPt) const;
  bool takesTaps(ObjId id) const;
  // Points every controller at this world (after a copy or a move).
  void rebind();

private:
  void applyClip(const PlayingClip& pc, const Clip& clip, double t);
  void advanceClips(double dt);
  void runDueSequences();
};

} // namespace engine
