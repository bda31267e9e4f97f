// cafe-escape: the game in a window, a play script headless, or a check of
// the scene data. Built with CAFE_HEADLESS_ONLY (cafe-escape-headless, and
// the WebAssembly build that runs under node) it plays scripts and checks,
// without the window or screenshots and without SDL.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

#include "engine/app.h"
#include "engine/house_ads.h"
#include "engine/loader.h"
#include "engine/settings.h"
#include "game/behaviours/localize_text.h"
#include "game/core/layout_check.h"
#include "game/flow/settings_keys.h"
#include "game/register.h"
#include "platform/common/folder_assets.h"
#include "platform/common/settings.h"
#include "platform/headless/script_driver.h"
#ifndef CAFE_HEADLESS_ONLY
#include "platform/common/app_log.h"
#include "platform/common/desktop_device.h"
#include "platform/common/posix_storage.h"
#include "platform/sdl/raster_cache.h"
#include "platform/sdl/renderer.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/window.h"
#endif

#if defined(CAFE_HEADLESS_ONLY) && defined(__GLIBC__)
#include <malloc.h>
#include <sys/mman.h>
#endif

#ifndef CAFE_DATA_DIR
#define CAFE_DATA_DIR "data"
#endif

namespace {

const char* kUsage = R"(usage:
  cafe-escape [--scene NAME] [--data-dir DIR] [--cache-dir DIR] [--lang ja|en] [--offline] [--verbose]
              [--frames N [--frame-shots DIR]]
      play in a window (starts on TitleScene); the terminal shows errors
      only, or every debug-log line with --verbose; --frames N closes the
      window after drawing N frames, or sooner once nothing moves (for
      measuring the start), and --frame-shots writes the last of them into
      DIR as the window drew it and as the software renderer draws it (for
      the window's test); the
      pictures' and texts' rasters are kept between starts in --cache-dir
      (by default the user's cache folder, ~/.cache/cafe-escape/rasters)
  cafe-escape --headless --script FILE [--data-dir DIR] [--scene NAME] [--lang ja|en]
              [--offline] [--screenshot OUT.png] [--verbose]
      run a play script at 60 frames a second; exit 0 when it passes, 1 with
      the failing line otherwise. Without --data-dir a fresh temporary folder
      holds the save (and no log file), removed at exit.
  cafe-escape check
      validate the scene data of every scene
common options:
  --assets DIR   the game's data folder (scenes, art, sounds)
)";

// The settings file: checked when it is there, and needed when a scene has a
// controller that reads it.
int checkSettings(const engine::AssetSource& assets, bool needed) {
  const std::vector<std::string> top = assets.list("");
  if (std::find(top.begin(), top.end(), engine::kSettingsPath) == top.end()) {
    if (needed) std::cout << "settings.json: missing (the advert units and web links are read from it)\n";
    return needed ? 1 : 0;
  }
  engine::Settings settings;
  std::string error;
  if (!engine::Settings::load(assets, settings, error)) {
    std::cout << error << "\n";
    return 1;
  }
  std::vector<std::string> problems;
  game::settings::check(settings, problems);
  const engine::HouseAdConfig ads = engine::HouseAdConfig::fromSettings(settings, problems);
  for (const std::string& picture : ads.pictures())
    if (std::string problem = engine::pictureProblem(assets, picture); !problem.empty())
      problems.push_back("settings: " + problem);
  for (const std::string& p : problems) std::cout << p << "\n";
  std::cout << "settings.json: "
            << (problems.empty() ? "ok" : std::to_string(problems.size()) + " problem(s)") << "\n";
  return static_cast<int>(problems.size());
}

int check(const platform::FolderAssets& assets, const engine::Registry& registry) {
  const std::vector<std::string> scenes = engine::sceneNames(assets);
  if (scenes.empty()) {
    std::cerr << "no scenes under " << (assets.root() / "scenes").string() << "\n";
    return 1;
  }
  int problems = 0;
  bool settingsNeeded = false;
  std::string fontError;
  const std::optional<engine::FontMetrics> font = engine::loadFontMetrics(assets, fontError);
  if (!font) {
    std::cout << fontError << "\n";
    ++problems;
  }
  for (const std::string& name : scenes) {
    engine::LoadResult r = engine::loadScene(name, assets, registry);
    if (font) game::checkTexts(r.world, *font, r.errors);
    for (const auto& c : r.world.controllers)
      settingsNeeded = settingsNeeded || game::settings::readsSettings(*c);
    std::vector<std::string> errors = r.errors;
    game::checkTapTargets(r.world.scene, errors);
    for (const std::string& e : errors) std::cout << e << "\n";
    problems += static_cast<int>(errors.size());
    std::cout << name << ": " << (errors.empty() ? "ok" : std::to_string(errors.size()) + " problem(s)")
              << " (" << r.world.scene.objects.size() - 1 << " objects, " << r.world.controllers.size()
              << " controllers)\n";
  }
  problems += checkSettings(assets, settingsNeeded);
  return problems == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
#if defined(CAFE_HEADLESS_ONLY) && defined(__GLIBC__)
  // A headless run is short and small: the few large blocks it allocates and
  // frees at the start (the scene's object list as it grows, the file
  // texts) stay in the heap and are used again, instead of being mapped and
  // unmapped each time and their fresh pages faulted in.
  mallopt(M_MMAP_THRESHOLD, 64 << 20);
  mallopt(M_TRIM_THRESHOLD, 64 << 20);
#ifdef MADV_POPULATE_WRITE
  // The game scene's load fills about 2.5 MB of heap: its pages are faulted
  // in by one call, not one fault a page. The block goes back to the heap's
  // top and is used again, so the peak is the same. (A larger block than the
  // load fills costs its pages for nothing.)
  {
    constexpr size_t kHeapAtStart = size_t{2560} << 10;
    if (char* block = static_cast<char*>(malloc(kHeapAtStart))) {
      const uintptr_t page = 4096, start = reinterpret_cast<uintptr_t>(block);
      const uintptr_t from = (start + page - 1) & ~(page - 1), to = (start + kHeapAtStart) & ~(page - 1);
      madvise(reinterpret_cast<void*>(from), to - from, MADV_POPULATE_WRITE);
      free(block);
    }
  }
#endif
#endif
  std::filesystem::path assetsRoot = CAFE_DATA_DIR;
  platform::ScriptOptions script;
  script.language = platform::systemLanguage();
  bool headless = false, doCheck = false, sceneGiven = false, langGiven = false;
  std::filesystem::path dataDir, cacheDir, frameShots;
  long quitAfterFrames = 0;

  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) {
        std::cerr << a << " needs a value\n" << kUsage;
        std::exit(2);
      }
      return argv[++i];
    };
    if (a == "--headless")
      headless = true;
    else if (a == "check")
      doCheck = true;
    else if (a == "--script")
      script.script = value();
    else if (a == "--data-dir")
      dataDir = value();
    else if (a == "--frame-shots")
      frameShots = value();
    else if (a == "--cache-dir")
      cacheDir = value();
    else if (a == "--scene")
      script.scene = value(), sceneGiven = true;
    else if (a == "--screenshot")
      script.screenshot = value();
    else if (a == "--offline")
      script.online = false;
    else if (a == "--verbose")
      script.verbose = true;
    else if (a == "--frames") {
      const std::string n = value();
      char* end = nullptr;
      quitAfterFrames = std::strtol(n.c_str(), &end, 10);
      if (end == n.c_str() || *end != '\0' || quitAfterFrames < 1) {
        std::cerr << "--frames takes a count of frames, 1 or more\n";
        return 2;
      }
    } else if (a == "--assets")
      assetsRoot = value();
    else if (a == "--lang") {
      const auto lang = platform::parseLanguage(value());
      if (!lang) {
        std::cerr << "--lang takes ja or en\n";
        return 2;
      }
      script.language = *lang;
      langGiven = true;
    } else if (a == "--help" || a == "-h") {
      std::cout << kUsage;
      return 0;
    } else {
      std::cerr << "unknown argument " << a << "\n" << kUsage;
      return 2;
    }
  }

  engine::Registry registry;
  game::registerBehaviours(registry);

  const platform::FolderAssets assets(assetsRoot);
  if (doCheck) return check(assets, registry);

  // The settings may fix the language; --lang still wins.
  engine::Settings settings;
  {
    std::string error;
    if (!engine::Settings::load(assets, settings, error)) std::cerr << error << "\n";
    if (const auto lang = platform::parseLanguage(settings.text("language")); lang && !langGiven)
      script.language = *lang;
  }

  if (!frameShots.empty() && (headless || quitAfterFrames <= 0)) {
    std::cerr << "--frame-shots needs the window and --frames N\n" << kUsage;
    return 2;
  }
  if (headless) {
    if (script.script.empty()) {
      std::cerr << "--headless needs --script FILE\n" << kUsage;
      return 2;
    }
    script.dataDir = dataDir;
#if defined(CAFE_HEADLESS_ONLY) && defined(NDEBUG) && !defined(__SANITIZE_ADDRESS__)
    script.exitsAfter = true; // the debug and sanitizer builds still free everything, checked for leaks
#endif
#ifdef CAFE_HEADLESS_ONLY
    if (!script.screenshot.empty()) {
      std::cerr << "--screenshot needs cafe-escape, the desktop build, which draws\n";
      return 2;
    }
    const int result = platform::runScript(script, assets, registry, settings, nullptr);
    if (script.exitsAfter) {
      // Nor are the registry and the game's operation tables freed: what was
      // written is flushed and the process ends here.
      std::cout.flush();
      std::cerr.flush();
      std::fflush(nullptr);
      std::_Exit(result);
    }
    return result;
  }
  (void)sceneGiven, (void)quitAfterFrames, (void)cacheDir, (void)frameShots; // the window's own options
  std::cerr << "this build plays scripts (--headless --script FILE) and checks the data; the window is in "
               "cafe-escape, the desktop build\n";
  return 2;
