// Benchmarks: loading the game scene, the start to its first frame, one
// frame of it, a tap, a save write. They report; no test asserts a time.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/app.h"
#include "engine/internal/json_reader.h"
#include "engine/loader.h"
#include "game/register.h"
#include "platform/common/folder_assets.h"
#include "platform/common/posix_storage.h"
#include "platform/common/svg_size.h"
#include "platform/sdl/svg_raster.h"

#include <SDL.h>
#include <SDL_image.h>

namespace {

const platform::FolderAssets kAssets(CAFE_DATA_DIR);

engine::Registry& registry() {
  static engine::Registry r = [] {
    engine::Registry reg;
    game::registerBehaviours(reg);
    return reg;
  }();
  return r;
}

void BM_LoadGameScene(benchmark::State& state) {
  for (auto _ : state) {
    engine::LoadResult r = engine::loadScene("KALDERUNE", kAssets, registry());
    benchmark::DoNotOptimize(r.world.scene.objects.size());
  }
}
BENCHMARK(BM_LoadGameScene)->Unit(benchmark::kMillisecond);

// Parsing alone: the game scene's files, read once beforehand, each parsed
// by the engine's JSON reader as the load does, into one document used again.
void BM_ParseGameSceneFiles(benchmark::State& state) {
  std::vector<std::string> texts;
  size_t bytes = 0;
  for (const std::string& name : kAssets.files("scenes/KALDERUNE")) {
    texts.push_back(kAssets.read("scenes/KALDERUNE/" + name, engine::kSceneFileLimits.maxBytes).bytes);
    bytes += texts.back().size();
  }
  engine::JsonDoc doc;
  std::string problem;
  for (auto _ : state)
    for (const std::string& text : texts)
      if (!doc.parse(text, engine::kSceneFileLimits, problem)) state.SkipWithError(problem.c_str());
  state.counters["files"] = static_cast<double>(texts.size());
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes));
}
BENCHMARK(BM_ParseGameSceneFiles)->Unit(benchmark::kMillisecond);

// The game scene grown to `times` its objects: each extra copy is the whole
// scene's tree again (every component, behaviour-free, names made unique)
// under a hidden parent of its own, and the save store is pointed at the grown scene so
// its saved objects grow as well.
void growScene(engine::App& app, int times) {
  engine::Scene& scene = app.world().scene;
  const size_t original = scene.objects.size();
  for (int copy = 1; copy < times; ++copy) {
    engine::Object holder;
    holder.name = "benchCopy" + std::to_string(copy);
    holder.active = false;
    const engine::ObjId base = scene.add(std::move(holder), 0);
    const engine::ObjId offset = base; // object i of the original becomes i + offset
    for (size_t i = 1; i < original; ++i) {
      engine::Object o = scene.objects[i];
      // Names stay unique, as in a scene really that big: the controllers
      // find what they look for by name.
      o.name += '~';
      o.name += std::to_string(copy);
      o.children.clear();
      o.behaviours.clear();
      if (o.follows != engine::kNoObj) o.follows += offset;
      if (o.toggle) {
        if (o.toggle->group != engine::kNoObj) o.toggle->group += offset;
        if (o.toggle->graphic != engine::kNoObj) o.toggle->graphic += offset;
      }
      const engine::ObjId parent = scene.objects[i].parent == 0 ? base : scene.objects[i].parent + offset;
      scene.add(std::move(o), parent);
    }
  }
  scene.reindex();
  app.world().indexLoopSources();
  app.store().restoreInto(app.world());
  app.settle();
}

struct RunningGame {
  explicit RunningGame(int times = 1,
                       platform::PosixStorage::Writes writes = platform::PosixStorage::Writes::AtOnce) {
    static int made = 0;
    dir = std::filesystem::temp_directory_path() /
          ("cafe-bench-" + std::to_string(::getpid()) + "-" + std::to_string(made++));
    storage = std::make_unique<platform::PosixStorage>(dir, writes);
    file = std::make_unique<engine::SaveFile>(*storage, log, game::kSaveFormat);
    engine::Services s;
    s.log = &log;
    app = std::make_unique<engine::App>(kAssets, registry(), s, *file);
    app->launch("KALDERUNE");
    if (times > 1) growScene(*app, times);
  }
  ~RunningGame() {
    app.reset();
    file.reset(); // its last write is done before the folder goes
    std::filesystem::remove_all(dir);
  }
  engine::NullLog log;
  std::filesystem::path dir;
  std::unique_ptr<platform::PosixStorage> storage;
  std::unique_ptr<engine::SaveFile> file;
  std::unique_ptr<engine::App> app;
};

