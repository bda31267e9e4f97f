#pragma once
// Gives a picture or a text its Japanese or its English form, by the
// device's language when the object starts (every other language gets
// English).
#include <string>

#include "engine/controller.h"
#include "engine/text_layout.h"
#include "engine/world.h"

namespace game {

class LocalizeText : public engine::ControllerBase<LocalizeText> {
public:
  static constexpr const char* kClass = "LocalizeText";
  static engine::Registry::Factory factory();
  const char* className() const override { return kClass; }
  std::vector<std::string> picturesUsed() const override { return {m_image_jp, m_image_en}; }
  void start() override { SetLanguageUI(); }
  void SetLanguageUI();

  std::string m_image_jp, m_image_en, m_text_jp, m_text_en;
};

// Lays out every text of a loaded scene in its box, in each language it is
// shown in (a LocalizeText's two texts, else the text itself), and reports
// what breaks a rule or does not fit: "file: object/path: Japanese text: ...".
void checkTexts(const engine::World& world, const engine::FontMetrics& font,
                std::vector<std::string>& problems);

} // namespace game
