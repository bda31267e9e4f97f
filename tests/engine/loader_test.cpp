// Scene files are the contract between code and content: every problem is
// reported with its file and the object's path.
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>

#include <gtest/gtest.h>

#include "engine/internal/json_reader.h"
#include "engine/loader.h"
#include "test_scene.h"

namespace {

using namespace engine;

// A controller that makes one demand of each kind on its scene: door2 through a step of an
// operation, panel through the required names, and the name of an existing scene as the argument
// of Pushscene. The tests break these demands one at a time.
class Needy : public ControllerBase<Needy> {
public:
  const char* className() const override { return "Needy"; }
  const OperationTable& operations() const override {
    // Static, because the function returns a reference that must outlive the call. The show step
    // alone is what makes the scene need door2; Pushscene has no steps, so it adds no name.
    static const OperationTable table({op("Pushdoor", {show("door2")}), op("Pushscene", Steps{})});
    return table;
  }
  // This answer is what has the loader check a button's "arg" as a scene name, in its form and for
  // a scene that exists.
  bool argumentIsScene(const std::string& op) const override { return op == "Pushscene"; }
  std::vector<std::string> requiredNames() const override { return {"panel"}; }
};

struct BadCase {
  // Also becomes the test's name once its other characters are replaced by '_', so two cases must
  // not end up with the same one.
  const char* what;
  // Spliced in after kGood and a comma, so it has no brackets of its own and may hold several
  // objects.
  std::string objects;  // the "objects" list of the scene file
  const char* expected; // a part of the one error
};

class LoaderErrors : public ::testing::TestWithParam<BadCase> {};

// The only behaviour these scenes can use is Needy. The list of known fields is empty, so a field
// given to the behaviour beside its name is an error, as the case with "speed" expects. The
// factory still returns a controller then and leaves the verdict to the errors list.
Registry needyRegistry() {
  Registry r;
  r.add("Needy", [](const engine::Fields& fields, std::vector<std::string>& errors) {
    rejectUnknownFields(fields, {}, errors);
    return std::make_unique<Needy>();
  });
  return r;
}

// The fewest objects that satisfy Needy: the controller and the two objects it names. It has no
// brackets, so tests can add objects after it. If it lacked one of them, each case below would
// report a second error and fail its count.
constexpr const char* kGood = R"({"name": "ctrl", "behaviours": [{"name": "Needy"}]},
  {"name": "panel"}, {"name": "door2"})";

// The ground for the cases below: since kGood alone loads without errors, an error there comes
// from what the case added.
TEST(Loader, GoodSceneLoads) {
  testing_support::TempData data;
  data.write("scenes/S/10_a.json", std::string(R"({"hand": true, "objects": [)") + kGood + "]}");
  const LoadResult r = loadScene("S", data.assets, needyRegistry());
  EXPECT_TRUE(r.ok()) << (r.errors.empty() ? "" : r.errors.front());
  EXPECT_EQ(r.world.controllers.size(), 1u);
}

TEST_P(LoaderErrors, ReportsFileAndPath) {
  testing_support::TempData data;
  data.write("scenes/S/10_a.json",
             std::string(R"({"hand": true, "objects": [)") + kGood + "," + GetParam().objects + "]}");
  const LoadResult r = loadScene("S", data.assets, needyRegistry());
  // Exactly one: a mistake must not set off further errors elsewhere. ASSERT rather than EXPECT,
  // because the next lines index the list and must not run when it is empty.
  ASSERT_EQ(r.errors.size(), 1u) << GetParam().what;
  // The file was written as scenes/S/10_a.json in a temporary folder; the message names it from
  // data/ on, as an author knows it.
  EXPECT_NE(r.errors[0].find("data/scenes/S/10_a.json: "), std::string::npos) << r.errors[0];
  EXPECT_NE(r.errors[0].find(GetParam().expected), std::string::npos) << r.errors[0];
}

