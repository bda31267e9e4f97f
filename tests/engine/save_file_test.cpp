/*
 * Drives engine::SaveFile over an in-memory storage and checks what a load returns, which files
 * are left and what was logged. The tests plant or alter files in storage_ directly, run a store
 * against them, then compare raw bytes, so the stores in a test share one storage and one log. A
 * store kept through a test carries what it learned from earlier calls, while one made for a
 * single call knows nothing yet. Cases follow save.json as it turns into .bak on a write,
 * .damaged-N when unusable, or .previous on a remove. Log lines add up until a reset, so their
 * count covers all calls since.
 */
#include "engine/save_file.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/log.h"
#include "game/register.h"

namespace {

using engine::MemoryStorage;
using engine::RecordingLog;
using engine::SaveData;
using engine::SavedObject;
using engine::SaveFile;
using engine::Vec3;

// The rules of the save over a storage in memory; each test starts empty.
class SaveFileTest : public ::testing::Test {
protected:
  // Tests that loop over cases call this first, because the fixture is built once per test, not
  // once per case. Assigning a new MemoryStorage drops the files and also the read counter and the
  // unreadable and unwritable names, so a refusal set up for one case cannot leak into the next.
  void reset() {
    storage_ = MemoryStorage{};
    log_.lines.clear();
  }

  std::string bytesOf(const std::string& name) const {
    const auto it = storage_.files.find(name);
    // EXPECT rather than ASSERT, since ASSERT needs a function returning void. The test goes on
    // after a missing file, so the return below has to avoid dereferencing end().
    EXPECT_NE(it, storage_.files.end()) << "no " << name;
    return it == storage_.files.end() ? std::string() : it->second;
  }
  // Changes the storage behind any store's back: no SaveFile is told, no backup is made and no
  // read is counted.
  void put(const std::string& name, const std::string& bytes) { storage_.files[name] = bytes; }
  bool exists(const std::string& name) const { return storage_.files.count(name) > 0; }
  std::vector<std::string> names() { return storage_.list(); }

  // A fresh store, as after a restart of the app.
  SaveData loadFresh() {
    // Having no memory of earlier writes, this store can only answer from the stored files, so the
    // result proves what was really saved.
    SaveFile store(storage_, log_, game::kSaveFormat);
    return store.load();
  }
  bool writeFresh(const SaveData& data) {
    // Writes without loading first, so the store has to find out by itself what the current
    // save.json holds before replacing it.
    SaveFile store(storage_, log_, game::kSaveFormat);
    return store.write(data);
  }

  // Leaves out the informational lines, for tests where a notice is acceptable but an error is
  // not.
  std::vector<std::string> errors() const {
    std::vector<std::string> out;
    for (const auto& line : log_.lines)
      if (line.isError) out.push_back(line.text);
    return out;
  }
  // Exactly one log line, an error, mentioning every fragment.
  void expectOneError(const std::vector<std::string>& fragments) const {
    // Guards the lines[0] accesses below. ASSERT returns from this helper only, so the calling
    // test carries on after a mismatch.
    ASSERT_EQ(log_.lines.size(), 1u);
    EXPECT_TRUE(log_.lines[0].isError) << log_.lines[0].text;
    for (const auto& fragment : fragments)
      EXPECT_NE(log_.lines[0].text.find(fragment), std::string::npos)
          << "'" << fragment << "' missing from: " << log_.lines[0].text;
  }

