#include "platform/common/posix_storage.h"

#include <sys/mount.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

#include <gtest/gtest.h>

#include "engine/log.h"
#include "engine/save_file.h"
#include "game/register.h"

namespace {

namespace fs = std::filesystem;
using engine::RecordingLog;
using engine::SaveData;
using engine::SaveFile;
using engine::StoredFile;
using platform::PosixStorage;

// Each test runs in its own fresh folder, removed afterwards.
class PosixStorageTest : public ::testing::Test {
protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "cafe-escape-save-XXXXXX").string();
    // mkdtemp writes the chosen name over the XXXXXX in place, so it needs the string's own
    // buffer, and dir_ is taken from that string afterwards.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override {
    std::error_code ec;
    // The error_code overload keeps a failed cleanup from throwing out of the fixture.
    fs::remove_all(dir_, ec);
  }
  // Table tests call this for each row, so a numbered name such as save.json.damaged-1 is free
  // again and log counts start at zero. The old folder goes first because SetUp overwrites dir_,
  // the one record of its path.
  void reset() {
    TearDown();
    SetUp();
    log_.lines.clear();
  }

  fs::path at(const std::string& name) const { return dir_ / name; }

  // A file that can't be opened fails the test but still returns an empty string: ASSERT macros
  // return without a value and so can't be used here.
  static std::string bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    EXPECT_TRUE(in.good()) << "cannot open " << file;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  static void put(const fs::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
    ASSERT_TRUE(out.good()) << "cannot write " << file;
  }
  static bool exists(const fs::path& file) {
    std::error_code ec;
    // symlink_status doesn't follow links, so a dangling link counts as present. A missing path
    // gives false.
    return fs::exists(fs::symlink_status(file, ec));
  }
  std::vector<std::string> namesIn(const fs::path& folder) const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
      names.push_back(entry.path().filename().string());
    // Directory order is unspecified; sorting lets callers compare with a literal list.
    std::sort(names.begin(), names.end());
    return names;
  }

  // A save file over a fresh storage, as after a restart of the app.
  SaveData loadFresh(const fs::path& folder) {
    PosixStorage storage(folder);
    return SaveFile(storage, log_, game::kSaveFormat).load();
  }
  // The store lives for this one call and carries nothing over from an earlier write. A test of
  // what a store remembers between writes must hold on to one SaveFile instead.
  bool writeFresh(const fs::path& folder, const SaveData& data) {
    PosixStorage storage(folder);
    return SaveFile(storage, log_, game::kSaveFormat).write(data);
  }
  void expectOneError(const std::vector<std::string>& fragments) const {
    // Info lines count too, so callers clear or avoid earlier output. The assertion also guards
    // the lines[0] accesses below.
    ASSERT_EQ(log_.lines.size(), 1u);
    EXPECT_TRUE(log_.lines[0].isError) << log_.lines[0].text;
    for (const auto& fragment : fragments)
      EXPECT_NE(log_.lines[0].text.find(fragment), std::string::npos)
          << "'" << fragment << "' missing from: " << log_.lines[0].text;
  }

  fs::path dir_;
  RecordingLog log_;
};

SaveData game(std::map<std::string, bool> keys) {
  SaveData data;
  data.keys = std::move(keys);
  // A scene object travels with the keys, so the saves hold more than flags.
  data.scenes["counter"]["Room/cup"] = {false, engine::Vec3{1, 2, 3}};
  return data;
}

// The three games differ in their keys, so comparing a loaded save tells which write it came from.
const SaveData kFirstGame = game({{"Gotgamestart", true}});
const SaveData kSecondGame = game({{"Gotgamestart", true}, {"Gotkey", true}});
const SaveData kThirdGame = game({{"Gotgamestart", true}, {"Gotkey", true}, {"Openeddoor", true}});

// The same files whether the writes wait for the disk or not (a play
// script's own folder, removed at exit, is written without the fsyncs).
TEST_F(PosixStorageTest, FilesAreReadWrittenCopiedMovedAndRemoved) {
  for (const PosixStorage::Flushes flushes :
       {PosixStorage::Flushes::ToTheDisk, PosixStorage::Flushes::None}) {
    SCOPED_TRACE(flushes == PosixStorage::Flushes::None ? "without fsync" : "with fsync");
    reset();
    PosixStorage storage(dir_ / "saves", PosixStorage::Writes::AtOnce, flushes);
    EXPECT_EQ(storage.read("a").state, StoredFile::State::Missing);
    EXPECT_TRUE(storage.list().empty());

    ASSERT_TRUE(storage.write("a", "first").ok); // makes the folder
    ASSERT_TRUE(storage.copy("a", "b").ok);
    ASSERT_TRUE(storage.write("a", "second").ok);
    EXPECT_EQ(bytesOf(dir_ / "saves" / "b"), "first") << "a copy does not follow its original";
    const StoredFile a = storage.read("a");
    EXPECT_EQ(a.state, StoredFile::State::Found);
    EXPECT_EQ(a.bytes, "second");

    ASSERT_TRUE(storage.move("b", "a").ok);
    EXPECT_EQ(bytesOf(dir_ / "saves" / "a"), "first");
    EXPECT_EQ(storage.list(), std::vector<std::string>{"a"});
    EXPECT_FALSE(storage.move("b", "c").ok);

    put(dir_ / "saves" / "a.tmp", "half");
    put(dir_ / "saves" / "a.new", "half");
    ASSERT_TRUE(storage.remove("a").ok);
    ASSERT_TRUE(storage.remove("never-there").ok);
    EXPECT_TRUE(namesIn(dir_ / "saves").empty());
  }
}

