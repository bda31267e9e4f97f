/*
 * Reads the settings JSON into an immutable document and answers queries on it by dotted path.
 * load() fetches the file and passes its bytes to parse(), which replaces the document only when
 * the whole text is accepted. Each reader then resolves its path afresh through lookUp() and turns
 * a missing or mistyped value into a fallback or an empty result. Since that hides mistakes,
 * expect() applies the same type tests through is() and collects messages. Copies of a Settings
 * share one document.
 */
#include "engine/settings.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <string_view>

#include "engine/internal/json_reader.h"

namespace engine {

struct Settings::Data {
  JsonDoc doc; // empty: no settings
  JsonValue root() const { return doc.root(); }
};

namespace {
// One set of limits serves both steps: load() caps the file read with maxBytes, and parse() gives
// the whole set to the JSON parser.
constexpr JsonLimits kSettingsLimits{1u << 20, 32, 10000};

// A list index: digits only, no sign or leading zeros beyond "0".
bool indexOf(const std::string& part, std::size_t& out) {
  // Nine digits at most keeps the value to 999999999, which fits even a 32-bit size_t, so the sum
  // below cannot overflow. "0" passes, "07" does not.
  if (part.empty() || part.size() > 9 || (part.size() > 1 && part[0] == '0')) return false;
  out = 0;
  for (char c : part) {
    if (c < '0' || c > '9') return false;
    out = out * 10 + static_cast<std::size_t>(c - '0');
  }
  return true;
}

JsonValue lookUp(JsonValue root, const std::string& path) {
  JsonValue cur = root;
  std::size_t start = 0;
  // The <= lets a path ending in a dot make one more round with an empty name, so "links." asks
  // for a member called "" instead of returning links. An empty path likewise does not give the
  // root.
  while (cur && start <= path.size()) {
    const std::size_t dot = path.find('.', start);
    const std::string_view part =
        std::string_view(path).substr(start, dot == std::string::npos ? std::string::npos : dot - start);
    // "ads.house.0.picture" goes through two objects, takes element 0 of the list, then its
    // picture. Objects are tried first, so in an object "0" is a member's name. A name that itself
    // contains a dot cannot be reached.
    if (cur.isObject()) {
      cur = cur.get(part);
    } else if (std::size_t i = 0; cur.isArray() && indexOf(std::string(part), i) && i < cur.size()) {
      cur = cur[i];
    } else {
      return {};
    }
    if (dot == std::string::npos) return cur;
    start = dot + 1;
  }
  return {};
}

// Two numbers a float holds.
bool isPair(JsonValue j) {
  if (!j.isArray() || j.size() != 2) return false;
  for (const JsonValue v : j)
    if (!v.isNumber() || !(std::fabs(v.number()) <= FLT_MAX)) return false;
  return true;
}

} // namespace

// Starts with an empty document rather than a null pointer, so the readers can use data_ before
// anything is loaded.
Settings::Settings() : data_(std::make_shared<Data>()) {}

bool Settings::parse(std::string_view text, Settings& out, std::string& problem) {
  // Parsed into a fresh document, so a failure leaves `out` with its earlier settings, and copies
  // sharing the old document are not affected.
  auto data = std::make_shared<Data>();
  if (!data->doc.parse(std::string(text), kSettingsLimits, problem)) return false;
  if (!data->root().isObject()) {
    problem = "expected a JSON object";
    return false;
  }
  out.data_ = std::move(data);
  return true;
}

bool Settings::load(const AssetSource& assets, Settings& out, std::string& error) {
  const AssetFile file = assets.read(kSettingsPath, kSettingsLimits.maxBytes);
  if (file.state == AssetFile::State::Missing) return true;
  // A file that is there but cannot be read is an error, unlike a missing one, so damaged data is
  // not taken for a build without settings.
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

bool Settings::has(const std::string& path) const { return static_cast<bool>(lookUp(data_->root(), path)); }

std::string Settings::text(const std::string& path) const {
  const JsonValue j = lookUp(data_->root(), path);
  return std::string(j.text());
}

double Settings::number(const std::string& path, double fallback) const {
  const JsonValue j = lookUp(data_->root(), path);
  // Only a JSON number counts: the text "5" gives the fallback.
  return j.isNumber() ? j.number() : fallback;
}

std::optional<Color> Settings::color(const std::string& path) const {
  const JsonValue j = lookUp(data_->root(), path);
  Color c;
  if (!parseColor(j, c)) return std::nullopt;
  return c;
}

std::optional<Vec2> Settings::pair(const std::string& path) const {
  const JsonValue j = lookUp(data_->root(), path);
  if (!isPair(j)) return std::nullopt;
  return Vec2{static_cast<float>(j[0].number()), static_cast<float>(j[1].number())};
}

std::vector<std::string> Settings::members(const std::string& path) const {
  std::vector<std::string> names;
  const JsonValue j = lookUp(data_->root(), path);
  for (const auto& m : j) names.emplace_back(m.key());
  // The loop above also runs over a list's elements, so whatever it gathered from anything but an
  // object is dropped.
  if (!j.isObject()) names.clear();
  // In name order, each name once (the last of twins is the one read).
  std::sort(names.begin(), names.end());
  // unique() removes only neighbouring duplicates, so the sort has to come first.
  names.erase(std::unique(names.begin(), names.end()), names.end());
  return names;
}

std::size_t Settings::count(const std::string& path) const {
  const JsonValue j = lookUp(data_->root(), path);
  return j.isArray() ? j.size() : 0;
}

bool Settings::is(const std::string& path, Kind kind) const {
  const JsonValue j = lookUp(data_->root(), path);
  // An absent value is of no kind at all; expect() therefore asks has() first, to keep "absent"
  // apart from "wrong".
  if (!j) return false;
  Color c;
  switch (kind) {
  case Kind::Text:
    return j.isString();
  case Kind::Number:
    return j.isNumber();
  case Kind::Localized:
    // Any object passes, whether or not it holds "en" or "ja".
    return j.isString() || j.isObject();
  case Kind::Object:
    return j.isObject();
  case Kind::List:
    return j.isArray();
  case Kind::Color:
    return parseColor(j, c);
  case Kind::Pair:
    return isPair(j);
  }
  return false;
}

void Settings::expect(const std::string& path, Kind kind, std::vector<std::string>& problems) const {
  // Absent is accepted, since settings are optional. A number at "links.web" where Kind::Text is
  // expected adds "settings: links.web must be a text", and the caller can go on to collect
  // further problems.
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
  const JsonValue j = lookUp(data_->root(), path);
  if (j.isString()) return std::string(j.text());
  // Only the chosen key is read: an object lacking "ja" does not fall back to its "en" text.
  const char* key = language == Language::Japanese ? "ja" : "en";
  return std::string(j.get(key).text());
}

bool isSafeLink(const std::string& url) {
  static const std::string scheme = "https://";
  if (url.size() <= scheme.size() || url.size() > 2000 || url.compare(0, scheme.size(), scheme) != 0)
    return false;
  // Read as unsigned char, because bytes from 0x80 up would be negative in a signed char and be
  // refused as control characters by the <= 0x20 test.
  for (unsigned char c : url)
    if (c <= 0x20 || c == 0x7F || c == '"' || c == '\'' || c == '\\' || c == '`' || c == '<' || c == '>')
      return false;
  return true;
}

} // namespace engine
