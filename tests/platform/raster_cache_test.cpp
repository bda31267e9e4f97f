// The raster cache: a raster comes back as it was stored, only for what it
// was made from and at its size; a damaged file is never taken for a raster
// (it is removed and made again); the folder stays under its cap, the files
// used longest ago going first.
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/sdl/raster_cache.h"

namespace fs = std::filesystem;
using platform::RasterCache;

namespace {

constexpr std::uint32_t kFormat = 0x16762004; // any tag: the cache stores it as given

// Gives each test a folder of its own under the system's temp folder. The process id keeps
// parallel runs apart and the test's name keeps tests of one run apart.
class RasterCacheTest : public ::testing::Test {
protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("cafe-raster-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what an earlier process with the same id may have left. The folder is not created
    // here, so a test starts without one and the cache or the test itself has to make it.
    fs::remove_all(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // w x h pixels, each byte from its position and `seed`, rows `pitch` apart.
  static std::vector<std::uint8_t> pixels(int w, int h, int pitch, int seed) {
    // Padding keeps the value 0xEE, so padding bytes that slipped into a stored raster would show
    // up in a comparison. The last row is padded too, as the size is pitch times h.
    std::vector<std::uint8_t> p(static_cast<size_t>(pitch) * h, 0xEE);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w * 4; ++x)
        p[static_cast<size_t>(y) * pitch + x] = static_cast<std::uint8_t>(x * 7 + y * 13 + seed);
    return p;
  }
  // The same pixels with no padding, which is the form find() is expected to hand back whatever
  // pitch store() was given.
  static std::vector<std::uint8_t> packed(int w, int h, int seed) { return pixels(w, h, w * 4, seed); }

  // A raster's pixels as bytes of their own, to compare.
  static std::vector<std::uint8_t> bytes(std::span<const std::uint8_t> p) { return {p.begin(), p.end()}; }

  fs::path dir_;
};

TEST_F(RasterCacheTest, ARasterComesBackAsStoredOnlyForItsSourceSizeAndFormat) {
  RasterCache cache(dir_ / "made-on-first-store");
  const std::string svg = "<svg width='3' height='2'/>";
  // 20 bytes a row, of which the first 12 are pixels.
  const int pitch = 3 * 4 + 8; // a surface's rows may be padded
  const std::vector<std::uint8_t> in = pixels(3, 2, pitch, 1);
  EXPECT_FALSE(cache.find(svg, 3, 2, kFormat)) << "nothing stored yet";
  ASSERT_TRUE(cache.store(svg, 3, 2, kFormat, in.data(), pitch));

  const auto back = cache.find(svg, 3, 2, kFormat);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->width, 3);
  EXPECT_EQ(back->height, 2);
  EXPECT_EQ(back->format, kFormat);
  EXPECT_EQ(bytes(back->pixels), packed(3, 2, 1)) << "rows packed, padding dropped";

