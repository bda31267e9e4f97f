#pragma once
// Controllers and behaviours: the game's code attached to scene objects.
//
// A controller offers named operations that buttons bind to. Most operations
// only show, hide, play and mark in a fixed order, so an operation is either
// a list of steps (data, one row per effect) or a member function for the
// few that carry an algorithm. Steps may wait: the rest of the list then
// runs as a timed sequence on later frames.
#include <functional>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/scene.h"

namespace engine {

class World;
class Controller;

using Method = void (Controller::*)();
using TextMethod = void (Controller::*)(const std::string&);
using IntMethod = void (Controller::*)(int);
using IntPairMethod = void (Controller::*)(int, int);
using Test = bool (Controller::*)(const std::string&) const;

enum class StepKind { Show, Hide, Sound, Mark, PlayClip, Wait, Call, Log, Select, Start, When };

// One row of an operation or a timed sequence.
struct Step {
  StepKind kind = StepKind::Show;
  std::string name;        // object (Show, Hide, PlayClip, Select), key (Mark), line (Log), sequence (Start),
                           // the test's argument (When)
  std::string clip;        // PlayClip
  int channel = 0;         // Sound: the controller's sound channel; Call: the argument
  float seconds = 0;       // Wait
  Method method = nullptr; // Call
  IntMethod intMethod = nullptr;      // Call with `channel` as its argument
  IntPairMethod pairMethod = nullptr; // Call with `channel` and `second` as its arguments
  int second = 0;
  Test test = nullptr;    // When: the rows of `then` run only if test(name) holds
  std::vector<Step> then; // When
};

using Steps = std::vector<Step>;

// Row builders, so tables read as what they do.
inline Step makeStep(StepKind kind, std::string name = {}) {
  Step s;
  s.kind = kind;
  s.name = std::move(name);
  return s;
}
inline Step show(std::string name) { return makeStep(StepKind::Show, std::move(name)); }
inline Step hide(std::string name) { return makeStep(StepKind::Hide, std::move(name)); }
inline Step mark(std::string key) { return makeStep(StepKind::Mark, std::move(key)); }
inline Step logLine(std::string line) { return makeStep(StepKind::Log, std::move(line)); }
inline Step select(std::string toggleObject) { return makeStep(StepKind::Select, std::move(toggleObject)); }
inline Step startSequence(std::string name) { return makeStep(StepKind::Start, std::move(name)); }
inline Step playClip(std::string object, std::string clip) {
  Step s = makeStep(StepKind::PlayClip, std::move(object));
  s.clip = std::move(clip);
  return s;
}
inline Step wait(float seconds) {
  Step s = makeStep(StepKind::Wait);
  s.seconds = seconds;
  return s;
}
inline Step sound(int channel) {
  Step s = makeStep(StepKind::Sound);
  s.channel = channel;
  return s;
}
// Only if the controller's test holds for `argument` (tested when the row
// runs): these rows, then the ones after this one.
template <class C>
Step when(bool (C::*test)(const std::string&) const, std::string argument, std::vector<Step> then) {
  Step s = makeStep(StepKind::When, std::move(argument));
  s.test = static_cast<Test>(test);
  s.then = std::move(then);
  return s;
}
template <class C> Step call(void (C::*fn)()) {
  Step s = makeStep(StepKind::Call);
  s.method = static_cast<Method>(fn);
  return s;
}
template <class C> Step call(void (C::*fn)(int), int argument) {
  Step s = makeStep(StepKind::Call);
  s.intMethod = static_cast<IntMethod>(fn);
  s.channel = argument;
  return s;
}
template <class C> Step call(void (C::*fn)(int, int), int first, int second) {
  Step s = makeStep(StepKind::Call);
  s.pairMethod = static_cast<IntPairMethod>(fn);
  s.channel = first;
  s.second = second;
  return s;
}

struct Operation {
  std::string name;
  Steps steps;
  Method method = nullptr;
  TextMethod textMethod = nullptr; // receives the button's text argument
};

// A controller class's operations and timed sequences, built once per class.
class OperationTable {
public:
  OperationTable() = default;
  OperationTable(std::vector<Operation> ops, std::unordered_map<std::string, Steps> sequences = {});
  const Operation* find(const std::string& name) const;
  const Steps* sequence(const std::string& name) const;
  const std::vector<Operation>& all() const { return ops_; }
  const std::unordered_map<std::string, Steps>& sequences() const { return sequences_; }
  // Every object name the rows refer to, as the rows give them: unsorted,
  // and a name used twice is there twice. Views of the rows' own names.
  std::vector<std::string_view> namesUsed() const;

private:
  std::vector<Operation> ops_;
  std::unordered_map<std::string, size_t> index_;
  std::unordered_map<std::string, Steps> sequences_;
};

template <class C> Operation op(std::string name, void (C::*fn)()) {
  Operation o;
  o.name = std::move(name);
  o.method = static_cast<Method>(fn);
  return o;
}
template <class C> Operation opText(std::string name, void (C::*fn)(const std::string&)) {
  Operation o;
  o.name = std::move(name);
  o.textMethod = static_cast<TextMethod>(fn);
  return o;
}
inline Operation op(std::string name, Steps steps) {
  Operation o;
  o.name = std::move(name);
  o.steps = std::move(steps);
  return o;
}

class Controller {
public:
  virtual ~Controller() = default;
  virtual std::unique_ptr<Controller> clone() const = 0;
  virtual const char* className() const = 0;

