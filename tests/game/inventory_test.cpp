// The inventory on the real game scene: selection needs the slot shown, and
// every close-up operation shows its own close-up and only hides others.
#include <algorithm>
#include <sstream>

#include "game_scene.h"

namespace {

class InventoryTest : public GameSceneTest {
protected:
  void setShown(const std::string& name, bool shown) { world.setShown(world.scene.find(name), shown); }
  bool on(const std::string& name) { return world.scene.at(world.scene.find(name)).active; }
};

TEST_F(InventoryTest, SelectionNeedsTheToggleAndTheShownSlot) {
  setShown("knife_item", true);
  setShown("tomato_item", true);
  EXPECT_FALSE(gm->selected("knife"));
  world.invoke("Knifeitem");
  EXPECT_TRUE(gm->selected("knife"));
  world.invoke("Tomatoitem"); // the group turns the knife off
  EXPECT_FALSE(gm->selected("knife"));
  EXPECT_TRUE(gm->selected("tomato"));
  // A used-up item keeps its toggle on, but its hidden slot does not count.
  setShown("tomato_item", false);
  EXPECT_TRUE(world.scene.at(world.scene.find("tomatotoggle")).toggle->isOn);
  EXPECT_FALSE(gm->selected("tomato"));
  // Nor does a held item whose bar is hidden.
  setShown("tomato_item", true);
  setShown("inventory", false);
  EXPECT_FALSE(gm->selected("tomato"));
}

// Every close-up of the scene: the overlays named ...Big (items, documents,
// locks, recipes), whoever owns them.
std::vector<std::string> closeUpsOf(const engine::Scene& scene) {
  std::vector<std::string> all;
  for (const engine::Object& o : scene.objects)
    if (o.name.size() > 3 && o.name.compare(o.name.size() - 3, 3, "Big") == 0 &&
        std::find(all.begin(), all.end(), o.name) == all.end())
      all.push_back(o.name);
  return all;
}

// Over the whole scene: every slot's double tap (its close-up operation)
// shows its own close-up, hides only close-ups, and every close-up it does
// not hide keeps its state; no other object of the scene changes, and the
// item is not selected.
TEST_F(InventoryTest, EveryCloseUpOperationShowsItsOwnAndOnlyHidesCloseUps) {
  const std::vector<std::string> closeUps = closeUpsOf(world.scene);
  ASSERT_GT(closeUps.size(), 44u);
  int slots = 0;
  for (const engine::Object& slot : world.scene.objects) {
    // A slot is an inventory place holding the item's toggle button.
    if (!slot.button || slot.button->doubleOp.empty() || slot.parent == engine::kNoObj) continue;
    const std::string& place = world.scene.at(slot.parent).name;
    if (!registry.isPlace(place)) continue;
    ++slots;
    const std::string& op = slot.button->doubleOp;
    const std::string item = place.substr(0, place.size() - 5); // X_item holds item X
    for (const std::string& c : closeUps) setShown(c, true);
    setShown(item + "Big", false);
    std::vector<bool> before;
    for (const engine::Object& o : world.scene.objects) before.push_back(o.active);
    ASSERT_TRUE(world.invoke(op)) << op;
    EXPECT_TRUE(on(item + "Big")) << op << " shows its own close-up";
    EXPECT_FALSE(gm->selected(item)) << op << " does not select " << item;
    int hidden = 0;
    for (size_t i = 1; i < world.scene.objects.size(); ++i) {
      const engine::Object& o = world.scene.objects[i];
      if (o.active == before[i] || o.name == item + "Big") continue;
      const bool closeUp = std::find(closeUps.begin(), closeUps.end(), o.name) != closeUps.end();
      EXPECT_TRUE(closeUp && !o.active)
          << op << " changes " << world.scene.path(static_cast<engine::ObjId>(i))
          << ", which is not a close-up it may hide";
      ++hidden;
    }
    EXPECT_GT(hidden, 0) << op << " hides no other close-up";
  }
  EXPECT_EQ(slots, 42) << "every item's slot has its close-up on a double tap";
}

// The lists differ from item to item by design; the cases the design calls
// out, checked by name.
TEST_F(InventoryTest, CloseUpListsTheDesignCallsOut) {
  struct Case {
    const char* op;
    std::vector<const char*> hides; // all it hides of these
    std::vector<const char*> keeps; // left open
  };
  for (const Case& c : {
           Case{"TearsglassitemD", {"letterBig"}, {"knifeBig", "tearsBig", "order1Big", "glassBig"}},
           Case{"SodatearsitemD", {"letterBig"}, {"knifeBig", "tearsBig", "order1Big"}},
           Case{"TearssunsetitemD", {"letterBig"}, {"knifeBig", "tearsBig", "order1Big"}},
           Case{"SunsetwithyouitemD", {"letterBig"}, {"knifeBig", "tearsBig", "order1Big"}},
           Case{"BirdmemoitemD", {"letterBig"}, {"knifeBig", "tearsBig", "order1Big"}},
           Case{
               "LadleitemD", {"order1Big", "letterBig", "knifeBig", "slicedmozzBig"}, {"mozzBig", "cordBig"}},
           Case{"KnifeitemD", {"ladleBig", "mincedBig", "order1Big"}, {"tearsBig", "birdmemoBig"}},
       }) {
    for (const std::string& name : closeUpsOf(world.scene)) setShown(name, true);
    ASSERT_TRUE(world.invoke(c.op)) << c.op;
    for (const char* h : c.hides) EXPECT_FALSE(on(h)) << c.op << " must hide " << h;
    for (const char* k : c.keeps) EXPECT_TRUE(on(k)) << c.op << " must leave " << k;
  }
}

TEST_F(InventoryTest, CloseAllLeavesLockAndRecipeCloseUpsAlone) {
  const std::vector<std::string> closeUps = closeUpsOf(world.scene);
  for (const std::string& c : closeUps) setShown(c, true);
  world.invoke("Pushitemclose");
  for (const char* c : {"roselockBig", "kitchenlockBig", "boxlockBig", "capreserecipeBig"})
    EXPECT_TRUE(on(c)) << c << " has its own close";
  for (const std::string& c : closeUps) {
    const bool itemOrDocument =
        registry.isPlace(c.substr(0, c.size() - 3) + "_item") || c == "letterBig" || c == "order1Big";
    if (itemOrDocument) {
      EXPECT_FALSE(on(c)) << c;
    }
  }
}

} // namespace
