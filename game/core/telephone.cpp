// The telephone of the second wall room. After the ending, the number on the
// bird memo places a call that opens the way up the stairs.
#include "game/core/game_manager.h"
#include "game/core/operations.h"

namespace game {

using namespace engine;

namespace {
constexpr const char* kNumber = "1874103";
constexpr size_t kLongest = 7;
} // namespace

void GameManager::AddDigit(const std::string& digit) {
  codeText1Value += digit;
  playChannel(Phone);
}

void GameManager::clearTyped() { codeText1Value.clear(); }

// Hanging up while the bubble still opens: its clip would show the bubble
// and the answer again after the hang-up hid them, so it stops first.
void GameManager::stopCallBubble() {
  if (const ObjId bubble = obj("fukidashiAnim"); bubble != kNoObj) world->stopClip(bubble);
}

void GameManager::telephoneStep() {
  const ObjId display = obj("codeText1");
  if (display != kNoObj && scene().at(display).text)
    scene().set(scene().at(display).text->text, codeText1Value);
  if (store().IsDone("Gotbirdmemo2") && codeText1Value == kNumber) {
    playChannel(Ring);
    codeText1Value = "calling";
    showObject("fukidashiAnim");
    world->playClip(obj("fukidashiAnim"), "fukidashiAnim");
    hideObject("boutiquemini");
    showObject("stairmini");
    store().MarkDone("Gotphone");
  }
  // An eighth character shows for one frame, then the number starts afresh.
  if (codeText1Value.size() > kLongest) codeText1Value.clear();
}

std::vector<Operation> telephoneOperations() {
  return {
      opText("AddDigit", &GameManager::AddDigit),
      op("Pushcall",
         {hide("phone1"), show("phone2"), show("down"), hide("call"), hide("phonecover"), sound(Phonemove)}),
      op("Pushdown", {show("phone1"), hide("phone2"), hide("down"), call(&GameManager::clearTyped),
                      show("call"), show("phonecover"), call(&GameManager::stopCallBubble), hide("fukidashi"),
                      hide("answer"), sound(Phonemove)}),
  };
}

std::vector<std::string> telephoneNames() {
  return {"codeText1", "fukidashiAnim", "boutiquemini", "stairmini"};
}

} // namespace game
