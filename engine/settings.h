#pragma once
// The build's settings: one JSON file beside the scene data (data/settings.json)
// with what is not code and not a scene: the advert unit ids and settings,
// the web links, the language override. Values are found by dotted paths
// ("links.web"); a text in two languages is an object {"en": ..., "ja": ...}.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets.h"
#include "engine/services.h"

namespace engine {

class Settings {
public:
  Settings() = default;
  explicit Settings(nlohmann::json data) : data_(std::move(data)) {}

  // Reads settings.json of the data. None there leaves `out` as it is and is
  // no error.
  static bool load(const AssetSource& assets, Settings& out, std::string& error);

  bool has(const std::string& path) const { return find(path) != nullptr; }
  // The text at `path`, or "" when there is none (or it is not a text).
  std::string text(const std::string& path) const;
  double number(const std::string& path, double fallback) const;
  // Reports a value at `path` that is there but of the wrong type (the
  // readers above would silently take their fallback).
  enum class Kind { Text, Number, Localized };
  void expect(const std::string& path, Kind kind, std::vector<std::string>& problems) const;
  // The text for the language, from {"en": ..., "ja": ...}; every language
  // other than Japanese reads "en". A plain text serves both.
  std::string localized(const std::string& path, Language language) const;
  // nullptr when absent.
  const nlohmann::json* find(const std::string& path) const;
  const nlohmann::json& data() const { return data_; }

private:
  nlohmann::json data_ = nlohmann::json::object();
};

// A web link the app may hand to the system: https only, no spaces, quotes
// or control characters, of a sane length.
bool isSafeLink(const std::string& url);

} // namespace engine
