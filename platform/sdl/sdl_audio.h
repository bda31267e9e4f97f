#pragma once
// Sound through SDL_mixer: effects play once on any free channel, over each
// other; loops (the music) each keep a channel of their own. Clips are read
// from sounds/<clip>.mp3 of the assets when first played. Without a sound
// device the game runs silent.
//
// The sound starts with start(), which the window calls once its first frame
// is on the screen: SDL_mixer is loaded then (it is not linked into the
// program), the device opened and the loops asked for until then (the
// music, decoded whole) begin. Effects asked for before it play then.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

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

  // Nothing is opened until start().
  SdlAudio(const engine::AssetSource& assets, engine::Log& log);
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  void play(const std::string& clip) override;
  // 0 when the loop cannot play (no device, a bad clip, every loop channel taken).
  int startLoop(const std::string& clip) override;
  void stopLoop(int handle) override;

  // Loads SDL_mixer, opens the device and begins what was asked for so far;
  // once (later calls do nothing). Reports to the log when the game runs silent.
  void start();
  bool started() const { return started_; }
  // Whether the game has sound (a device opened by start()).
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

  struct Mixer; // SDL_mixer's functions, looked up when it is loaded

private:
  Mix_Chunk* chunk(const std::string& clip);
  int playLoop(const std::string& clip); // a loop channel playing it, or -1
  bool openDevice();
  bool wake(); // the device open (again); false when it does not open
  void freeChunks();

  const engine::AssetSource& assets_;
  engine::Log& log_;
  std::unique_ptr<Mixer> mix_;
  bool started_ = false;
  std::vector<std::string> early_;          // effects asked for before start()
  std::map<int, std::string> waitingLoops_; // handle -> clip, loops asked for before start()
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
