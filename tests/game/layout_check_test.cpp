// Tap targets a finger can hit: the sizes `cafe-escape check` asks of every
// button and toggle, measured as drawn on the screen.
#include <gtest/gtest.h>

#include "game/core/layout_check.h"

namespace {

using engine::Object;

// One target to measure: w and h are its own size before parentScale is applied, and fine means
// that no problem may be reported.
struct SizeCase {
  const char* what;
  const char* picture; // "" for a hot spot without a picture
  float w, h;
  float parentScale;
  bool toggle;
  bool fine;
};

class TapTargets : public ::testing::TestWithParam<SizeCase> {};

// Builds a scene of one view with one target in it and runs the check. A good target leaves the
// list empty; a bad one adds exactly one problem, which opens with the object's file and its path
// in the scene.
TEST_P(TapTargets, SmallTargetsAreReportedByFileAndPath) {
  const SizeCase& c = GetParam();
  engine::Scene scene;
  Object view;
  view.name = "Room1";
  view.scale = {c.parentScale, c.parentScale, 1};
  const engine::ObjId v = scene.add(view, 0);
  Object b;
  b.name = "target";
  b.file = "data/scenes/S/10_a.json";
  b.size = {c.w, c.h};
  // Without a picture the image stays unset, so the target is a bare hot spot and not an image
  // with an empty name.
  if (*c.picture) b.image = engine::Image{c.picture, {}};
  if (c.toggle)
    b.toggle = engine::Toggle{};
  else {
    b.button = engine::Button{};
    b.button->op = "Pushtarget";
  }
  scene.add(b, v);
  std::vector<std::string> problems;
  game::checkTapTargets(scene, problems);
  if (c.fine) {
    // The message is only built when the expectation fails, so front() is never called on an empty
    // list.
    EXPECT_TRUE(problems.empty()) << c.what << ": " << problems.front();
  } else {
    ASSERT_EQ(problems.size(), 1u) << c.what;
    // A result of 0 from rfind with start 0 means the text begins with this prefix; the wording
    // after it is left open.
    EXPECT_EQ(problems[0].rfind("data/scenes/S/10_a.json: Room1/target: ", 0), 0u) << problems[0];
  }
}

// The cases sit close to the limits. A plain button passes at 60 and fails at 59 though its other
// side is 200, so the shorter side decides; navigation pictures fail at 84 and pass at 88. The
// parent's scale counts: 100 * 0.5 = 50 fails, while 80 * 1.2 = 96 passes.
INSTANTIATE_TEST_SUITE_P(
    Cases, TapTargets,
    ::testing::Values(SizeCase{"a plain button of 60 px", "", 60, 200, 1, false, true},
                      SizeCase{"a plain button of 59 px", "", 59, 200, 1, false, false},
                      SizeCase{"an inventory toggle under 60 px", "items/knife", 56, 56, 1, true, false},
                      SizeCase{"a turn arrow of 84 px", "rooms/ui_left", 84, 112, 1, false, false},
                      SizeCase{"a turn arrow of 96 px", "rooms/ui_left", 96, 120, 1, false, true},
                      SizeCase{"a back button of 68 px", "rooms/ui_back", 150, 68, 1, false, false},
                      SizeCase{"a close button of 80 px", "hint/close", 80, 80, 1, false, false},
                      SizeCase{"a page arrow of 88 px", "rooms/gb_next", 88, 88, 1, false, true},
                      SizeCase{"a button shrunk by its parent", "", 100, 100, 0.5f, false, false},
                      SizeCase{"a close button grown by its parent", "hint/close", 80, 80, 1.2f, false,
                               true}));

// The second list holds near misses: "rooms/backdrop" merely starts like a back button and
// "locks/arrow_up" ends like "rooms/ui_up", yet neither counts as navigation. An empty name, as a
// hot spot has, must be answered with false too.
TEST(TapTargets, NavigationIsToldByThePicturesName) {
  for (const char* p : {"rooms/ui_left", "rooms/ui_back", "rooms/ui_up", "hint/close", "ads/close",
                        "hint/prev", "rooms/gb_next", "story/next_arrow", "ending/back"})
    EXPECT_TRUE(game::isNavigationPicture(p)) << p;
  for (const char* p :
       {"items/knife", "rooms/cup1", "ads/bakery", "menu/music_on", "rooms/backdrop", "locks/arrow_up", ""})
    EXPECT_FALSE(game::isNavigationPicture(p)) << p;
}

} // namespace