  // Stores work on this very object, not on a copy: tests change files or refuse names after
  // building a store and expect it to notice.
  MemoryStorage storage_;
  RecordingLog log_;
};

SaveData game(std::map<std::string, bool> keys, std::map<std::string, engine::SavedScene> scenes = {}) {
  SaveData data;
  data.keys = std::move(keys);
  data.scenes = std::move(scenes);
  return data;
}

// A record with both fields set: hidden, at the origin. The games below use these two constants,
// and globals in one file are initialised top to bottom, so they must stay above them.
const SavedObject kTaken{false, Vec3{0, 0, 0}};
const SavedObject kMoved{true, Vec3{12.5f, -3, 0}};

// The three games differ in content, so comparing a loaded game with one of them tells which write
// it came from: the main file, the backup or neither.
const SaveData kFirstGame = game({{"Gotgamestart", true}}, {{"counter", {{"cup", kTaken}}}});
const SaveData kSecondGame = game({{"Gotgamestart", true}, {"Gotkey", true}, {"Sawmenu", false}},
                                  {{"counter", {{"cup", kTaken}}}, {"kitchen", {{"Room/drawer", kMoved}}}});
const SaveData kThirdGame = game({{"Gotgamestart", true}, {"Gotkey", true}, {"Openeddoor", true}});

// ---------------------------------------------------------------- the format

TEST_F(SaveFileTest, RoundTripKeepsKeysAndScenesAsGiven) {
  // Each optional part appears both set and unset. Room/lid has no position, Room/tray has neither
  // field and kitchen has no objects, and all of them must come back as they are instead of being
  // dropped or filled with defaults.
  const SaveData data =
      game({{"Gotgamestart", true}, {"Gotkey", false}, {"Tasted café au lait", true}},
           {{"counter", {{"Room/cup", kMoved}, {"Room/lid", {true, std::nullopt}}, {"Room/tray", {}}}},
            {"kitchen", {}},
            {"Ménu du jour \u2615", {{"note", {std::nullopt, Vec3{0.1f, -1e6f, 3}}}}}});
  ASSERT_TRUE(writeFresh(data));
  EXPECT_EQ(loadFresh(), data);
  EXPECT_TRUE(log_.lines.empty());
  // A first write leaves just the one file: no backup, as there was nothing to back up, and no
  // leftover from the steps of the write.
  EXPECT_EQ(names(), std::vector<std::string>{"save.json"});
}

TEST_F(SaveFileTest, FileIsOneVersionedDocumentWithSortedKeys) {
  ASSERT_TRUE(writeFresh(game({{"Zebra", true}, {"Apple", false}}, {{"b", {}}, {"a", {{"x", kTaken}}}})));
  const std::string text = bytesOf("save.json");
  const nlohmann::json doc = nlohmann::json::parse(text);
  EXPECT_EQ(doc.at("format"), "cafe-escape-save");
  EXPECT_EQ(doc.at("version"), SaveFile::kVersion);
  EXPECT_EQ(doc.at("keys"), nlohmann::json({{"Apple", false}, {"Zebra", true}}));
  // The integers here match the stored floating-point zeros because nlohmann::json compares
  // numbers by value across its number types.
  EXPECT_EQ(doc.at("scenes"), nlohmann::json({{"a", {{"x", {{"shown", false}, {"pos", {0, 0, 0}}}}}},
                                              {"b", nlohmann::json::object()}}));
  // Order has to be checked in the raw text. A parsed nlohmann::json object sorts its keys itself,
  // so doc would look the same whatever order the file had.
  EXPECT_LT(text.find("\"Apple\""), text.find("\"Zebra\""));
  EXPECT_LT(text.find("\"a\""), text.find("\"b\""));
}

// The text is written directly, without a document tree: it is the same as
// the tree's one-space dump, and reads back as it was, for names that need
// escapes or are not ASCII and for numbers of every kind a position holds.
TEST_F(SaveFileTest, TheTextIsTheIndentedJsonOfTheGame) {
  struct Case {
    const char* what;
    SaveData data;
  };
  const Case cases[] = {
      {"empty", game({})},
      {"keys only", game({{"Gotgamestart", true}, {"Sawmenu", false}})},
      {"escapes", game({{"quote \" backslash \\ slash / tab \t newline \n", true},
                        {std::string("nul \0 bell \a del \x7f", 18), true}})},
      {"not ASCII",
       game({{"ご注文は☕", true}, {"emoji \xF0\x9F\x8D\xB0", false}}, {{"Ménu", {{"Room/café", kMoved}}}})},
      {"records of every shape",
       game({},
            {{"counter",
              {{"a", {true, std::nullopt}}, {"b", {std::nullopt, Vec3{1, 2, 3}}}, {"c", {}}, {"d", kMoved}}},
             {"empty scene", {}}})},
      {"numbers", game({}, {{"n",
                             {{"tiny", {std::nullopt, Vec3{0.1f, 1e-7f, -0.0f}}},
                              {"big", {std::nullopt, Vec3{3.4e38f, -1e6f, 123456.789f}}},
                              {"far from 1", {std::nullopt, Vec3{1e14f, 1e15f, 1e-5f}}},
                              {"whole", {std::nullopt, Vec3{720, -1280, 0}}}}}})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    reset();
    ASSERT_TRUE(writeFresh(c.data));
    // Starts as an explicit object because a default json value is null, and a game without scenes
    // must give {} and not null. The same holds for the records and for a record with neither
    // field.
    nlohmann::json scenes = nlohmann::json::object();
    for (const auto& [name, objects] : c.data.scenes) {
      nlohmann::json records = nlohmann::json::object();
      for (const auto& [path, o] : objects) {
        nlohmann::json record = nlohmann::json::object();
        if (o.shown) record["shown"] = *o.shown;
        // The floats are widened to double here, so the expected text carries the double's digits:
        // 0.1f appears as 0.10000000149011612, not 0.1. The writer has to print positions the same
        // way.
        if (o.pos) record["pos"] = {o.pos->x, o.pos->y, o.pos->z};
        records[path] = std::move(record);
      }
      scenes[name] = std::move(records);
    }
    const nlohmann::json doc = {{"format", game::kSaveFormat},
                                {"version", SaveFile::kVersion},
                                {"keys", c.data.keys},
                                {"scenes", std::move(scenes)}};
    const std::string text = bytesOf("save.json");
    EXPECT_EQ(nlohmann::json::parse(text), doc);
    // The strictest check: byte equality with the library's dump. That dump sorts object keys, so
    // the writer must emit format, keys, scenes, version in that order, indent by one space per
    // level, leave non-ASCII text unescaped and end with a newline.
    EXPECT_EQ(text, doc.dump(1) + "\n");
    EXPECT_EQ(loadFresh(), c.data);
    EXPECT_TRUE(log_.lines.empty());
  }
}

// A save written by an earlier build must keep loading, whatever the writer
// looks like now; what a record holds of the wrong type is left out.
TEST_F(SaveFileTest, ReadsAVersionOneFileWrittenEarlier) {
  // Leniency applies inside scenes only. Room/lid loses a "shown" that is no bool and a "pos" of
  // two numbers but stays as an empty record. Room/odd is no object and vanishes, as does the
  // scene "old". A wrong type among the keys, in contrast, makes the whole file count as damaged,
  // as kDamages shows.
  put("save.json", R"({"format": "cafe-escape-save", "version": 1,
    "keys": {"Gotgamestart": true, "Gotkey": false},
    "scenes": {"counter": {"Room/cup": {"shown": false, "pos": [1.5, -2, 0]},
                           "Room/lid": {"shown": "no", "pos": [1, 2]},
                           "Room/tray": {"pos": [0, 0.25, 1], "colour": "red"},
                           "Room/odd": "taken"},
               "old": 3},
    "note": "extra fields are ignored"})");
  EXPECT_EQ(loadFresh(), game({{"Gotgamestart", true}, {"Gotkey", false}},
                              {{"counter",
                                {{"Room/cup", {false, Vec3{1.5f, -2, 0}}},
                                 {"Room/lid", {}},
                                 {"Room/tray", {std::nullopt, Vec3{0, 0.25f, 1}}}}}}));
  EXPECT_TRUE(log_.lines.empty());
}

TEST_F(SaveFileTest, AKeyWrittenTwiceIsOneKey) {
  SaveData data = kFirstGame;
  data.keys["Gotkey"] = false;
  ASSERT_TRUE(writeFresh(data));
  data.keys["Gotkey"] = true;
  ASSERT_TRUE(writeFresh(data));
  const std::string text = bytesOf("save.json");
  // First and last occurrence at the same offset means the name stands in the file exactly once.
  EXPECT_EQ(text.find("\"Gotkey\""), text.rfind("\"Gotkey\"")) << text;
  EXPECT_EQ(loadFresh().keys, (std::map<std::string, bool>{{"Gotgamestart", true}, {"Gotkey", true}}));

  // A file edited by hand with the key twice: the later one counts.
  put("save.json",
      R"({"format":"cafe-escape-save","version":1,"keys":{"Gotkey":false,"Gotkey":true},"scenes":{}})");
  EXPECT_EQ(loadFresh().keys, (std::map<std::string, bool>{{"Gotkey", true}}));
  EXPECT_TRUE(log_.lines.empty());
}

// The format tag is the game's: the same bytes under another game's tag are not its save.
TEST_F(SaveFileTest, AnotherGamesTagIsNotThisGamesSave) {
  // Shares storage_ with the game's own store and uses the same file name, so only the format tag
  // separates the two.
  SaveFile other(storage_, log_, "other-game-save");
  ASSERT_TRUE(other.write(kFirstGame));
  EXPECT_EQ(nlohmann::json::parse(bytesOf("save.json")).at("format"), "other-game-save");
  EXPECT_EQ(loadFresh(), SaveData{});
  expectOneError({"save.json", "format is not \"cafe-escape-save\"", "save.json.damaged-1"});
}

// ---------------------------------------------------------------- the backup

TEST_F(SaveFileTest, ThePreviousFileBecomesTheBackup) {
  SaveFile store(storage_, log_, game::kSaveFormat);
  ASSERT_TRUE(store.write(kFirstGame));
  // The first write has no previous file to keep, so no backup slot appears yet.
  EXPECT_FALSE(exists("save.json.bak"));
  const std::string first = bytesOf("save.json");

  ASSERT_TRUE(store.write(kSecondGame));
  // Compared byte for byte, so the backup has to be the old file itself, not a new rendering of
  // its data.
  EXPECT_EQ(bytesOf("save.json.bak"), first);
  const std::string second = bytesOf("save.json");

  ASSERT_TRUE(store.write(kThirdGame));
  EXPECT_EQ(bytesOf("save.json.bak"), second);
  EXPECT_EQ(loadFresh(), kThirdGame);
  EXPECT_EQ(names(), (std::vector<std::string>{"save.json", "save.json.bak"}));
  EXPECT_TRUE(log_.lines.empty());
}

// What the load or the last write left is known: playing on, a write only
// looks at the file's stamp, never reads the file again. A store that has
// not seen the file yet reads it once.
TEST_F(SaveFileTest, WritesDoNotReadBackWhatTheLastOneLeft) {
  for (const bool loadFirst : {true, false}) {
    SCOPED_TRACE(loadFirst ? "after a load" : "without a load");
    reset();
    ASSERT_TRUE(writeFresh(kFirstGame));
    // The setup write above went through storage_ too, so counting starts here. bytesOf looks into
    // the map directly and adds nothing to the count.
    storage_.reads = 0;
    SaveFile store(storage_, log_, game::kSaveFormat);
    if (loadFirst) {
      EXPECT_EQ(store.load(), kFirstGame);
    }
    std::string previous = bytesOf("save.json");
    for (const SaveData& data : {kSecondGame, kThirdGame, kSecondGame}) {
      ASSERT_TRUE(store.write(data));
      EXPECT_EQ(bytesOf("save.json.bak"), previous);
      previous = bytesOf("save.json");
    }
    // One read in both rounds: by load() in the first, by the first of the three writes in the
    // second. It is checked before loadFresh(), which reads again.
    EXPECT_EQ(storage_.reads, 1);
    EXPECT_EQ(loadFresh(), kSecondGame);
    EXPECT_TRUE(log_.lines.empty());
  }
}

TEST_F(SaveFileTest, MissingMainWithAGoodBackupLoadsTheBackup) {
  ASSERT_TRUE(writeFresh(kFirstGame));
  ASSERT_TRUE(writeFresh(kSecondGame));
  storage_.files.erase("save.json"); // the app died between the steps of a write
  const std::string backup = bytesOf("save.json.bak");

  EXPECT_EQ(loadFresh(), kFirstGame);
  ASSERT_EQ(log_.lines.size(), 1u);
  // Falling back because the main file is missing is a notice, not an error. A damaged main file,
  // in contrast, is reported as an error.
  EXPECT_FALSE(log_.lines[0].isError) << log_.lines[0].text;
  EXPECT_NE(log_.lines[0].text.find("save.json.bak"), std::string::npos) << log_.lines[0].text;

  // The next save must not push the only good copy out of the backup slot.
  ASSERT_TRUE(writeFresh(kThirdGame));
  EXPECT_EQ(bytesOf("save.json.bak"), backup);
  EXPECT_EQ(loadFresh(), kThirdGame);
}

TEST_F(SaveFileTest, NothingStoredIsAnEmptyGameWithoutLogLines) {
  SaveFile store(storage_, log_, game::kSaveFormat);
  EXPECT_EQ(store.load(), SaveData{});
  EXPECT_FALSE(store.readOnly());
  EXPECT_TRUE(storage_.files.empty());
  EXPECT_TRUE(log_.lines.empty());
}

// ---------------------------------------------------------------- damage

struct Damage {
  const char* what;
  // A std::string and not a char pointer, because some entries contain NUL bytes and need their
  // length kept with them.
  std::string bytes;
};

// Every entry must get the same treatment: moved aside whole, one error, backup loaded. To cover
// another kind of damage, add an entry here. Versions below 1 belong in this list, but a version
// above the current one does not, as such a file is left in place.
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
    reset();
    ASSERT_TRUE(writeFresh(kFirstGame));
    ASSERT_TRUE(writeFresh(kSecondGame));
    const std::string backup = bytesOf("save.json.bak");
    put("save.json", damage.bytes);

