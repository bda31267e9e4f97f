// The save's writes on a thread of their own: in order, the latest save
// last, a new game never undone by a late write, quitting once the save is
// on the disk, and a failed write logged and tried again.
#include <unistd.h>

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/app.h"
#include "engine/save_file.h"
#include "engine/save_storage.h"
#include "platform/common/save_thread.h"
#include "test_scene.h"

namespace {

using namespace engine;

SaveData turn(int n) {
  SaveData data;
  for (int k = 1; k <= n; ++k) data.keys["Gotstep" + std::to_string(k)] = true;
  data.scenes["Game"]["cup"].shown = n % 2 == 0;
  return data;
}

// Something one thread waits for until another says so.
class Signal {
public:
  void raise() {
    {
      std::lock_guard lock(mutex_);
      raised_ = true;
    }
    changed_.notify_all();
  }
  void wait() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return raised_; });
  }
  bool raised() {
    std::lock_guard lock(mutex_);
    return raised_;
  }

private:
  std::mutex mutex_;
  std::condition_variable changed_;
  bool raised_ = false;
};

// The save thread, with signals a test can wait on: a write handed over was
// dropped without running, and the caller began to wait for the writes.
class WatchedThread final : public SaveWorker {
public:
  void post(std::function<void()> write) override {
    struct Guard {
      std::function<void()> write;
      Signal* dropped = nullptr;
      bool ran = false;
      ~Guard() {
        if (!ran) dropped->raise();
      }
    };
    auto guard = std::make_shared<Guard>();
    guard->write = std::move(write);
    guard->dropped = &dropped;
    thread.post([guard] {
      guard->ran = true;
      guard->write();
    });
  }
  void finish() override {
    waiting.raise();
    thread.finish();
  }
  void cancel() override {
    waiting.raise();
    thread.cancel();
  }
  bool idle() override { return thread.idle(); }

  platform::SaveThread thread;
  Signal dropped, waiting;
};

// A storage in memory whose writes run on the watched thread. One write of
// the save can be held until the test lets it go; the saves put in place
// are kept in order.
class ThreadedStorage final : public ForwardingStorage {
public:
  StorageResult write(const std::string& n, const std::string& b) override {
    if (n == "save.json") {
      if (holdNext) {
        holdNext = false;
        held.raise();
        release.wait();
      }
      const StorageResult r = inner.write(n, b);
      if (r.ok) saves.push_back(b);
      return r;
    }
    return inner.write(n, b);
  }
  SaveWorker& worker() override { return thread; }

  WatchedThread thread;
  bool holdNext = false; // set before the write is handed over
  Signal held, release;
  std::vector<std::string> saves; // the texts of the saves put in place, in order
};

class SaveWriterTest : public ::testing::Test {
protected:
  // What the file named holds, read as the next start reads it.
  SaveData onDisk(const std::string& name = "save.json") {
    NullLog quiet;
    MemoryStorage copy = storage.inner;
    return SaveFile(copy, quiet, "test-save", name).load();
  }
  std::vector<size_t> keyCounts() const {
    std::vector<size_t> counts;
    for (const std::string& text : storage.saves) {
      MemoryStorage one;
      one.files["save.json"] = text;
      NullLog quiet;
      counts.push_back(SaveFile(one, quiet, "test-save").load().keys.size());
    }
    return counts;
  }
  int errorsWith(const std::string& part) const {
    int n = 0;
    for (const RecordingLog::Line& l : log.lines) n += l.isError && l.text.find(part) != std::string::npos;
    return n;
  }

  RecordingLog log;
  ThreadedStorage storage;
};

