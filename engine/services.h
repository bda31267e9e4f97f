#pragma once
// Device services behind small interfaces. The back-ends give real ones
// (SDL_mixer, the system locale); the headless driver records what happens.
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/math.h"

namespace engine {

class Audio {
public:
  virtual ~Audio() = default;
  // Plays a clip once, overlapping whatever else plays.
  virtual void play(const std::string& clip) = 0;
  // A looping track (the music); returns a handle for stopLoop.
  virtual int startLoop(const std::string& clip) = 0;
  virtual void stopLoop(int handle) = 0;
};

class NullAudio final : public Audio {
public:
  void play(const std::string&) override {}
  int startLoop(const std::string&) override { return 0; }
  void stopLoop(int) override {}
};

enum class Language { Japanese, Other };

class Device {
public:
  virtual ~Device() = default;
  virtual Language language() const = 0;
  virtual bool online() const = 0;
  virtual Vec3 gyroRate() const = 0;     // unbiased rotation rate, radians per second
  virtual Vec3 acceleration() const = 0; // in g
  // Opens a web link in the system's browser. Only links from the settings
  // are ever passed here.
  virtual void openLink(const std::string& url) = 0;
};

// A device whose readings are set by the app (desktop, tests, play scripts).
class SettableDevice : public Device {
public:
  Language language() const override { return language_; }
  bool online() const override { return online_; }
  Vec3 gyroRate() const override { return gyro_; }
  Vec3 acceleration() const override { return accel_; }
  void openLink(const std::string& url) override { opened.push_back(url); }

  void setLanguage(Language l) { language_ = l; }
  void setOnline(bool o) { online_ = o; }
  void setGyro(Vec3 g) { gyro_ = g; }
  void setAcceleration(Vec3 a) { accel_ = a; }
  std::vector<std::string> opened;

private:
  Language language_ = Language::Other;
  bool online_ = true;
  Vec3 gyro_, accel_;
};

// What the running scenes did, kept across scene changes for play scripts.
struct Recorder {
  struct Sound {
    std::string channel, clip;
  };
  struct ClipStart {
    std::string object, clip;
  };
  std::vector<Sound> sounds;
  std::vector<ClipStart> clips;
};

class AdService;
class Settings;

struct Services {
  Recorder* recorder = nullptr; // none outside play scripts and in probing copies
  Log* log = nullptr;
  Audio* audio = nullptr;
  Device* device = nullptr;
  AdService* ads = nullptr;           // none in probing copies: they never reach the adverts
  const Settings* settings = nullptr; // the build's settings (data/settings.json)
};

} // namespace engine
