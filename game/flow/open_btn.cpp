/*
 * Moves the opening story on through two button operations and a timed sequence, whose last step
 * marks Gotopening so that later starts keep the panel hidden.
 */
#include "game/flow/open_btn.h"

#include "game/core/progress_store.h"

namespace game {

using namespace engine;

const OperationTable& OpenBtn::operations() const {
  static const OperationTable table(
      {
          op("PushopenBtn",
             {hide("openBtn"), show("openBtn2"), call(&OpenBtn::fadeFirstPicture), show("open2")}),
          op("PushopenBtn2",
             {show("open3"), playClip("open3", "palmcircle"), hide("Opentext"), startSequence("coroutineA")}),
      },
      {{"coroutineA", {wait(2), hide("openPanel"), mark("Gotopening")}}});
  return table;
}

std::vector<std::string> OpenBtn::requiredNames() const { return {"open1"}; }

// Shows the panel first and hides it again if the story was seen, so the result does not depend on
// how the scene data left it.
void OpenBtn::start() {
  ProgressStore progress(*world);
  showObject("openPanel");
  log(progress.ReadValue("Gotopening", false) ? "True" : "False");
  if (progress.IsDone("Gotopening")) hideObject("openPanel");
}

void OpenBtn::fadeFirstPicture() {
  const ObjId id = obj("open1");
  if (id != kNoObj && scene().at(id).image) scene().at(id).image->color = {0, 0, 0, 0};
}

} // namespace game
