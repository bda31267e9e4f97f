#include "engine/save_file.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

#include <gtest/gtest.h>

#include "engine/log.h"

namespace {

namespace fs = std::filesystem;
using engine::RecordingLog;
using engine::SaveData;
using engine::SaveFile;

// Each test runs in its own fresh folder, removed afterwards.
class SaveFileTest : public ::testing::Test {
protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "cafe-escape-save-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }

  fs::path at(const std::string& name) const { return dir_ / name; }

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
    return fs::exists(fs::symlink_status(file, ec));
  }

  // A fresh store, as after a restart of the app.
  SaveData loadFresh() {
    SaveFile store(dir_, log_);
    return store.load();
  }
  bool writeFresh(const SaveData& data) {
    SaveFile store(dir_, log_);
    return store.write(data);
  }

  std::vector<std::string> errors() const {
    std::vector<std::string> out;
    for (const auto& line : log_.lines)
      if (line.isError) out.push_back(line.text);
    return out;
  }
  // Exactly one log line, an error, mentioning every fragment.
  void expectOneError(const std::vector<std::string>& fragments) const {
    ASSERT_EQ(log_.lines.size(), 1u);
    EXPECT_TRUE(log_.lines[0].isError) << log_.lines[0].text;
    for (const auto& fragment : fragments)
      EXPECT_NE(log_.lines[0].text.find(fragment), std::string::npos)
          << "'" << fragment << "' missing from: " << log_.lines[0].text;
  }

  fs::path dir_;
  RecordingLog log_;
};

SaveData game(std::map<std::string, bool> keys, nlohmann::json scenes = nlohmann::json::object()) {
  SaveData data;
  data.keys = std::move(keys);
  data.scenes = std::move(scenes);
  return data;
}

const SaveData kFirstGame = game({{"Gotgamestart", true}}, {{"counter", {{"cup", "taken"}}}});
const SaveData kSecondGame = game({{"Gotgamestart", true}, {"Gotkey", true}, {"Sawmenu", false}},
                                  {{"counter", {{"cup", "taken"}}}, {"kitchen", {{"drawer", 2}}}});
const SaveData kThirdGame = game({{"Gotgamestart", true}, {"Gotkey", true}, {"Openeddoor", true}});

// ---------------------------------------------------------------- the format

TEST_F(SaveFileTest, RoundTripKeepsKeysAndScenesAsGiven) {
  const SaveData data = game({{"Gotgamestart", true}, {"Gotkey", false}, {"Tasted café au lait", true}},
                             {{"counter", {{"cup", {{"x", 12.5}, {"y", -3}, {"tags", {"hot", "full"}}}}}},
                              {"kitchen", nlohmann::json::object()},
                              {"note", {{"text", "Ménu du jour \u2615"}, {"empty", nullptr}}}});
  ASSERT_TRUE(writeFresh(data));
  EXPECT_EQ(loadFresh(), data);
  EXPECT_TRUE(log_.lines.empty());
  EXPECT_FALSE(exists(at("save.json.tmp")));
}

TEST_F(SaveFileTest, FileIsOneVersionedDocumentWithSortedKeys) {
  ASSERT_TRUE(writeFresh(game({{"Zebra", true}, {"Apple", false}}, {{"b", 1}, {"a", 2}})));
  const std::string text = bytesOf(at("save.json"));
  const nlohmann::json doc = nlohmann::json::parse(text);
  EXPECT_EQ(doc.at("format"), "cafe-escape-save");
  EXPECT_EQ(doc.at("version"), SaveFile::kVersion);
  EXPECT_EQ(doc.at("keys"), nlohmann::json({{"Apple", false}, {"Zebra", true}}));
  EXPECT_EQ(doc.at("scenes"), nlohmann::json({{"a", 2}, {"b", 1}}));
  EXPECT_LT(text.find("\"Apple\""), text.find("\"Zebra\""));
  EXPECT_LT(text.find("\"a\""), text.find("\"b\""));
}