#else
    platform::ShotFunction shot = [&assets](const engine::Scene& scene, const std::filesystem::path& file,
                                            std::string& error) {
      return platform::renderToPng(scene, assets, file.string(), error);
    };
    return platform::runScript(script, assets, registry, settings, shot);
  }

  // The window.
  if (dataDir.empty()) dataDir = platform::defaultDataFolder();
  platform::AppLog log(dataDir / "cafe-escape.log", script.verbose);
  std::vector<std::string> problems; // `cafe-escape check` reports them
  engine::HouseAdConfig adConfig = engine::HouseAdConfig::fromSettings(settings, problems);
  std::vector<std::string> links = game::settings::allLinks(settings);
  for (const engine::HouseCreative& c : adConfig.creatives)
    if (!c.link.empty()) links.push_back(c.link);
  platform::DesktopDevice device(links, log);
  device.setLanguage(script.language);
  device.setOnline(script.online);
  engine::HouseAds ads(std::move(adConfig), &device);
  platform::SdlAudio audio(assets, log);
  platform::PosixStorage storage(dataDir, platform::PosixStorage::Writes::OnAThread);
  engine::SaveFile saveFile(storage, log, game::kSaveFormat);
  engine::Services services;
  services.log = &log;
  services.audio = &audio;
  services.device = &device;
  services.ads = &ads;
  services.settings = &settings;
  engine::App app(assets, registry, services, saveFile);
  if (!app.launch(sceneGiven ? script.scene : "TitleScene")) {
    std::cerr << "the scene does not load; run `cafe-escape check`\n";
    return 1;
  }
  platform::WindowOptions opts;
  opts.assets = &assets;
  opts.log = &log;
  opts.device = &device;
  opts.audio = &audio;
  opts.title = game::gameName(script.language);
  opts.icon = "ui/icon";
  opts.quitAfterFrames = quitAfterFrames;
  opts.frameShots = frameShots;
  if (!cacheDir.empty())
    opts.rasterCache = cacheDir;
  else if (const std::filesystem::path user = platform::defaultCacheFolder(); !user.empty())
    opts.rasterCache = user / "rasters";
  return platform::runWindow(app, opts);
#endif
}
