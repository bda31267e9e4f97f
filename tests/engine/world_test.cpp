// The scene layer: taps, toggles, clips, timed sequences and world copies.
#include <unistd.h>

#include <functional>

#include <gtest/gtest.h>

#include "engine/loader.h"
#include "engine/world.h"
#include "test_scene.h"

namespace {

using namespace engine;

// A controller with a few rows and a timed sequence, as the game writes them.
class Probe : public ControllerBase<Probe> {
public:
  // The same name is used to register the class and to list it under behaviours in the scene file.
  const char* className() const override { return "Probe"; }
  const OperationTable& operations() const override {
    // Built once and shared by every Probe, copies included. The rows hold member pointers, which
    // name no object, so each controller still counts in its own fields.
    static const OperationTable table(
        {
            op("Open", {hide("door1"), show("door2"), sound(0), mark("Gotdoor")}),
            op("Count", &Probe::count),
            opText("Type", &Probe::type),
            op("Later", {hide("door1"), wait(2), show("door2"), mark("Gotlater")}),
            op("Pulse", {playClip("lamp", "blink")}),
            op("Both", {startSequence("twoSteps")}),
            op("IfDoor", {when(&Probe::known, "Gotdoor", {show("door2"), wait(1), logLine("inside")}),
                          logLine("after")}),
            op("MarkThenTest", {mark("Gotdoor"), when(&Probe::known, "Gotdoor", {logLine("seen")})}),
        },
        {{"twoSteps", {wait(1), logLine("one"), wait(1), logLine("two")}}});
    return table;
  }
  void count() { ++presses; }
  // Reads the marks that the mark() rows and markDone() set in this controller's own world, so a
  // copied world answers from its own marks.
  bool known(const std::string& key) const { return world->isDone(key); }
  // Appends rather than replaces, so repeated taps can be counted from the text.
  void type(const std::string& t) { typed += t; }
  int presses = 0;
  std::string typed;
};

// Loads one small scene afresh for every test and starts it with a recording log and recorder, so
// a test can act through taps or invoke(), move time with seconds(), and then read what was shown,
// logged or played.
class WorldTest : public ::testing::Test {
protected:
  void SetUp() override {
    // Comes before the load, which looks up the scene's behaviours in this registry.
    registry.add("Probe",
                 [](const engine::Fields&, std::vector<std::string>&) { return std::make_unique<Probe>(); });
    // The doors share one place, with door2 hidden at first, and the hidden overlay is large
    // enough to cover them. Toggle b starts on. The blink clip hides the lamp at 0 s, shows it at
    // 0.5 s and turns the bulb from 0 to 90 degrees over its 1 s.
    data.write("scenes/S/a.json", R"({"hand": true, 
      "clips": {
        "blink": {"length": 1, "tracks": [
          {"path": "", "prop": "shown", "keys": [[0, false], [0.5, true]]},
          {"path": "bulb", "prop": "angle", "keys": [[0, 0], [1, 90]]}]},
        "glow": {"length": 1, "loop": true, "tracks": [{"path": "", "prop": "alpha", "keys": [[0, 0], [1, 1]]}]}
      },
      "objects": [
        {"name": "ctrl", "behaviours": [{"name": "Probe"}], "sounds": ["click"]},
        {"name": "view", "size": [720, 960], "pos": [0, 88], "image": {"picture": "box"}, "children": [
          {"name": "door1", "pos": [-100, 0], "size": [100, 200], "button": {"op": "Open"}},
          {"name": "door2", "shown": false, "pos": [-100, 0], "size": [100, 200]},
          {"name": "counter", "pos": [100, 0], "size": [100, 100], "button": {"op": "Count", "double": {"op": "Type"}}},
          {"name": "key7", "pos": [200, 200], "size": [50, 50], "button": {"op": "Type", "arg": "7"}},
          {"name": "lamp", "pos": [0, 300], "size": [50, 50], "clips": ["blink"], "children": [{"name": "bulb"}]}
        ]},
        {"name": "overlay", "blocks": true, "shown": false, "size": [720, 1280]},
        {"name": "far", "children": [{"name": "fardoor", "follows": "door1"}, {"name": "farlamp", "follows": "lamp"},
                                     {"name": "farpanel", "shown": false, "follows": "overlay"}]},
        {"name": "group", "toggleGroup": {}, "children": [
          {"name": "a", "pos": [-300, -500], "size": [60, 60], "toggle": {"group": "group", "graphic": "mark"},
           "children": [{"name": "mark", "size": [60, 60]}]},
          {"name": "b", "pos": [-200, -500], "size": [60, 60], "toggle": {"group": "group", "on": true}}
        ]}
      ]})");
    LoadResult r = loadScene("S", data.assets, registry);
    ASSERT_TRUE(r.ok()) << r.errors.front();
    world = std::move(r.world);
    // The services are set before start(), so whatever runs from then on is recorded.
    world.services.log = &log;
    world.services.recorder = &recorder;
    world.start();
  }