// A save written by an earlier build must keep loading, whatever the writer
// looks like now.
TEST_F(SaveFileTest, ReadsAVersionOneFileWrittenEarlier) {
  put(at("save.json"), R"({"format": "cafe-escape-save", "version": 1,
    "keys": {"Gotgamestart": true, "Gotkey": false},
    "scenes": {"counter": {"cup": "taken"}}, "note": "extra fields are ignored"})");
  EXPECT_EQ(loadFresh(),
            game({{"Gotgamestart", true}, {"Gotkey", false}}, {{"counter", {{"cup", "taken"}}}}));
  EXPECT_TRUE(log_.lines.empty());
}

TEST_F(SaveFileTest, AKeyWrittenTwiceIsOneKey) {
  SaveData data = kFirstGame;
  data.keys["Gotkey"] = false;
  ASSERT_TRUE(writeFresh(data));
  data.keys["Gotkey"] = true;
  ASSERT_TRUE(writeFresh(data));
  const std::string text = bytesOf(at("save.json"));
  EXPECT_EQ(text.find("\"Gotkey\""), text.rfind("\"Gotkey\"")) << text;
  EXPECT_EQ(loadFresh().keys, (std::map<std::string, bool>{{"Gotgamestart", true}, {"Gotkey", true}}));

  // A file edited by hand with the key twice: the later one counts.
  put(at("save.json"),
      R"({"format":"cafe-escape-save","version":1,"keys":{"Gotkey":false,"Gotkey":true},"scenes":{}})");
  EXPECT_EQ(loadFresh().keys, (std::map<std::string, bool>{{"Gotkey", true}}));
  EXPECT_TRUE(log_.lines.empty());
}

// ---------------------------------------------------------------- the backup

TEST_F(SaveFileTest, ThePreviousFileBecomesTheBackup) {
  SaveFile store(dir_, log_);
  ASSERT_TRUE(store.write(kFirstGame));
  EXPECT_FALSE(exists(at("save.json.bak")));
  const std::string first = bytesOf(at("save.json"));

  ASSERT_TRUE(store.write(kSecondGame));
  EXPECT_EQ(bytesOf(at("save.json.bak")), first);
  const std::string second = bytesOf(at("save.json"));

  ASSERT_TRUE(store.write(kThirdGame));
  EXPECT_EQ(bytesOf(at("save.json.bak")), second);
  EXPECT_EQ(loadFresh(), kThirdGame);
  EXPECT_FALSE(exists(at("save.json.tmp")));
  EXPECT_FALSE(exists(at("save.json.bak.new")));
  EXPECT_TRUE(log_.lines.empty());
}

TEST_F(SaveFileTest, MissingMainWithAGoodBackupLoadsTheBackup) {
  ASSERT_TRUE(writeFresh(kFirstGame));
  ASSERT_TRUE(writeFresh(kSecondGame));
  fs::remove(at("save.json")); // the app died between the steps of a write
  const std::string backup = bytesOf(at("save.json.bak"));

  EXPECT_EQ(loadFresh(), kFirstGame);
  ASSERT_EQ(log_.lines.size(), 1u);
  EXPECT_FALSE(log_.lines[0].isError) << log_.lines[0].text;
  EXPECT_NE(log_.lines[0].text.find("save.json.bak"), std::string::npos) << log_.lines[0].text;

  // The next save must not push the only good copy out of the backup slot.
  ASSERT_TRUE(writeFresh(kThirdGame));
  EXPECT_EQ(bytesOf(at("save.json.bak")), backup);
  EXPECT_EQ(loadFresh(), kThirdGame);
}

TEST_F(SaveFileTest, NothingOnDiskIsAnEmptyGameWithoutLogLines) {
  EXPECT_EQ(loadFresh(), SaveData{});
  SaveFile nowhere(dir_ / "not" / "made" / "yet", log_);
  EXPECT_EQ(nowhere.load(), SaveData{});
  EXPECT_FALSE(nowhere.readOnly());
  EXPECT_FALSE(exists(dir_ / "not"));
  EXPECT_TRUE(log_.lines.empty());
}