TEST_F(PosixStorageTest, TheSaveIsWrittenIntoAFolderItMakesWithNothingLeftOver) {
  const fs::path folder = dir_ / "data" / "saves";
  EXPECT_EQ(loadFresh(folder), SaveData{});
  EXPECT_FALSE(exists(dir_ / "data")) << "loading makes no folder";
  ASSERT_TRUE(writeFresh(folder, kFirstGame));
  // The second write is what creates the backup: save.json then holds the second game and
  // save.json.bak the first.
  ASSERT_TRUE(writeFresh(folder, kSecondGame));
  EXPECT_EQ(loadFresh(folder), kSecondGame);
  EXPECT_EQ(namesIn(folder), (std::vector<std::string>{"save.json", "save.json.bak"}));
  EXPECT_TRUE(log_.lines.empty());
}

TEST_F(PosixStorageTest, LeftoversOfAnInterruptedWriteAreIgnoredAndCleared) {
  ASSERT_TRUE(writeFresh(dir_, kFirstGame));
  put(at("save.json.tmp"), "{\"format\": \"cafe-esc");
  put(at("save.json.bak.new"), "half a backup");
  EXPECT_EQ(loadFresh(dir_), kFirstGame);
  ASSERT_TRUE(writeFresh(dir_, kSecondGame));
  EXPECT_EQ(loadFresh(dir_), kSecondGame);
  EXPECT_EQ(namesIn(dir_), (std::vector<std::string>{"save.json", "save.json.bak"}));
  PosixStorage storage(dir_);
  // Opening the backup as a save in its own right shows that the half-written one never replaced
  // it.
  EXPECT_EQ(SaveFile(storage, log_, game::kSaveFormat, "save.json.bak").load(), kFirstGame);

  // A new game clears them too.
  put(at("save.json.tmp"), "{\"format\": \"cafe-esc");
  put(at("save.json.bak.new"), "half a backup");
  SaveFile(storage, log_, game::kSaveFormat).remove();
  EXPECT_EQ(namesIn(dir_), std::vector<std::string>{"save.json.previous"});
  EXPECT_TRUE(log_.lines.size() == 1 && !log_.lines[0].isError);
}