    SaveFile store(storage_, log_, game::kSaveFormat);
    EXPECT_EQ(store.load(), kFirstGame);
    EXPECT_FALSE(store.readOnly());
    expectOneError({"save.json", "damaged", "save.json.damaged-1", "backup"});
    EXPECT_FALSE(exists("save.json"));
    // The damaged bytes survive unchanged under the new name, so whatever they still hold can be
    // looked at later.
    EXPECT_EQ(bytesOf("save.json.damaged-1"), damage.bytes);
    EXPECT_EQ(bytesOf("save.json.bak"), backup);

    // Playing on saves normally and leaves both the damaged file and the
    // backup alone.
    ASSERT_TRUE(store.write(kThirdGame));
    EXPECT_EQ(bytesOf("save.json.damaged-1"), damage.bytes);
    // With the damaged file moved away there is no main file to rotate, so the write must leave
    // the backup as it is. A rotation here would cost the last good game from before the damage.
    EXPECT_EQ(bytesOf("save.json.bak"), backup);
    EXPECT_EQ(loadFresh(), kThirdGame);
    EXPECT_EQ(log_.lines.size(), 1u);
  }
}

TEST_F(SaveFileTest, DamagedMainWithoutABackupStartsEmpty) {
  put("save.json", "not json");
  EXPECT_EQ(loadFresh(), SaveData{});
  expectOneError({"save.json", "save.json.damaged-1"});
  EXPECT_EQ(bytesOf("save.json.damaged-1"), "not json");
}