// Each case adds one mistake to a scene that is otherwise good. Numbers fail at two stages: 1e400
// is beyond a double and is refused as the JSON is read, while 1e39 fits a double but not a float,
// whose largest is about 3.4e38, so the error names the object and its field. In "needed name
// twice" the second panel is the one inside box, the first being kGood's. In the chain of
// followers, a may follow panel; only b, which follows a, is wrong.
INSTANTIATE_TEST_SUITE_P(
    Cases, LoaderErrors,
    ::testing::Values(
        BadCase{"unknown field", R"({"name": "room", "children": [{"name": "cup", "shwn": true}]})",
                "room/cup: unknown field \"shwn\""},
        BadCase{"missing picture", R"({"name": "room", "image": {"picture": "rooms/none"}})",
                "room: missing picture \"rooms/none\""},
        BadCase{"picture outside the art folder", R"({"name": "room", "image": {"picture": "../secret"}})",
                "must be a plain name under data/art"},
        BadCase{"absolute picture", R"({"name": "room", "image": {"picture": "/etc/hosts"}})",
                "must be a plain name under data/art"},
        BadCase{"picture name too long for a file",
                std::string(R"({"name": "room", "image": {"picture": ")") + std::string(5000, 'a') + "\"}}",
                "must be a plain name under data/art"},
        BadCase{"sound outside the sound folder", R"({"name": "z", "sounds": ["/dev/zero"]})",
                "sound \"/dev/zero\" must be a plain name"},
        BadCase{"sound in a sub-folder", R"({"name": "z", "sounds": ["../sounds/click"]})",
                "must be a plain name"},
        BadCase{"scene link outside the scenes",
                R"({"name": "l", "button": {"op": "Pushscene", "arg": "../../S"}})",
                "needs the name of a scene as its \"arg\""},
        BadCase{"scene link to no scene", R"({"name": "l", "button": {"op": "Pushscene", "arg": "Nowhere"}})",
                "leads to the scene \"Nowhere\", which does not exist"},
        BadCase{"number beyond double range", R"({"name": "n", "pos": [1e400, 0]})",
                "a number beyond the range"},
        BadCase{"position beyond float range", R"({"name": "n", "pos": [1e39, 0]})", "n: \"pos\" must be"},
        BadCase{"scale beyond float range", R"({"name": "n", "scale": -4e38})", "n: \"scale\" must be"},
        BadCase{"text size beyond float range", R"({"name": "n", "text": {"size": 1e300}})",
                "text \"size\" must be a number"},
        BadCase{"twins", R"({"name": "v", "children": [{"name": "s"}, {"name": "s"}]})",
                "v/s: two objects share this path"},
        BadCase{"unbound operation", R"({"name": "knob", "button": {"op": "Pushknob"}})",
                "knob: button bound to \"Pushknob\", which no controller of the scene offers"},
        BadCase{"unbound double tap",
                R"({"name": "slot", "button": {"op": "Pushdoor", "double": {"op": "SlotD"}}})",
                "\"SlotD\", which no controller"},
        BadCase{"needed name twice", R"({"name": "box", "children": [{"name": "panel"}]})",
                "needs one object named \"panel\", found 2"},
        BadCase{"unknown behaviour", R"({"name": "x", "behaviours": [{"name": "Nope"}]})",
                "x: unknown behaviour \"Nope\""},
        BadCase{"behaviour field", R"({"name": "y", "behaviours": [{"name": "Needy", "speed": 2}]})",
                "y: Needy: unknown field \"speed\""},
        BadCase{"missing sound", R"({"name": "z", "sounds": ["boom"]})", "missing sound \"boom\""},
        BadCase{"bad toggle group", R"({"name": "t", "toggle": {"group": "panel"}})",
                "t: toggle group \"panel\" is not a unique object with a toggleGroup"},
        BadCase{"clip not defined", R"({"name": "anim", "clips": ["wave"]})",
                "anim: clip \"wave\" is not defined"},
        BadCase{"saved twins",
                R"({"name": "v", "children": [{"name": "s", "save": true}, {"name": "s", "save": true}]})",
                "v/s: two saved objects share this path"},
        BadCase{"bad value", R"({"name": "w", "pos": "left"})", "w: \"pos\" must be"},
        BadCase{"follows nothing", R"({"name": "far", "follows": "ghost"})",
                "far: follows \"ghost\", which is not a unique object"},
        BadCase{"follows itself", R"({"name": "far", "follows": "far"})", "far: follows itself"},
        BadCase{"follower saved", R"({"name": "far", "follows": "panel", "save": true})",
                "far: follows another object, so it must not be saved"},
        BadCase{"chain of followers", R"({"name": "a", "follows": "panel"}, {"name": "b", "follows": "a"})",
                "b: follows \"a\", which follows another object itself"}),
    [](const ::testing::TestParamInfo<BadCase>& info) {
      // GoogleTest allows only letters, digits and underscores in these names, so "unknown field"
      // becomes unknown_field.
      std::string name = info.param.what;
      // By reference, to change the name in place. The cast below is needed because isalnum is
      // undefined for a negative char.
      for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      return name;
    });