TEST_F(SaveWriterTest, ABurstOfSavesEndsWithTheLatestOnDiskNeverAnOlderOneAfterANewer) {
  SaveFile file(storage, log, "test-save");
  storage.holdNext = true;
  ASSERT_TRUE(file.write(turn(1)));
  storage.held.wait(); // the first write is under way
  for (int n = 2; n <= 6; ++n) EXPECT_TRUE(file.write(turn(n))) << "handed over";
  EXPECT_EQ(file.collect().written, 0) << "nothing is reported while a write runs";
  storage.release.raise();
  const SaveFile::Report report = file.finish();
  // The writes waiting behind the first were replaced by the latest.
  EXPECT_EQ(keyCounts(), (std::vector<size_t>{1, 6}));
  EXPECT_EQ(report.written, 2);
  EXPECT_FALSE(report.failed);
  EXPECT_EQ(onDisk(), turn(6));
  EXPECT_EQ(onDisk("save.json.bak"), turn(1)) << "the previous good save is the backup";
  EXPECT_EQ(file.load(), turn(6));
  EXPECT_TRUE(log.lines.empty());
}

TEST_F(SaveWriterTest, ANewGameDropsTheOldGamesWaitingWriteAndWaitsForTheRunningOne) {
  SaveFile file(storage, log, "test-save");
  ASSERT_TRUE(file.write(turn(2)));
  file.finish();
  storage.holdNext = true;
  ASSERT_TRUE(file.write(turn(3)));
  storage.held.wait();
  ASSERT_TRUE(file.write(turn(4))); // waits behind turn 3
  std::thread newGame([&] { file.remove(); });
  storage.thread.dropped.wait(); // the new game dropped turn 4 before it ran
  storage.release.raise();       // turn 3 ends; the new game goes on after it
  newGame.join();
  EXPECT_EQ(keyCounts(), (std::vector<size_t>{2, 3})) << "turn 4 was never written";
  EXPECT_EQ(onDisk(), SaveData{}) << "the new game is not undone by the old game's writes";
  EXPECT_EQ(onDisk("save.json.previous"), turn(3)) << "the old game's latest turn is kept";
  // The new game saves on.
  ASSERT_TRUE(file.write(turn(1)));
  file.finish();
  EXPECT_EQ(onDisk(), turn(1));
}

// The app on a one-object scene, its saves on the watched thread.
class AppOnThreadTest : public SaveWriterTest {
protected:
  void SetUp() override {
    data.write("scenes/Game/a.json", R"({"hand": true, "objects": [{"name": "cup", "save": true}]})");
    file = std::make_unique<SaveFile>(storage, log, "test-save");
    Services s;
    s.log = &log;
    app = std::make_unique<App>(data.assets, registry, s, *file);
    ASSERT_TRUE(app->launch("Game"));
  }
  // A quiet change, kept and handed over as after a presented frame.
  void change(const std::string& key) {
    app->world().markDone(key);
    app->world().scene.touch();
    app->store().observe(app->world());
    app->presented();
  }

  testing_support::TempData data;
  Registry registry;
  std::unique_ptr<SaveFile> file;
  std::unique_ptr<App> app;
};

TEST_F(AppOnThreadTest, QuittingReturnsOnlyOnceTheSaveIsOnTheDisk) {
  storage.holdNext = true;
  change("Gotcup");
  storage.held.wait();
  bool onDiskAtReturn = false;
  std::thread quitting([&] {
    app->quit();
    onDiskAtReturn = storage.inner.files.count("save.json") == 1;
  });
  storage.thread.waiting.wait(); // the quit waits for the writer
  storage.release.raise();
  quitting.join();
  EXPECT_TRUE(onDiskAtReturn);
  EXPECT_TRUE(onDisk().keys.count("Gotcup"));
  EXPECT_EQ(app->store().writes(), 1);
}

TEST_F(AppOnThreadTest, AFailedWriteIsLoggedAndTriedAgainAtTheNextFrame) {
  storage.inner.unwritable.insert("save.json");
  change("Gotcup");
  app->store().finish();
  EXPECT_EQ(errorsWith("save: could not save save.json"), 1) << "logged once the write is done";
  EXPECT_EQ(app->store().writes(), 0);
  EXPECT_FALSE(storage.inner.files.count("save.json"));
  storage.inner.unwritable.clear();
  app->presented(); // nothing changed since, the failed save is tried again
  app->store().finish();
  EXPECT_EQ(app->store().writes(), 1);
  EXPECT_TRUE(onDisk().keys.count("Gotcup"));
  EXPECT_EQ(errorsWith("save: could not save"), 1);
}

} // namespace
