#pragma once
// Rasters kept on disk between starts, so that a later start only uploads
// what the first one rasterised: one file per picture (or text) and size in
// the user's cache folder, raw pixels behind a header that names what they
// were drawn from. A file is written whole under a temporary name and then
// renamed into place; one that is cut short, altered or made for something
// else is ignored (and removed), and the raster is made again. The folder is
// kept under a byte cap: past it, the files used longest ago go first.
//
// Files are in this machine's byte order: the cache is not meant to travel.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace platform {

// A 64-bit hash of bytes (8 at a time), for keys and to tell damaged pixels.
std::uint64_t rasterHash(const void* data, std::size_t size, std::uint64_t seed = 0);

class RasterCache {
public:
  static constexpr std::uint64_t kDefaultByteCap = std::uint64_t{96} << 20;

  // `folder` is made when the first raster is stored.
  explicit RasterCache(std::filesystem::path folder, std::uint64_t byteCap = kDefaultByteCap);

  struct Raster {
    int width = 0, height = 0;
    std::uint32_t format = 0; // the caller's pixel format tag (SDL's), stored as given
    // width * 4 bytes a row, rows top to bottom: the file's own pages, mapped
    // read-only (no copy), for as long as a copy of the raster lives.
    std::span<const std::uint8_t> pixels;
    std::shared_ptr<const void> mapping;
  };

  // The raster of `source` (what it is drawn from: an SVG's bytes, or a text
  // and everything that shapes it) at w x h in `format`; none when there is
  // no sound file for it. 0 x 0 asks for the raster stored with `anySize`,
  // at whatever size it has (a text's follows from its source).
  std::optional<Raster> find(std::string_view source, int w, int h, std::uint32_t format);

  // Keeps a raster: `pitch` bytes from one row's start to the next; with
  // `anySize` it is found by its source alone. False when it cannot be
  // written (the cache is then only slower, never wrong).
  bool store(std::string_view source, int w, int h, std::uint32_t format, const void* pixels, int pitch,
             bool anySize = false);

  // The file a raster of `source` at w x h (0 x 0: of any size) lives in.
  std::filesystem::path fileFor(std::string_view source, int w, int h) const;
  const std::filesystem::path& folder() const { return folder_; }

  // Files found damaged (and removed) so far.
  int damaged() const { return damaged_; }

private:
  void keepUnderCap(std::uint64_t adding);

  std::filesystem::path folder_;
  std::uint64_t cap_;
  std::optional<std::uint64_t> bytes_; // the folder's size, counted at the first store
  int damaged_ = 0;
};

// The user's cache folder for the game: $XDG_CACHE_HOME/cafe-escape, or
// ~/.cache/cafe-escape; empty when neither is known.
std::filesystem::path defaultCacheFolder();

} // namespace platform
