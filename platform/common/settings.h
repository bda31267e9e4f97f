#pragma once
// Where the app finds its data and keeps its save, and the device language.
#include <filesystem>
#include <optional>
#include <string>

#include "engine/services.h"

namespace platform {

// The app's data folder: $XDG_DATA_HOME/cafe-escape, or ~/.local/share/cafe-escape.
std::filesystem::path defaultDataFolder();
// Japanese when the system locale (LC_ALL, LC_MESSAGES, LANG) is Japanese.
engine::Language systemLanguage();
std::optional<engine::Language> parseLanguage(const std::string& text);

} // namespace platform
