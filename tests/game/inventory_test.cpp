// The inventory on the real game scene: selection needs the slot shown, and
// every close-up operation hides exactly its own list of other close-ups.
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

// Each close-up operation, what it shows and exactly what it hides, as the
// game's design lists them.
constexpr const char* kCloseUpTable = R"(
LadleitemD ladleBig : order1Big letterBig knifeBig basilsetBig basilBig napkinBig tomatoBig slicedtomatoBig slicedmozzBig
KnifeitemD knifeBig : ladleBig order1Big letterBig basilsetBig mozzBig basilBig napkinBig tomatoBig slicedtomatoBig slicedmozzBig cordBig boxBig dishBig ringBig weatherkeyBig alfredoBig cutterBig memoBig eyemaskBig handleBig raviolicutterBig ravioliBig saucedishBig ravidishBig compdishBig bookkeyBig greenmemoBig clothBig tipBig cleanerBig wetclothBig onionBig glassBig mincedBig
BasilsetitemD basilsetBig : knifeBig ladleBig order1Big letterBig mozzBig slicedtomatoBig slicedmozzBig
MozzitemD mozzBig : knifeBig order1Big letterBig basilsetBig basilBig napkinBig tomatoBig slicedtomatoBig
BasilitemD basilBig : knifeBig ladleBig order1Big letterBig mozzBig napkinBig tomatoBig slicedtomatoBig slicedmozzBig
NapkinitemD napkinBig : knifeBig ladleBig order1Big letterBig basilBig mozzBig slicedmozzBig
TomatoitemD tomatoBig : knifeBig ladleBig order1Big letterBig basilBig mozzBig slicedmozzBig
SlicedtomatoitemD slicedtomatoBig : knifeBig ladleBig order1Big letterBig basilBig mozzBig slicedmozzBig napkinBig
SlicedmozzitemD slicedmozzBig : knifeBig ladleBig order1Big letterBig basilBig slicedtomatoBig napkinBig
CorditemD cordBig : knifeBig letterBig boxBig dishBig ringBig weatherkeyBig alfredoBig cutterBig memoBig eyemaskBig handleBig raviolicutterBig ravioliBig saucedishBig ravidishBig compdishBig
BoxitemD boxBig : knifeBig letterBig cordBig dishBig
DishitemD dishBig : knifeBig letterBig cordBig boxBig ringBig weatherkeyBig alfredoBig cutterBig eyemaskBig handleBig raviolicutterBig ravioliBig
RingitemD ringBig : knifeBig letterBig cordBig dishBig
WeatherkeyitemD weatherkeyBig : knifeBig letterBig cordBig dishBig
AlfredoitemD alfredoBig : knifeBig letterBig cordBig dishBig cutterBig memoBig eyemaskBig handleBig raviolicutterBig ravioliBig ravidishBig
CutteritemD cutterBig : knifeBig letterBig cordBig dishBig alfredoBig memoBig eyemaskBig handleBig saucedishBig
MemoitemD memoBig : knifeBig letterBig cordBig dishBig alfredoBig cutterBig saucedishBig
EyemaskitemD eyemaskBig : knifeBig letterBig cordBig dishBig alfredoBig cutterBig saucedishBig
HandleitemD handleBig : knifeBig letterBig cordBig dishBig alfredoBig cutterBig saucedishBig
RaviolicutteritemD raviolicutterBig : knifeBig letterBig cordBig dishBig alfredoBig saucedishBig
RavioliitemD ravioliBig : knifeBig letterBig cordBig dishBig alfredoBig saucedishBig
SaucedishitemD saucedishBig : knifeBig letterBig cordBig dishBig alfredoBig ravioliBig
RavidishitemD ravidishBig : knifeBig letterBig cordBig dishBig alfredoBig ravioliBig
CompdishitemD compdishBig : knifeBig letterBig cordBig
BookkeyitemD bookkeyBig : knifeBig letterBig
GreenmemoitemD greenmemoBig : knifeBig letterBig
ClothitemD clothBig : knifeBig letterBig tipBig cleanerBig
TipitemD tipBig : knifeBig letterBig clothBig
CleaneritemD cleanerBig : knifeBig letterBig clothBig
WetclothitemD wetclothBig : knifeBig letterBig
OnionitemD onionBig : knifeBig letterBig glassBig
GlassitemD glassBig : knifeBig letterBig onionBig mincedBig tearsBig
MinceditemD mincedBig : knifeBig letterBig glassBig
TearsitemD tearsBig : knifeBig letterBig glassBig sodaglassBig sunsetglassBig sodasunsetBig
TearsglassitemD tearsglassBig : letterBig
SodatearsitemD sodatearsBig : letterBig
TearssunsetitemD tearssunsetBig : letterBig
SodaglassitemD sodaglassBig : letterBig tearsBig
SodasunsetitemD sodasunsetBig : letterBig tearsBig
SunsetglassitemD sunsetglassBig : letterBig tearsBig
SunsetwithyouitemD sunsetwithyouBig : letterBig
BirdmemoitemD birdmemoBig : letterBig
)";

// The close-ups these operations touch, plus others that must never be touched.
const std::vector<std::string>& allCloseUps() {
  static const std::vector<std::string> all = [] {
    std::vector<std::string> v = {"roselockBig", "kitchenlockBig", "boxlockBig"};
    std::istringstream in(kCloseUpTable);
    std::string word;
    while (in >> word)
      if (word.size() > 3 && word.compare(word.size() - 3, 3, "Big") == 0 &&
          std::find(v.begin(), v.end(), word) == v.end())
        v.push_back(word);
    return v;
  }();
  return all;
}

TEST_F(InventoryTest, EveryCloseUpOperationHidesExactlyItsList) {
  std::istringstream rows(kCloseUpTable);
  std::string line;
  int checked = 0;
  while (std::getline(rows, line)) {
    std::istringstream in(line);
    std::string op, shows, colon, h;
    if (!(in >> op >> shows >> colon)) continue;
    std::vector<std::string> hides;
    while (in >> h) hides.push_back(h);
    for (const std::string& c : allCloseUps()) setShown(c, true);
    setShown(shows, false);
    ASSERT_TRUE(world.invoke(op)) << op;
    EXPECT_TRUE(on(shows)) << op << " shows " << shows;
    for (const std::string& c : allCloseUps()) {
      if (c == shows) continue;
      const bool listed = std::find(hides.begin(), hides.end(), c) != hides.end();
      EXPECT_EQ(on(c), !listed) << op << (listed ? " must hide " : " must leave ") << c;
    }
    ++checked;
  }
  EXPECT_EQ(checked, 42); // the table above has a row per item
}

TEST_F(InventoryTest, CloseAllLeavesLockAndRecipeCloseUpsAlone) {
  for (const std::string& c : allCloseUps()) setShown(c, true);
  world.invoke("Pushitemclose");
  for (const std::string& c : allCloseUps()) {
    const bool lock = c == "roselockBig" || c == "kitchenlockBig" || c == "boxlockBig";
    EXPECT_EQ(on(c), lock) << c;
  }
}

} // namespace
