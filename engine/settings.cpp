#include "engine/settings.h"

#include <fstream>
#include <sstream>

namespace engine {

bool Settings::load(const std::filesystem::path& file, Settings& out, std::string& error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = file.string() + ": cannot be read";
    return false;
  }
  std::stringstream buf;
  buf << in.rdbuf();
  try {
    nlohmann::json data = nlohmann::json::parse(buf.str());
    if (!data.is_object()) {
      error = file.string() + ": expected a JSON object";
      return false;
    }
    out = Settings(std::move(data));
    return true;
  } catch (const nlohmann::json::parse_error& e) {
    error = file.string() + ": not valid JSON: " + e.what();
    return false;
  }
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