// A far view's copy takes its shown state from the close view's thing; a row
// that showed or hid the copy would fight it, so the loader refuses that.
TEST(Loader, FollowerIsNotSetByRows) {
  testing_support::TempData data;
  // Both names Needy asks for are present, so the one thing wrong is that door2 follows panel
  // while Pushdoor shows it.
  data.write("scenes/S/a.json",
             R"({"hand": true, "objects": [{"name": "ctrl", "behaviours": [{"name": "Needy"}]},
      {"name": "panel"}, {"name": "door2", "follows": "panel"}]})");
  const LoadResult r = loadScene("S", data.assets, needyRegistry());
  ASSERT_EQ(r.errors.size(), 1u);
  // The error is laid at the controller and its operation, where the clash arises, not at door2.
  EXPECT_NE(r.errors[0].find("ctrl: Needy: Pushdoor shows or hides \"door2\", which follows another object"),
            std::string::npos)
      << r.errors[0];
}

// Every file names its one owner, a generator or a person.
TEST(Loader, EveryFileSaysWhoWritesIt) {
  struct Case {
    const char* head;     // the file's fields before "objects"
    const char* expected; // a part of the one error, or "" when it loads
  };
  // The first two heads are the valid forms, one for each kind of owner. The others name no owner,
  // name both, or give a field a value that says nothing: an empty generator, one that is not a
  // string, or a "hand" that is false.
  for (const Case& c : {
           Case{R"("hand": true)", ""},
           Case{R"("generated": "tools/scene/make_a.py")", ""},
           Case{R"("note": "no owner")", "says neither \"generated\""},
           Case{R"("hand": true, "generated": "tools/scene/make_a.py")", "says both"},
           Case{R"("generated": "")", "\"generated\" must name the generator"},
           Case{R"("generated": true)", "\"generated\" must name the generator"},
           Case{R"("hand": false)", "\"hand\" must be true"},
       }) {
    testing_support::TempData data;
    data.write("scenes/S/10_a.json", std::string("{") + c.head + R"(, "objects": [)" + kGood + "]}");
    const LoadResult r = loadScene("S", data.assets, needyRegistry());
    // Heads that must load are done here; the checks below need an error to look at.
    if (*c.expected == '\0') {
      EXPECT_TRUE(r.ok()) << c.head << ": " << (r.errors.empty() ? "" : r.errors.front());
      continue;
    }
    ASSERT_EQ(r.errors.size(), 1u) << c.head;
    EXPECT_NE(r.errors[0].find("data/scenes/S/10_a.json: "), std::string::npos) << r.errors[0];
    EXPECT_NE(r.errors[0].find(c.expected), std::string::npos) << r.errors[0];
  }
}

// The scene has the controller but neither object it needs. Each missing name gets its own error,
// so an author sees both in one run, and the name used by an operation comes before the required
// ones.
TEST(Loader, MissingNeededObjectIsNamed) {
  testing_support::TempData data;
  data.write("scenes/S/a.json",
             R"({"hand": true, "objects": [{"name": "ctrl", "behaviours": [{"name": "Needy"}]}]})");
  const LoadResult r = loadScene("S", data.assets, needyRegistry());
  ASSERT_EQ(r.errors.size(), 2u);
  EXPECT_NE(r.errors[0].find("ctrl: Needy needs an object named \"door2\""), std::string::npos)
      << r.errors[0];
  EXPECT_NE(r.errors[1].find("needs an object named \"panel\""), std::string::npos) << r.errors[1];
}

// The clip is defined and its track is well formed, so the only fault is that no object answers to
// "ghost". The error is reported against anim, the object that lists the clip, since a clip can
// only be checked against the objects where it is used.
TEST(Loader, ClipTrackMustReachItsObject) {
  testing_support::TempData data;
  data.write("scenes/S/a.json", std::string(R"({"hand": true, "clips": {"c": {"length": 1, "tracks": [
      {"path": "ghost", "prop": "shown", "keys": [[0, true]]}]}}, "objects": [)") +
                                    kGood + R"(, {"name": "anim", "clips": ["c"]}]})");
  const LoadResult r = loadScene("S", data.assets, needyRegistry());
  ASSERT_EQ(r.errors.size(), 1u);
  EXPECT_NE(r.errors[0].find("anim: clip \"c\" animates \"ghost\""), std::string::npos) << r.errors[0];
}