  // Turns an object's world position into the screen point tap() takes, so the tests need no pixel
  // numbers of their own.
  Vec2 screenOf(const std::string& name) {
    return World::worldToScreen(world.scene.world(world.scene.find(name)).pos);
  }
  bool shown(const std::string& name) { return world.scene.shownInScene(world.scene.find(name)); }
  // The cast holds because the scene lists a single behaviour, the Probe on ctrl.
  Probe& probe() { return static_cast<Probe&>(*world.controllers[0]); }
  // Steps the world in frames of 1/60 s. Adding 0.5 before the cast rounds to the nearest frame,
  // so a product just under a whole number does not lose one: 1.9 s is 114 frames.
  void seconds(double s) {
    for (int i = 0; i < static_cast<int>(s * 60 + 0.5); ++i) world.tick(1.0 / 60);
  }

  testing_support::TempData data;
  Registry registry;
  World world;
  RecordingLog log;
  Recorder recorder;
};

TEST_F(WorldTest, TapRunsTheBoundRowsInOrder) {
  EXPECT_EQ(world.tap(screenOf("door1")), world.scene.find("door1"));
  EXPECT_FALSE(shown("door1"));
  EXPECT_TRUE(shown("door2"));
  EXPECT_TRUE(world.isDone("Gotdoor"));
  // sound(0) picks the first entry of the sounds listed on ctrl, which is click.
  ASSERT_EQ(recorder.sounds.size(), 1u);
  EXPECT_EQ(recorder.sounds[0].clip, "click");
}

TEST_F(WorldTest, HiddenButtonsAndCoveredButtonsTakeNoTap) {
  // Only the parent is hidden here; door1 keeps its own state and still must not be hit.
  world.setShown(world.scene.find("view"), false);
  EXPECT_EQ(world.tap(screenOf("door1")), kNoObj);
  world.setShown(world.scene.find("view"), true);
  world.setShown(world.scene.find("overlay"), true);
  // The overlay has no button, yet tap() returns it, because blocks makes it take the tap from
  // whatever lies beneath.
  EXPECT_EQ(world.tap(screenOf("door1")), world.scene.find("overlay"));
  EXPECT_TRUE(shown("door1")) << "the overlay must swallow the tap";
}

TEST_F(WorldTest, ButtonArgumentReachesTextOperation) {
  world.tap(screenOf("key7"));
  world.tap(screenOf("key7"));
  EXPECT_EQ(probe().typed, "77");
}