// The argument is how many times the game scene's objects are there (1x
// and 10x): a frame and a tap should cost about the same at both.
void BM_Frame(benchmark::State& state) {
  RunningGame g(static_cast<int>(state.range(0)));
  state.counters["objects"] = static_cast<double>(g.app->world().scene.objects.size());
  for (auto _ : state) g.app->frame();
}
BENCHMARK(BM_Frame)->Arg(1)->Arg(10)->Unit(benchmark::kMicrosecond);

void BM_TapOnNothing(benchmark::State& state) {
  RunningGame g(static_cast<int>(state.range(0)));
  state.counters["objects"] = static_cast<double>(g.app->world().scene.objects.size());
  for (auto _ : state) benchmark::DoNotOptimize(g.app->tap({360, 300}));
}
BENCHMARK(BM_TapOnNothing)->Arg(1)->Arg(10)->Unit(benchmark::kMicrosecond);

// The centre of the shown button bound to `op`, in screen pixels.
engine::Vec2 buttonAt(const engine::World& w, const std::string& op) {
  for (size_t i = 1; i < w.scene.objects.size(); ++i) {
    const engine::Object& o = w.scene.objects[i];
    const auto id = static_cast<engine::ObjId>(i);
    if (o.button && o.button->op == op && w.scene.shownInScene(id))
      return engine::World::worldToScreen(w.scene.world(id).pos);
  }
  return {-1, -1};
}

