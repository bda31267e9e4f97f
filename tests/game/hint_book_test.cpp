// The hint book on the real game scene: its pages form a chain, and every
// arrow on a page, tapped, shows the page it names and hides the page it
// leaves, whichever page was open before.
#include <map>
#include <regex>

#include "game_scene.h"

namespace {

class HintBookTest : public GameSceneTest {
protected:
  bool on(engine::ObjId id) { return world.scene.at(id).active; }
  // The pages: the children of the book's panel named hint1, hint2, ...
  std::map<int, engine::ObjId> pages() {
    std::map<int, engine::ObjId> found;
    const std::regex name("hint([0-9]+)");
    std::smatch m;
    for (engine::ObjId c : world.scene.at(world.scene.find("hintPanel")).children)
      if (std::regex_match(world.scene.at(c).name, m, name)) found[std::stoi(m[1])] = c;
    return found;
  }
};

TEST_F(HintBookTest, EveryArrowLeavesItsPageForTheOneItNames) {
  const std::map<int, engine::ObjId> book = pages();
  ASSERT_GE(book.size(), 2u);
  EXPECT_EQ(book.begin()->first, 1);
  EXPECT_EQ(book.rbegin()->first, static_cast<int>(book.size())) << "the pages are numbered without a gap";
  // Past the opening story and the how-to panel, the book open, its cover away.
  world.setShown(world.scene.find("openPanel"), false);
  world.setShown(world.scene.find("howto"), false);
  world.setShown(world.scene.find("hintPanel"), true);
  world.setShown(world.scene.find("hinttop"), false);
  const std::regex arrowOp("Pushtohint([0-9]+)");
  for (const auto& [k, page] : book) {
    int arrows = 0;
    for (engine::ObjId a : world.scene.at(page).children) {
      const engine::Object& arrow = world.scene.at(a);
      std::smatch m;
      if (!arrow.button || !std::regex_match(arrow.button->op, m, arrowOp)) continue;
      ++arrows;
      const int target = std::stoi(m[1]);
      ASSERT_TRUE(book.count(target))
          << "hint" << k << "'s arrow names page " << target << ", which is missing";
      EXPECT_EQ(std::abs(target - k), 1) << "hint" << k << "'s arrow leads to a neighbour";
      for (const auto& [j, other] : book) world.setShown(other, j == k);
      const engine::ObjId hit = world.tap(engine::World::worldToScreen(world.scene.world(a).pos));
      EXPECT_EQ(hit, a) << "hint" << k << "'s arrow to " << target << " can be tapped; the tap lands on "
                        << (hit == engine::kNoObj ? "nothing" : world.scene.path(hit));
      EXPECT_FALSE(on(page)) << "page " << target << " must hide page " << k << ", which its arrow leaves";
      EXPECT_TRUE(on(book.at(target))) << "hint" << k << "'s arrow shows page " << target;
      for (const auto& [j, other] : book)
        if (j != target) {
          EXPECT_FALSE(on(other)) << "after hint" << k << " -> " << target << ", hint" << j;
        }
    }
    EXPECT_EQ(arrows, (k > 1) + (k < static_cast<int>(book.size()))) << "hint" << k << "'s arrows";
  }
}

} // namespace
