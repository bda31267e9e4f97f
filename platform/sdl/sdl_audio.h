#pragma once
// Sound through SDL_mixer: effects play once on any free channel, over each
// other; loops (the music) each keep a channel of their own. Clips are read
// from sounds/<clip>.mp3 of the assets when first played. Without a sound
// device the game runs silent.
#include <cstdint>
#include <map>
#include <optional>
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

  // Whether the game has sound (a device opened at the start).
  bool open() const { return open_; }

  // The window goes to sleep: once nothing has played for kLingerMs the
  // device closes, so that its thread stops waking the process for samples
  // of silence; the next sound opens it again.
  void rest();
  // While the device is open and no loop plays: seconds until rest() may
  // close it (the last effect's end and the linger); none otherwise.
  std::optional<double> secondsToQuiet() const;
  // Taps in a row keep the device open between their sounds.
  static constexpr std::uint64_t kLingerMs = 2000;

private:
  Mix_Chunk* chunk(const std::string& clip);
  bool openDevice();
  bool wake(); // the device open (again); false when it does not open
  void freeChunks();

  const engine::AssetSource& assets_;
  engine::Log& log_;
  bool open_ = false;
  bool sdlAudioStarted_ = false;
  std::map<std::string, Mix_Chunk*> chunks_; // null: the clip did not load (reported once)
  std::map<int, int> loops_;                 // handle -> its channel
  int nextHandle_ = 1;
  bool deviceOpen_ = false;
  int bytesPerSecond_ = 0; // of the device's format
  std::uint16_t format_ = 0;
  std::uint64_t quietAtMs_ = 0; // SDL_GetTicks64 when the last effect started has ended
};

} // namespace platform