TEST_F(SaveFileTest, WriteCreatesTheFolder) {
  SaveFile store(dir_ / "data" / "saves", log_);
  ASSERT_TRUE(store.write(kFirstGame));
  EXPECT_EQ(SaveFile(dir_ / "data" / "saves", log_).load(), kFirstGame);
  EXPECT_TRUE(log_.lines.empty());
}

TEST_F(SaveFileTest, LeftoversOfAnInterruptedWriteAreIgnoredAndReplaced) {
  ASSERT_TRUE(writeFresh(kFirstGame));
  put(at("save.json.tmp"), "{\"format\": \"cafe-esc");
  put(at("save.json.bak.new"), "half a backup");
  EXPECT_EQ(loadFresh(), kFirstGame);
  ASSERT_TRUE(writeFresh(kSecondGame));
  EXPECT_EQ(loadFresh(), kSecondGame);
  EXPECT_FALSE(exists(at("save.json.tmp")));
  EXPECT_FALSE(exists(at("save.json.bak.new")));
  EXPECT_EQ(SaveFile(dir_, log_, "save.json.bak").load(), kFirstGame);
  EXPECT_TRUE(log_.lines.empty());
}

// ---------------------------------------------------------------- damage

struct Damage {
  const char* what;
  std::string bytes;
};

const std::vector<Damage> kDamages = {
    {"garbage bytes", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)},
    {"truncated JSON", R"({"format": "cafe-escape-save", "version": 1, "keys": {"Gotgamestart": tr)"},
    {"empty file", ""},
    {"wrong format tag", R"({"format": "other-game", "version": 1, "keys": {}, "scenes": {}})"},
    {"no format tag", R"({"version": 1, "keys": {}, "scenes": {}})"},
    {"keys not an object",
     R"({"format": "cafe-escape-save", "version": 1, "keys": ["Gotgamestart"], "scenes": {}})"},
    {"key not a bool",
     R"({"format": "cafe-escape-save", "version": 1, "keys": {"Gotkey": "yes"}, "scenes": {}})"},
    {"scenes not an object", R"({"format": "cafe-escape-save", "version": 1, "keys": {}, "scenes": 3})"},
    {"keys missing", R"({"format": "cafe-escape-save", "version": 1, "scenes": {}})"},
    {"version a string", R"({"format": "cafe-escape-save", "version": "1", "keys": {}, "scenes": {}})"},
    {"version a fraction", R"({"format": "cafe-escape-save", "version": 0.5, "keys": {}, "scenes": {}})"},
    {"version zero", R"({"format": "cafe-escape-save", "version": 0, "keys": {}, "scenes": {}})"},
    {"version negative", R"({"format": "cafe-escape-save", "version": -4, "keys": {}, "scenes": {}})"},
    {"top level an array", R"([{"format": "cafe-escape-save", "version": 1}])"},
    {"bad UTF-8", "{\"format\": \"cafe-escape-save\", \"version\": 1, \"keys\": {\"\xff\xfe\": true}, "
                  "\"scenes\": {}}"},
    {"zeroed by a crash", std::string(64, '\0')},
};

TEST_F(SaveFileTest, DamagedMainIsKeptAsideAndTheBackupLoaded) {
  for (const Damage& damage : kDamages) {
    SCOPED_TRACE(damage.what);
    TearDown();
    SetUp();
    log_.lines.clear();
    ASSERT_TRUE(writeFresh(kFirstGame));
    ASSERT_TRUE(writeFresh(kSecondGame));
    const std::string backup = bytesOf(at("save.json.bak"));
    put(at("save.json"), damage.bytes);

    SaveFile store(dir_, log_);
    EXPECT_EQ(store.load(), kFirstGame);
    EXPECT_FALSE(store.readOnly());
    expectOneError({"save.json", "damaged", "save.json.damaged-1", "backup"});
    EXPECT_FALSE(exists(at("save.json")));
    EXPECT_EQ(bytesOf(at("save.json.damaged-1")), damage.bytes);
    EXPECT_EQ(bytesOf(at("save.json.bak")), backup);

    // Playing on saves normally and leaves both the damaged file and the
    // backup alone.
    ASSERT_TRUE(store.write(kThirdGame));
    EXPECT_EQ(bytesOf(at("save.json.damaged-1")), damage.bytes);
    EXPECT_EQ(bytesOf(at("save.json.bak")), backup);
    EXPECT_EQ(loadFresh(), kThirdGame);
    EXPECT_EQ(log_.lines.size(), 1u);
  }
}

