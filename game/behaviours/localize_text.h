#pragma once
// Gives a picture or a text its Japanese or its English form, by the
// device's language when the object starts (every other language gets
// English).
#include <string>

#include "engine/controller.h"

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

} // namespace game
