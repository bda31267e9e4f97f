#pragma once
// The build's settings: one JSON file beside the scene data (data/settings.json)
// with what is not code and not a scene: the advert unit ids and settings,
// the adverts' look, the web links, the language override. Values are found
// by dotted paths ("links.web", "ads.house.0.picture": a number picks an
// element of a list); a text in two languages is an object {"en": ..., "ja": ...}.
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets.h"
#include "engine/math.h"
#include "engine/services.h"

namespace engine {

class Settings {
public:
  Settings();

  // Reads settings.json of the data. None there leaves `out` as it is and is
  // no error.
  static bool load(const AssetSource& assets, Settings& out, std::string& error);
  // The settings a text holds (a JSON object); false with the reason.
  static bool parse(std::string_view text, Settings& out, std::string& problem);

  bool has(const std::string& path) const;
  // The text at `path`, or "" when there is none (or it is not a text).
  std::string text(const std::string& path) const;
  double number(const std::string& path, double fallback) const;
  // A colour ("#RRGGBB", "#RRGGBBAA" or [r, g, b(, a)] in 0..1) and a pair of
  // numbers ([x, y]); none when absent or of another kind.
  std::optional<Color> color(const std::string& path) const;
  std::optional<Vec2> pair(const std::string& path) const;
  // The names in the object at `path`, in name order (none when it is not
  // an object), and the length of the list at `path` (0 when it is not a list).
  std::vector<std::string> members(const std::string& path) const;
  std::size_t count(const std::string& path) const;

  enum class Kind { Text, Number, Localized, Object, List, Color, Pair };
  bool is(const std::string& path, Kind kind) const;
  // Reports a value at `path` that is there but of the wrong type (the
  // readers above would silently take their fallback).
  void expect(const std::string& path, Kind kind, std::vector<std::string>& problems) const;
  // The text for the language, from {"en": ..., "ja": ...}; every language
  // other than Japanese reads "en". A plain text serves both.
  std::string localized(const std::string& path, Language language) const;

private:
  struct Data;
  std::shared_ptr<const Data> data_;
};

// A web link the app may hand to the system: https only, no spaces, quotes
// or control characters, of a sane length.
bool isSafeLink(const std::string& url);

} // namespace engine
