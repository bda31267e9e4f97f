// The app keeps the latest quiet state of the game on disk: a game killed
// halfway through a timed step continues from before that step.
#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/app.h"
#include "test_scene.h"

namespace {

using namespace engine;

class Serve : public ControllerBase<Serve> {
public:
  const char* className() const override { return "Serve"; }
  const OperationTable& operations() const override {
    static const OperationTable table({
        op("Pushtake", {hide("cup"), show("cup_item"), mark("Gotcup")}),
        op("Pushserve", {hide("cup_item"), mark("Gotserved"), wait(3), show("wall")}),
        op("Pushleave", &Serve::leave),
    });
    return table;
  }
  void leave() {
    world->host->requestScene("Other");
    world->host->saveNow();
  }
};

class SaveStoreTest : public ::testing::Test {
protected:
  void SetUp() override {
    registry.add("Serve",
                 [](const engine::Fields&, std::vector<std::string>&) { return std::make_unique<Serve>(); });
    data.write("scenes/Game/a.json", R"({"hand": true, "objects": [
      {"name": "ctrl", "behaviours": [{"name": "Serve"}]},
      {"name": "cup", "save": true},
      {"name": "cup_item", "shown": false, "save": true},
      {"name": "wall", "shown": false, "save": true},
      {"name": "take", "size": [200, 200], "button": {"op": "Pushtake"}},
      {"name": "unsaved"}]})");
    data.write("scenes/Other/a.json",
               R"({"hand": true, "objects": [{"name": "ctrl", "behaviours": [{"name": "Serve"}]},
      {"name": "cup"}, {"name": "cup_item"}, {"name": "wall"}]})");
  }

  std::unique_ptr<App> launch(const std::string& scene = "Game") {
    file = std::make_unique<SaveFile>(storage, log, "test-save");
    Services s;
    s.log = &log;
    auto app = std::make_unique<App>(data.assets, registry, s, *file);
    EXPECT_TRUE(app->launch(scene));
    return app;
  }
  bool shown(App& app, const char* name) {
    return app.world().scene.shownInScene(app.world().scene.find(name));
  }

  testing_support::TempData data;
  Registry registry;
  RecordingLog log;
  MemoryStorage storage; // lasts from launch to launch, as a disk does
  std::unique_ptr<SaveFile> file;
};

TEST_F(SaveStoreTest, QuietChangesAreWrittenAtOnceAndComeBack) {
  auto app = launch();
  app->call("Pushtake");
  app.reset(); // killed: nothing more is written
  app = launch();
  EXPECT_FALSE(shown(*app, "cup"));
  EXPECT_TRUE(shown(*app, "cup_item"));
  EXPECT_TRUE(app->world().isDone("Gotcup"));
}

// The disk never delays the picture of a tap: its save is written once the
// frame that shows it is on the screen, and a kill before that resumes from
// before the tap.
TEST_F(SaveStoreTest, ATapIsWrittenAfterTheFrameThatShowsIt) {
  for (const bool presented : {false, true}) {
    storage.files.clear();
    auto app = launch();
    const int before = storage.writes;
    EXPECT_EQ(app->tap({360, 640}), app->world().scene.find("take"));
    app->frame();
    EXPECT_EQ(storage.writes, before) << "written inside the tap or its frame";
    if (presented) {
      app->presented();
      const int after = storage.writes;
      EXPECT_GT(after, before);
      app->frame();
      app->presented(); // nothing new: nothing written
      EXPECT_EQ(storage.writes, after);
    }
    app.reset(); // killed
    app = launch();
    EXPECT_EQ(app->world().isDone("Gotcup"), presented);
    EXPECT_EQ(shown(*app, "cup"), !presented);
  }
}

TEST_F(SaveStoreTest, KillDuringATimedStepContinuesFromBeforeIt) {
  auto app = launch();
  app->call("Pushtake");
  app->call("Pushserve");
  for (int i = 0; i < 60; ++i) app->frame(); // one second of the three
  app.reset();
  app = launch();
  EXPECT_TRUE(shown(*app, "cup_item")) << "the serve had not finished: its item is still held";
  EXPECT_FALSE(app->world().isDone("Gotserved"));
  EXPECT_FALSE(shown(*app, "wall"));
  // And it can be done again to its end.
  app->call("Pushserve");
  for (int i = 0; i < 200; ++i) {
    app->frame();
    app->presented();
  }
  app.reset();
  app = launch();
  EXPECT_TRUE(shown(*app, "wall"));
  EXPECT_TRUE(app->world().isDone("Gotserved"));
}

// Closing the app, or sending it to the background, halfway through a timed
// step plays it to its end first: the player keeps what the step gives.
TEST_F(SaveStoreTest, QuitAndBackgroundDuringATimedStepSaveWhereItLeads) {
  for (const bool quitting : {true, false}) {
    storage.files.clear();
    auto app = launch();
    app->call("Pushtake");
    app->call("Pushserve");
    for (int i = 0; i < 30; ++i) app->frame();
    if (quitting)
      app->quit();
    else
      app->background();
    EXPECT_TRUE(app->world().quiet());
    app.reset(); // killed right after: only the disk counts
    app = launch();
    EXPECT_FALSE(shown(*app, "cup_item")) << (quitting ? "quit" : "background");
    EXPECT_TRUE(app->world().isDone("Gotserved"));
    EXPECT_TRUE(shown(*app, "wall"));
  }
}