TEST_F(SaveFileTest, AnUnreadableMainIsMovedAsideWhole) {
  ASSERT_TRUE(writeFresh(kFirstGame));
  ASSERT_TRUE(writeFresh(kSecondGame));
  const std::string main = bytesOf("save.json");
  // Reading is refused but the bytes are still there, so the store has to move the file by name
  // without having seen its content.
  storage_.unreadable.insert("save.json");

  EXPECT_EQ(loadFresh(), kFirstGame);
  expectOneError({"save.json", "unreadable", "save.json.damaged-1", "backup"});
  EXPECT_EQ(bytesOf("save.json.damaged-1"), main);
  EXPECT_FALSE(exists("save.json"));
}

TEST_F(SaveFileTest, EachDamagedFileGetsTheNextFreeNumber) {
  ASSERT_TRUE(writeFresh(kFirstGame));
  ASSERT_TRUE(writeFresh(kSecondGame));
  put("save.json", "first damage");
  EXPECT_EQ(loadFresh(), kFirstGame);
  // The first load moved save.json away, so this creates it anew. The number 1 is taken by then,
  // hence damaged-2.
  put("save.json", "second damage");
  EXPECT_EQ(loadFresh(), kFirstGame);
  EXPECT_EQ(bytesOf("save.json.damaged-1"), "first damage");
  EXPECT_EQ(bytesOf("save.json.damaged-2"), "second damage");
  ASSERT_EQ(errors().size(), 2u);
  // The log must name the number really used, or a reader would look in the wrong file.
  EXPECT_NE(errors()[1].find("save.json.damaged-2"), std::string::npos) << errors()[1];

  // A gap left by hand is filled, a taken number is never reused.
  storage_.files.erase("save.json.damaged-1");
  put("save.json", "third damage");
  EXPECT_EQ(loadFresh(), kFirstGame);
  EXPECT_EQ(bytesOf("save.json.damaged-1"), "third damage");
  EXPECT_EQ(bytesOf("save.json.damaged-2"), "second damage");
}

