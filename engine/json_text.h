#pragma once
// Reading JSON the game did not write itself (scene files, the settings, the
// save) within bounds. A document nested deeper, listing more elements or
// larger than its kind ever needs is refused before it is parsed, so a
// damaged or hostile file costs neither the stack nor the memory; a number
// beyond the range of a double is a problem like any other, never an
// exception.
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

struct JsonLimits {
  std::size_t maxBytes = 4u << 20;  // the whole text
  int maxDepth = 64;                // arrays and objects inside each other
  std::size_t maxElements = 100000; // members of one array or object
};

// Whether a text (one the game wrote, say) stays within the bounds, without
// parsing it; false with the reason.
bool withinLimits(std::string_view text, const JsonLimits& limits, std::string& problem);

// What reading a file gave.
enum class FileRead { Ok, Missing, Failed };

// Reads a whole regular file of at most `maxBytes` without ever blocking: a
// FIFO, a device, a directory or a symlink loop is a failure with its reason,
// never a wait. Missing when nothing is there (or a folder on the way is not
// a folder). Never throws.
FileRead readRegularFile(const std::filesystem::path& file, std::size_t maxBytes, std::string& out,
                         std::string& problem, int* errorNumber = nullptr);

} // namespace engine