TEST_F(SaveFileTest, DamagedMainWithoutABackupStartsEmpty) {
  put(at("save.json"), "not json");
  EXPECT_EQ(loadFresh(), SaveData{});
  expectOneError({"save.json", "save.json.damaged-1"});
  EXPECT_EQ(bytesOf(at("save.json.damaged-1")), "not json");
}

TEST_F(SaveFileTest, AnUnreadableMainIsMovedAsideWhole) {
  ASSERT_TRUE(writeFresh(kFirstGame));
  ASSERT_TRUE(writeFresh(kSecondGame));
  fs::remove(at("save.json"));
  fs::create_directory(at("save.json"));
  put(at("save.json") / "inside", "player files");

  EXPECT_EQ(loadFresh(), kFirstGame);
  expectOneError({"save.json", "unreadable", "save.json.damaged-1", "backup"});
  EXPECT_EQ(bytesOf(at("save.json.damaged-1") / "inside"), "player files");
}

TEST_F(SaveFileTest, EachDamagedFileGetsTheNextFreeNumber) {
  ASSERT_TRUE(writeFresh(kFirstGame));
  ASSERT_TRUE(writeFresh(kSecondGame));
  put(at("save.json"), "first damage");
  EXPECT_EQ(loadFresh(), kFirstGame);
  put(at("save.json"), "second damage");
  EXPECT_EQ(loadFresh(), kFirstGame);
  EXPECT_EQ(bytesOf(at("save.json.damaged-1")), "first damage");
  EXPECT_EQ(bytesOf(at("save.json.damaged-2")), "second damage");
  ASSERT_EQ(errors().size(), 2u);
  EXPECT_NE(errors()[1].find("save.json.damaged-2"), std::string::npos) << errors()[1];

  // A gap left by hand is filled, a taken number is never reused.
  fs::remove(at("save.json.damaged-1"));
  put(at("save.json"), "third damage");
  EXPECT_EQ(loadFresh(), kFirstGame);
  EXPECT_EQ(bytesOf(at("save.json.damaged-1")), "third damage");
  EXPECT_EQ(bytesOf(at("save.json.damaged-2")), "second damage");
}

TEST_F(SaveFileTest, ADamagedBackupIsAlsoKeptAside) {
  struct Case {
    const char* what;
    bool mainDamaged;
  };
  for (const Case c : {Case{"main damaged too", true}, Case{"main missing", false}}) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    log_.lines.clear();
    if (c.mainDamaged) put(at("save.json"), "{\"broken main");
    put(at("save.json.bak"), "{\"broken backup");

    EXPECT_EQ(loadFresh(), SaveData{});
    expectOneError({"save.json.bak", "damaged", "save.json.bak.damaged-1"});
    EXPECT_EQ(bytesOf(at("save.json.bak.damaged-1")), "{\"broken backup");
    EXPECT_FALSE(exists(at("save.json.bak")));
    if (c.mainDamaged) {
      EXPECT_NE(log_.lines[0].text.find("save.json.damaged-1"), std::string::npos) << log_.lines[0].text;
      EXPECT_EQ(bytesOf(at("save.json.damaged-1")), "{\"broken main");
    }
    EXPECT_FALSE(exists(at("save.json")));

    // Later loads are quiet: nothing left to complain about.
    EXPECT_EQ(loadFresh(), SaveData{});
    EXPECT_EQ(log_.lines.size(), 1u);
  }
}

