/*
 * Chooses the data folder and the language from environment variables, and reads a language code
 * given as text.
 */
#include "platform/common/settings.h"

#include <cstdlib>

namespace platform {

// The first variable that is set and not empty wins; with neither, the folder lies under the
// current one.
std::filesystem::path defaultDataFolder() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
    return std::filesystem::path(xdg) / "cafe-escape";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".local" / "share" / "cafe-escape";
  return std::filesystem::current_path() / "cafe-escape-data";
}

// The first non-empty variable decides alone: LC_ALL=en_US with LANG=ja_JP gives Other.
engine::Language systemLanguage() {
  for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* v = std::getenv(var);
    if (v && *v)
      return std::string(v).rfind("ja", 0) == 0 ? engine::Language::Japanese : engine::Language::Other;
  }
  return engine::Language::Other;
}

// Only the exact codes count, so "JA" or "ja_JP" gives nullopt.
std::optional<engine::Language> parseLanguage(const std::string& text) {
  if (text == "ja") return engine::Language::Japanese;
  if (text == "en") return engine::Language::Other;
  return std::nullopt;
}

} // namespace platform
