#pragma once
// The controller of the game scene KALDERUNE: every button of the café and
// the rooms behind it binds to one of its operations. Its own state (dial
// values, sequence step flags, the typed telephone number) starts afresh at
// every start of the scene; everything that lasts is a progress key or a
// saved scene object.
#include <array>
#include <string>
#include <vector>

#include "engine/controller.h"
#include "game/core/progress_store.h"
#include "game/locks/dial_arrays.h"

namespace game {

// The sound channels, in declaration order.
enum Channel {
  Locked,
  Click,
  Item,
  Unlock,
  Door,
  Slide,
  Acc,
  Paper,
  Cabi,
  Drop,
  Bite1,
  Water,
  Gulp,
  Cloth,
  Lever,
  Soft,
  Cutlery,
  Phone,
  Phonemove,
  Ring,
  Stair,
  kChannelCount
};

const char* channelName(Channel c);

// A dial array's objects and the pictures of its values, given by the scene
// data ("roLock": [...], "roLockpicture": [...]).
struct DialPictures {
  std::vector<std::string> dials;
  std::vector<std::string> pictures;
};

class GameManager : public engine::ControllerBase<GameManager> {
public:
  static constexpr const char* kClass = "GameManager";
  static engine::Registry::Factory factory();
  std::vector<std::string> picturesUsed() const override;
  const char* className() const override { return kClass; }
  const engine::OperationTable& operations() const override;
  std::vector<std::string> requiredNames() const override;
  void validate(const engine::Scene& scene, std::vector<std::string>& problems) const override;

  void start() override;
  void frame() override;
  void settle() override; // the inventory bar packs its held items
  void playChannel(int channel) override;
  std::string channelName(int channel) const override;

  // Steps that the operation tables call.
  void flipMute();     // every channel's mute state becomes its opposite
  void bindChannels(); // sound source elements 0..20 to the channels

  // A dial button: the checker (its row in checkerSpecs) turns dial
  // `buttonNo` of its array, shows its picture, and opens the lock when every
  // dial shows the answer.
  void turnDial(int checker, int buttonNo);

  // The café hall, the tables and counter, the shelves wall (game/areas/).
  void Pushcuptino();
  void cuptinoNormal(); // the cappuccino back to its normal size, cuptinoset false
  void orangeStep();    // the fruit sequence's rules, one per fruit button
  void lemonStep();
  void grapeStep();
  void pinkStep();
  void faceStep(int button); // PushF1..PushF4 pass 1..4
  void Pushboxlid();
  void Pushsetfood(); // one ingredient of the caprese a press

  // The first wall room and the kitchen (game/areas/).
  void Pushweatherdoor();
  void movePillow(int pillow); // Pushpillow2, Pushpillow3 pass 2, 3
  void PushtoWallroom3();      // the game's way out, to the ending
  void Pushkitchenknob();
  void addTears(int row);   // the tears into the glass on its close-up
  void setGlass(int place); // Pushsetglass1, Pushsetglass2 pass 1, 2
  void Pushsoda1();
  void Pushsunset1();
  void Pushalfredo1();

  // The side kitchen and TV, the weather doors.
  void Pushbox1();         // the tea lock's panel until the lock is open, then the box opens
  void nailStep(int nail); // Pushnail1..Pushnail4 pass 1..4
  void Pushtothursday();   // the weather door's way in, by the game's stage

  // The boutique's night side.
  void Pushpad1(); // the padlock drops off the curtain once the teeth lock is open
  // The balcony: the game's way out after the epilogue, to the title.
  void Pushbackoreality();
  // The second wall room and the washroom door.
  void switchStep(int sw); // Pushsw1..Pushsw4 pass 1..4
  void resetSwitches();
  void Pushtoright(); // the washroom lock's dial, a clockwise eighth
  void Pushtoleft();  // and a counter-clockwise one
  void Pushwcreset();
  void Pushwcknob();

  // The boutique.
  void decorStep(int button); // PushDD1..PushDD4 pass 1..4
  void Pushbaglid1();
  void Pushtocurtain(); // the close-up of the padlock, or the curtain drawn aside once it is off
  // The washroom (and the safe's knock spots in the second wall room).
  void knockStep(int spot); // Pushknock1..Pushknock3 pass 1..3
  void moveRoll(int roll);  // Pushroll1, Pushroll3 pass 1, 3

  // The window room.
  void Pushshade();     // the lamp shade to its other place, turned; shadeset flips
  void Pushglassbox1(); // the glass box opens once the glass lock is off

  // The telephone's keypad: each key passes its digit.
  void AddDigit(const std::string& digit);
  void clearTyped();
  void stopCallBubble(); // the hang-up ends the bubble's clip
  void telephoneStep();  // every frame

  ProgressStore store() const { return ProgressStore(*world); }
  // Removes the scene's banner (the GoogleAds2 on the object `banneradmob`):
  // the last of the three things every way out of the scene does, after
  // requesting the next scene and SaveNow (game::leaveScene does all three).
  void BannerDestroy();
  std::string banneradmob = "GoogleAds2";
  // An item is selected when its toggle is on and its slot is shown in the
  // scene: a used-up item's toggle may stay on, but its slot is hidden.
  bool selected(const std::string& item) const;
  // The player stands in `view` when its own shown state is on.
  bool standsIn(const std::string& view) const { return on(view); }

  // Transient state, public for the play-script state print and the tests.
  std::array<std::vector<int>, kDialArrayCount> numbers;
  std::array<bool, 8> step{};  // fruit sequence
  std::array<bool, 9> fstep{}; // face art
  std::array<bool, 7> ds{};    // decor lock
  std::array<bool, 6> bs{};    // switch sequence
  std::array<bool, 16> wcs{};  // washroom lock's turning sequence
  std::array<bool, 6> ss{};    // knock sequence
  bool wciszero = false;
  bool cuptinoset = false, pillowset2 = false, pillowset3 = false, roll1set = false, roll3set = false,
       shadeset = false;
  std::string codeText1Value;
  std::array<DialPictures, kDialArrayCount> dialPictures; // from the scene data
  // The held items' slots in the order they were taken: the bar's places
  // from the first on. Read from the slots' places at the first settle.
  std::vector<engine::ObjId> barOrder;
  bool barRead = false, barFullReported = false;

private:
  void setCuptino(bool enlarged);
  void washroomTurn(bool right);
  void turnMaru(float degrees);
  void packBar();
  void validateSoundSources(const engine::Scene& scene, std::vector<std::string>& problems) const;
  // Sound source element bound to each channel at start-up (-1: unbound).
  std::array<int, kChannelCount> channelElement_ = [] {
    std::array<int, kChannelCount> a{};
    a.fill(-1);
    return a;
  }();
};

// Rows that run only while `item` is the selected item (tested when the row
// runs), for the operations that use an item on something.
inline engine::Step ifSelected(std::string item, engine::Steps then) {
  return engine::when(&GameManager::selected, std::move(item), std::move(then));
}

// Rows that run only while the player still stands in `view`, for a timed
// sequence that moves the player on from where it started.
inline engine::Step ifStandingIn(std::string view, engine::Steps then) {
  return engine::when(&GameManager::standsIn, std::move(view), std::move(then));
}

} // namespace game
