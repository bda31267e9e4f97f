#pragma once
// Sound through SDL_mixer: effects play once on any free channel, over each
// other; loops (the music) each keep a channel of their own. Clips are read
// from sounds/<clip>.mp3 of the assets when first played. Without a sound
// device the game runs silent.
#include <map>
#include <string>

#include "engine/assets.h"
#include "engine/log.h"
#include "engine/services.h"

struct Mix_Chunk;

namespace platform {

class SdlAudio final : public engine::Audio {
public:
  static constexpr int kChannels = 32;
  static constexpr int kLoopChannels = 4;                              // channels 0..3, kept out of play()
  static constexpr std::size_t kMaxSoundBytes = std::size_t{32} << 20; // far beyond any clip of ours

  SdlAudio(const engine::AssetSource& assets, engine::Log& log);
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  void play(const std::string& clip) override;
  // 0 when the loop cannot play (no device, a bad clip, every loop channel taken).
  int startLoop(const std::string& clip) override;
  void stopLoop(int handle) override;

  // Whether a sound device is open.
  bool open() const { return open_; }

private:
  Mix_Chunk* chunk(const std::string& clip);

  const engine::AssetSource& assets_;
  engine::Log& log_;
  bool open_ = false;
  bool sdlAudioStarted_ = false;
  std::map<std::string, Mix_Chunk*> chunks_; // null: the clip did not load (reported once)
  std::map<int, int> loops_;                 // handle -> its channel
  int nextHandle_ = 1;
};

} // namespace platform
