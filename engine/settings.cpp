/*
 * Holds the settings as one JSON tree and answers typed questions about dotted paths into it.
 * load() reads the file and hands the text to parse(), which installs a tree only once it is
 * complete and its root is an object. The getters go through lookUp() and treat a value of the
 * wrong type like a missing one, so a mistake in the file stays silent unless expect() is asked to
 * report it.
 */
#include "engine/settings.h"

#include <cfloat>
#include <cmath>

#include "engine/internal/json.h"

namespace engine {

struct Settings::Data {
  nlohmann::json root = nlohmann::json::object();
};

namespace {
// Shared by the file read and the parser, so both work to the same size limit.
constexpr JsonLimits kSettingsLimits{1u << 20, 32, 10000};

// A list index: digits only, no sign or leading zeros beyond "0".
bool indexOf(const std::string& part, std::size_t& out) {
  // Nine digits at most keep the result below 1000000000, so the sum cannot overflow even a 32-bit
  // size. "10" gives 1, then 10; "07" is refused.
  if (part.empty() || part.size() > 9 || (part.size() > 1 && part[0] == '0')) return false;
  out = 0;
  for (char c : part) {
    if (c < '0' || c > '9') return false;
    out = out * 10 + static_cast<std::size_t>(c - '0');
  }
  return true;
}

// Walks one part per dot: "a.list.2" takes member a, its member list, then the third item. A key
// that itself contains a dot cannot be reached. The result points into `root` and lives no longer
// than that tree; a JSON null is found like other values, so nullptr means the path leads nowhere.
const nlohmann::json* lookUp(const nlohmann::json& root, const std::string& path) {
  const nlohmann::json* cur = &root;
  std::size_t start = 0;
  // The bound includes the end, so the empty part of "" or after the dot in "a." is still looked
  // up as a key.
  while (start <= path.size()) {
    const std::size_t dot = path.find('.', start);
    const std::string part = path.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
    if (cur->is_object()) {
      const auto it = cur->find(part);
      if (it == cur->end()) return nullptr;
      cur = &*it;
    } else if (std::size_t i = 0; cur->is_array() && indexOf(part, i) && i < cur->size()) {
      cur = &(*cur)[i];
    } else {
      return nullptr;
    }
    if (dot == std::string::npos) return cur;
    start = dot + 1;
  }
  return nullptr;
}

// Two numbers a float holds.
bool isPair(const nlohmann::json& j) {
  if (!j.is_array() || j.size() != 2) return false;
  for (const nlohmann::json& v : j)
    if (!v.is_number() || !(std::fabs(v.get<double>()) <= FLT_MAX)) return false;
  return true;
}

} // namespace

// Starts with an empty object, so lookups before any load find nothing instead of following a null
// pointer.
Settings::Settings() : data_(std::make_shared<Data>()) {}

bool Settings::parse(std::string_view text, Settings& out, std::string& problem) {
  // Parses into a fresh tree: on failure `out` keeps the settings it had.
  auto data = std::make_shared<Data>();
  if (!parseJsonText(text, kSettingsLimits, data->root, problem)) return false;
  if (!data->root.is_object()) {
    problem = "expected a JSON object";
    return false;
  }
  out.data_ = std::move(data);
  return true;
}

bool Settings::load(const AssetSource& assets, Settings& out, std::string& error) {
  const AssetFile file = assets.read(kSettingsPath, kSettingsLimits.maxBytes);
  // The file is optional. Without it `out` is left as it was and the load counts as a success,
  // unlike a file that exists but cannot be read.
  if (file.state == AssetFile::State::Missing) return true;
  if (!file.ok()) {
    error =
        std::string(kSettingsPath) + ": cannot be read" + (file.problem.empty() ? "" : ": " + file.problem);
    return false;
  }
  std::string problem;
  if (!parse(file.bytes, out, problem)) {
    error = std::string(kSettingsPath) + ": " + problem;
    return false;
  }
  return true;
}

bool Settings::has(const std::string& path) const { return lookUp(data_->root, path) != nullptr; }

std::string Settings::text(const std::string& path) const {
  const nlohmann::json* j = lookUp(data_->root, path);
  return j && j->is_string() ? j->get<std::string>() : std::string();
}

double Settings::number(const std::string& path, double fallback) const {
  const nlohmann::json* j = lookUp(data_->root, path);
  return j && j->is_number() ? j->get<double>() : fallback;
}

std::optional<Color> Settings::color(const std::string& path) const {
  const nlohmann::json* j = lookUp(data_->root, path);
  Color c;
  if (!j || !parseColor(*j, c)) return std::nullopt;
  return c;
}

std::optional<Vec2> Settings::pair(const std::string& path) const {
  const nlohmann::json* j = lookUp(data_->root, path);
  if (!j || !isPair(*j)) return std::nullopt;
  return Vec2{(*j)[0].get<float>(), (*j)[1].get<float>()};
}

std::vector<std::string> Settings::members(const std::string& path) const {
  std::vector<std::string> names;
  const nlohmann::json* j = lookUp(data_->root, path);
  // The library keeps object keys sorted, so the names come in that order and not in the file's.
  if (j && j->is_object())
    for (auto it = j->begin(); it != j->end(); ++it) names.push_back(it.key());
  return names;
}

std::size_t Settings::count(const std::string& path) const {
  const nlohmann::json* j = lookUp(data_->root, path);
  return j && j->is_array() ? j->size() : 0;
}

bool Settings::is(const std::string& path, Kind kind) const {
  const nlohmann::json* j = lookUp(data_->root, path);
  if (!j) return false;
  Color c;
  switch (kind) {
  case Kind::Text:
    return j->is_string();
  case Kind::Number:
    return j->is_number();
  case Kind::Localized:
    // Accepts any object here; the types of its language entries are not checked.
    return j->is_string() || j->is_object();
  case Kind::Object:
    return j->is_object();
  case Kind::List:
    return j->is_array();
  case Kind::Color:
    return parseColor(*j, c);
  case Kind::Pair:
    return isPair(*j);
  }
  return false;
}

void Settings::expect(const std::string& path, Kind kind, std::vector<std::string>& problems) const {
  // An absent setting is no problem, only one present with the wrong type. If "a.b" holds "5" in
  // quotes where a number is due, the list gains "settings: a.b must be a number".
  if (!has(path) || is(path, kind)) return;
  const char* what = "";
  switch (kind) {
  case Kind::Text:
    what = "a text";
    break;
  case Kind::Number:
    what = "a number";
    break;
  case Kind::Localized:
    what = "a text or {\"en\": ..., \"ja\": ...}";
    break;
  case Kind::Object:
    what = "an object";
    break;
  case Kind::List:
    what = "a list";
    break;
  case Kind::Color:
    what = "a colour (\"#RRGGBB\")";
    break;
  case Kind::Pair:
    what = "two numbers [x, y]";
    break;
  }
  problems.push_back("settings: " + path + " must be " + what);
}

std::string Settings::localized(const std::string& path, Language language) const {
  const nlohmann::json* j = lookUp(data_->root, path);
  if (!j) return {};
  // A plain text serves all languages. With an object there is no falling back: {"en": "Hi"} gives
  // an empty text for Japanese.
  if (j->is_string()) return j->get<std::string>();
  if (!j->is_object()) return {};
  const char* key = language == Language::Japanese ? "ja" : "en";
  const auto it = j->find(key);
  return it != j->end() && it->is_string() ? it->get<std::string>() : std::string();
}

bool isSafeLink(const std::string& url) {
  static const std::string scheme = "https://";
  // The scheme must match in lower case and be followed by at least one character.
  if (url.size() <= scheme.size() || url.size() > 2000 || url.compare(0, scheme.size(), scheme) != 0)
    return false;
  // Read as unsigned, so bytes from 0x80 up do not turn negative and get caught by the test for
  // spaces and control characters.
  for (unsigned char c : url)
    if (c <= 0x20 || c == 0x7F || c == '"' || c == '\'' || c == '\\' || c == '`' || c == '<' || c == '>')
      return false;
  return true;
}

} // namespace engine
