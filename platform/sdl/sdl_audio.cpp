#include "platform/sdl/sdl_audio.h"

#include <algorithm>

#include "engine/loader.h"
#include "platform/sdl/shared_library.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace platform {

// The functions of SDL_mixer the game calls, each typed by its declaration.
struct SdlAudio::Mixer {
  decltype(&::Mix_Init) Init = nullptr;
  decltype(&::Mix_Quit) Quit = nullptr;
  decltype(&::Mix_OpenAudio) OpenAudio = nullptr;
  decltype(&::Mix_CloseAudio) CloseAudio = nullptr;
  decltype(&::Mix_QuerySpec) QuerySpec = nullptr;
  decltype(&::Mix_AllocateChannels) AllocateChannels = nullptr;
  decltype(&::Mix_ReserveChannels) ReserveChannels = nullptr;
  decltype(&::Mix_LoadWAV_RW) LoadWAV_RW = nullptr;
  decltype(&::Mix_FreeChunk) FreeChunk = nullptr;
  decltype(&::Mix_PlayChannelTimed) PlayChannelTimed = nullptr;
  decltype(&::Mix_HaltChannel) HaltChannel = nullptr;
  decltype(&::Mix_Playing) Playing = nullptr;
  SharedLibrary library;

  bool load(std::string& error) {
    return library.load({"libSDL2_mixer-2.0.so.0", "libSDL2_mixer-2.0.0.dylib", "SDL2_mixer.dll"}, error) &&
           library.bind(Init, "Mix_Init", error) && library.bind(Quit, "Mix_Quit", error) &&
           library.bind(OpenAudio, "Mix_OpenAudio", error) &&
           library.bind(CloseAudio, "Mix_CloseAudio", error) &&
           library.bind(QuerySpec, "Mix_QuerySpec", error) &&
           library.bind(AllocateChannels, "Mix_AllocateChannels", error) &&
           library.bind(ReserveChannels, "Mix_ReserveChannels", error) &&
           library.bind(LoadWAV_RW, "Mix_LoadWAV_RW", error) &&
           library.bind(FreeChunk, "Mix_FreeChunk", error) &&
           library.bind(PlayChannelTimed, "Mix_PlayChannelTimed", error) &&
           library.bind(HaltChannel, "Mix_HaltChannel", error) && library.bind(Playing, "Mix_Playing", error);
  }
};

SdlAudio::SdlAudio(const engine::AssetSource& assets, engine::Log& log) : assets_(assets), log_(log) {}

void SdlAudio::start() {
  if (started_) return;
  started_ = true;
  std::vector<std::string> early = std::move(early_);
  std::map<int, std::string> loops = std::move(waitingLoops_);
  early_.clear();
  waitingLoops_.clear();
  auto mixer = std::make_unique<Mixer>();
  if (std::string error; !mixer->load(error)) {
    log_.error("audio: SDL_mixer does not load (" + error + "); the game runs silent");
    return;
  }
  mix_ = std::move(mixer);
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    log_.error(std::string("audio: no sound system (") + SDL_GetError() + "); the game runs silent");
    return;
  }
  sdlAudioStarted_ = true;
  if (!openDevice()) {
    log_.error(std::string("audio: no sound device (") + Mix_GetError() + "); the game runs silent");
    return;
  }
  // The clips are MP3 (made by tools/synth).
  if ((mix_->Init(MIX_INIT_MP3) & MIX_INIT_MP3) == 0)
    log_.error(std::string("audio: no MP3 decoder (") + Mix_GetError() + "); the game runs silent");
  open_ = true;
  quietAtMs_ = SDL_GetTicks64();
  for (const auto& [handle, clip] : loops)
    if (const int channel = playLoop(clip); channel >= 0) loops_[handle] = channel;
  for (const std::string& clip : early) play(clip);
}

bool SdlAudio::openDevice() {
  // The clips' own rate first (22050 Hz mono): nothing to resample, half the
  // samples of the CD rate, which is the fall-back. A buffer lasts 93 ms
  // either way: the sound thread wakes 11 times a second while music plays
  // (with 46 ms buffers it was 22, at twice the CPU), and a sound starts at
  // most one buffer after its tap.
  if (mix_->OpenAudio(22050, MIX_DEFAULT_FORMAT, 2, 2048) != 0 &&
      mix_->OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 4096) != 0)
    return false;
  int frequency = 0, channels = 0;
  Uint16 format = 0;
  mix_->QuerySpec(&frequency, &format, &channels);
  const int bytesPerSecond = frequency * channels * static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8);
  // The chunks are decoded for the device's format: another format (a
  // device opened again differently) reads them anew.
  if (bytesPerSecond != bytesPerSecond_ || format != format_) freeChunks();
  bytesPerSecond_ = bytesPerSecond;
  format_ = format;
  mix_->AllocateChannels(kChannels);
  mix_->ReserveChannels(kLoopChannels);
  deviceOpen_ = true;
  return true;
}