TEST_F(SaveFileTest, ADamagedBackupIsAlsoKeptAside) {
  struct Case {
    const char* what;
    bool mainDamaged;
  };
  for (const Case c : {Case{"main damaged too", true}, Case{"main missing", false}}) {
    SCOPED_TRACE(c.what);
    reset();
    if (c.mainDamaged) put("save.json", "{\"broken main");
    put("save.json.bak", "{\"broken backup");

    EXPECT_EQ(loadFresh(), SaveData{});
    // Both damaged files are reported in a single line: with a damaged main file, the same line
    // also names save.json.damaged-1, checked below.
    expectOneError({"save.json.bak", "damaged", "save.json.bak.damaged-1"});
    EXPECT_EQ(bytesOf("save.json.bak.damaged-1"), "{\"broken backup");
    EXPECT_FALSE(exists("save.json.bak"));
    if (c.mainDamaged) {
      EXPECT_NE(log_.lines[0].text.find("save.json.damaged-1"), std::string::npos) << log_.lines[0].text;
      EXPECT_EQ(bytesOf("save.json.damaged-1"), "{\"broken main");
    }
    EXPECT_FALSE(exists("save.json"));

    // Later loads are quiet: nothing left to complain about.
    EXPECT_EQ(loadFresh(), SaveData{});
    EXPECT_EQ(log_.lines.size(), 1u);
  }
}

