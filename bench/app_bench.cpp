// The platform services that the system calls on every tick or every sound:
// pumping messages with the form's timers registered, and resolving a data
// file's name whose case differs from the one on disk.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "platform/app.h"
#include "platform/files.h"

static void BM_ProcessMessagesWithEightTimers(benchmark::State& state) {
  plat::app::InitForTests();
  std::vector<std::unique_ptr<plat::Timer>> timers;
  int fired = 0;
  for (unsigned ms : {20u, 500u, 1000u, 1100u, 20000u, 100u, 1000u, 500u}) {
    timers.push_back(std::make_unique<plat::Timer>(ms));
    timers.back()->onTimer = [&] { ++fired; };
  }
  for (auto _ : state) {
    plat::app::ProcessMessages();
    plat::app::Sleep(1);  // a timer falls due now and then, as in a run
  }
  benchmark::DoNotOptimize(fired);
}
BENCHMARK(BM_ProcessMessagesWithEightTimers);

static void BM_ExistsWithDifferentCase(benchmark::State& state) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("bench_files_" + std::to_string(::getpid())) / "DATA__00";
  fs::create_directories(dir);
  for (int i = 0; i < 60; ++i) std::ofstream(dir / ("file" + std::to_string(i) + ".txt"));
  std::ofstream(dir / "ZV7.WAV");
  const std::string sys = dir.parent_path().string() + "\\data__00\\zv7.wav";
  for (auto _ : state) benchmark::DoNotOptimize(plat::Exists(sys));
  fs::remove_all(dir.parent_path());
}
BENCHMARK(BM_ExistsWithDifferentCase);
