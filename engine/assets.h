#pragma once
// Where the game's data comes from: the scene files, the pictures, the
// sounds and the settings, each by its path inside the data folder
// ("scenes/KALDERUNE/30_hall.json", "art/cup.svg", "settings.json"). The
// desktop reads the data folder; a browser supplies the files it packaged.
#include <cstddef>
#include <map>
#include <string>
#include <vector>

namespace engine {

// One file as read.
struct AssetFile {
  enum class State { Ok, Missing, Failed };
  State state = State::Missing;
  std::string bytes;   // Ok
  std::string problem; // Failed: why ("not a regular file", "larger than ... bytes")
  bool ok() const { return state == State::Ok; }
};

class AssetSource {
public:
  virtual ~AssetSource() = default;

  // The whole file, if it is a file of at most `maxBytes`. Never waits on
  // something that is not a file.
  virtual AssetFile read(const std::string& path, std::size_t maxBytes) const = 0;
  // Whether a file (not a folder) is there.
  virtual bool isFile(const std::string& path) const = 0;
  // Every entry directly inside a folder ("" is the top), sorted by name; a
  // folder's name ends in '/'.
  virtual std::vector<std::string> list(const std::string& folder) const = 0;
  // The names of the files (not folders) directly inside a folder, sorted:
  // the entries of list(folder) that isFile finds. A source that learns its
  // entries' kinds while listing them answers without asking file by file.
  virtual std::vector<std::string> files(const std::string& folder) const;
};

// The build's settings, beside the scenes.
inline constexpr const char* kSettingsPath = "settings.json";

// Files held in memory, by path: for tests, and for back-ends that unpack
// their data themselves.
class MemoryAssets : public AssetSource {
public:
  AssetFile read(const std::string& path, std::size_t maxBytes) const override;
  bool isFile(const std::string& path) const override;
  std::vector<std::string> list(const std::string& folder) const override;

  void write(const std::string& path, std::string bytes) { files[path] = std::move(bytes); }
  std::map<std::string, std::string> files;
};

} // namespace engine