TEST(Loader, BrokenJsonAndMissingSceneAreReported) {
  testing_support::TempData data;
  // The text stops inside the list, as a half-written file would.
  data.write("scenes/S/a.json", "{\"objects\": [");
  LoadResult r = loadScene("S", data.assets, needyRegistry());
  ASSERT_FALSE(r.ok());
  EXPECT_NE(r.errors[0].find("data/scenes/S/a.json: not valid JSON"), std::string::npos) << r.errors[0];
  // "Nowhere" is well formed as a scene name but has no files, which is a different error from the
  // malformed names tested further down.
  r = loadScene("Nowhere", data.assets, needyRegistry());
  ASSERT_EQ(r.errors.size(), 1u);
  EXPECT_NE(r.errors[0].find("no scene files"), std::string::npos);
}

// Files that must be refused whole, with one line naming the file and why,
// before they cost the stack, the memory or a wait.
TEST(Loader, OutsizedAndStrangeFilesAreReportedNotFollowed) {
  // Opens c0 and then 4,499 more objects, each in the "children" list of the one before, so each
  // step adds a list and an object to the nesting.
  std::string deep = R"({"hand": true, "objects": [{"name": "c0")";
  for (int i = 1; i < 4500; ++i) deep += R"(, "children": [{"name": "c)" + std::to_string(i) + "\"";
  // Closes the 4,499 inner objects with their lists; the line after closes c0, the list of objects
  // and the file. The text is thus valid JSON, and its depth is the only reason to refuse it.
  for (int i = 1; i < 4500; ++i) deep += "}]";
  deep += "}]}";
  std::string wide = R"({"hand": true, "objects": [{"name": "w", "note": [)";
  // The first zero has no comma before it, so the list is valid JSON and only its length is wrong.
  for (int i = 0; i < 1000000; ++i) wide += i ? ",0" : "0";
  wide += "]}]}";
  // The first two texts are refused by the bounds on reading JSON, before an object is built. The
  // last two read as JSON, since 1e39 is a good double, and are refused when the clip's times have
  // to fit a float.
  const struct {
    const char* what;
    std::string text;
    const char* expected;
  } cases[] = {
      {"children nested 4,500 deep", deep, "nested deeper than 64 levels"},
      {"a list of a million elements", wide, "more than 20000 elements"},
      {"a clip longer than a float", R"({"hand": true, "clips": {"c": {"length": 1e39, "tracks": []}}})",
       "clip c: needs a \"length\" in seconds"},
      {"a key time beyond a float",
       R"({"hand": true, "clips": {"c": {"length": 1, "tracks": [{"prop": "alpha", "keys": [[1e39, 1]]}]}}})",
       "a key's time must be a number"},
  };
  for (const auto& c : cases) {
    testing_support::TempData data;
    data.write("scenes/S/a.json", c.text);
    const LoadResult r = loadScene("S", data.assets, needyRegistry());
    // Only the first error is pinned down, not how many there are.
    ASSERT_FALSE(r.errors.empty()) << c.what;
    EXPECT_NE(r.errors[0].find("data/scenes/S/a.json: "), std::string::npos) << r.errors[0];
    EXPECT_NE(r.errors[0].find(c.expected), std::string::npos) << c.what << ": " << r.errors[0];
  }
}

TEST(Loader, SceneFilesThatAreNotFilesAreReported) {
  testing_support::TempData data;
  data.write("scenes/S/10_a.json", std::string(R"({"hand": true, "objects": [)") + kGood + "]}");
  const std::filesystem::path folder = data.root / "scenes" / "S";
  // Opening a FIFO in the ordinary way waits for a writer, and none comes here, so a loader that
  // did so would hang this test instead of failing it.
  ASSERT_EQ(::mkfifo((folder / "20_fifo.json").c_str(), 0600), 0);
  // The link's target is taken relative to its own folder, so it points at itself and can never be
  // resolved.
  std::filesystem::create_symlink("30_loop.json", folder / "30_loop.json");
  // A folder whose name ends like a scene file's, so the ending alone must not decide what is
  // read.
  std::filesystem::create_directory(folder / "40_folder.json");
  const LoadResult r = loadScene("S", data.assets, needyRegistry());
  // One error for each strange entry, in the order of their names: the first does not stop the
  // loader from looking at the rest, and the good 10_a.json adds none.
  ASSERT_EQ(r.errors.size(), 3u);
  EXPECT_NE(r.errors[0].find("20_fifo.json: cannot be read: not a regular file"), std::string::npos)
      << r.errors[0];
  // The words after "cannot be read" are the C library's text for ELOOP.
  EXPECT_NE(r.errors[1].find("30_loop.json: cannot be read: Too many levels of symbolic links"),
            std::string::npos)
      << r.errors[1];
  EXPECT_NE(r.errors[2].find("40_folder.json: cannot be read: a folder"), std::string::npos) << r.errors[2];
}