TEST_F(SaveFileTest, AMainDamagedBehindTheGamesBackIsKeptAsideOnTheNextWrite) {
  SaveFile store(storage_, log_, game::kSaveFormat);
  ASSERT_TRUE(store.write(kFirstGame));
  ASSERT_TRUE(store.write(kSecondGame));
  const std::string backup = bytesOf("save.json.bak");
  // The store believes it knows save.json from its last write. Only the check of the file's stamp
  // reveals the change and makes it look at the content again.
  put("save.json", "scribbled over");

  ASSERT_TRUE(store.write(kThirdGame));
  EXPECT_EQ(bytesOf("save.json.damaged-1"), "scribbled over");
  EXPECT_EQ(bytesOf("save.json.bak"), backup); // the damage never becomes the backup
  EXPECT_EQ(loadFresh(), kThirdGame);
  expectOneError({"save.json", "damaged", "save.json.damaged-1"});
}

// ---------------------------------------------------------------- a newer game's file

TEST_F(SaveFileTest, ANewerVersionIsLeftUntouchedAndNeverWrittenOver) {
  // Read by the rules of version 1 this would be damage: Gotkey is no bool and scenes is missing.
  // The version must therefore be judged before the content. The literal 2 also has to stay above
  // SaveFile::kVersion for this to count as newer.
  const std::string newer =
      R"({"format": "cafe-escape-save", "version": 2, "keys": {"Gotkey": {"at": 3}}, "rooms": []})";
  struct Case {
    const char* what;
    std::string file;
  };
  for (const Case& c : {Case{"as the save", "save.json"}, Case{"as the only backup", "save.json.bak"}}) {
    SCOPED_TRACE(c.what);
    reset();
    put(c.file, newer);

    SaveFile store(storage_, log_, game::kSaveFormat);
    EXPECT_EQ(store.load(), SaveData{});
    EXPECT_TRUE(store.readOnly());
    expectOneError({c.file, "newer", "version 2"});

    // One error line for the session, however often the game tries to save.
    for (int i = 0; i < 20; ++i) EXPECT_FALSE(store.write(kFirstGame));
    // Starting a new game is held back as well in this state: the file listing below shows that
    // nothing was renamed or deleted.
    store.remove();
    EXPECT_FALSE(store.write(kSecondGame));
    EXPECT_EQ(errors().size(), 1u);

    EXPECT_EQ(bytesOf(c.file), newer);
    EXPECT_EQ(names(), std::vector<std::string>{c.file});
  }
}

