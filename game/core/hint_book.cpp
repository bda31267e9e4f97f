// The hint book, the settings menu with the music and sound switches, and
// the how-to-play panel.
#include "game/core/game_manager.h"
#include "game/core/operations.h"

namespace game {

using namespace engine;

std::vector<Operation> hintBookOperations() {
  std::vector<Operation> ops = {
      op("PushhintBtn", {show("hintPanel")}),
      op("Pushhintclose", {hide("hintPanel")}),
      op("PushsetBtn", {show("menuPanel"), mark("Gotmenu")}),
      op("PushcloseBtn", {hide("menuPanel")}),
      op("PushBGMoff", {show("BGMonbtn"), hide("BGMPanel"), hide("BGMoffbtn")}),
      op("PushBGMon", {show("BGMPanel"), show("BGMoffbtn"), hide("BGMonbtn")}),
      op("Pushhowto", {hide("howto")}),
  };
  // The pages form a chain: each shows its page and hides both neighbours,
  // so one operation steps forward onto a page and back onto it.
  constexpr int kPages = 19;
  for (int k = 1; k <= kPages; ++k) {
    Steps steps{show("hint" + std::to_string(k))};
    if (k > 1) steps.push_back(hide("hint" + std::to_string(k - 1)));
    if (k < kPages) steps.push_back(hide("hint" + std::to_string(k + 1)));
    ops.push_back(op("Pushtohint" + std::to_string(k), std::move(steps)));
  }
  return ops;
}

std::vector<std::string> hintBookNames() { return {"hinttop"}; }

} // namespace game