TEST_F(SaveStoreTest, LeavingTheSceneKeepsBothScenesAndTheKeys) {
  auto app = launch();
  app->call("Pushtake");
  app->call("Pushleave");
  EXPECT_EQ(app->sceneName(), "Other");
  EXPECT_TRUE(app->world().isDone("Gotcup"));
  EXPECT_TRUE(shown(*app, "cup")) << "the other scene has no saved objects";
  app.reset();
  app = launch("Game");
  EXPECT_FALSE(shown(*app, "cup"));
}

// The app's data read through a counter of the scene files read.
class CountingAssets final : public AssetSource {
public:
  explicit CountingAssets(const AssetSource& inner) : inner_(inner) {}
  AssetFile read(const std::string& path, std::size_t maxBytes) const override {
    if (path.rfind("scenes/", 0) == 0) ++sceneFileReads;
    return inner_.read(path, maxBytes);
  }
  bool isFile(const std::string& path) const override { return inner_.isFile(path); }
  std::vector<std::string> list(const std::string& folder) const override { return inner_.list(folder); }
  mutable int sceneFileReads = 0;

private:
  const AssetSource& inner_;
};

class Travel : public ControllerBase<Travel> {
public:
  const char* className() const override { return "Travel"; }
  const OperationTable& operations() const override {
    static const OperationTable table({
        op("Pushtogame", &Travel::toGame),
        op("Pushtoother", &Travel::toOther),
    });
    return table;
  }
  void toGame() { world->host->requestScene("Game"); }
  void toOther() { world->host->requestScene("Other"); }
};

// A scene entered again starts as its data builds it, with what was saved
// on top, while its files are read once per run of the app.
TEST_F(SaveStoreTest, AScenesFilesAreReadOnceHoweverOftenItIsEntered) {
  registry.add("Travel",
               [](const engine::Fields&, std::vector<std::string>&) { return std::make_unique<Travel>(); });
  for (const char* scene : {"Game", "Other"})
    data.write(std::string("scenes/") + scene + "/b.json",
               R"({"hand": true, "objects": [{"name": "travel", "behaviours": [{"name": "Travel"}]}]})");
  CountingAssets counting(data.assets);
  file = std::make_unique<SaveFile>(storage, log, "test-save");
  Services s;
  s.log = &log;
  App app(counting, registry, s, *file);
  ASSERT_TRUE(app.launch("Game"));
  app.call("Pushtake");
  for (int round = 0; round < 3; ++round) {
    app.call("Pushtoother");
    ASSERT_EQ(app.sceneName(), "Other");
    EXPECT_TRUE(shown(app, "cup")) << "the other scene's own cup";
    app.world().setShown(app.world().scene.find("cup"), false);
    app.call("Pushtogame");
    ASSERT_EQ(app.sceneName(), "Game");
    EXPECT_FALSE(shown(app, "cup"));
    EXPECT_TRUE(shown(app, "cup_item"));
    EXPECT_TRUE(shown(app, "unsaved")) << "what is not saved starts as the data has it";
    app.world().setShown(app.world().scene.find("unsaved"), false);
  }
  EXPECT_EQ(counting.sceneFileReads, 4) << "two files of each scene, once";
}

// Time that passes without frames (a window asleep) moves the clocks: a
// timed step that fell due meanwhile runs at the next frame.
TEST_F(SaveStoreTest, SkippedTimeBringsATimedStepDue) {
  auto app = launch();
  app->call("Pushtake");
  app->call("Pushserve"); // the wall shows 3 s later
  const double before = app->appTime();
  app->skip(2.9);
  app->frame();
  EXPECT_FALSE(shown(*app, "wall"));
  app->skip(0.2);
  EXPECT_FALSE(shown(*app, "wall")) << "skipping plays no step";
  app->frame();
  EXPECT_TRUE(shown(*app, "wall"));
  EXPECT_NEAR(app->appTime() - before, 3.1 + 2 * App::kFrame, 1e-6);
}

TEST_F(SaveStoreTest, NewGameDeletesTheSave) {
  auto app = launch();
  app->call("Pushtake");
  app->deleteSaveFile();
  EXPECT_FALSE(app->world().isDone("Gotcup"));
  app.reset();
  app = launch();
  EXPECT_FALSE(app->world().isDone("Gotcup"));
  EXPECT_TRUE(shown(*app, "cup"));
}

TEST_F(SaveStoreTest, NothingIsWrittenBeforeThereIsAnythingToKeep) {
  data.write("scenes/Title/a.json",
             R"({"hand": true, "objects": [{"name": "ctrl", "behaviours": [{"name": "Serve"}]},
      {"name": "cup"}, {"name": "cup_item"}, {"name": "wall"}]})");
  auto app = launch("Title");
  for (int i = 0; i < 10; ++i) app->frame();
  app->quit();
  EXPECT_TRUE(storage.files.empty());
  EXPECT_EQ(storage.writes, 0);
}

} // namespace