  virtual const OperationTable& operations() const;
  // Object names this controller needs in its scene (besides those in its rows).
  virtual std::vector<std::string> requiredNames() const { return {}; }
  // Pictures this controller puts on objects (checked like the scene's own).
  virtual std::vector<std::string> picturesUsed() const { return {}; }
  // Whether the operation's text argument names a scene to move to (the
  // check makes sure that scene exists).
  virtual bool argumentIsScene(const std::string& /*op*/) const { return false; }
  // Further checks of the scene data this controller relies on.
  virtual void validate(const Scene& /*scene*/, std::vector<std::string>& /*problems*/) const {}

  virtual void start() {}
  // After every event (a tap, a frame, a start), before the save looks at
  // the scene: a place to keep a layout that follows the scene's state.
  virtual void settle() {}
  virtual void frame() {}
  virtual void fixedStep() {}
  // The pointer goes down, moves while down, and comes up (screen pixels).
  virtual void press(Vec2 /*screenPoint*/) {}
  virtual void drag(Vec2 /*screenPoint*/) {}
  virtual void release(Vec2 /*screenPoint*/) {}
  // Plays one of the controller's sound channels; by default channel i is the
  // i-th sound source of its own object.
  virtual void playChannel(int channel);
  virtual std::string channelName(int channel) const { return std::to_string(channel); }

  ObjId self = kNoObj;
  World* world = nullptr;

protected:
  // Short forms for the code of operations.
  Scene& scene();
  ObjId obj(const std::string& name) const;
  void showObject(const std::string& name);
  void hideObject(const std::string& name);
  void setShown(const std::string& name, bool shown);
  bool shown(const std::string& name) const; // shown in the scene
  bool on(const std::string& name) const;    // its own shown state
  void run(const Steps& steps);
  void log(const std::string& line);
};

// Lets a controller class copy itself for the copies of the world.
template <class Derived> class ControllerBase : public Controller {
public:
  std::unique_ptr<Controller> clone() const override {
    return std::make_unique<Derived>(static_cast<const Derived&>(*this));
  }
};

// Behaviour classes by name, with a factory that reads the fields the scene
// data gives them (and reports any it does not know).
class Registry {
public:
  using Factory =
      std::function<std::unique_ptr<Controller>(const Fields& fields, std::vector<std::string>& errors)>;
  void add(const std::string& name, Factory factory);
  const Factory* find(const std::string& name) const;

  // What a play-script driver learns from the game instead of guessing from
  // names: the operations that only walk between views (a script's `reach`
  // takes them to find a button; the object each shows first is a view), and
  // the objects that are places on the inventory bar (two shown places never
  // overlap, so a held item is always one tap away).
  // The moves are read the first time they are asked about, so a process
  // that never asks (the window, a script without `reach`) does not build them.
  using MovesSource = std::function<std::span<const Operation>()>;
  void addMoves(MovesSource moves);
  bool isMove(const std::string& op) const {
    learnMoves();
    return moves_.count(op) != 0;
  }
  bool isView(const std::string& name) const {
    learnMoves();
    return views_.count(name) != 0;
  }
  void addPlaces(const std::vector<std::string>& names) { places_.insert(names.begin(), names.end()); }
  bool isPlace(const std::string& name) const { return places_.count(name) != 0; }
  const std::set<std::string>& places() const { return places_; }

private:
  std::unordered_map<std::string, Factory> factories_;
  void learnMoves() const;
  mutable std::vector<MovesSource> movesToLearn_;
  mutable std::set<std::string> moves_, views_;
  std::set<std::string> places_;
};

// Reports every field of `fields` not in `known`.
void rejectUnknownFields(const Fields& fields, std::initializer_list<const char*> known,
                         std::vector<std::string>& errors);

} // namespace engine
