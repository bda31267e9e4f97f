#pragma once
// The engine's JSON reading with nlohmann::json, kept behind its public
// headers: the save and the font table are parsed here (the scene files and
// the settings by the engine's own reader, json_reader.h), and what the rest
// of the program sees are the engine's own types (SaveData, FontMetrics,
// ...). Only engine/ sources include this header.
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/json_text.h"

namespace engine {

// Parses `text`; false with the reason in `problem` ("nested deeper than 64
// levels", "not valid JSON at byte 12", ...). Never throws.
bool parseJsonText(std::string_view text, const JsonLimits& limits, nlohmann::json& out,
                   std::string& problem);

} // namespace engine