TEST_F(WorldTest, DoubleTapRaisesSecondEventWithinItsTime) {
  // Well after the app's start, so the first tap is a single one.
  seconds(1);
  world.tap(screenOf("counter"));
  EXPECT_EQ(probe().typed, "");
  seconds(0.1);
  world.tap(screenOf("counter"));
  EXPECT_EQ(probe().presses, 2) << "the ordinary click fires on both taps";
  EXPECT_EQ(probe().typed, "") << "Type got the empty argument of the double event";
  seconds(0.1);
  world.tap(screenOf("counter")); // still within 0.3 s of the last single click
  seconds(0.5);
  world.tap(screenOf("counter")); // a new single click
  // The four taps came at about 0, 0.1, 0.2 and 0.7 s, and each raised the ordinary click, whether
  // or not it was also part of a double tap.
  EXPECT_EQ(probe().presses, 4);
}

TEST_F(WorldTest, ToggleGroupIsExclusiveAndShowsTheSelectedLook) {
  // The mark is the graphic of toggle a, which is off because the scene file turns b on.
  EXPECT_FALSE(shown("group/a/mark"));
  world.selectToggle(world.scene.find("a"));
  EXPECT_TRUE(world.scene.at(world.scene.find("a")).toggle->isOn);
  EXPECT_FALSE(world.scene.at(world.scene.find("b")).toggle->isOn);
  EXPECT_TRUE(shown("group/a/mark"));
  world.tap(screenOf("a")); // a group without switch-off keeps one on
  EXPECT_TRUE(world.scene.at(world.scene.find("a")).toggle->isOn);
  world.tap(screenOf("b"));
  // Selecting b switched a off, and its graphic went with it.
  EXPECT_FALSE(shown("group/a/mark"));
}

TEST_F(WorldTest, WaitTurnsTheRestIntoATimedSequence) {
  // The hide before the wait runs inside this call; the show and the mark after it are left for
  // later frames.
  world.invoke("Later");
  EXPECT_FALSE(shown("door1"));
  EXPECT_FALSE(shown("door2"));
  EXPECT_FALSE(world.quiet());
  seconds(1.9);
  EXPECT_FALSE(shown("door2"));
  // 114 frames fell short of the 2 s wait; 12 more make 126, or 2.1 s.
  seconds(0.2);
  EXPECT_TRUE(shown("door2"));
  EXPECT_TRUE(world.isDone("Gotlater"));
  EXPECT_TRUE(world.quiet());
}

// A conditional row: its rows run in its place only when the test holds at
// that moment, and a wait among them delays the rows after it too.
TEST_F(WorldTest, ConditionalRowsRunInPlaceOnlyWhenTheirTestHolds) {
  world.invoke("IfDoor");
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_EQ(log.lines[0].text, "after");
  EXPECT_FALSE(shown("door2"));
  EXPECT_TRUE(world.quiet());

  world.markDone("Gotdoor");
  world.invoke("IfDoor");
  // The show stands before the wait inside the condition, so it has already run.
  EXPECT_TRUE(shown("door2"));
  EXPECT_EQ(log.lines.size(), 1u) << "the rows after the wait, and after the condition, wait too";
  EXPECT_FALSE(world.quiet());
  // 63 frames, just over the 1 s wait. Both remaining rows then run, the inner one first.
  seconds(1.05);
  ASSERT_EQ(log.lines.size(), 3u);
  EXPECT_EQ(log.lines[1].text, "inside");
  EXPECT_EQ(log.lines[2].text, "after");
}

TEST_F(WorldTest, ConditionIsTestedWhenItsRowRuns) {
  world.invoke("MarkThenTest");
  // The mark is set by the row just above the condition. A test made when the operation began
  // would have found no mark and logged nothing.
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_EQ(log.lines[0].text, "seen");
}

TEST_F(WorldTest, NamedSequenceRunsItsStepsAfterEachWait) {
  world.invoke("Both");
  seconds(1.05);
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_EQ(log.lines[0].text, "one");
  // The second wait counts from the end of the first, so "two" comes about 2 s after the call, not
  // together with "one".
  seconds(1);
  ASSERT_EQ(log.lines.size(), 2u);
  EXPECT_EQ(log.lines[1].text, "two");
}

