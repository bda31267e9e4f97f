/*
 * Puts the Japanese or English picture and text into an object, and checks that a scene's texts
 * fit their boxes. The factory fills the four fields from the scene data, and SetLanguageUI copies
 * the chosen pair into the object. checkTexts reads both texts from the component instead, so one
 * run covers both languages whatever the device is set to.
 */
#include "game/behaviours/localize_text.h"

#include <map>

#include "engine/text_check.h"
#include "engine/world.h"

namespace game {

using namespace engine;

Registry::Factory LocalizeText::factory() {
  return [](const engine::Fields& f, std::vector<std::string>& errors) -> std::unique_ptr<Controller> {
    rejectUnknownFields(f, {"m_image_jp", "m_image_en", "m_text_jp", "m_text_en"}, errors);
    auto t = std::make_unique<LocalizeText>();
    // A field left out stays empty without an error; one of the wrong type is reported and the
    // others are still read.
    auto text = [&](const char* field, std::string& into) {
      if (!f.has(field)) return;
      if (const std::string* text = f.text(field))
        into = *text;
      else
        errors.push_back(std::string("\"") + field + "\" must be a text");
    };
    text("m_image_jp", t->m_image_jp);
    text("m_image_en", t->m_image_en);
    text("m_text_jp", t->m_text_jp);
    text("m_text_en", t->m_text_en);
    return t;
  };
}

void LocalizeText::SetLanguageUI() {
  Object& o = scene().at(self);
  // With no device the English form is used.
  const bool japanese = world->services.device && world->services.device->language() == Language::Japanese;
  // Objects without pictures of their own keep the one they have.
  const std::string& picture = japanese ? m_image_jp : m_image_en;
  if (o.image && !picture.empty()) o.image->picture = picture;
  // Unlike the picture, an empty text is written too, so a missing m_text_en blanks the text in
  // English.
  if (o.text) o.text->text = japanese ? m_text_jp : m_text_en;
}

void checkTexts(const World& world, const FontMetrics& font, std::vector<std::string>& problems) {
  const Scene& scene = world.scene;
  // Keyed by object: of two on one object, the later is checked.
  std::map<ObjId, const LocalizeText*> localized;
  for (const auto& c : world.controllers)
    if (const auto* l = dynamic_cast<const LocalizeText*>(c.get())) localized[l->self] = l;
  for (ObjId id = 1; id < static_cast<ObjId>(scene.objects.size()); ++id) {
    const Object& o = scene.at(id);
    if (!o.text) continue;
    std::vector<std::pair<const char*, const std::string*>> variants;
    if (auto it = localized.find(id); it != localized.end())
      variants = {{"Japanese text", &it->second->m_text_jp}, {"English text", &it->second->m_text_en}};
    else
      variants = {{"text", &o.text->text}};
    for (const auto& [label, text] : variants)
      for (const std::string& p : textProblems(font, *text, o.text->size, o.size))
        problems.push_back(o.file + ": " + scene.path(id) + ": " + label + ": " + p);
  }
}

} // namespace game