// A write trusts what the last one left only while the file is that file:
// another program replacing it (a newer game, as a new file renamed over
// it) or editing it in place is seen, and handled as a fresh look at the
// file would.
TEST_F(PosixStorageTest, ASaveChangedByAnotherProgramIsSeenAtTheNextWrite) {
  const std::string newer = R"({"format": "cafe-escape-save", "version": 9})";
  struct Case {
    const char* what;
    bool renamedOver;
    std::string bytes;
    bool refused; // the store turns read-only; else the bytes are set aside
  };
  const Case cases[] = {
      {"a newer game renames its save over it", true, newer, true},
      {"a newer game writes into it", false, newer, true},
      {"an editor scribbles over it", false, "scribbled", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    reset();
    PosixStorage storage(dir_);
    // One store spans the three writes, so the last meets a file that differs from what this store
    // left.
    SaveFile store(storage, log_, game::kSaveFormat);
    ASSERT_TRUE(store.write(kFirstGame));
    ASSERT_TRUE(store.write(kSecondGame));
    if (c.renamedOver) {
      put(at("other.tmp"), c.bytes);
      // The rename puts a different file under the name, while put() truncates and refills the
      // existing one; both kinds of change must be noticed.
      fs::rename(at("other.tmp"), at("save.json"));
    } else {
      put(at("save.json"), c.bytes);
    }
    EXPECT_EQ(store.write(kThirdGame), !c.refused);
    EXPECT_EQ(store.readOnly(), c.refused);
    EXPECT_EQ(bytesOf(at(c.refused ? "save.json" : "save.json.damaged-1")), c.bytes);
    // When refused, a fresh load gives an empty game although the backup still holds the first
    // one: a newer save isn't passed over for an older backup.
    EXPECT_EQ(loadFresh(dir_), c.refused ? SaveData{} : kThirdGame);
  }
}

TEST_F(PosixStorageTest, AnUnreadableSaveIsMovedAsideWhole) {
  ASSERT_TRUE(writeFresh(dir_, kFirstGame));
  ASSERT_TRUE(writeFresh(dir_, kSecondGame));
  fs::remove(at("save.json"));
  fs::create_directory(at("save.json"));
  put(at("save.json") / "inside", "player files");

  EXPECT_EQ(loadFresh(dir_), kFirstGame);
  expectOneError({"save.json", "unreadable", "save.json.damaged-1", "backup"});
  EXPECT_EQ(bytesOf(at("save.json.damaged-1") / "inside"), "player files");
}

// A full disk (a small tmpfs of its own, where the machine allows mounting
// one) fails the write with one error line and leaves the old files as they
// were; once there is room again the game saves on.
TEST_F(PosixStorageTest, AFullDiskFailsTheWriteAndLeavesTheOldFilesIntact) {
  const fs::path disk = dir_ / "disk";
  fs::create_directory(disk);
  if (::mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=64k") != 0)
    GTEST_SKIP() << "no tmpfs can be mounted here: " << std::strerror(errno);
  // The destructor also runs when an assertion leaves the test early, and before TearDown deletes
  // the folder. MNT_DETACH detaches the mount even if it is still busy.
  struct Unmount {
    fs::path at;
    ~Unmount() { ::umount2(at.c_str(), MNT_DETACH); }
  } unmount{disk};
  // One save and no backup yet: replacing an old backup would free the room
  // the new file needs.
  ASSERT_TRUE(writeFresh(disk, kFirstGame));
  const std::string main = bytesOf(disk / "save.json");
  {
    std::ofstream filler(disk / "filler", std::ios::binary);
    const std::string block(4096, 'x');
    // 64 blocks of 4096 bytes are 256 KiB, four times the disk, so the loop ends at the first
    // failed write. The enclosing scope closes the filler before the save is tried.
    for (int i = 0; i < 64 && filler.good(); ++i) filler << block;
  }
  log_.lines.clear();
  EXPECT_FALSE(writeFresh(disk, kThirdGame));
  expectOneError({"save.json", "could not save"});
  EXPECT_EQ(bytesOf(disk / "save.json"), main);
  EXPECT_EQ(loadFresh(disk), kFirstGame);
  EXPECT_FALSE(exists(disk / "save.json.tmp"));
  EXPECT_FALSE(exists(disk / "save.json.bak.new"));

  fs::remove(disk / "filler");
  EXPECT_TRUE(writeFresh(disk, kThirdGame));
  EXPECT_EQ(loadFresh(disk), kThirdGame);
}

TEST_F(PosixStorageTest, AWriteIntoAFolderThatCannotExistFails) {
  put(at("settings"), "a regular file where the folder should be");
  const fs::path folder = dir_ / "settings" / "saves";
  // A path that runs through a regular file loads as no save at all, without a log line; the error
  // comes with the first write.
  EXPECT_EQ(loadFresh(folder), SaveData{});
  EXPECT_TRUE(log_.lines.empty());
  EXPECT_FALSE(writeFresh(folder, kFirstGame));
  expectOneError({"save.json", "could not save", "folder"});
  EXPECT_EQ(bytesOf(at("settings")), "a regular file where the folder should be");
}

} // namespace

namespace {

// Something that is not a file under one of the save's names (a folder, a
// FIFO) neither blocks the start nor stops the saves: it is moved aside
// whole, and the game saves on.
TEST_F(PosixStorageTest, WhatIsNotAFileIsMovedOutOfTheWayAndTheGameSavesOn) {
  const struct {
    const char* name;
    bool fifo;
    SaveData loads; // what the next start finds
  } cases[] = {
      {"save.json", true, kFirstGame}, // unreadable: the backup is loaded
      {"save.json.tmp", false, kSecondGame},    {"save.json.tmp", true, kSecondGame},
      {"save.json.bak", false, kSecondGame},    {"save.json.bak.new", false, kSecondGame},
      {"save.json.bak.new", true, kSecondGame},
  };
  for (const auto& c : cases) {
    reset();
    ASSERT_TRUE(writeFresh(dir_, kFirstGame));
    ASSERT_TRUE(writeFresh(dir_, kSecondGame));
    // Some of these names, such as save.json.tmp, don't exist after a finished write; fs::remove
    // then just returns false.
    fs::remove(at(c.name));
    if (c.fifo) {
      // Opening a FIFO for reading normally blocks until a writer appears, so a careless read
      // would hang here instead of failing.
      ASSERT_EQ(::mkfifo(at(c.name).c_str(), 0600), 0) << c.name;
    } else {
      fs::create_directory(at(c.name));
      put(at(c.name) / "inside", "player files");
    }
    const std::string what = std::string(c.name) + (c.fifo ? " as a FIFO" : " as a folder");
    EXPECT_EQ(loadFresh(dir_), c.loads) << what;
    EXPECT_TRUE(writeFresh(dir_, kThirdGame)) << what << ": " << log_.lines.back().text;
    // The second write shows that the name is usable again after the obstacle has gone.
    EXPECT_TRUE(writeFresh(dir_, kThirdGame)) << what;
    EXPECT_EQ(loadFresh(dir_), kThirdGame) << what;
    const fs::path aside = at(std::string(c.name) + ".damaged-1");
    if (c.fifo)
      EXPECT_TRUE(fs::is_fifo(aside)) << what;
    else
      EXPECT_EQ(bytesOf(aside / "inside"), "player files") << what;
  }
}

} // namespace
