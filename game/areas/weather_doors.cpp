// The weather doors behind the first wall room: a maze from the Thursday room
// through six weather rooms (rainy, stormy, snowy, rainy, windy, foggy; one
// left-or-right choice in each), where every wrong door ends in a dead-end
// room whose only way out leads back to the Thursday room; then the boutique
// approach, its entrance with the glass door and the alfredo sign.
//
// The maze keeps no state: the player's place is the view shown, each door's
// state is which of its pictures is shown, and every way into a room closes
// the doors of the approach views it leaves.
#include "game/areas/areas.h"
#include "game/core/game_manager.h"
#include "game/core/operations.h"

namespace game {

using namespace engine;

namespace {

// A door: its opening operation and its closed picture, open picture and
// walk-through button.
struct MazeDoor {
  const char* opener;
  const char* closed;
  const char* open;
  const char* walk;
};

constexpr MazeDoor kDoors[] = {
    {"Pushrainydoor", "rainydoor1", "rainydoor2", "torainy"},
    {"Pushwindydoorb", "windydoor1b", "windydoor2b", "towindyb"},
    {"Pushstormydoor", "stormydoor1", "stormydoor2", "tostormy"},
    {"Pushfoggydoorb", "foggydoor1b", "foggydoor2b", "tofoggyb"},
    {"Pushsnowydoor", "snowydoor1", "snowydoor2", "tosnowy"},
    {"Pushsunnydoor", "sunnydoor1", "sunnydoor2", "tosunny"},
    {"Pushrainydoorb", "rainydoor1b", "rainydoor2b", "torainyb"},
    {"Pushsnowydoorb", "snowydoor1b", "snowydoor2b", "tosnowyb"},
    {"Pushwindydoor", "windydoor1", "windydoor2", "towindy"},
    {"Pushstormydoorb", "stormydoor1b", "stormydoor2b", "tostormyb"},
    {"Pushfoggydoor", "foggydoor1", "foggydoor2", "tofoggy"},
    {"Pushsunnydoorb", "sunnydoor1b", "sunnydoor2b", "tosunnyb"},
    {"Pushbqdoor", "bqdoor1", "bqdoor2", "tobq"},
    {"Pushwrongdoor1", "wrongdoor1", "wrongdoor2", "backtothursday"},
};

// The glass door of the boutique's entrance: its sound comes before its pictures.
constexpr MazeDoor kGlassDoor = {"Pushbgdoor", "bgdoor1", "bgdoor2", "enterbq"};

// The rows that shut a door, found by its closed picture.
Steps closes(const std::string& closed) {
  for (const MazeDoor& d : kDoors)
    if (closed == d.closed) return {show(d.closed), hide(d.open), hide(d.walk)};
  return {};
}

// Shows `view`, hides `hides`, then shuts the doors named by their closed pictures.
Steps enter(const char* view, std::initializer_list<const char*> hides,
            std::initializer_list<const char*> doors) {
  Steps s{show(view)};
  for (const char* h : hides) s.push_back(hide(h));
  for (const char* d : doors) {
    const Steps c = closes(d);
    s.insert(s.end(), c.begin(), c.end());
  }
  return s;
}

Steps plus(Steps a, const Steps& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Where the entrance leads, by the game's stage; every case leaves the
// weather-door view.
const Steps& toStairTop() {
  static const Steps rows = {show("Roomstair6"), hide("Roomweatherdoor")};
  return rows;
}
const Steps& toStairFoot() {
  static const Steps rows = {show("Roomstair1"), hide("Roomweatherdoor")};
  return rows;
}
const Steps& toBoutique() {
  static const Steps rows = {show("Roombq"), hide("Roomweatherdoor")};
  return rows;
}
// The maze starts again at the Thursday room with both first doors shut.
const Steps& toThursday() {
  static const Steps rows =
      plus(enter("Roomthursday", {"Roomtorainy", "Roomtowindy1"}, {"rainydoor1", "windydoor1b"}),
           {hide("Roomweatherdoor")});
  return rows;
}

} // namespace

void GameManager::Pushtothursday() {
  const ProgressStore progress = store();
  if (progress.IsDone("Gotstair"))
    run(toStairTop());
  else if (progress.IsDone("Gotphone"))
    run(toStairFoot());
  else if (progress.IsDone("Gotmaze"))
    run(toBoutique());
  else
    run(toThursday());
}

std::vector<Operation> weatherDoorsMoves() {
  return {
      op("Pushtothursday", &GameManager::Pushtothursday),
      // The turns: each room's left and right way to an approach view.
      op("Pushtoleftorange", {show("Roomtorainy"), hide("Roomthursday")}),
      op("Pushtorightorange", {show("Roomtowindy1"), hide("Roomthursday")}),
      op("PushtorainyLD", {show("Roomtofoggy2"), hide("Roomrainy")}),
      op("PushtorainyRD", {show("Roomtostormy"), hide("Roomrainy")}),
      op("PushtostormyLD", {show("Roomtosunny"), hide("Roomstormy")}),
      op("PushtostormyRD", {show("Roomtosnowy"), hide("Roomstormy")}),
      op("PushtosnowyLD", {show("Roomtorainy2"), hide("Roomsnowy")}),
      op("PushtosnowyRD", {show("Roomtosnowy2"), hide("Roomsnowy")}),
      op("PushtorainyLD2", {show("Roomtowindy"), hide("Roomrainy2")}),
      op("PushtorainyRD2", {show("Roomtostormy2"), hide("Roomrainy2")}),
      op("PushtowindyLD", {show("Roomtosunny2"), hide("Roomwindy")}),
      op("PushtowindyRD", {show("Roomtofoggy"), hide("Roomwindy")}),
      op("PushtofoggyLD", {show("Roomtoboutique"), hide("Roomfoggy")}),
      op("PushtofoggyRD", {show("Roomtoboutique"), hide("Roomfoggy")}),
      // Into a weather room, through its door or back from the approach views
      // that lead out of it: those views' doors all shut.
      op("Pushtorainy", enter("Roomrainy", {"Roomtorainy", "Roomtostormy", "Roomtofoggy2"},
                              {"rainydoor1", "stormydoor1", "foggydoor1b"})),
      op("Pushtostormy", enter("Roomstormy", {"Roomtostormy", "Roomtosnowy", "Roomtosunny"},
                               {"stormydoor1", "sunnydoor1", "snowydoor1"})),
      op("Pushtosnowy", enter("Roomsnowy", {"Roomtosnowy", "Roomtorainy2", "Roomtosnowy2"},
                              {"snowydoor1", "rainydoor1b", "snowydoor1b"})),
      op("Pushtorainyb", enter("Roomrainy2", {"Roomtorainy2", "Roomtowindy", "Roomtostormy2"},
                               {"rainydoor1b", "windydoor1", "stormydoor1b"})),
      op("Pushtowindy", enter("Roomwindy", {"Roomtowindy", "Roomtofoggy", "Roomtosunny2"},
                              {"windydoor1", "foggydoor1", "sunnydoor1b"})),
      op("Pushtofoggy", enter("Roomfoggy", {"Roomtofoggy", "Roomtoboutique"}, {"foggydoor1", "bqdoor1"})),
      // A wrong door: a dead end whose one way out is the wrong door.
      op("Pushtowindyb", enter("Roomwwindy", {"Roomtowindy1"}, {"windydoor1b"})),
      op("Pushtofoggyb", enter("Roomwfoggy", {"Roomtofoggy2"}, {"foggydoor1b"})),
      op("Pushtosunny", enter("Roomwsunny", {"Roomtosunny"}, {"sunnydoor1"})),
      op("Pushtosnowyb", enter("Roomwsnowy", {"Roomtosnowy2"}, {"snowydoor1b"})),
      op("Pushtostormyb", enter("Roomwstormy", {"Roomtostormy2"}, {"stormydoor1b"})),
      op("Pushtosunnyb", enter("Roomwsunny", {"Roomtosunny2"}, {"sunnydoor1b"})),
      op("Pushtowrongdoor", {show("Roomwrongdoor"), hide("Roomwwindy"), hide("Roomwsunny"),
                             hide("Roomwfoggy"), hide("Roomwsnowy"), hide("Roomwstormy")}),
      op("Pushbacktothursday", enter("Roomthursday", {"Roomwrongdoor"}, {"wrongdoor1"})),
      // Through the boutique door: the maze is done for good.
      op("Pushtobq", plus(enter("Roombq", {"Roomtoboutique"}, {"bqdoor1"}),
                          {show("boutiquemini"), show("alfmic2"), mark("Gotmaze")})),
      // Up to the entrance, also the way back from the sign and from the
      // boutique: the boutique's curtain is closed again.
      op("Pushtoboutiqueup", {show("Roombqent"), show("tocurtain"), show("curt1"), hide("Roombq"),
                              hide("Roombqsign"), hide("Roombqin"), hide("curtopen"), hide("tonight")}),
      op("Pushtobqsign", {show("Roombqsign"), hide("Roombqent")}),
      // Down to the approach: the glass door shuts behind the player.
      op("Pushbacktobq",
         {show("Roombq"), show("bgdoor1"), hide("Roombqent"), hide("bgdoor2"), hide("enterbq")}),
      op("Pushenterbq", {show("Roombqin"), hide("Roombqent")}),
  };
}

std::vector<Operation> weatherDoorsOperations() {
  std::vector<Operation> ops;
  for (const MazeDoor& d : kDoors)
    ops.push_back(op(d.opener, {show(d.open), show(d.walk), hide(d.closed), sound(Door)}));
  ops.push_back(op(kGlassDoor.opener,
                   {sound(Door), show(kGlassDoor.open), show(kGlassDoor.walk), hide(kGlassDoor.closed)}));
  ops.push_back(
      op("Pushgetalf", {show("alfredoBig"), show("alfredo_item"), hide("getalfsign"), hide("alfmini"),
                        hide("alfmic"), hide("alfmic2"), mark("Gotalfsign"), sound(Item)}));
  return ops;
}

std::vector<std::string> weatherDoorsNames() {
  return namesIn({&toStairTop(), &toStairFoot(), &toBoutique(), &toThursday()});
}

} // namespace game