void SdlAudio::freeChunks() {
  for (auto& [name, c] : chunks_)
    if (c) mix_->FreeChunk(c);
  chunks_.clear();
}

SdlAudio::~SdlAudio() {
  if (!mix_) return;
  if (deviceOpen_) mix_->HaltChannel(-1);
  freeChunks();
  if (deviceOpen_) mix_->CloseAudio();
  if (open_) mix_->Quit();
  if (sdlAudioStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudio::chunk(const std::string& clip) {
  auto it = chunks_.find(clip);
  if (it != chunks_.end()) return it->second;
  const std::string file = engine::soundPath(clip);
  if (file.empty()) {
    log_.error("sound " + engine::quotedName(clip) + ": not a plain name in data/sounds, not read");
    chunks_[clip] = nullptr;
    return nullptr;
  }
  Mix_Chunk* c = nullptr;
  const engine::AssetFile read = assets_.read(file, kMaxSoundBytes);
  if (read.ok()) {
    // The chunk is decoded whole, so the bytes may go once it is loaded.
    if (SDL_RWops* rw = SDL_RWFromConstMem(read.bytes.data(), static_cast<int>(read.bytes.size())))
      c = mix_->LoadWAV_RW(rw, 1);
    if (!c) log_.error("sound \"" + clip + "\": cannot load " + file + " (" + Mix_GetError() + ")");
  } else {
    log_.error("sound \"" + clip + "\": " +
               (read.state == engine::AssetFile::State::Missing ? "no file " + file
                                                                : file + " cannot be read: " + read.problem));
  }
  chunks_[clip] = c;
  return c;
}

bool SdlAudio::wake() {
  if (deviceOpen_) return true;
  if (openDevice()) return true;
  log_.error(std::string("audio: the sound device does not open again (") + Mix_GetError() + ")");
  return false;
}

void SdlAudio::play(const std::string& clip) {
  if (!started_) {
    // As many as could play at once; the rest would be dropped anyway.
    if (early_.size() < kChannels - kLoopChannels) early_.push_back(clip);
    return;
  }
  if (!open_ || !wake()) return;
  Mix_Chunk* c = chunk(clip);
  if (!c) return;
  if (mix_->PlayChannelTimed(-1, c, 0, -1) < 0) return; // all channels busy: this one is dropped
  if (bytesPerSecond_ > 0) {
    const std::uint64_t ends = SDL_GetTicks64() + 1000ull * c->alen / static_cast<unsigned>(bytesPerSecond_);
    quietAtMs_ = std::max(quietAtMs_, ends);
  }
}

void SdlAudio::rest() {
  if (!deviceOpen_ || !loops_.empty()) return;
  const std::uint64_t now = SDL_GetTicks64();
  if (mix_->Playing(-1) > 0) {
    // Still playing past its time (a device slow to start): look again later.
    quietAtMs_ = std::max(quietAtMs_, now);
    return;
  }
  if (now < quietAtMs_ + kLingerMs) return;
  mix_->CloseAudio();
  deviceOpen_ = false;
}

std::optional<double> SdlAudio::secondsToQuiet() const {
  if (!deviceOpen_ || !loops_.empty()) return std::nullopt;
  const std::uint64_t now = SDL_GetTicks64(), closes = quietAtMs_ + kLingerMs;
  // With the end at 10000 and now at 11500, closing is due at 12000: 0.5 seconds. The test also
  // prevents unsigned wraparound once that time has passed.
  return closes > now ? static_cast<double>(closes - now) / 1000.0 : 0.0;
}

int SdlAudio::playLoop(const std::string& clip) {
  if (!open_ || !wake()) return -1;
  Mix_Chunk* c = chunk(clip);
  if (!c) return -1;
  for (int channel = 0; channel < kLoopChannels; ++channel) {
    bool taken = false;
    for (const auto& [h, ch] : loops_) taken = taken || ch == channel;
    if (taken) continue;
    if (mix_->PlayChannelTimed(channel, c, -1, -1) < 0) break;
    return channel;
  }
  log_.error("sound \"" + clip + "\": no free loop channel");
  return -1;
}

int SdlAudio::startLoop(const std::string& clip) {
  if (!started_) {
    // Begins at start(); its handle holds until then.
    if (waitingLoops_.size() >= kLoopChannels) {
      log_.error("sound \"" + clip + "\": no free loop channel");
      return 0;
    }
    const int handle = nextHandle_++;
    waitingLoops_[handle] = clip;
    return handle;
  }
  const int channel = playLoop(clip);
  if (channel < 0) return 0;
  const int handle = nextHandle_++;
  loops_[handle] = channel;
  return handle;
}

void SdlAudio::stopLoop(int handle) {
  if (waitingLoops_.erase(handle) > 0) return;
  auto it = loops_.find(handle);
  if (it == loops_.end()) return;
  if (deviceOpen_) mix_->HaltChannel(it->second);
  loops_.erase(it);
}

} // namespace platform