// A window asleep while nothing moves wakes when the first waiting step is due.
TEST_F(WorldTest, TheNextTimedStepIsKnown) {
  EXPECT_EQ(world.secondsToNextStep(), std::nullopt);
  world.invoke("Later"); // its step after 2 s
  world.invoke("Both");  // its steps after 1 s and 2 s
  ASSERT_TRUE(world.secondsToNextStep());
  // The earliest of all waiting steps counts, whichever sequence was started first: 1 s here,
  // ahead of the 2 s of Later.
  EXPECT_NEAR(*world.secondsToNextStep(), 1.0, 1e-6);
  seconds(0.5);
  EXPECT_NEAR(*world.secondsToNextStep(), 0.5, 1e-6);
  seconds(0.75); // "one" ran; "two" and the door are due together
  // 1.25 s have passed and the next steps are due at 2 s, which leaves 0.75.
  EXPECT_NEAR(*world.secondsToNextStep(), 0.75, 1e-6);
  seconds(1);
  EXPECT_EQ(world.secondsToNextStep(), std::nullopt);
}

// The window draws again only when the scene's drawn counter moves: every
// change drawn moves it, a frame that changes nothing does not.
TEST_F(WorldTest, TheDrawnCounterMovesWithWhatIsDrawnOnly) {
  const ObjId door = world.scene.find("door1");
  // Read before any case runs, so one case can put the door back exactly here and another can move
  // it one pixel from here.
  const Vec2 doorAt = world.scene.world(door).pos;
  struct Case {
    const char* what;
    std::function<void()> act;
    bool moves;
  };
  // The cases share one world and run in order, so order matters: the picture is still box when
  // box is written again, and the last two cases follow the clip started just before them. Two
  // seconds outlast that 1 s clip, so the final case finds nothing moving.
  const Case cases[] = {
      {"frames with nothing playing", [&] { seconds(1); }, false},
      {"a tap on nothing",
       [&] {
         world.tap({700, 1270});
       },
       false},
      {"the same picture written again",
       [&] { world.scene.set(world.scene.at(world.scene.find("view")).image->picture, std::string("box")); },
       false},
      {"put back where it is", [&] { world.scene.setWorldPos(door, doorAt); }, false},
      {"shown again while shown", [&] { world.setShown(door, true); }, false},
      {"an operation", [&] { world.invoke("Count"); }, true},
      {"a picture written through set()",
       [&] {
         world.scene.set(world.scene.at(world.scene.find("view")).image->picture, std::string("other"));
       },
       true},
      {"moved by a pixel",
       [&] {
         world.scene.setWorldPos(door, {doorAt.x + 1, doorAt.y});
       },
       true},
      {"a clip's frame", [&] { world.invoke("Pulse"), world.tick(1.0 / 60); }, true},
      {"the clip ended, frames go on", [&] { seconds(2); }, true},
      {"and after it", [&] { seconds(1); }, false},
  };
  for (const Case& c : cases) {
    // Taken anew for each case. Only whether the counter moved is compared, not by how much.
    const uint64_t before = world.scene.drawnChanges();
    c.act();
    EXPECT_EQ(world.scene.drawnChanges() != before, c.moves) << c.what;
  }
}

TEST_F(WorldTest, ClipAnimatesChildrenAndEndsOnItsLastKeys) {
  world.invoke("Pulse");
  // The keys at 0 s apply as soon as the clip starts, before any frame has passed.
  EXPECT_FALSE(shown("lamp"));
  EXPECT_FALSE(world.quiet()) << "a clip that shows things is not a quiet state";
  seconds(0.5);
  // Half of the 1 s turn is 45 degrees. One frame turns the bulb 1.5 degrees, so the tolerance of
  // 2 allows for being a frame off.
  EXPECT_NEAR(world.scene.at(world.scene.find("bulb")).angle, 45, 2);
  seconds(0.6);
  EXPECT_TRUE(shown("lamp"));
  // At 1.1 s the clip is over, and the bulb stands on its last key exactly, not at the 99 degrees
  // the same speed would have reached.
  EXPECT_FLOAT_EQ(world.scene.at(world.scene.find("bulb")).angle, 90);
  EXPECT_TRUE(world.quiet());
  // Playing again restarts it.
  world.invoke("Pulse");
  EXPECT_FALSE(shown("lamp"));
  ASSERT_EQ(recorder.clips.size(), 2u);
  EXPECT_EQ(recorder.clips[1].clip, "blink");
}

