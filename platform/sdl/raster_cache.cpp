#include "platform/sdl/raster_cache.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <system_error>
#include <vector>

namespace platform {
namespace fs = std::filesystem;

namespace {

constexpr char kMagic[8] = {'c', 'a', 'f', 'e', '-', 'p', 'x', '1'};
constexpr int kMaxSide = 1 << 14;
constexpr const char* kExtension = ".px";

// What precedes the pixels.
struct Header {
  char magic[8];
  std::uint64_t sourceHash;
  std::uint64_t sourceLength;
  std::uint32_t width, height;
  std::uint32_t format, reserved;
  std::uint64_t pixelHash;
};
static_assert(sizeof(Header) == 48);

std::uint64_t mix(std::uint64_t h) {
  h ^= h >> 33;
  h *= 0xff51afd7ed558ccdull;
  h ^= h >> 33;
  h *= 0xc4ceb9fe1a85ec53ull;
  h ^= h >> 33;
  return h;
}

std::uint64_t sourceHash(std::string_view source) { return rasterHash(source.data(), source.size(), 0x5eed); }

std::string hex(std::uint64_t v) {
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(v));
  return text;
}

} // namespace

std::uint64_t rasterHash(const void* data, std::size_t size, std::uint64_t seed) {
  const auto* p = static_cast<const unsigned char*>(data);
  // Four lanes over 8-byte words, folded at the end: several bytes a cycle.
  std::uint64_t lane[4] = {seed ^ 0x9e3779b97f4a7c15ull, seed + 0xbf58476d1ce4e5b9ull,
                           seed ^ 0x94d049bb133111ebull, seed + size};
  std::size_t i = 0;
  for (; i + 32 <= size; i += 32)
    for (int k = 0; k < 4; ++k) {
      std::uint64_t w;
      std::memcpy(&w, p + i + 8 * k, 8);
      lane[k] = (lane[k] ^ w) * 0x9fb21c651e98df25ull;
      lane[k] ^= lane[k] >> 29;
    }
  std::uint64_t h = mix(lane[0]) ^ mix(lane[1] + 1) ^ mix(lane[2] + 2) ^ mix(lane[3] + 3);
  for (; i < size; ++i) h = (h ^ p[i]) * 0x100000001b3ull;
  return mix(h ^ size);
}

RasterCache::RasterCache(fs::path folder, std::uint64_t byteCap)
    : folder_(std::move(folder)), cap_(byteCap) {}

fs::path RasterCache::fileFor(std::string_view source, int w, int h) const {
  const std::string size = w == 0 && h == 0 ? "any" : std::to_string(w) + "x" + std::to_string(h);
  return folder_ / (hex(sourceHash(source)) + "-" + size + kExtension);
}

std::optional<RasterCache::Raster> RasterCache::find(std::string_view source, int w, int h,
                                                     std::uint32_t format) {
  const bool anySize = w == 0 && h == 0;
  if (folder_.empty() || (!anySize && (w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide)))
    return std::nullopt;
  const fs::path file = fileFor(source, w, h);
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt; // not made yet
  // The whole file mapped (its pages read in at once) rather than read into
  // a buffer: the pixels go from the page cache to the texture with no copy
  // between. Files are only ever replaced by a rename, never rewritten in
  // place, so the mapped one stays whole.
  struct stat st {};
  void* map = MAP_FAILED;
  if (::fstat(fd, &st) == 0 && st.st_size >= static_cast<off_t>(sizeof(Header)))
    map = ::mmap(nullptr, static_cast<std::size_t>(st.st_size), PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0);
  ::close(fd);
  Raster r;
  bool sound = false;
  if (map != MAP_FAILED) {
    const std::size_t length = static_cast<std::size_t>(st.st_size);
    r.mapping =
        std::shared_ptr<const void>(map, [length](const void* m) { ::munmap(const_cast<void*>(m), length); });
    Header head{};
    std::memcpy(&head, map, sizeof head);
    if (std::memcmp(head.magic, kMagic, sizeof kMagic) == 0 && head.sourceHash == sourceHash(source) &&
        head.sourceLength == source.size() && head.format == format && head.width > 0 && head.height > 0 &&
        head.width <= kMaxSide && head.height <= kMaxSide &&
        (anySize ||
         (head.width == static_cast<std::uint32_t>(w) && head.height == static_cast<std::uint32_t>(h)))) {
      w = static_cast<int>(head.width);
      h = static_cast<int>(head.height);
      const std::size_t bytes = static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4;
      r.pixels = {static_cast<const std::uint8_t*>(map) + sizeof head, bytes};
      // Exactly the pixels: nothing missing, nothing after them.
      sound = length == sizeof head + bytes && rasterHash(r.pixels.data(), r.pixels.size()) == head.pixelHash;
    }
  }
  std::error_code ec;
  if (!sound) {
    ++damaged_;
    r = {};
    fs::remove(file, ec);
    return std::nullopt;
  }
  // Used now: the last to go when the folder is over its cap.
  fs::last_write_time(file, fs::file_time_type::clock::now(), ec);
  r.width = w;
  r.height = h;
  r.format = format;
  return r;
}

