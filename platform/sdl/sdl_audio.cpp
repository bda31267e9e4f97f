/*
 * Decodes clips on first use, keeps them by name and mixes them on SDL_mixer channels, opening and
 * closing the device around silence. play() and startLoop() both open the device before fetching
 * the clip, since decoding targets the format of the open device. Effects push a shared end time
 * forward; rest() and secondsToQuiet() compare it with the clock, and a running loop holds the
 * device open. Decoded clips outlive a closed device and are dropped if it comes back with another
 * format.
 */
#include "platform/sdl/sdl_audio.h"

#include <algorithm>

#include "engine/loader.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace platform {

// An early return leaves open_ false, which makes play() and startLoop() return at once.
// sdlAudioStarted_ is kept apart so that the destructor still shuts the subsystem down when only
// the device failed.
SdlAudio::SdlAudio(const engine::AssetSource& assets, engine::Log& log) : assets_(assets), log_(log) {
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
  if ((Mix_Init(MIX_INIT_MP3) & MIX_INIT_MP3) == 0)
    log_.error(std::string("audio: no MP3 decoder (") + Mix_GetError() + "); the game runs silent");
  open_ = true;
  quietAtMs_ = SDL_GetTicks64();
}

bool SdlAudio::openDevice() {
  // CD rate first; the clips themselves are 22050 Hz, so that rate will do
  // where the device refuses the higher one.
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 2048) != 0 &&
      Mix_OpenAudio(22050, MIX_DEFAULT_FORMAT, 2, 2048) != 0)
    return false;
  int frequency = 0, channels = 0;
  Uint16 format = 0;
  Mix_QuerySpec(&frequency, &format, &channels);
  // For example, 44100 Hz, 2 channels and 16 bits give 44100 * 2 * 2 = 176400 bytes per second.
  const int bytesPerSecond = frequency * channels * static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8);
  // The chunks are decoded for the device's format: another format (a
  // device opened again differently) reads them anew.
  if (bytesPerSecond != bytesPerSecond_ || format != format_) freeChunks();
  bytesPerSecond_ = bytesPerSecond;
  format_ = format;
  // Set again at each opening, since a new device starts with the mixer's default channel count.
  // Reserving the first 4 of 32 leaves 28 for effects.
  Mix_AllocateChannels(kChannels);
  Mix_ReserveChannels(kLoopChannels);
  deviceOpen_ = true;
  return true;
}

void SdlAudio::freeChunks() {
  for (auto& [name, c] : chunks_)
    if (c) Mix_FreeChunk(c);
  chunks_.clear();
}

SdlAudio::~SdlAudio() {
  if (deviceOpen_) Mix_HaltChannel(-1);
  freeChunks();
  if (deviceOpen_) Mix_CloseAudio();
  if (open_) Mix_Quit();
  if (sdlAudioStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// The map owns the chunk. A failure is stored as null too, so a bad clip is neither read nor
// reported again until freeChunks() empties the map.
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
      c = Mix_LoadWAV_RW(rw, 1);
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
  if (!open_ || !wake()) return;
  Mix_Chunk* c = chunk(clip);
  if (!c) return;
  if (Mix_PlayChannel(-1, c, 0) < 0) return; // all channels busy: this one is dropped
  if (bytesPerSecond_ > 0) {
    // 88200 bytes at 176400 per second add 500 ms. The 64-bit factor keeps the product from
    // wrapping for clips over about 4.29 million bytes.
    const std::uint64_t ends = SDL_GetTicks64() + 1000ull * c->alen / static_cast<unsigned>(bytesPerSecond_);
    // A short effect started during a long one must not bring the end forward.
    quietAtMs_ = std::max(quietAtMs_, ends);
  }
}

void SdlAudio::rest() {
  if (!deviceOpen_ || !loops_.empty()) return;
  const std::uint64_t now = SDL_GetTicks64();
  // Moving the end to now makes secondsToQuiet() answer about 2 seconds instead of 0, so a caller
  // waiting on it does not spin.
  if (Mix_Playing(-1) > 0) {
    // Still playing past its time (a device slow to start): look again later.
    quietAtMs_ = std::max(quietAtMs_, now);
    return;
  }
  if (now < quietAtMs_ + kLingerMs) return;
  Mix_CloseAudio();
  deviceOpen_ = false;
}

std::optional<double> SdlAudio::secondsToQuiet() const {
  if (!deviceOpen_ || !loops_.empty()) return std::nullopt;
  const std::uint64_t now = SDL_GetTicks64(), closes = quietAtMs_ + kLingerMs;
  // With the end at 10000 and now at 11500, closing is due at 12000: 0.5 seconds. The test also
  // prevents unsigned wraparound once that time has passed.
  return closes > now ? static_cast<double>(closes - now) / 1000.0 : 0.0;
}

int SdlAudio::startLoop(const std::string& clip) {
  if (!open_ || !wake()) return 0;
  Mix_Chunk* c = chunk(clip);
  if (!c) return 0;
  // Takes the lowest channel no handle holds. It is named explicitly because asking for any free
  // channel skips reserved ones.
  for (int channel = 0; channel < kLoopChannels; ++channel) {
    bool taken = false;
    for (const auto& [h, ch] : loops_) taken = taken || ch == channel;
    if (taken) continue;
    if (Mix_PlayChannel(channel, c, -1) < 0) break;
    // Handles count from 1, so 0 can mean failure.
    const int handle = nextHandle_++;
    loops_[handle] = channel;
    return handle;
  }
  log_.error("sound \"" + clip + "\": no free loop channel");
  return 0;
}

void SdlAudio::stopLoop(int handle) {
  auto it = loops_.find(handle);
  // An unknown handle, such as the 0 of a failed start or one already stopped, is ignored.
  if (it == loops_.end()) return;
  if (deviceOpen_) Mix_HaltChannel(it->second);
  loops_.erase(it);
}

} // namespace platform
