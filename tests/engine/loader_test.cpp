// Scene files are the contract between code and content: every problem is
// reported with its file and the object's path.
#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/loader.h"
#include "test_scene.h"

namespace {

using namespace engine;

class Needy : public ControllerBase<Needy> {
public:
  const char* className() const override { return "Needy"; }
  const OperationTable& operations() const override {
    static const OperationTable table({op("Pushdoor", {show("door2")})});
    return table;
  }
  std::vector<std::string> requiredNames() const override { return {"panel"}; }
};

struct BadCase {
  const char* what;
  const char* objects;  // the "objects" list of the scene file
  const char* expected; // a part of the one error
};

class LoaderErrors : public ::testing::TestWithParam<BadCase> {};

Registry needyRegistry() {
  Registry r;
  r.add("Needy", [](const nlohmann::json& fields, std::vector<std::string>& errors) {
    rejectUnknownFields(fields, {}, errors);
    return std::make_unique<Needy>();
  });
  return r;
}

constexpr const char* kGood = R"({"name": "ctrl", "behaviours": [{"name": "Needy"}]},
  {"name": "panel"}, {"name": "door2"})";

TEST(Loader, GoodSceneLoads) {
  testing_support::TempData data;
  data.write("scenes/S/10_a.json", std::string(R"({"hand": true, "objects": [)") + kGood + "]}");
  const LoadResult r = loadScene("S", AssetPaths{data.root}, needyRegistry());
  EXPECT_TRUE(r.ok()) << (r.errors.empty() ? "" : r.errors.front());
  EXPECT_EQ(r.world.controllers.size(), 1u);
}

TEST_P(LoaderErrors, ReportsFileAndPath) {
  testing_support::TempData data;
  data.write("scenes/S/10_a.json",
             std::string(R"({"hand": true, "objects": [)") + kGood + "," + GetParam().objects + "]}");
  const LoadResult r = loadScene("S", AssetPaths{data.root}, needyRegistry());
  ASSERT_EQ(r.errors.size(), 1u) << GetParam().what;
  EXPECT_NE(r.errors[0].find("data/scenes/S/10_a.json: "), std::string::npos) << r.errors[0];
  EXPECT_NE(r.errors[0].find(GetParam().expected), std::string::npos) << r.errors[0];
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LoaderErrors,
    ::testing::Values(
        BadCase{"unknown field", R"({"name": "room", "children": [{"name": "cup", "shwn": true}]})",
                "room/cup: unknown field \"shwn\""},
        BadCase{"missing picture", R"({"name": "room", "image": {"picture": "rooms/none"}})",
                "room: missing picture \"rooms/none\""},
        BadCase{"picture outside the art folder", R"({"name": "room", "image": {"picture": "../secret"}})",
                "must be a name under data/art"},
        BadCase{"unbound operation", R"({"name": "knob", "button": {"op": "Pushknob"}})",
                "knob: button bound to \"Pushknob\", which no controller of the scene offers"},
        BadCase{"unbound double tap",
                R"({"name": "slot", "button": {"op": "Pushdoor", "double": {"op": "SlotD"}}})",
                "\"SlotD\", which no controller"},
        BadCase{"needed name twice", R"({"name": "panel"})", "needs one object named \"panel\", found 2"},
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
        BadCase{"bad value", R"({"name": "w", "pos": "left"})", "w: \"pos\" must be"}));

// Every file names its one owner, a generator or a person.
TEST(Loader, EveryFileSaysWhoWritesIt) {
  struct Case {
    const char* head;     // the file's fields before "objects"
    const char* expected; // a part of the one error, or "" when it loads
  };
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
    const LoadResult r = loadScene("S", AssetPaths{data.root}, needyRegistry());
    if (*c.expected == '\0') {
      EXPECT_TRUE(r.ok()) << c.head << ": " << (r.errors.empty() ? "" : r.errors.front());
      continue;
    }
    ASSERT_EQ(r.errors.size(), 1u) << c.head;
    EXPECT_NE(r.errors[0].find("data/scenes/S/10_a.json: "), std::string::npos) << r.errors[0];
    EXPECT_NE(r.errors[0].find(c.expected), std::string::npos) << r.errors[0];
  }
}

TEST(Loader, MissingNeededObjectIsNamed) {
  testing_support::TempData data;
  data.write("scenes/S/a.json",
             R"({"hand": true, "objects": [{"name": "ctrl", "behaviours": [{"name": "Needy"}]}]})");
  const LoadResult r = loadScene("S", AssetPaths{data.root}, needyRegistry());
  ASSERT_EQ(r.errors.size(), 2u);
  EXPECT_NE(r.errors[0].find("ctrl: Needy needs an object named \"door2\""), std::string::npos)
      << r.errors[0];
  EXPECT_NE(r.errors[1].find("needs an object named \"panel\""), std::string::npos) << r.errors[1];
}

TEST(Loader, ClipTrackMustReachItsObject) {
  testing_support::TempData data;
  data.write("scenes/S/a.json", std::string(R"({"hand": true, "clips": {"c": {"length": 1, "tracks": [
      {"path": "ghost", "prop": "shown", "keys": [[0, true]]}]}}, "objects": [)") +
                                    kGood + R"(, {"name": "anim", "clips": ["c"]}]})");
  const LoadResult r = loadScene("S", AssetPaths{data.root}, needyRegistry());
  ASSERT_EQ(r.errors.size(), 1u);
  EXPECT_NE(r.errors[0].find("anim: clip \"c\" animates \"ghost\""), std::string::npos) << r.errors[0];
}

TEST(Loader, BrokenJsonAndMissingSceneAreReported) {
  testing_support::TempData data;
  data.write("scenes/S/a.json", "{\"objects\": [");
  LoadResult r = loadScene("S", AssetPaths{data.root}, needyRegistry());
  ASSERT_FALSE(r.ok());
  EXPECT_NE(r.errors[0].find("data/scenes/S/a.json: not valid JSON"), std::string::npos) << r.errors[0];
  r = loadScene("Nowhere", AssetPaths{data.root}, needyRegistry());
  ASSERT_EQ(r.errors.size(), 1u);
  EXPECT_NE(r.errors[0].find("no scene files"), std::string::npos);
}

TEST(Loader, FilesLoadInNameOrderAndMayNestUnderAnEarlierObject) {
  testing_support::TempData data;
  data.write("scenes/S/20_b.json", R"({"hand": true, "parent": "views", "objects": [{"name": "kitchen"}]})");
  data.write("scenes/S/10_a.json",
             std::string(R"({"hand": true, "objects": [)") + kGood + R"(, {"name": "views"}]})");
  const LoadResult r = loadScene("S", AssetPaths{data.root}, needyRegistry());
  ASSERT_TRUE(r.ok()) << r.errors.front();
  EXPECT_EQ(r.world.scene.path(r.world.scene.find("kitchen")), "views/kitchen");
}

TEST(Loader, Colours) {
  Color c;
  EXPECT_TRUE(parseColor("#F3E7D3", c));
  EXPECT_NEAR(c.r, 0xF3 / 255.0, 1e-6);
  EXPECT_FLOAT_EQ(c.a, 1);
  EXPECT_TRUE(parseColor("#00000080", c));
  EXPECT_NEAR(c.a, 128 / 255.0, 1e-6);
  EXPECT_TRUE(parseColor(nlohmann::json::array({0.5, 0.5, 0.5}), c));
  EXPECT_FALSE(parseColor("#12345", c));
  EXPECT_FALSE(parseColor("#GG0000", c));
}

} // namespace