  // Each entry differs from the stored raster in exactly one of source, width, height and format,
  // so a lookup that ignored one of them would fail under that name.
  struct Miss {
    const char* what;
    std::string source;
    int w, h;
    std::uint32_t format;
  };
  for (const Miss& m :
       {Miss{"another source", svg + " ", 3, 2, kFormat}, Miss{"another width", svg, 2, 2, kFormat},
        Miss{"another height", svg, 3, 3, kFormat}, Miss{"another format", svg, 3, 2, kFormat + 1}})
    EXPECT_FALSE(cache.find(m.source, m.w, m.h, m.format)) << m.what;
  // Nothing but finished rasters in the folder.
  for (const auto& e : fs::directory_iterator(dir_ / "made-on-first-store"))
    EXPECT_EQ(e.path().extension(), ".px") << e.path();
}

TEST_F(RasterCacheTest, ADamagedFileIsIgnoredRemovedAndMadeAgain) {
  const std::string svg = "<svg width='4' height='4'><rect/></svg>";
  const std::string other = "<svg width='4' height='4'><circle/></svg>";
  const int w = 4, h = 4;
  struct Damage {
    const char* name;
    std::function<void(const fs::path& file, const fs::path& otherFile)> apply;
  };
  auto bytesOf = [](const fs::path& f) {
    std::ifstream in(f, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  // The temporary stream closes at the end of the statement, so the bytes are in the file before
  // find() reads it.
  auto write = [](const fs::path& f, const std::string& bytes) {
    std::ofstream(f, std::ios::binary | std::ios::trunc) << bytes;
  };
  const std::vector<Damage> cases = {
      {"empty", [&](const fs::path& f, const fs::path&) { write(f, ""); }},
      {"cut short in the header",
       [&](const fs::path& f, const fs::path&) { write(f, bytesOf(f).substr(0, 20)); }},
      {"cut short in the pixels",
       [&](const fs::path& f, const fs::path&) {
         const std::string b = bytesOf(f);
         // A 4x4 raster takes 48 + 64 = 112 bytes, so this leaves 111.
         write(f, b.substr(0, b.size() - 1));
       }},
      {"a byte too many", [&](const fs::path& f, const fs::path&) { write(f, bytesOf(f) + "x"); }},
      {"a pixel altered",
       [&](const fs::path& f, const fs::path&) {
         std::string b = bytesOf(f);
         // Flips one bit among the last 64 bytes. The file's length stays right, so only a check
         // of the content can notice.
         b[b.size() - 5] ^= 0x10;
         write(f, b);
       }},
      {"not a raster file",
       [&](const fs::path& f, const fs::path&) { write(f, std::string(48 + w * h * 4, 'z')); }},
      {"another picture's raster under its name",
       [&](const fs::path& f, const fs::path& o) {
         // The copied file is intact and has the same size and format. Only what it records about
         // its source can tell that it does not belong under this name.
         fs::copy_file(o, f, fs::copy_options::overwrite_existing);
       }},
  };
  // Every case starts from an empty folder and a new cache, so the count of damaged files can be
  // compared with exactly 1.
  for (const Damage& d : cases) {
    SCOPED_TRACE(d.name);
    fs::remove_all(dir_);
    RasterCache cache(dir_);
    ASSERT_TRUE(cache.store(svg, w, h, kFormat, packed(w, h, 3).data(), w * 4));
    ASSERT_TRUE(cache.store(other, w, h, kFormat, packed(w, h, 9).data(), w * 4));
    const fs::path file = cache.fileFor(svg, w, h);
    d.apply(file, cache.fileFor(other, w, h));
    EXPECT_FALSE(cache.find(svg, w, h, kFormat));
    EXPECT_EQ(cache.damaged(), 1);
    EXPECT_FALSE(fs::exists(file)) << "the damaged file is removed";
    // Made again, it is found again; the other picture's raster is untouched.
    ASSERT_TRUE(cache.store(svg, w, h, kFormat, packed(w, h, 3).data(), w * 4));
    const auto again = cache.find(svg, w, h, kFormat);
    ASSERT_TRUE(again);
    EXPECT_EQ(bytes(again->pixels), packed(w, h, 3));
    // The two rasters were made with different seeds, 3 and 9, so handing out one for the other
    // would fail here.
    const auto untouched = cache.find(other, w, h, kFormat);
    ASSERT_TRUE(untouched);
    EXPECT_EQ(bytes(untouched->pixels), packed(w, h, 9));
  }
}

TEST_F(RasterCacheTest, OverItsCapTheFilesUsedLongestAgoGo) {
  const int w = 16, h = 16;
  // 48 + 16 * 16 * 4 = 1072 bytes a file, so the cap below is 3216 and a fourth file would bring
  // the folder to 4288.
  const std::uint64_t file = 48 + w * h * 4;
  RasterCache cache(dir_, 3 * file); // room for three
  const std::vector<std::uint8_t> p = packed(w, h, 5);
  auto pause = [] { std::this_thread::sleep_for(std::chrono::milliseconds(20)); }; // distinct file times
  // Leaves the folder exactly at its cap, with a the oldest and c the newest.
  for (const char* name : {"a", "b", "c"}) {
    ASSERT_TRUE(cache.store(name, w, h, kFormat, p.data(), w * 4));
    pause();
  }
  // This lookup matters for its effect: it has to renew a's time of use, which makes the order b,
  // c, a. Without that, a would be the one to go when d is stored.
  ASSERT_TRUE(cache.find("a", w, h, kFormat)) << "a, found, is now the most recently used";
  pause();
  ASSERT_TRUE(cache.store("d", w, h, kFormat, p.data(), w * 4));
  EXPECT_TRUE(cache.find("a", w, h, kFormat));
  EXPECT_FALSE(fs::exists(cache.fileFor("b", w, h))) << "b was used longest ago";
  EXPECT_TRUE(cache.find("c", w, h, kFormat));
  EXPECT_TRUE(cache.find("d", w, h, kFormat));

  // A later start counts what the folder already holds.
  RasterCache later(dir_, 3 * file);
  pause();
  // This cache object has stored nothing itself. If it counted only its own files, e would be a
  // fourth file and the total would pass the cap.
  ASSERT_TRUE(later.store("e", w, h, kFormat, p.data(), w * 4));
  std::uint64_t total = 0;
  for (const auto& e : fs::directory_iterator(dir_)) total += e.file_size();
  EXPECT_LE(total, 3 * file);
  EXPECT_TRUE(later.find("e", w, h, kFormat));
}

TEST_F(RasterCacheTest, AWriteCutOffLeavesNothingBehindForLong) {
  // The leftovers have to be in place before the cache is made, so the folder is created by hand.
  fs::create_directories(dir_);
  const fs::path old = dir_ / "0123456789abcdef-4x4.px.tmp4242",
                 fresh = dir_ / "fedcba9876543210-4x4.px.tmp4343";
  for (const fs::path& f : {old, fresh}) std::ofstream(f) << "half a raster";
  // Only this file is set back in time; the other keeps the time of its writing, so age is what
  // separates the two.
  fs::last_write_time(old, fs::file_time_type::clock::now() - std::chrono::hours(2));
  RasterCache cache(dir_);
  ASSERT_TRUE(cache.store("x", 2, 2, kFormat, packed(2, 2, 1).data(), 8));
  EXPECT_FALSE(fs::exists(old)) << "an hour old: its writer is gone";
  EXPECT_TRUE(fs::exists(fresh)) << "perhaps another start writing it now";
}

TEST(RasterCacheWithoutFolder, StoresAndFindsNothing) {
  // Braces are needed: with round brackets this line would declare a function instead of a cache.
  RasterCache cache{fs::path()};
  const std::vector<std::uint8_t> p(16, 1);
  EXPECT_FALSE(cache.store("x", 2, 2, kFormat, p.data(), 8));
  EXPECT_FALSE(cache.find("x", 2, 2, kFormat));
}

TEST(RasterHash, TellsApartWhatDiffersAnywhere) {
  // Every length around the 32-byte blocks, every single byte changed.
  for (size_t n : {0u, 1u, 7u, 31u, 32u, 33u, 64u, 100u}) {
    std::vector<unsigned char> bytes(n, 0x41);
    const std::uint64_t base = platform::rasterHash(bytes.data(), n);
    for (size_t i = 0; i < n; ++i) {
      bytes[i] ^= 1;
      EXPECT_NE(platform::rasterHash(bytes.data(), n), base) << "length " << n << ", byte " << i;
      // Flipping the same bit again restores the byte, so each hash is taken with a single byte
      // changed.
      bytes[i] ^= 1;
    }
    // The extra byte has the same value as the rest, so the length alone must change the hash,
    // also where 31 grows to a full block of 32 or 32 spills into a second.
    std::vector<unsigned char> longer(n + 1, 0x41);
    EXPECT_NE(platform::rasterHash(longer.data(), n + 1), base) << "length " << n;
  }
}

} // namespace