TEST_F(SaveFileTest, AMainDamagedBehindTheGamesBackIsKeptAsideOnTheNextWrite) {
  SaveFile store(dir_, log_);
  ASSERT_TRUE(store.write(kFirstGame));
  ASSERT_TRUE(store.write(kSecondGame));
  const std::string backup = bytesOf(at("save.json.bak"));
  put(at("save.json"), "scribbled over");

  ASSERT_TRUE(store.write(kThirdGame));
  EXPECT_EQ(bytesOf(at("save.json.damaged-1")), "scribbled over");
  EXPECT_EQ(bytesOf(at("save.json.bak")), backup); // the damage never becomes the backup
  EXPECT_EQ(loadFresh(), kThirdGame);
  expectOneError({"save.json", "damaged", "save.json.damaged-1"});
}

// ---------------------------------------------------------------- a newer game's file

TEST_F(SaveFileTest, ANewerVersionIsLeftUntouchedAndNeverWrittenOver) {
  const std::string newer =
      R"({"format": "cafe-escape-save", "version": 2, "keys": {"Gotkey": {"at": 3}}, "rooms": []})";
  struct Case {
    const char* what;
    std::string file;
  };
  for (const Case& c : {Case{"as the save", "save.json"}, Case{"as the only backup", "save.json.bak"}}) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    log_.lines.clear();
    put(at(c.file), newer);

    SaveFile store(dir_, log_);
    EXPECT_EQ(store.load(), SaveData{});
    EXPECT_TRUE(store.readOnly());
    expectOneError({c.file, "newer", "version 2"});

    EXPECT_FALSE(store.write(kFirstGame));
    EXPECT_EQ(errors().size(), 2u);
    store.remove();
    EXPECT_FALSE(store.write(kSecondGame));

    EXPECT_EQ(bytesOf(at(c.file)), newer);
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir_)) names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{c.file});
  }
}

TEST_F(SaveFileTest, ANewerVersionAppearingLaterIsNotWrittenOver) {
  SaveFile store(dir_, log_);
  ASSERT_TRUE(store.write(kFirstGame));
  const std::string newer = R"({"format": "cafe-escape-save", "version": 7})";
  put(at("save.json"), newer);

  EXPECT_FALSE(store.write(kSecondGame));
  EXPECT_TRUE(store.readOnly());
  expectOneError({"save.json", "newer"});
  EXPECT_EQ(bytesOf(at("save.json")), newer);
  EXPECT_FALSE(exists(at("save.json.bak")));
  EXPECT_FALSE(exists(at("save.json.tmp")));
}

// ---------------------------------------------------------------- failed writes

