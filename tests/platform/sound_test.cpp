// The shipped sounds: cafe-synth's MP3s are what it renders today (byte for
// byte), every one decodes through SDL_mixer, and it decodes gaplessly: the
// same number of samples as the raw render, not shifted, so the music loop
// has no silent seam.
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

std::string slurp(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), {}};
}

std::set<std::string> names(const fs::path& dir, const std::string& ext) {
  std::set<std::string> out;
  for (const auto& e : fs::directory_iterator(dir))
    if (e.path().extension() == ext) out.insert(e.path().stem().string());
  return out;
}

class SoundTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    dir_ = fs::temp_directory_path() / ("cafe-sounds-" + std::to_string(::getpid()));
    fs::create_directories(dir_);
    const std::string synth = CAFE_SYNTH;
    ASSERT_EQ(std::system((synth + " " + (dir_ / "mp3").string() + " >/dev/null").c_str()), 0);
    ASSERT_EQ(std::system((synth + " --wav " + (dir_ / "wav").string() + " >/dev/null").c_str()), 0);
    ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
    Mix_Init(MIX_INIT_MP3);
    // The renders' own format, so a chunk's length counts their samples.
    ASSERT_EQ(Mix_OpenAudio(22050, AUDIO_S16SYS, 1, 1024), 0) << Mix_GetError();
  }
  static void TearDownTestSuite() {
    Mix_CloseAudio();
    SDL_Quit();
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  static inline fs::path dir_;
};

TEST_F(SoundTest, ShippedFilesAreTheSynthesizersOutput) {
  const fs::path shipped = fs::path(CAFE_DATA_DIR) / "sounds";
  ASSERT_EQ(names(shipped, ".mp3"), names(dir_ / "mp3", ".mp3"));
  EXPECT_TRUE(names(shipped, ".wav").empty()) << "the game ships its sounds as MP3";
  for (const std::string& n : names(dir_ / "mp3", ".mp3"))
    EXPECT_TRUE(slurp(shipped / (n + ".mp3")) == slurp(dir_ / "mp3" / (n + ".mp3")))
        << n << ".mp3 differs from what cafe-synth renders: run cafe-synth data/sounds";
}

TEST_F(SoundTest, EveryClipDecodesGaplesslyToItsRender) {
  for (const std::string& n : names(dir_ / "wav", ".wav")) {
    Mix_Chunk* mp3 = Mix_LoadWAV((fs::path(CAFE_DATA_DIR) / "sounds" / (n + ".mp3")).string().c_str());
    Mix_Chunk* wav = Mix_LoadWAV((dir_ / "wav" / (n + ".wav")).string().c_str());
    ASSERT_NE(mp3, nullptr) << n << ": " << Mix_GetError();
    ASSERT_NE(wav, nullptr) << n << ": " << Mix_GetError();
    EXPECT_EQ(mp3->alen, wav->alen) << n << ": the decoder adds or drops samples";
    // Aligned: the decoded clip matches the render far better at no shift
    // than one sample either way.
    const auto* a = reinterpret_cast<const Sint16*>(mp3->abuf);
    const auto* b = reinterpret_cast<const Sint16*>(wav->abuf);
    const int count = static_cast<int>(std::min(mp3->alen, wav->alen) / 2);
    auto error = [&](int shift) {
      double e = 0;
      for (int i = 8; i < count - 8; ++i) {
        const double d = double(a[i]) - double(b[i + shift]);
        e += d * d;
      }
      return e;
    };
    double power = 0;
    for (int i = 0; i < count; ++i) power += double(b[i]) * b[i];
    EXPECT_LT(error(0), error(1)) << n;
    EXPECT_LT(error(0), error(-1)) << n;
    // A perceptual coder keeps noisy clips (paper, cloth) at about 12 dB of
    // waveform likeness and tonal ones above 20; silence or garbage is near 0.
    EXPECT_GT(10 * std::log10(power / std::max(error(0), 1.0)), 8.0)
        << n << ": the MP3 is far from its render";
    Mix_FreeChunk(mp3);
    Mix_FreeChunk(wav);
  }
}

} // namespace
