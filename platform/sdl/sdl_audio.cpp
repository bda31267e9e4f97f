#include "platform/sdl/sdl_audio.h"

#include "engine/loader.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace platform {

SdlAudio::SdlAudio(const engine::AssetSource& assets, engine::Log& log) : assets_(assets), log_(log) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    log_.error(std::string("audio: no sound system (") + SDL_GetError() + "); the game runs silent");
    return;
  }
  sdlAudioStarted_ = true;
  // CD rate first; the clips themselves are 22050 Hz, so that rate will do
  // where the device refuses the higher one.
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 2048) != 0 &&
      Mix_OpenAudio(22050, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
    log_.error(std::string("audio: no sound device (") + Mix_GetError() + "); the game runs silent");
    return;
  }
  // The clips are MP3 (made by tools/synth).
  if ((Mix_Init(MIX_INIT_MP3) & MIX_INIT_MP3) == 0)
    log_.error(std::string("audio: no MP3 decoder (") + Mix_GetError() + "); the game runs silent");
  open_ = true;
  Mix_AllocateChannels(kChannels);
  Mix_ReserveChannels(kLoopChannels);
}

SdlAudio::~SdlAudio() {
  if (open_) {
    Mix_HaltChannel(-1);
    for (auto& [name, c] : chunks_)
      if (c) Mix_FreeChunk(c);
    Mix_CloseAudio();
    Mix_Quit();
  }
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

void SdlAudio::play(const std::string& clip) {
  if (!open_) return;
  if (Mix_Chunk* c = chunk(clip)) Mix_PlayChannel(-1, c, 0); // all channels busy: this one is dropped
}

int SdlAudio::startLoop(const std::string& clip) {
  if (!open_) return 0;
  Mix_Chunk* c = chunk(clip);
  if (!c) return 0;
  for (int channel = 0; channel < kLoopChannels; ++channel) {
    bool taken = false;
    for (const auto& [h, ch] : loops_) taken = taken || ch == channel;
    if (taken) continue;
    if (Mix_PlayChannel(channel, c, -1) < 0) break;
    const int handle = nextHandle_++;
    loops_[handle] = channel;
    return handle;
  }
  log_.error("sound \"" + clip + "\": no free loop channel");
  return 0;
}

void SdlAudio::stopLoop(int handle) {
  auto it = loops_.find(handle);
  if (it == loops_.end()) return;
  if (open_) Mix_HaltChannel(it->second);
  loops_.erase(it);
}

} // namespace platform