TEST_F(WorldTest, StoppedClipLeavesItsTracksWhereTheyAre) {
  world.invoke("Pulse");
  seconds(0.25);
  const ObjId lamp = world.scene.find("lamp");
  // Read before the stop, at about a quarter of the turn, to compare with the angle a second
  // later.
  const float angle = world.scene.at(world.scene.find("bulb")).angle;
  world.stopClip(lamp);
  EXPECT_TRUE(world.quiet()) << "nothing plays any more";
  seconds(1);
  EXPECT_FALSE(shown("lamp")) << "the key at 0.5 s that shows the lamp is never reached";
  EXPECT_FLOAT_EQ(world.scene.at(world.scene.find("bulb")).angle, angle);
  world.stopClip(lamp); // stopping what has stopped changes nothing
  world.invoke("Pulse");
  // Enough to pass the key at 0.5 s again. Had the clip resumed from where it stopped, this would
  // not show that it began anew.
  seconds(0.6);
  EXPECT_TRUE(shown("lamp")) << "playing again starts afresh";
}

// A far view's copy of a thing shows what the close view shows, whatever
// changed it: a row, the rest of a timed sequence, a clip, a set-up command.
TEST_F(WorldTest, FollowerTakesItsLeadersShownState) {
  EXPECT_TRUE(shown("fardoor"));
  EXPECT_FALSE(shown("farpanel"));
  world.invoke("Later"); // hides door1 at once
  EXPECT_FALSE(shown("fardoor"));
  world.invoke("Open");
  EXPECT_FALSE(shown("fardoor"));
  world.invoke("Pulse"); // the clip hides the lamp at 0 and shows it at 0.5
  EXPECT_FALSE(shown("farlamp"));
  seconds(0.6);
  EXPECT_TRUE(shown("farlamp"));
  world.setShown(world.scene.find("overlay"), true);
  // The overlay was changed directly, not by an operation, and its follower is checked after one
  // frame.
  world.tick(1.0 / 60);
  EXPECT_TRUE(shown("farpanel"));
  World copy = world;
  copy.invoke("Pulse");
  // In the copy, the follower goes by the copy's own lamp, which its clip has just hidden.
  EXPECT_FALSE(copy.scene.shownInScene(copy.scene.find("farlamp")));
  EXPECT_TRUE(shown("farlamp"));
}

TEST_F(WorldTest, CopyIsIndependentAndKeepsSequencesAndControllerFields) {
  world.invoke("Count");
  world.invoke("Later");
  // Copied while Later is still waiting, so the waiting steps must come along with the marks and
  // the controller.
  World copy = world;
  EXPECT_EQ(static_cast<Probe&>(*copy.controllers[0]).presses, 1);
  // A copy carries the same service pointers; clearing them keeps what it does from reaching the
  // original's log and recorder.
  copy.services = {};
  // 180 frames are 3 s, past the 2 s wait, and they pass in the copy alone.
  for (int i = 0; i < 180; ++i) copy.tick(1.0 / 60);
  copy.invoke("Count");
  EXPECT_TRUE(copy.scene.shownInScene(copy.scene.find("door2")));
  EXPECT_TRUE(copy.isDone("Gotlater"));
  EXPECT_EQ(static_cast<Probe&>(*copy.controllers[0]).presses, 2);
  // The original is as it was.
  EXPECT_FALSE(shown("door2"));
  EXPECT_FALSE(world.isDone("Gotlater"));
  EXPECT_EQ(probe().presses, 1);
  // The original's sequence is still waiting, since none of its own time has passed.
  EXPECT_EQ(world.sequences.size(), 1u);
}

