#include "engine/settings.h"

#include "engine/json_text.h"

namespace engine {

namespace {
constexpr JsonLimits kSettingsLimits{1u << 20, 32, 10000};
} // namespace

bool Settings::load(const AssetSource& assets, Settings& out, std::string& error) {
  const AssetFile file = assets.read(kSettingsPath, kSettingsLimits.maxBytes);
  if (file.state == AssetFile::State::Missing) return true;
  if (!file.ok()) {
    error =
        std::string(kSettingsPath) + ": cannot be read" + (file.problem.empty() ? "" : ": " + file.problem);
    return false;
  }
  nlohmann::json data;
  std::string problem;
  if (!parseJsonText(file.bytes, kSettingsLimits, data, problem)) {
    error = std::string(kSettingsPath) + ": " + problem;
    return false;
  }
  if (!data.is_object()) {
    error = std::string(kSettingsPath) + ": expected a JSON object";
    return false;
  }
  out = Settings(std::move(data));
  return true;
}

const nlohmann::json* Settings::find(const std::string& path) const {
  const nlohmann::json* cur = &data_;
  size_t start = 0;
  while (start <= path.size()) {
    const size_t dot = path.find('.', start);
    const std::string part = path.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
    if (!cur->is_object()) return nullptr;
    const auto it = cur->find(part);
    if (it == cur->end()) return nullptr;
    cur = &*it;
    if (dot == std::string::npos) return cur;
    start = dot + 1;
  }
  return nullptr;
}

std::string Settings::text(const std::string& path) const {
  const nlohmann::json* j = find(path);
  return j && j->is_string() ? j->get<std::string>() : std::string();
}

double Settings::number(const std::string& path, double fallback) const {
  const nlohmann::json* j = find(path);
  return j && j->is_number() ? j->get<double>() : fallback;
}

void Settings::expect(const std::string& path, Kind kind, std::vector<std::string>& problems) const {
  const nlohmann::json* j = find(path);
  if (!j) return;
  const bool ok = kind == Kind::Text     ? j->is_string()
                  : kind == Kind::Number ? j->is_number()
                                         : j->is_string() || j->is_object();
  if (!ok)
    problems.push_back("settings: " + path + " must be " +
                       (kind == Kind::Text     ? "a text"
                        : kind == Kind::Number ? "a number"
                                               : "a text or {\"en\": ..., \"ja\": ...}"));
}

std::string Settings::localized(const std::string& path, Language language) const {
  const nlohmann::json* j = find(path);
  if (!j) return {};
  if (j->is_string()) return j->get<std::string>();
  if (!j->is_object()) return {};
  const char* key = language == Language::Japanese ? "ja" : "en";
  const auto it = j->find(key);
  return it != j->end() && it->is_string() ? it->get<std::string>() : std::string();
}

bool isSafeLink(const std::string& url) {
  static const std::string scheme = "https://";
  if (url.size() <= scheme.size() || url.size() > 2000 || url.compare(0, scheme.size(), scheme) != 0)
    return false;
  for (unsigned char c : url)
    if (c <= 0x20 || c == 0x7F || c == '"' || c == '\'' || c == '\\' || c == '`' || c == '<' || c == '>')
      return false;
  return true;
}

} // namespace engine