TEST(Loader, SceneNamesStayInTheScenesFolder) {
  testing_support::TempData data;
  data.write("scenes/S/a.json", std::string(R"({"hand": true, "objects": [)") + kGood + "]}");
  // "../scenes/S" and "S/" would lead to the real folder if joined to a path, so their refusal
  // shows that the form of the name is checked, not merely whether something is there.
  for (const char* name : {"../scenes/S", "/S", "S/", "", "."}) {
    const LoadResult r = loadScene(name, data.assets, needyRegistry());
    ASSERT_EQ(r.errors.size(), 1u) << name;
    EXPECT_NE(r.errors[0].find("is not a scene name"), std::string::npos) << r.errors[0];
  }
  // A picture may sit in a sub-folder, a sound may not: the same "items/knife" is refused as a
  // sound at the end of this test. A dot inside a name is fine, as in "v1".
  EXPECT_TRUE(isAssetName("items/knife", AssetKind::Picture));
  EXPECT_TRUE(isAssetName("pound_cake-2.v1", AssetKind::Sound));
  // Each breaks one rule: a step up, an empty part in the middle, at the start or at the end, a
  // leading dot, a backslash, a space.
  for (const char* bad : {"items/../../x", "items//knife", "/knife", "items/", ".hidden", "a\\b", "a b"})
    EXPECT_FALSE(isAssetName(bad, AssetKind::Picture)) << bad;
  EXPECT_FALSE(isAssetName("items/knife", AssetKind::Sound));
}

TEST(Loader, FilesLoadInNameOrderAndMayNestUnderAnEarlierObject) {
  testing_support::TempData data;
  // Written first although it must load second: the order has to come from the names, not from
  // when the files were made. Its parent, views, is defined in 10_a.json, so loading it first
  // would find no parent.
  data.write("scenes/S/20_b.json", R"({"hand": true, "parent": "views", "objects": [{"name": "kitchen"}]})");
  data.write("scenes/S/10_a.json",
             std::string(R"({"hand": true, "objects": [)") + kGood + R"(, {"name": "views"}]})");
  const LoadResult r = loadScene("S", data.assets, needyRegistry());
  ASSERT_TRUE(r.ok()) << r.errors.front();
  EXPECT_EQ(r.world.scene.path(r.world.scene.find("kitchen")), "views/kitchen");
}

TEST(Loader, Colours) {
  JsonDoc doc;
  std::string problem;
  // The colour is taken from the document inside the lambda, while doc still holds the text just
  // parsed; the next call replaces it. The result is parseColor's verdict, and a text that is not
  // JSON at all fails separately.
  const auto colour = [&](const char* json, Color& c) {
    EXPECT_TRUE(doc.parse(json, {}, problem)) << json << ": " << problem;
    return parseColor(doc.root(), c);
  };
  Color c;
  EXPECT_TRUE(colour(R"("#F3E7D3")", c));
  // Two hex digits make a channel from 0 to 1: F3 is 243, and 243 / 255 is about 0.953. With six
  // digits the alpha is 1, fully opaque.
  EXPECT_NEAR(c.r, 0xF3 / 255.0, 1e-6);
  EXPECT_FLOAT_EQ(c.a, 1);
  EXPECT_TRUE(colour(R"("#00000080")", c));
  // The last two of eight digits are the alpha: 80 is 128, about 0.502.
  EXPECT_NEAR(c.a, 128 / 255.0, 1e-6);
  // A list gives the channels as fractions already, so 0.5 is kept and not divided by 255.
  EXPECT_TRUE(colour("[0.5, 0.5, 0.5]", c));
  EXPECT_FLOAT_EQ(c.g, 0.5f);
  // Five digits fit neither the six nor the eight digit form, and below, G is not a hex digit.
  EXPECT_FALSE(colour(R"("#12345")", c));
  EXPECT_FALSE(colour(R"("#GG0000")", c));
}

} // namespace