TEST(SceneTransform, ChildFollowsParentRotationAndScale) {
  Scene s;
  Object parent;
  parent.name = "p";
  parent.pos = {100, 0, 0};
  parent.angle = 90;
  parent.scale = {2, 2, 1};
  const ObjId p = s.add(parent, 0);
  Object child;
  child.name = "c";
  child.pos = {10, 0, 0};
  const ObjId c = s.add(child, p);
  const WorldTransform w = s.world(c);
  EXPECT_NEAR(w.pos.x, 100, 1e-3);
  // The child's offset (10, 0) is doubled to (20, 0), turned by 90 degrees to (0, 20) and added to
  // the parent's (100, 0).
  EXPECT_NEAR(w.pos.y, 20, 1e-3);
  EXPECT_FLOAT_EQ(w.angle, 90);
  s.setWorldPos(c, {100, 40});
  // The same steps backwards: (100, 40) less the parent's place is (0, 40), turned back it is (40,
  // 0), and halved it is (20, 0).
  EXPECT_NEAR(s.at(c).pos.x, 20, 1e-3);
  EXPECT_NEAR(s.at(c).pos.y, 0, 1e-3);
  EXPECT_EQ(s.path(c), "p/c");
  EXPECT_EQ(s.find("p/c"), c);
}

} // namespace

namespace {

// Keeps the loops now playing, by handle, so a test can compare the whole set. One-shot sounds are
// ignored.
class LoopAudio final : public engine::Audio {
public:
  void play(const std::string&) override {}
  int startLoop(const std::string& clip) override {
    // Handles count up from 1 and are not reused, so a loop that was stopped and started again
    // shows a new number.
    playing[++last] = clip;
    return last;
  }
  // erase() returns 0 for a handle that is not playing, which fails the test.
  void stopLoop(int handle) override { EXPECT_EQ(playing.erase(handle), 1u) << "stopped a loop twice"; }
  std::map<int, std::string> playing;
  int last = 0;
};

// Looping sources play while their object is shown in the scene, whichever
// ancestor hides it, and a muted or one-shot source never loops.
TEST(WorldLoops, FollowShownStateThroughParents) {
  using namespace engine;
  World w;
  LoopAudio audio;
  w.services.audio = &audio;
  Object room;
  room.name = "room";
  const ObjId roomId = w.scene.add(room, 0);
  Object radio;
  radio.name = "radio";
  // The flags after the clip name are muted, then looping, so only music should loop here; hum
  // below loops but is muted.
  radio.sounds = {{"click", false, false}, {"music", false, true}};
  const ObjId radioId = w.scene.add(radio, roomId);
  Object muted;
  muted.name = "muted";
  muted.sounds = {{"hum", true, true}};
  w.scene.add(muted, roomId);
  w.scene.reindex();
  w.start();

  w.updateLoops();
  EXPECT_EQ(audio.playing, (std::map<int, std::string>{{1, "music"}}));
  w.updateLoops(); // already playing: not started twice
  EXPECT_EQ(audio.playing.size(), 1u);

  // Hides only the room, so the radio must fall silent through its parent.
  w.setShown(roomId, false);
  w.updateLoops();
  EXPECT_TRUE(audio.playing.empty());

  w.setShown(roomId, true);
  w.setShown(radioId, false);
  w.updateLoops();
  EXPECT_TRUE(audio.playing.empty());

  w.setShown(radioId, true);
  w.updateLoops();
  // Handle 2 shows that the loop was started exactly once more, and that no update made while it
  // was hidden started one.
  EXPECT_EQ(audio.playing, (std::map<int, std::string>{{2, "music"}}));
  // Stops every loop although the radio is still shown.
  w.stopLoops();
  EXPECT_TRUE(audio.playing.empty());
}

} // namespace