TEST_F(SaveFileTest, AFailedWriteReportsAndLeavesTheOldFilesIntact) {
  struct Case {
    const char* what;
    void (*block)(const fs::path& dir); // makes one step of the write fail
  };
  const Case cases[] = {
      {"the temporary file is taken by a folder",
       [](const fs::path& dir) {
         fs::create_directory(dir / "save.json.tmp");
         put(dir / "save.json.tmp" / "x", "");
       }},
      {"the new backup cannot be prepared",
       [](const fs::path& dir) {
         fs::create_directory(dir / "save.json.bak.new");
         put(dir / "save.json.bak.new" / "x", "");
       }},
      {"the backup is taken by a folder",
       [](const fs::path& dir) {
         fs::remove(dir / "save.json.bak");
         fs::create_directory(dir / "save.json.bak");
         put(dir / "save.json.bak" / "x", "");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    log_.lines.clear();
    ASSERT_TRUE(writeFresh(kFirstGame));
    ASSERT_TRUE(writeFresh(kSecondGame));
    const std::string main = bytesOf(at("save.json"));
    c.block(dir_);

    EXPECT_FALSE(writeFresh(kThirdGame));
    expectOneError({"save.json", "could not save"});
    EXPECT_EQ(bytesOf(at("save.json")), main);
    EXPECT_EQ(loadFresh(), kSecondGame);
    EXPECT_FALSE(fs::is_regular_file(at("save.json.tmp")));
    EXPECT_FALSE(fs::is_regular_file(at("save.json.bak.new")));
  }
}

TEST_F(SaveFileTest, AWriteIntoAFolderThatCannotExistFails) {
  put(at("settings"), "a regular file where the folder should be");
  SaveFile store(dir_ / "settings" / "saves", log_);
  EXPECT_EQ(store.load(), SaveData{});
  EXPECT_FALSE(store.write(kFirstGame));
  expectOneError({"save.json", "could not save"});
  EXPECT_EQ(bytesOf(at("settings")), "a regular file where the folder should be");
}

TEST_F(SaveFileTest, DataThatCannotBeSavedIsRefusedWithoutTouchingDisk) {
  struct Case {
    const char* what;
    SaveData data;
  };
  const Case cases[] = {
      {"scenes not an object", game({{"Gotkey", true}}, nlohmann::json::array({1, 2}))},
      {"key not valid UTF-8", game({{"Got\xff", true}})},
      {"scene text not valid UTF-8", game({}, {{"note", "caf\xe9"}})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    log_.lines.clear();
    ASSERT_TRUE(writeFresh(kFirstGame));
    const std::string main = bytesOf(at("save.json"));

    EXPECT_FALSE(writeFresh(c.data));
    expectOneError({"save.json"});
    EXPECT_EQ(bytesOf(at("save.json")), main);
    EXPECT_FALSE(exists(at("save.json.bak")));
    EXPECT_FALSE(exists(at("save.json.tmp")));
  }
}

// ---------------------------------------------------------------- a new game

TEST_F(SaveFileTest, RemoveStartsANewGameAndKeepsTheOldOneAsPrevious) {
  SaveFile store(dir_, log_);
  ASSERT_TRUE(store.write(kFirstGame));
  ASSERT_TRUE(store.write(kSecondGame));
  const std::string second = bytesOf(at("save.json"));
  put(at("save.json.tmp"), "leftover");

  store.remove();
  EXPECT_EQ(store.load(), SaveData{});
  EXPECT_EQ(loadFresh(), SaveData{});
  EXPECT_EQ(bytesOf(at("save.json.previous")), second);
  EXPECT_FALSE(exists(at("save.json")));
  EXPECT_FALSE(exists(at("save.json.bak")));
  EXPECT_FALSE(exists(at("save.json.tmp")));
  EXPECT_TRUE(errors().empty());

  // The new game saves normally; starting over again replaces .previous.
  ASSERT_TRUE(store.write(kThirdGame));
  EXPECT_FALSE(exists(at("save.json.bak")));
  const std::string third = bytesOf(at("save.json"));
  store.remove();
  EXPECT_EQ(bytesOf(at("save.json.previous")), third);
  EXPECT_EQ(loadFresh(), SaveData{});
  EXPECT_TRUE(errors().empty());
}

TEST_F(SaveFileTest, RemoveKeepsTheLatestGameWhateverStateTheFilesAreIn) {
  // Only the backup is left: it is the latest game.
  ASSERT_TRUE(writeFresh(kFirstGame));
  ASSERT_TRUE(writeFresh(kSecondGame));
  fs::remove(at("save.json"));
  const std::string backup = bytesOf(at("save.json.bak"));
  SaveFile(dir_, log_).remove();
  EXPECT_EQ(bytesOf(at("save.json.previous")), backup);
  EXPECT_EQ(loadFresh(), SaveData{});
  EXPECT_TRUE(errors().empty());

  // A damaged save is kept aside, not thrown away, and the backup becomes .previous.
  ASSERT_TRUE(writeFresh(kFirstGame));
  ASSERT_TRUE(writeFresh(kSecondGame));
  const std::string older = bytesOf(at("save.json.bak"));
  put(at("save.json"), "damaged game");
  SaveFile(dir_, log_).remove();
  EXPECT_EQ(bytesOf(at("save.json.damaged-1")), "damaged game");
  EXPECT_EQ(bytesOf(at("save.json.previous")), older);
  EXPECT_EQ(loadFresh(), SaveData{});
  ASSERT_EQ(errors().size(), 1u);
  EXPECT_NE(errors()[0].find("save.json.damaged-1"), std::string::npos) << errors()[0];
}

} // namespace