// A tap that lifts or puts down the telephone's receiver (a saved change)
// and the frame that shows it; the save written after that frame is left out
// of the time.
void BM_TapToFrame(benchmark::State& state) {
  RunningGame g;
  g.app->world().markDone("Gotopening");
  g.app->settle();
  g.app->launch("KALDERUNE");
  g.app->call("Pushhowto");
  g.app->world().setShown(g.app->world().scene.find("Roomphone"), true);
  g.app->settle();
  for (int i = 0; i < 60; ++i) g.app->frame();
  const engine::Vec2 lift = buttonAt(g.app->world(), "Pushcall");
  g.app->tap(lift);
  g.app->frame();
  g.app->presented();
  const engine::Vec2 putDown = buttonAt(g.app->world(), "Pushdown");
  g.app->tap(putDown);
  g.app->frame();
  g.app->presented();
  int writes = g.app->store().writes();
  bool lifting = true;
  for (auto _ : state) {
    g.app->tap(lifting ? lift : putDown);
    g.app->frame();
    state.PauseTiming();
    g.app->presented();
    state.ResumeTiming();
    lifting = !lifting;
  }
  writes = g.app->store().writes() - writes;
  if (lift.x < 0 || putDown.x < 0 || writes != static_cast<int>(state.iterations()))
    state.SkipWithError("the receiver was not lifted and put down at every tap");
  state.counters["saves"] = benchmark::Counter(writes, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_TapToFrame)->Unit(benchmark::kMicrosecond);

// The app's start in the game scene to the end of its first frame, as a
// headless run or a window does it (no drawing): a fresh app over a fresh
// save folder each time, so the scene's files are read and built anew.
void BM_StartToFirstFrame(benchmark::State& state) {
  for (auto _ : state) {
    auto g = std::make_unique<RunningGame>();
    g->app->frame();
    benchmark::DoNotOptimize(g->app->world().scene.objects.size());
    state.PauseTiming(); // the folder's removal is not the start's
    g.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_StartToFirstFrame)->Unit(benchmark::kMillisecond);

// A save as the window makes it: a quiet change (one of a hundred keys
// turned, with the game scene's saved objects) and the frame that shows it
// presented. The main thread's part (the state recorded, its JSON text
// made and handed to the save's thread) is the time of App::presented; the
// counters "p50_us" and "p99_us" are its median and 99th percentile. The
// save's thread then keeps the backup and writes the file (temporary file,
// fsync, rename, the folder's fsync): "durable_p50_us" and "durable_p99_us"
// run from the same start until the save is on the disk. Each save waits
// for the one before to be on the disk, as saves a tap apart do.
void BM_SaveWrite(benchmark::State& state) {
  RunningGame g(1, platform::PosixStorage::Writes::OnAThread);
  g.app->presented(); // the start's save: the data holds the scene's saved objects, as a game's save does
  g.app->store().finish();
  std::vector<double> main, durable;
  const int writesBefore = g.app->store().writes();
  int i = 0;
  for (auto _ : state) {
    bool& key = g.app->world().keys["Gotbench" + std::to_string(i++ % 100)];
    key = !key;
    g.app->world().scene.touch();
    g.app->store().observe(g.app->world());
    const auto begin = std::chrono::steady_clock::now();
    g.app->presented();
    const auto handed = std::chrono::steady_clock::now();
    g.app->store().finish();
    const auto done = std::chrono::steady_clock::now();
    main.push_back(std::chrono::duration<double, std::micro>(handed - begin).count());
    durable.push_back(std::chrono::duration<double, std::micro>(done - begin).count());
  }
  const auto at = [](std::vector<double>& micros, double q) {
    std::sort(micros.begin(), micros.end());
    return micros.empty() ? 0.0 : micros[static_cast<size_t>(q * static_cast<double>(micros.size() - 1))];
  };
  if (g.app->store().writes() - writesBefore != static_cast<int>(state.iterations()))
    state.SkipWithError("a save did not reach the disk");
  state.counters["p50_us"] = at(main, 0.50);
  state.counters["p99_us"] = at(main, 0.99);
  state.counters["durable_p50_us"] = at(durable, 0.50);
  state.counters["durable_p99_us"] = at(durable, 0.99);
  state.counters["objects_saved"] = static_cast<double>(g.app->store().data().scenes.at("KALDERUNE").size());
}
BENCHMARK(BM_SaveWrite)->Unit(benchmark::kMicrosecond);

void BM_CopyWorld(benchmark::State& state) {
  RunningGame g;
  for (auto _ : state) {
    engine::World copy = g.app->world();
    benchmark::DoNotOptimize(copy.scene.objects.size());
  }
}
BENCHMARK(BM_CopyWorld)->Unit(benchmark::kMicrosecond);

// Every picture of the game rasterised at the window's usual scale (450 x
// 800, 0.625 of the canvas): by SDL_image (0), and by the game's own
// rasteriser (1), which makes the same pixels.
void BM_RasteriseArt(benchmark::State& state) {
  struct Picture {
    std::string svg;
    int w, h;
  };
  std::vector<Picture> pictures;
  for (const auto& e :
       std::filesystem::recursive_directory_iterator(std::filesystem::path(CAFE_DATA_DIR) / "art")) {
    if (e.path().extension() != ".svg") continue;
    engine::AssetFile f =
        kAssets.read(std::filesystem::relative(e.path(), CAFE_DATA_DIR).string(), size_t{8} << 20);
    const auto size = platform::svgSize(f.bytes);
    if (!size) continue;
    pictures.push_back(
        {std::move(f.bytes), std::max(1, size->width * 5 / 8), std::max(1, size->height * 5 / 8)});
  }
  const bool sdlImage = state.range(0) == 0;
  for (auto _ : state)
    for (const Picture& p : pictures) {
      SDL_Surface* s = nullptr;
      if (sdlImage) {
        SDL_RWops* rw = SDL_RWFromConstMem(p.svg.data(), static_cast<int>(p.svg.size()));
        s = IMG_LoadSizedSVG_RW(rw, p.w, p.h);
        SDL_RWclose(rw);
      } else {
        s = cafe_rasterise_svg(p.svg.data(), p.svg.size(), p.w, p.h);
      }
      benchmark::DoNotOptimize(s);
      SDL_FreeSurface(s);
    }
  state.counters["pictures"] = static_cast<double>(pictures.size());
}
BENCHMARK(BM_RasteriseArt)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
