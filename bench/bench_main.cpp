// Benchmarks: loading the game scene, one frame of it, a tap, a save write.
// They report; no test asserts a time.
#include <unistd.h>

#include <filesystem>

#include <benchmark/benchmark.h>

#include "engine/app.h"
#include "engine/loader.h"
#include "game/register.h"
#include "platform/common/folder_assets.h"
#include "platform/common/posix_storage.h"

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

struct RunningGame {
  RunningGame() {
    dir = std::filesystem::temp_directory_path() / ("cafe-bench-" + std::to_string(::getpid()));
    storage = std::make_unique<platform::PosixStorage>(dir);
    file = std::make_unique<engine::SaveFile>(*storage, log, game::kSaveFormat);
    engine::Services s;
    s.log = &log;
    app = std::make_unique<engine::App>(kAssets, registry(), s, *file);
    app->launch("KALDERUNE");
  }
  ~RunningGame() {
    app.reset();
    std::filesystem::remove_all(dir);
  }
  engine::NullLog log;
  std::filesystem::path dir;
  std::unique_ptr<platform::PosixStorage> storage;
  std::unique_ptr<engine::SaveFile> file;
  std::unique_ptr<engine::App> app;
};

void BM_Frame(benchmark::State& state) {
  RunningGame g;
  for (auto _ : state) g.app->frame();
}
BENCHMARK(BM_Frame)->Unit(benchmark::kMicrosecond);

void BM_TapOnNothing(benchmark::State& state) {
  RunningGame g;
  for (auto _ : state) benchmark::DoNotOptimize(g.app->tap({360, 300}));
}
BENCHMARK(BM_TapOnNothing)->Unit(benchmark::kMicrosecond);

void BM_SaveWrite(benchmark::State& state) {
  RunningGame g;
  engine::SaveData data = g.app->store().data();
  int i = 0;
  for (auto _ : state) {
    data.keys["Gotbench" + std::to_string(i++ % 100)] = true;
    benchmark::DoNotOptimize(g.file->write(data));
  }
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

} // namespace

BENCHMARK_MAIN();