TEST_F(SaveFileTest, ANewerVersionAppearingLaterIsNotWrittenOver) {
  SaveFile store(storage_, log_, game::kSaveFormat);
  ASSERT_TRUE(store.write(kFirstGame));
  const std::string newer = R"({"format": "cafe-escape-save", "version": 7})";
  // The file turns up after the store's own successful write, so here it is write() and not load()
  // that discovers it and makes the store read-only.
  put("save.json", newer);

  EXPECT_FALSE(store.write(kSecondGame));
  EXPECT_TRUE(store.readOnly());
  expectOneError({"save.json", "newer"});
  EXPECT_EQ(bytesOf("save.json"), newer);
  EXPECT_EQ(names(), std::vector<std::string>{"save.json"});
}

// ---------------------------------------------------------------- failed writes

TEST_F(SaveFileTest, AFailedWriteReportsAndLeavesTheOldFilesIntact) {
  struct Case {
    const char* what;
    const char* refused; // the name whose writes fail
  };
  for (const Case c : {Case{"the save cannot be written", "save.json"},
                       Case{"the backup cannot be replaced", "save.json.bak"}}) {
    SCOPED_TRACE(c.what);
    reset();
    ASSERT_TRUE(writeFresh(kFirstGame));
    ASSERT_TRUE(writeFresh(kSecondGame));
    // A copy of the whole file map, taken before the failing write so that later changes cannot
    // affect it.
    const auto before = storage_.files;
    storage_.unwritable.insert(c.refused);

    EXPECT_FALSE(writeFresh(kThirdGame));
    expectOneError({"save.json", "could not save", c.refused});
    EXPECT_EQ(bytesOf("save.json"), before.at("save.json"));
    EXPECT_EQ(loadFresh(), kSecondGame);
    // If the backup cannot be replaced, the write must stop before anything changes, so all files
    // are compared. When save.json itself is refused, only its bytes and the loaded game are
    // pinned down.
    if (std::string(c.refused) == "save.json.bak") {
      EXPECT_EQ(storage_.files, before);
    }

    // Once the storage takes writes again, the game saves.
    storage_.unwritable.clear();
    EXPECT_TRUE(writeFresh(kThirdGame));
    EXPECT_EQ(loadFresh(), kThirdGame);
  }
}

TEST_F(SaveFileTest, ADamagedFileThatCannotBeMovedAsideIsNeverWrittenOver) {
  put("save.json", "scribbled over");
  // The refusal also blocks moving the file away, which is what keeps the store from setting it
  // aside.
  storage_.unwritable.insert("save.json");
  SaveFile store(storage_, log_, game::kSaveFormat);
  EXPECT_EQ(store.load(), SaveData{});
  expectOneError({"save.json", "damaged", "left it in place"});
  EXPECT_FALSE(store.write(kFirstGame));
  // One error from the load and one from the refused write. Unlike with a newer version, the
  // failed write here is reported too.
  EXPECT_EQ(errors().size(), 2u);
  EXPECT_NE(errors()[1].find("could not save"), std::string::npos) << errors()[1];
  EXPECT_EQ(storage_.files, (std::map<std::string, std::string>{{"save.json", "scribbled over"}}));
}

