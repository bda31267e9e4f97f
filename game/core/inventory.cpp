// The inventory: selecting a held item, its close-up, closing the close-ups,
// and the one test every area uses: is this item selected?
#include <algorithm>
#include <array>
#include <cmath>

#include "game/core/game_manager.h"
#include "game/core/operations.h"

namespace game {
namespace {

using namespace engine;

// Every item of the inventory, once, with what its close-up operation hides
// besides showing its own close-up. The lists differ from item to item: a
// close-up not listed stays open.
struct CloseUpRow {
  const char* item;
  std::vector<const char*> hides;
};

const std::vector<CloseUpRow>& closeUpRows() {
  static const std::vector<CloseUpRow> rows = {
      {"ladle",
       {"order1Big", "letterBig", "knifeBig", "basilsetBig", "basilBig", "napkinBig", "tomatoBig",
        "slicedtomatoBig", "slicedmozzBig"}},
      {"knife",
       {"ladleBig",    "order1Big",  "letterBig",        "basilsetBig",   "mozzBig",      "basilBig",
        "napkinBig",   "tomatoBig",  "slicedtomatoBig",  "slicedmozzBig", "cordBig",      "boxBig",
        "dishBig",     "ringBig",    "weatherkeyBig",    "alfredoBig",    "cutterBig",    "memoBig",
        "eyemaskBig",  "handleBig",  "raviolicutterBig", "ravioliBig",    "saucedishBig", "ravidishBig",
        "compdishBig", "bookkeyBig", "greenmemoBig",     "clothBig",      "tipBig",       "cleanerBig",
        "wetclothBig", "onionBig",   "glassBig",         "mincedBig"}},
      {"basilset",
       {"knifeBig", "ladleBig", "order1Big", "letterBig", "mozzBig", "slicedtomatoBig", "slicedmozzBig"}},
      {"mozz",
       {"knifeBig", "order1Big", "letterBig", "basilsetBig", "basilBig", "napkinBig", "tomatoBig",
        "slicedtomatoBig"}},
      {"basil",
       {"knifeBig", "ladleBig", "order1Big", "letterBig", "mozzBig", "napkinBig", "tomatoBig",
        "slicedtomatoBig", "slicedmozzBig"}},
      {"napkin", {"knifeBig", "ladleBig", "order1Big", "letterBig", "basilBig", "mozzBig", "slicedmozzBig"}},
      {"tomato", {"knifeBig", "ladleBig", "order1Big", "letterBig", "basilBig", "mozzBig", "slicedmozzBig"}},
      {"slicedtomato",
       {"knifeBig", "ladleBig", "order1Big", "letterBig", "basilBig", "mozzBig", "slicedmozzBig",
        "napkinBig"}},
      {"slicedmozz",
       {"knifeBig", "ladleBig", "order1Big", "letterBig", "basilBig", "slicedtomatoBig", "napkinBig"}},
      {"cord",
       {"knifeBig", "letterBig", "boxBig", "dishBig", "ringBig", "weatherkeyBig", "alfredoBig", "cutterBig",
        "memoBig", "eyemaskBig", "handleBig", "raviolicutterBig", "ravioliBig", "saucedishBig", "ravidishBig",
        "compdishBig"}},
      {"box", {"knifeBig", "letterBig", "cordBig", "dishBig"}},
      {"dish",
       {"knifeBig", "letterBig", "cordBig", "boxBig", "ringBig", "weatherkeyBig", "alfredoBig", "cutterBig",
        "eyemaskBig", "handleBig", "raviolicutterBig", "ravioliBig"}},
      {"ring", {"knifeBig", "letterBig", "cordBig", "dishBig"}},
      {"weatherkey", {"knifeBig", "letterBig", "cordBig", "dishBig"}},
      {"alfredo",
       {"knifeBig", "letterBig", "cordBig", "dishBig", "cutterBig", "memoBig", "eyemaskBig", "handleBig",
        "raviolicutterBig", "ravioliBig", "ravidishBig"}},
      {"cutter",
       {"knifeBig", "letterBig", "cordBig", "dishBig", "alfredoBig", "memoBig", "eyemaskBig", "handleBig",
        "saucedishBig"}},
      {"memo", {"knifeBig", "letterBig", "cordBig", "dishBig", "alfredoBig", "cutterBig", "saucedishBig"}},
      {"eyemask", {"knifeBig", "letterBig", "cordBig", "dishBig", "alfredoBig", "cutterBig", "saucedishBig"}},
      {"handle", {"knifeBig", "letterBig", "cordBig", "dishBig", "alfredoBig", "cutterBig", "saucedishBig"}},
      {"raviolicutter", {"knifeBig", "letterBig", "cordBig", "dishBig", "alfredoBig", "saucedishBig"}},
      {"ravioli", {"knifeBig", "letterBig", "cordBig", "dishBig", "alfredoBig", "saucedishBig"}},
      {"saucedish", {"knifeBig", "letterBig", "cordBig", "dishBig", "alfredoBig", "ravioliBig"}},
      {"ravidish", {"knifeBig", "letterBig", "cordBig", "dishBig", "alfredoBig", "ravioliBig"}},
      {"compdish", {"knifeBig", "letterBig", "cordBig"}},
      {"bookkey", {"knifeBig", "letterBig"}},
      {"greenmemo", {"knifeBig", "letterBig"}},
      {"cloth", {"knifeBig", "letterBig", "tipBig", "cleanerBig"}},
      {"tip", {"knifeBig", "letterBig", "clothBig"}},
      {"cleaner", {"knifeBig", "letterBig", "clothBig"}},
      {"wetcloth", {"knifeBig", "letterBig"}},
      {"onion", {"knifeBig", "letterBig", "glassBig"}},
      {"glass", {"knifeBig", "letterBig", "onionBig", "mincedBig", "tearsBig"}},
      {"minced", {"knifeBig", "letterBig", "glassBig"}},
      {"tears", {"knifeBig", "letterBig", "glassBig", "sodaglassBig", "sunsetglassBig", "sodasunsetBig"}},
      {"tearsglass", {"letterBig"}},
      {"sodatears", {"letterBig"}},
      {"tearssunset", {"letterBig"}},
      {"sodaglass", {"letterBig", "tearsBig"}},
      {"sodasunset", {"letterBig", "tearsBig"}},
      {"sunsetglass", {"letterBig", "tearsBig"}},
      {"sunsetwithyou", {"letterBig"}},
      {"birdmemo", {"letterBig"}},
  };
  return rows;
}

// Closed by Pushitemclose: the two hall documents and every item close-up.
// Lock, recipe and order close-ups have their own close.
constexpr std::array<const char*, 2> kDocuments = {"letterBig", "order1Big"};

// The bar's places, as the inventory generator lays them out: two rows of
// ten, 72 px apart, the first at the top left, local to the bar.
constexpr int kBarColumns = 10, kBarPlaces = 20;
constexpr float kPlaceStep = 72, kFirstX = -324, kFirstY = 36;

Vec2 placePos(int place) {
  return {kFirstX + kPlaceStep * static_cast<float>(place % kBarColumns),
          kFirstY - kPlaceStep * static_cast<float>(place / kBarColumns)};
}

// The place nearest to a slot's position, in reading order.
int placeOf(const Vec3& pos) {
  const int col = static_cast<int>(std::lround((pos.x - kFirstX) / kPlaceStep));
  const int row = static_cast<int>(std::lround((kFirstY - pos.y) / kPlaceStep));
  return row * kBarColumns + col;
}

std::string capitalised(const char* item) {
  std::string s = item;
  s[0] = static_cast<char>(s[0] - 'a' + 'A');
  return s;
}

} // namespace

void GameManager::settle() { packBar(); }

// Items fill the bar from its first place, in the order they were taken: a
// used-up item's gap closes, a new item goes after the last. The slots are
// saved objects, so their places (and with them the order) survive a quit
// or a kill; a save from before the bar packed has the items at fixed places,
// which give their order.
void GameManager::packBar() {
  Scene& sc = world->scene;
  auto held = [&](ObjId id) { return id != kNoObj && sc.at(id).active; };
  if (!barRead) {
    barRead = true;
    barOrder.clear();
    for (const CloseUpRow& row : closeUpRows())
      if (const ObjId id = obj(std::string(row.item) + "_item"); held(id)) barOrder.push_back(id);
    std::stable_sort(barOrder.begin(), barOrder.end(),
                     [&](ObjId a, ObjId b) { return placeOf(sc.at(a).pos) < placeOf(sc.at(b).pos); });
  }
  std::erase_if(barOrder, [&](ObjId id) { return !held(id); });
  // Items gained together go in the order of the item table.
  for (const CloseUpRow& row : closeUpRows()) {
    const ObjId id = obj(std::string(row.item) + "_item");
    if (held(id) && std::find(barOrder.begin(), barOrder.end(), id) == barOrder.end()) barOrder.push_back(id);
  }
  for (size_t i = 0; i < barOrder.size(); ++i) {
    const Vec2 p = placePos(std::min(static_cast<int>(i), kBarPlaces - 1));
    Vec3& pos = sc.at(barOrder[i]).pos;
    pos.x = p.x;
    pos.y = p.y;
  }
  if (barOrder.size() > static_cast<size_t>(kBarPlaces) && !barFullReported) {
    barFullReported = true;
    world->error("the inventory bar has " + std::to_string(kBarPlaces) + " places, " +
                 std::to_string(barOrder.size()) + " items are held");
  }
}

bool GameManager::selected(const std::string& item) const {
  const ObjId toggle = obj(item + "toggle");
  return toggle != kNoObj && world->scene.at(toggle).toggle && world->scene.at(toggle).toggle->isOn &&
         shown(item + "_item");
}

std::vector<Operation> inventoryOperations() {
  std::vector<Operation> ops;
  for (const CloseUpRow& row : closeUpRows())
    ops.push_back(op(capitalised(row.item) + "item", {select(std::string(row.item) + "toggle")}));
  for (const CloseUpRow& row : closeUpRows()) {
    Steps steps{show(std::string(row.item) + "Big")};
    for (const char* h : row.hides) steps.push_back(hide(h));
    ops.push_back(op(capitalised(row.item) + "itemD", std::move(steps)));
  }
  Steps closeAll;
  for (const char* c : kDocuments) closeAll.push_back(hide(c));
  for (const CloseUpRow& row : closeUpRows()) closeAll.push_back(hide(std::string(row.item) + "Big"));
  ops.push_back(op("Pushitemclose", std::move(closeAll)));
  return ops;
}

std::vector<std::string> inventoryPlaces() {
  std::vector<std::string> places;
  for (const CloseUpRow& row : closeUpRows()) places.push_back(std::string(row.item) + "_item");
  return places;
}

std::vector<std::string> inventoryNames() {
  std::vector<std::string> names;
  for (const CloseUpRow& row : closeUpRows()) {
    names.push_back(std::string(row.item) + "_item");
    names.push_back(std::string(row.item) + "toggle");
  }
  return names;
}

} // namespace game
