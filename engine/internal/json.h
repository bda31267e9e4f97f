#pragma once
// The engine's JSON reading, kept behind its public headers: scene files,
// the settings, the save and the font table are parsed here, and what the
// rest of the program sees are the engine's own types (Fields, Settings,
// SaveData, ...). Only engine/ sources include this header.
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/fields.h"
#include "engine/json_text.h"
#include "engine/math.h"

namespace engine {

// Parses `text`; false with the reason in `problem` ("nested deeper than 64
// levels", "not valid JSON at byte 12", ...). Never throws.
bool parseJsonText(std::string_view text, const JsonLimits& limits, nlohmann::json& out,
                   std::string& problem);

// Parses one colour: "#RRGGBB", "#RRGGBBAA" or [r, g, b(, a)] in 0..1.
bool parseColor(const nlohmann::json& j, Color& out);

// A behaviour's entry in the scene data as the fields its factory reads
// (every member but "name").
Fields fieldsOf(const nlohmann::json& entry);

} // namespace engine