TEST_F(SaveFileTest, DataThatCannotBeSavedIsRefusedWithoutTouchingDisk) {
  struct Case {
    const char* what;
    SaveData data;
  };
  // Each name breaks one UTF-8 rule. For example, c0 80 spells NUL in two bytes where one
  // suffices, ed a0 80 decodes to U+D800, f4 90 80 80 to U+110000, one past the last code point,
  // and e3 81 lacks its third byte. Keys, scene names and object paths are each covered.
  const Case cases[] = {
      {"key not valid UTF-8", game({{"Got\xff", true}})},
      {"scene name not valid UTF-8", game({}, {{"caf\xe9", {}}})},
      {"object path not valid UTF-8", game({}, {{"counter", {{"Room/caf\xe9", kTaken}}}})},
      {"an overlong form", game({{"Got\xc0\x80", true}})},
      {"a surrogate", game({{"Got\xed\xa0\x80", true}})},
      {"beyond U+10FFFF", game({{"Got\xf4\x90\x80\x80", true}})},
      {"a sequence cut short", game({{"Got\xe3\x81", true}})},
      {"a lone continuation byte", game({{"Got\x80", true}})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    reset();
    ASSERT_TRUE(writeFresh(kFirstGame));
    const std::string main = bytesOf("save.json");

    EXPECT_FALSE(writeFresh(c.data));
    expectOneError({"save.json"});
    EXPECT_EQ(bytesOf("save.json"), main);
    // No backup has appeared either, so the names must be checked before the old file is rotated.
    EXPECT_EQ(names(), std::vector<std::string>{"save.json"});
  }
}

// ---------------------------------------------------------------- a new game

TEST_F(SaveFileTest, RemoveStartsANewGameAndKeepsTheOldOneAsPrevious) {
  SaveFile store(storage_, log_, game::kSaveFormat);
  ASSERT_TRUE(store.write(kFirstGame));
  ASSERT_TRUE(store.write(kSecondGame));
  const std::string second = bytesOf("save.json");

  store.remove();
  // The same store is asked first, to show that it has forgotten the removed game, and then a
  // fresh one, to show that the files agree.
  EXPECT_EQ(store.load(), SaveData{});
  EXPECT_EQ(loadFresh(), SaveData{});
  EXPECT_EQ(bytesOf("save.json.previous"), second);
  // The backup has to go as well, or the next load would fall back to it and bring the old game
  // back. The .previous file is never loaded.
  EXPECT_EQ(names(), std::vector<std::string>{"save.json.previous"});
  EXPECT_TRUE(errors().empty());

  // The new game saves normally; starting over again replaces .previous.
  ASSERT_TRUE(store.write(kThirdGame));
  // The write after a remove counts as a first write again, so nothing from the old game gets into
  // the backup slot.
  EXPECT_FALSE(exists("save.json.bak"));
  const std::string third = bytesOf("save.json");
  store.remove();
  EXPECT_EQ(bytesOf("save.json.previous"), third);
  EXPECT_EQ(loadFresh(), SaveData{});
  EXPECT_TRUE(errors().empty());
}

TEST_F(SaveFileTest, RemoveKeepsTheLatestGameWhateverStateTheFilesAreIn) {
  // Only the backup is left: it is the latest game.
  ASSERT_TRUE(writeFresh(kFirstGame));
  ASSERT_TRUE(writeFresh(kSecondGame));
  storage_.files.erase("save.json");
  const std::string backup = bytesOf("save.json.bak");
  // A store that has neither loaded nor written must find the state of the files by itself.
  SaveFile(storage_, log_, game::kSaveFormat).remove();
  EXPECT_EQ(bytesOf("save.json.previous"), backup);
  EXPECT_EQ(loadFresh(), SaveData{});
  EXPECT_TRUE(errors().empty());

  // A damaged save is kept aside, not thrown away, and the backup becomes .previous.
  ASSERT_TRUE(writeFresh(kFirstGame));
  ASSERT_TRUE(writeFresh(kSecondGame));
  const std::string older = bytesOf("save.json.bak");
  put("save.json", "damaged game");
  SaveFile(storage_, log_, game::kSaveFormat).remove();
  EXPECT_EQ(bytesOf("save.json.damaged-1"), "damaged game");
  // The backup holds the first game, the latest one still readable, and it replaces the .previous
  // left by the first half of this test.
  EXPECT_EQ(bytesOf("save.json.previous"), older);
  EXPECT_EQ(loadFresh(), SaveData{});
  ASSERT_EQ(errors().size(), 1u);
  EXPECT_NE(errors()[0].find("save.json.damaged-1"), std::string::npos) << errors()[0];
}

} // namespace
