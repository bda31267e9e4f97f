#include "game/behaviours/open_text.h"

namespace game {

using namespace engine;

const OperationTable& OpenText::operations() const {
  // Freezes the fade a second after it is started; the scene data may start it.
  static const OperationTable table({}, {{"orikaesiwait", {wait(1), call(&OpenText::freeze)}}});
  return table;
}

void OpenText::validate(const Scene& s, std::vector<std::string>& problems) const {
  if (!s.at(self).text) problems.push_back("needs a text on its object");
}

void OpenText::start() {
  const Color c = scene().at(self).text->color;
  red = c.r;
  green = c.g;
  blue = c.b;
}

void OpenText::frame() {
  if (orikaesi) return;
  // The alpha is not bounded: above 1 it draws fully opaque.
  scene().at(self).text->color = {red, green, blue, alfa};
  alfa += speed;
}

} // namespace game