bool RasterCache::store(std::string_view source, int w, int h, std::uint32_t format, const void* pixels,
                        int pitch, bool anySize) {
  if (folder_.empty() || w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide || pitch < w * 4) return false;
  std::error_code ec;
  fs::create_directories(folder_, ec);
  if (ec) return false;
  const std::size_t row = static_cast<std::size_t>(w) * 4;
  std::vector<std::uint8_t> packed(row * static_cast<std::size_t>(h));
  for (int y = 0; y < h; ++y)
    std::memcpy(packed.data() + row * static_cast<std::size_t>(y),
                static_cast<const std::uint8_t*>(pixels) + static_cast<std::ptrdiff_t>(pitch) * y, row);
  Header head{};
  std::memcpy(head.magic, kMagic, sizeof kMagic);
  head.sourceHash = sourceHash(source);
  head.sourceLength = source.size();
  head.width = static_cast<std::uint32_t>(w);
  head.height = static_cast<std::uint32_t>(h);
  head.format = format;
  head.pixelHash = rasterHash(packed.data(), packed.size());
  const std::uint64_t size = sizeof head + packed.size();
  keepUnderCap(size);

  // Whole under a name of its own, then renamed over the old one: a reader
  // sees the old file, the new one or none, never half of one.
  const fs::path file = anySize ? fileFor(source, 0, 0) : fileFor(source, w, h);
  fs::path temp = file;
  temp += ".tmp" + std::to_string(::getpid());
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(&head), sizeof head);
    out.write(reinterpret_cast<const char*>(packed.data()), static_cast<std::streamsize>(packed.size()));
    out.close();
    if (!out) {
      fs::remove(temp, ec);
      return false;
    }
  }
  fs::rename(temp, file, ec);
  if (ec) {
    fs::remove(temp, ec);
    return false;
  }
  *bytes_ += size;
  return true;
}

// Before adding `adding` bytes: the files used longest ago go until the
// folder fits the cap with them.
void RasterCache::keepUnderCap(std::uint64_t adding) {
  struct Entry {
    fs::file_time_type used;
    fs::path path;
    std::uint64_t size;
  };
  std::vector<Entry> entries;
  std::error_code ec;
  if (!bytes_ || *bytes_ + adding > cap_) {
    std::uint64_t total = 0;
    const auto stale = fs::file_time_type::clock::now() - std::chrono::hours(1);
    for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
      // A write cut off (the process killed between writing and renaming)
      // leaves its temporary file: gone once it is an hour old.
      if (it->path().extension().string().rfind(".tmp", 0) == 0) {
        std::error_code old;
        if (it->last_write_time(old) < stale && !old) fs::remove(it->path(), old);
        continue;
      }
      if (it->path().extension() != kExtension || !it->is_regular_file(ec)) continue;
      const std::uint64_t size = it->file_size(ec);
      if (ec) continue;
      entries.push_back({it->last_write_time(ec), it->path(), size});
      total += size;
    }
    bytes_ = total;
  }
  if (*bytes_ + adding <= cap_) return;
  std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.used < b.used; });
  for (const Entry& e : entries) {
    if (*bytes_ + adding <= cap_) break;
    if (fs::remove(e.path, ec)) *bytes_ -= std::min(*bytes_, e.size);
  }
}

fs::path defaultCacheFolder() {
  if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg == '/')
    return fs::path(xdg) / "cafe-escape";
  if (const char* home = std::getenv("HOME"); home && *home == '/')
    return fs::path(home) / ".cache" / "cafe-escape";
  return {};
}

} // namespace platform
