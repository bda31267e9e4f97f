/*
 * Runs a live scene: its controllers, their named operations, clips, tweens, taps, toggles and
 * sounds. start binds the controllers to the world and lists the looping sounds; tick then moves
 * clips, due sequences, physics steps, frame steps and tweens, in that order. press and release
 * find the object under a point and switch its toggle or click its button, and a click invokes an
 * operation. Operations made of steps go through run, which parks the rows after a wait in
 * `sequences` until tick finds them due.
 */
#include "engine/world.h"

#include <algorithm>
#include <cmath>

namespace engine {

// The back pointers hold this object's address, so they must be set again if the world comes to
// live elsewhere. start does it before a controller runs.
void World::rebind() {
  for (auto& c : controllers) c->world = this;
}

void World::start() {
  rebind();
  started = true;
  scene.redraw(); // what the start-ups write is drawn
  // Controllers may add steps while starting; index, not iterator.
  for (size_t i = 0; i < controllers.size(); ++i) controllers[i]->start();
  scene.syncFollowers();
  indexLoopSources();
}

// Lists the looping sounds as pairs of object and element index, so it must run again when objects
// or sounds are added or reordered. The all-ones value makes the next updateLoops compare afresh,
// as a count of changes does not reach it in practice.
void World::indexLoopSources() {
  loopSources.clear();
  loopsChecked = ~uint64_t{0};
  for (size_t i = 1; i < scene.objects.size(); ++i)
    for (size_t e = 0; e < scene.objects[i].sounds.size(); ++e)
      if (scene.objects[i].sounds[e].loop)
        loopSources.emplace_back(static_cast<ObjId>(i), static_cast<int>(e));
}

void World::settle() {
  for (size_t i = 0; i < controllers.size(); ++i) controllers[i]->settle();
}

void World::tick(double dt) {
  // Waits are measured on time, double taps on appTime. Both move before anything reads them, so a
  // wait that ends within this tick is served in it.
  time += dt;
  appTime += dt;
  advanceClips(dt);
  runDueSequences();
  // Behaviours on hidden objects rest, as their objects do.
  auto awake = [&](size_t i) {
    return controllers[i]->self == kNoObj || scene.shownInScene(controllers[i]->self);
  };
  // The fixed physics steps come before the frame steps, so what a frame
  // step sets (a position pulled back inside its bounds) is what is drawn.
  fixedAccumulator += dt;
  // What is left over stays for the next tick, so the steps keep pace with time whatever dt is: a
  // step of 0.02 and a dt of 0.05 would give two steps and leave 0.01. The 1e-9 counts a sum that
  // rounding left just short.
  while (fixedAccumulator >= kFixedStep - 1e-9) {
    fixedAccumulator -= kFixedStep;
    for (size_t i = 0; i < controllers.size(); ++i)
      if (awake(i)) controllers[i]->fixedStep();
  }
  for (size_t i = 0; i < controllers.size(); ++i)
    if (awake(i)) controllers[i]->frame();
  for (Tween& tw : tweens) {
    // Capping at the duration makes the last write land on the target and lets the erase below see
    // the tween as finished. A duration of 0 goes there at once.
    tw.elapsed = std::min(tw.duration, tw.elapsed + dt);
    const double u = tw.duration > 0 ? tw.elapsed / tw.duration : 1.0;
    // Fast at first, then slowing: at half the time u = 0.5 gives 1 - 0.25 = 0.75 of the way.
    const double eased = 1.0 - (1.0 - u) * (1.0 - u); // out-quad
    if (tw.slider != kNoObj && scene.at(tw.slider).slider)
      scene.set(scene.at(tw.slider).slider->value, static_cast<float>(tw.from + (tw.to - tw.from) * eased));
  }
  std::erase_if(tweens, [](const Tween& tw) { return tw.elapsed >= tw.duration; });
  scene.syncFollowers();
}

// An overdue sequence gives 0, not a negative time; no value means that nothing waits.
std::optional<double> World::secondsToNextStep() const {
  std::optional<double> next;
  for (const TimedSequence& s : sequences) {
    const double in = std::max(0.0, s.resumeAt - time);
    if (!next || in < *next) next = in;
  }
  return next;
}

// An object that merely blocks counts too: release does nothing with it, but it keeps taps from
// what lies beneath. A button that is not interactable lets them through unless the object blocks
// or has a toggle.
bool World::takesTaps(ObjId id) const {
  const Object& o = scene.at(id);
  return (o.button && o.button->interactable) || o.toggle || o.blocks;
}

bool World::contains(ObjId id, Vec2 p) const {
  const Object& o = scene.at(id);
  const WorldTransform w = scene.world(id);
  // Turning the point back by the object's angle lets the box be tested along its own axes, around
  // its centre. The abs below keeps mirrored objects (negative scale) tappable, and the edge
  // counts as inside.
  const Vec2 local = rotate({p.x - w.pos.x, p.y - w.pos.y}, -w.angle);
  const float hw = std::abs(o.size.x * w.scale.x) / 2, hh = std::abs(o.size.y * w.scale.y) / 2;
  return std::abs(local.x) <= hw && std::abs(local.y) <= hh;
}

ObjId World::hit(Vec2 screenPx) const {
  const Vec2 p = screenToWorld(screenPx);
  ObjId found = kNoObj;
  // Later in drawing order is on top, so the last match wins. Hidden objects
  // and everything under them take no taps.
  auto visit = [&](auto&& self, ObjId id) -> void {
    const Object& o = scene.at(id);
    if (!o.active) return;
    if (id != 0 && takesTaps(id) && contains(id, p)) found = id;
    // Children are visited even when the point misses their parent, so one that sticks out of its
    // parent's box still takes taps.
    for (ObjId c : o.children) self(self, c);
  };
  visit(visit, 0);
  return found;
}

void World::press(Vec2 screenPx) {
  // Taken before the controllers hear of the press, so what they change cannot alter which object
  // it counts for.
  pressed = hit(screenPx);
  for (size_t i = 0; i < controllers.size(); ++i) controllers[i]->press(screenPx);
}

ObjId World::release(Vec2 screenPx) {
  const ObjId down = pressed;
  pressed = kNoObj;
  for (size_t i = 0; i < controllers.size(); ++i) controllers[i]->release(screenPx);
  // Looked up after the controllers have let go, so it sees the scene as they left it. The tap
  // counts only if press found the same object; sliding off it cancels.
  const ObjId id = hit(screenPx);
  if (id == kNoObj || id != down) return kNoObj;
  Object& o = scene.at(id);
  if (o.button && o.button->interactable) {
    click(id);
  } else if (o.toggle) {
    if (o.toggle->isOn) {
      // A toggle in a group may go off only if the group allows that, one without a group at will.
      // The group's object must have a toggleGroup.
      const bool mayOff = o.toggle->group == kNoObj || scene.at(o.toggle->group).toggleGroup->allowSwitchOff;
      if (mayOff) setToggle(id, false);
    } else {
      selectToggle(id);
    }
  }
  // Returned for an object that merely blocks as well, so a caller can tell a tap that was taken
  // from one that met nothing.
  return id;
}

void World::cancelPress() {
  pressed = kNoObj;
  // Controllers holding a drag let go where nothing is.
  for (size_t i = 0; i < controllers.size(); ++i) controllers[i]->release({-1, -1});
}

ObjId World::tap(Vec2 screenPx) {
  press(screenPx);
  return release(screenPx);
}

void World::click(ObjId id) {
  // Copy: the operation may change the scene.
  const Button b = *scene.at(id).button;
  bool isDouble = false;
  if (!b.doubleOp.empty()) {
    // With an interval of 0.3, taps at 1.0 and 1.2 make a double tap and lastTap stays 1.0; a tap
    // at 1.25 is double again, one at 1.4 is single and sets lastTap.
    if (appTime - b.lastTap < b.doubleInterval) {
      isDouble = true; // the last single click's time stays, so a third quick tap is a double tap too
    } else {
      scene.at(id).button->lastTap = appTime;
    }
  }
  // The single operation runs on the second tap of a double as well, before the double one.
  if (!b.op.empty()) invoke(b.op, b.arg);
  if (isDouble) invoke(b.doubleOp);
}

void World::drag(Vec2 screenPx) {
  for (size_t i = 0; i < controllers.size(); ++i) controllers[i]->drag(screenPx);
}

// The first controller in list order wins, so invoke does not reach an operation of the same name
// further on.
int World::controllerFor(const std::string& op) const {
  for (size_t i = 0; i < controllers.size(); ++i)
    if (controllers[i]->operations().find(op)) return static_cast<int>(i);
  return -1;
}

bool World::invoke(const std::string& opName, const std::string& arg) {
  const int c = controllerFor(opName);
  if (c < 0) {
    error("no controller offers the operation " + opName);
    return false;
  }
  Controller& ctrl = *controllers[static_cast<size_t>(c)];
  const Operation& o = *ctrl.operations().find(opName);
  // An operation may write what is drawn by hand (a dial's picture, a turn).
  scene.redraw();
  if (o.method)
    (ctrl.*o.method)();
  else if (o.textMethod)
    (ctrl.*o.textMethod)(arg);
  else
    run(c, o.steps, 0, opName);
  return true;
}

// Gives the number that run, startSequence and stopSequence take. Waiting sequences store it, so
// controllers must keep their places while one waits.
int World::indexOf(const Controller* c) const {
  for (size_t i = 0; i < controllers.size(); ++i)
    if (controllers[i].get() == c) return static_cast<int>(i);
  return -1;
}

// Works through the steps until they end, a wait parks the rest, or a When that holds takes them
// over. `name` travels along so that stopSequence can find what was parked.
void World::run(int c, const Steps& steps, size_t from, const std::string& name) {
  if (c < 0) return;
  scene.redraw(); // its rows and calls may change what is drawn
  for (size_t i = from; i < steps.size(); ++i) {
    const Step& s = steps[i];
    Controller& ctrl = *controllers[static_cast<size_t>(c)];
    switch (s.kind) {
    case StepKind::Show:
    case StepKind::Hide: {
      const ObjId id = scene.find(s.name);
      if (id == kNoObj)
        error(std::string(ctrl.className()) + ": no object named " + s.name);
      else
        setShown(id, s.kind == StepKind::Show);
      break;
    }
    case StepKind::Sound:
      ctrl.playChannel(s.channel);
      break;
    case StepKind::Mark:
      markDone(s.name);
      break;
    case StepKind::PlayClip: {
      const ObjId id = scene.find(s.name);
      if (id == kNoObj)
        error(std::string(ctrl.className()) + ": no object named " + s.name);
      else
        playClip(id, s.clip);
      break;
    }
    case StepKind::Call:
      if (s.pairMethod)
        (ctrl.*s.pairMethod)(s.channel, s.second);
      else if (s.intMethod)
        (ctrl.*s.intMethod)(s.channel);
      else
        (ctrl.*s.method)();
      break;
    case StepKind::Log:
      info(s.name);
      break;
    case StepKind::Select: {
      const ObjId id = scene.find(s.name);
      if (id != kNoObj) selectToggle(id);
      break;
    }
    case StepKind::Start:
      // The other sequence runs up to its first wait before the next row here is reached; after
      // that the two wait independently.
      startSequence(c, s.name);
      break;
    case StepKind::When: {
      if (!(ctrl.*s.test)(s.name)) break;
      // Its rows take its place, so a wait among them delays the rows after it.
      Steps rest = s.then;
      // If the rows are [Show a, Wait 2] and Hide a comes after the When, rest is [Show a, Wait 2,
      // Hide a], and the hide comes two seconds later instead of at once.
      rest.insert(rest.end(), steps.begin() + static_cast<std::ptrdiff_t>(i) + 1, steps.end());
      run(c, rest, 0, name);
      return;
    }
    case StepKind::Wait: {
      TimedSequence seq;
      seq.controller = c;
      // Copied, because `steps` may be the local list of a When that is gone by the time the wait
      // ends. The copy starts after the wait, hence next = 0.
      seq.steps.assign(steps.begin() + static_cast<std::ptrdiff_t>(i) + 1, steps.end());
      seq.next = 0;
      // Counted from the current tick's time, not from when the row was due: a one-second wait
      // reached at 1.02 ends at 2.02.
      seq.resumeAt = time + s.seconds;
      seq.name = name;
      sequences.push_back(std::move(seq));
      scene.syncFollowers();
      return;
    }
    }
  }
  scene.syncFollowers();
}

void World::startSequence(int c, const std::string& name) {
  if (c < 0) return;
  const Steps* steps = controllers[static_cast<size_t>(c)]->operations().sequence(name);
  if (!steps) {
    error("no timed sequence named " + name);
    return;
  }
  run(c, *steps, 0, name);
}

// Drops every waiting sequence of that name for this controller. A run in progress is not in the
// list and goes on, even when one of its own steps calls this.
void World::stopSequence(int c, const std::string& name) {
  std::erase_if(sequences, [&](const TimedSequence& s) { return s.controller == c && s.name == name; });
}

void World::runDueSequences() {
  // A resumed sequence may start or stop others, so take the due ones first.
  for (;;) {
    // Searched afresh after each run, since run may add or erase entries and leave iterators
    // invalid. Due sequences go in list order, not by resumeAt. One that starts itself again needs
    // a wait above zero, or this loop would find it due forever.
    auto due = std::find_if(sequences.begin(), sequences.end(),
                            [&](const TimedSequence& s) { return s.resumeAt <= time + 1e-9; });
    if (due == sequences.end()) return;
    TimedSequence seq = std::move(*due);
    sequences.erase(due);
    run(seq.controller, seq.steps, seq.next, seq.name);
  }
}

void World::setShown(ObjId id, bool shown) {
  // A frame step showing what is shown already (the network check) changes
  // nothing, neither for the save nor on the screen.
  if (scene.at(id).active == shown) return;
  scene.at(id).active = shown;
  scene.touch();
}

void World::playClip(ObjId id, const std::string& clipName) {
  if (!scene.clipLibrary.count(clipName)) {
    error("no clip named " + clipName);
    return;
  }
  // One clip at a time per object: playing restarts it or replaces the other.
  std::erase_if(clips, [&](const PlayingClip& pc) { return pc.object == id; });
  clips.push_back({id, clipName, 0});
  if (services.recorder) services.recorder->clips.push_back({scene.at(id).name, clipName});
  // The first moment is applied at once, so the object does not keep its old look until the next
  // tick.
  applyClip(clips.back(), scene.clipLibrary.at(clipName), 0);
}

// Nothing is put back: the object stays as the last applied moment left it.
void World::stopClip(ObjId id) {
  std::erase_if(clips, [&](const PlayingClip& pc) { return pc.object == id; });
}

void World::advanceClips(double dt) {
  for (PlayingClip& pc : clips) {
    const Clip& clip = scene.clipLibrary.at(pc.clip);
    pc.time += dt;
    double t = pc.time;
    // A loop of length 2 at time 5 shows moment 1. A clip that does not loop is held at its
    // length, so its final keys are applied before it is dropped below.
    if (clip.loop && clip.length > 0) t = std::fmod(t, static_cast<double>(clip.length));
    applyClip(pc, clip, std::min(t, static_cast<double>(clip.length)));
  }
  std::erase_if(clips, [&](const PlayingClip& pc) {
    const Clip& clip = scene.clipLibrary.at(pc.clip);
    return !clip.loop && pc.time >= clip.length;
  });
}

void World::applyClip(const PlayingClip& pc, const Clip& clip, double t) {
  for (const Track& tr : clip.tracks) {
    if (tr.keys.empty()) continue;
    // The path is resolved from the playing object each time; a track whose target is not found is
    // skipped and the others still apply.
    const ObjId target = scene.findChild(pc.object, tr.path);
    if (target == kNoObj) continue;
    // The keys around t.
    size_t k = 0;
    while (k + 1 < tr.keys.size() && tr.keys[k + 1].t <= t) ++k;
    const Key& a = tr.keys[k];
    const Key& b = k + 1 < tr.keys.size() ? tr.keys[k + 1] : a;
    float u = 0;
    // Keys must be in time order. With keys at 0, 1 and 3 and t = 2, a is the key at 1, b the one
    // at 3 and u = 1 / 2. Before the first key and after the last, u stays 0 and that key's value
    // holds.
    if (&a != &b && b.t > a.t && t > a.t) u = static_cast<float>((t - a.t) / (b.t - a.t));
    if (t < tr.keys.front().t) u = 0;
    auto mix = [&](int i) { return lerp(a.v[static_cast<size_t>(i)], b.v[static_cast<size_t>(i)], u); };
    Object& o = scene.at(target);
    switch (tr.prop) {
    case TrackProp::Shown:
      // Visibility, like Picture below, does not blend: it keeps the earlier key's value until the
      // next key is reached.
      o.active = a.v[0] > 0.5f;
      scene.touch();
      break;
    case TrackProp::Pos:
      o.pos = {mix(0), mix(1), mix(2)};
      scene.touch();
      break;
    case TrackProp::Scale:
      o.scale = {mix(0), mix(1), mix(2)};
      scene.redraw();
      break;
    case TrackProp::Angle:
      o.angle = mix(0);
      scene.redraw();
      break;
    case TrackProp::Color: {
      const Color c{mix(0), mix(1), mix(2), mix(3)};
      if (o.image) o.image->color = c;
      if (o.text) o.text->color = c;
      if (o.spriteColor) o.spriteColor = c;
      scene.redraw();
      break;
    }
    case TrackProp::Alpha:
      // Writes only the alpha, so a colour set elsewhere, such as by a Color track, is kept.
      if (o.image) o.image->color.a = mix(0);
      if (o.text) o.text->color.a = mix(0);
      if (o.spriteColor) o.spriteColor->a = mix(0);
      scene.redraw();
      break;
    case TrackProp::Picture:
      if (o.image) o.image->picture = a.picture;
      scene.redraw();
      break;
    }
  }
}

void World::playSound(ObjId owner, int element, const std::string& channel) {
  if (owner == kNoObj) return;
  const Object& o = scene.at(owner);
  if (element < 0 || static_cast<size_t>(element) >= o.sounds.size()) {
    error("no sound source " + std::to_string(element) + " on " + o.name);
    return;
  }
  const SoundSource& src = o.sounds[static_cast<size_t>(element)];
  // Muted sources leave before the recorder, so they are not recorded. Others are recorded even
  // when there is no audio service.
  if (src.mute) return;
  if (services.recorder) services.recorder->sounds.push_back({channel, src.clip});
  if (services.audio) services.audio->play(src.clip);
}

// Changes this toggle alone, whatever its group holds; selectToggle is what switches the others
// off. The object must have a toggle.
void World::setToggle(ObjId id, bool isOn) {
  Toggle& t = *scene.at(id).toggle;
  t.isOn = isOn;
  if (t.graphic != kNoObj) scene.at(t.graphic).active = isOn;
  scene.touch();
}

void World::selectToggle(ObjId id) {
  const Object& o = scene.at(id);
  if (!o.toggle) return;
  if (o.toggle->group != kNoObj)
    for (size_t i = 1; i < scene.objects.size(); ++i) {
      const Object& other = scene.objects[i];
      if (other.toggle && other.toggle->group == o.toggle->group && other.toggle->isOn)
        setToggle(static_cast<ObjId>(i), false);
    }
  // Comes after the loop, which also switches this toggle off if it was on; in the other order
  // none in the group would stay on.
  setToggle(id, true);
}

// Brings the playing loops in line with the scene: audible ones on shown objects start, the rest
// stop. While the count of drawn changes stands still it returns at once, so a changed mute takes
// effect only when that count moves.
void World::updateLoops() {
  if (!services.audio || loopsChecked == scene.drawnChanges()) return;
  loopsChecked = scene.drawnChanges();
  for (const auto& key : loopSources) {
    const SoundSource& src = scene.at(key.first).sounds[static_cast<size_t>(key.second)];
    const bool want = !src.mute && scene.shownInScene(key.first);
    // `loops` holds a handle just for what is playing, so an entry means started and not yet
    // stopped; this keeps a loop from being started twice.
    const auto it = loops.find(key);
    if (want && it == loops.end())
      loops[key] = services.audio->startLoop(src.clip);
    else if (!want && it != loops.end()) {
      services.audio->stopLoop(it->second);
      loops.erase(it);
    }
  }
}

void World::stopLoops() {
  if (services.audio)
    for (const auto& [key, handle] : loops) services.audio->stopLoop(handle);
  loops.clear();
  // Lets the next updateLoops start the wanted loops again even if the scene has not changed
  // since.
  loopsChecked = ~uint64_t{0};
}

void World::markDone(const std::string& key) {
  // The insertion reports true only for a new key, so marking the same one twice does not touch
  // the scene again.
  if (keys.insert_or_assign(key, true).second) scene.touch();
}

bool World::isDone(const std::string& key) const { return keys.count(key) != 0; }

void World::startTween(ObjId slider, float to, double duration) {
  // A new tween replaces the one under way and starts from the value reached so far, so the slider
  // does not jump.
  std::erase_if(tweens, [&](const Tween& tw) { return tw.slider == slider; });
  const float from = scene.at(slider).slider ? scene.at(slider).slider->value : 0;
  tweens.push_back({slider, from, to, duration, 0});
}

void World::info(const std::string& line) {
  if (services.log) services.log->info(line);
}
void World::error(const std::string& line) {
  if (services.log) services.log->error(line);
}

// False while a sequence waits or a clip that will end can still show or hide something. Looping
// clips are passed over, as they would keep the world from ever being quiet, and tweens are not
// looked at.
bool World::quiet() const {
  if (!sequences.empty()) return false;
  for (const PlayingClip& pc : clips) {
    const Clip& clip = scene.clipLibrary.at(pc.clip);
    if (!clip.loop && clip.changesShown()) return false;
  }
  return true;
}

} // namespace engine
