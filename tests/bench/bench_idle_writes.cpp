// links: wuxin_screens
// What an idle minute on the scene costs the disk: a player past the opening in 刀锯狱 with its
// enemies, the workshop and the shop revealed, the scene open and nobody touching it, frames
// of 1/60 s as the window gives them. Counts the saves handed to the record store, the files
// it replaced (renames) and its fsyncs (file and folder) over 60 s of game time, after 10 s of
// settling in. Game time runs far faster than real time here, so the store's own window is
// kept shut and the bench ends it itself: after every frame (argument 0: as a writer that
// keeps up with the saves, without a window) or every 5 s of game time (argument 5000: the
// game's window, which game time matches while the game sits idle). A store that writes
// every save it is given (as it did before unchanged records were skipped) replaces
// `saves_per_minute` files a minute.
//   build/bin/bench_idle_writes

#include <atomic>
#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include <benchmark/benchmark.h>

#include "foundation/file_ops.h"
#include "game/game.h"
#include "game/scene_router.h"
#include "screens/scene/scene_screen.h"
#include "support/temp_dir.h"
#include "world/events/daoju_event.h"
#include "world/global.h"

namespace {

using namespace wuxin;

// The real disk, counted.
class CountingFileOps final : public FileOps {
 public:
  std::atomic<int> renames{0};
  std::atomic<int> syncs{0};

  std::error_code rename(const std::filesystem::path& from,
                         const std::filesystem::path& to) override {
    ++renames;
    {
      const std::lock_guard lock(mutex_);
      ++per_file_[to.filename().string()];
    }
    return FileOps::rename(from, to);
  }
  std::error_code sync(int fd) override {
    ++syncs;
    return FileOps::sync(fd);
  }
  std::error_code sync_dir(const std::filesystem::path& dir) override {
    ++syncs;
    return FileOps::sync_dir(dir);
  }
  std::map<std::string, int> take_per_file() {
    const std::lock_guard lock(mutex_);
    return std::exchange(per_file_, {});
  }

 private:
  std::mutex mutex_;
  std::map<std::string, int> per_file_;
};

void run(Game& game, double seconds_of_play) {
  const int frames = static_cast<int>(seconds_of_play * 60);
  for (int i = 0; i < frames; ++i) game.clock().advance(seconds(1.0 / 60));
}

void BM_IdleMinuteOnTheScene(benchmark::State& state) {
  for (auto _ : state) {
    testing::TempDir dir;
    auto ops = std::make_shared<CountingFileOps>();
    GameOptions options;
    options.data_dir = dir.path();
    options.seed = 7;
    options.file_ops = ops;
    options.write_window = std::chrono::hours(1);
    Game game(std::move(options));
    const Micros window = millis(state.range(0));
    Micros window_ends = 0;
    const auto end_windows = game.clock().on_frame([&] {
      if (game.clock().now() < window_ends) return;
      game.records().flush();
      window_ends = game.clock().now() + window;
    });
    Global& global = game.global();
    global.player_name = QStringLiteral("测试");
    global.is_first_load_game = false;
    global.change_main_event(QStringLiteral("刀锯狱"));
    auto& daojuyu = dynamic_cast<DaojuEvent&>(*global.get_event_by_name(DaojuEvent::own_name));
    for (const char* name : {"小工", "疯婆婆", "陈肥己", "曾亦民", "刀锯坊", "志公商店"})
      daojuyu.add_event_inscene(QString::fromUtf8(name));
    global.save_game();
    game.records().flush();

    SceneRouter router;
    router.show_scene();
    SceneScreen scene(game, router);
    run(game, 10);
    game.records().flush();
    const int renames_before = ops->renames;
    const int syncs_before = ops->syncs;
    const auto counts_before = game.records().write_counts();
    ops->take_per_file();
    run(game, 60);
    const auto counts = game.records().write_counts();
    state.counters["saves_per_minute"] = static_cast<double>(counts.saves - counts_before.saves);
    state.counters["unchanged_per_minute"] =
        static_cast<double>(counts.unchanged - counts_before.unchanged);
    state.counters["renames_per_minute"] = ops->renames - renames_before;
    state.counters["fsyncs_per_minute"] = ops->syncs - syncs_before;
    for (const auto& [file, n] : ops->take_per_file()) state.counters["renames " + file] = n;
    if (router.current() != SceneRouter::scene) state.SkipWithError("the scene was left");
  }
}
BENCHMARK(BM_IdleMinuteOnTheScene)->Arg(0)->Arg(5000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
