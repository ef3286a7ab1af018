#include <cstdio>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <QGuiApplication>
#include <QQuickWindow>
#include <QSGRendererInterface>

#include <wuxin/build_settings.h>
#include "app/app_shell.h"
#include "app/command_line.h"
#include "app/frame_driver.h"
#include "app/frame_stats.h"
#include "app/qt_audio_port.h"
#include "app/qt_messages.h"
#include "app/script_player.h"
#include "foundation/data_dir.h"
#include "foundation/data_dir_lock.h"
#include "foundation/file_ops.h"
#include "foundation/save_import.h"
#include "foundation/utf8_path.h"
#include "game/game.h"
#include "game/scene_router.h"
#include "platform/tap_plugin.h"

namespace {

constexpr bool on_android =
#if defined(Q_OS_ANDROID)
    true;
#else
    false;
#endif

int play(QGuiApplication& app, const wuxin::CommandLine& cl) {
  wuxin::GameOptions options;
  try {
    options.data_dir = wuxin::resolve_data_dir(cl.data_dir);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "wuxin: %s\n", e.what());
    return 2;
  }
  // One game per folder: two would race on every record. Declared before the Game, so it is
  // held until the Game has flushed its records.
  const wuxin::DataDirLock lock(options.data_dir, wuxin::DataDirLock::Mode::exclusive);
  const std::string folder = wuxin::utf8_of(options.data_dir);
  if (lock.state() == wuxin::DataDirLock::State::busy) {
    std::fprintf(stderr, "wuxin: the game is already running on %s\n", folder.c_str());
    return 2;
  }
  if (lock.state() == wuxin::DataDirLock::State::unavailable) {
    // A folder we cannot lock can still be played on; only a second game would go unnoticed.
    std::fprintf(stderr, "wuxin: cannot lock %s (%s), playing on without the lock\n",
                 folder.c_str(), lock.what().c_str());
  }
  // A save import stopped by a crash is completed or dropped before any record is read.
  wuxin::FileOps file_ops;
  std::error_code import_error;
  wuxin::finish_interrupted_import(options.data_dir, file_ops, import_error);
  if (import_error) {
    std::fprintf(stderr, "wuxin: cannot finish the save import in %s (%s)\n", folder.c_str(),
                 import_error.message().c_str());
    return 2;
  }
  options.seed = cl.seed_given ? cl.seed : std::random_device{}();
  options.make_audio = [no_audio = cl.no_audio](wuxin::Clock& clock) {
    return wuxin::make_audio_port(clock, no_audio);
  };
  options.time_service_url =
      QString::fromStdString(cl.time_service.value_or(wuxin::build::time_service_url));
  options.is_android = on_android;  // no store plugin bridge yet: the account stays closed

  wuxin::Game game(std::move(options));
  wuxin::SceneRouter router;
  wuxin::AppShell shell(game, router);
  // Scripted play builds every screen at once, so each run shows the same frames.
  shell.host().set_build_ahead(!cl.script);
  QQuickWindow* window = shell.load();
  if (!window) return 1;
  std::optional<wuxin::FrameStats> frame_stats;
  if (cl.frame_stats) {
    frame_stats.emplace(*window, QString::fromStdString(cl.frame_stats->string()),
                        [&shell] { return shell.host().shown(); });
    if (!frame_stats->ok()) {
      std::fprintf(stderr, "wuxin: cannot write %s\n", cl.frame_stats->string().c_str());
      return 2;
    }
  }

  if (cl.script) {
    wuxin::ScriptPlayer player(*window, game.clock(), QString::fromStdString(cl.script->string()),
                               &game);
    if (!player.load()) return 1;
    return player.run();
  }
  wuxin::FrameDriver driver(*window, game.clock());
  return app.exec();
}

}  // namespace

int main(int argc, char** argv) {
  const wuxin::CommandLine cl =
      wuxin::parse_command_line(std::vector<std::string>(argv, argv + argc));
  if (!cl.error.empty()) {
    std::fprintf(stderr, "wuxin: %s\n", cl.error.c_str());
    return 2;
  }
  if (cl.help) {
    std::fputs(wuxin::usage_text(), stdout);
    return 0;
  }
  if (cl.version) {
    std::printf("wuxin %s\n", wuxin::build::version);
    return 0;
  }
  if (cl.script) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(*cl.script, ec)) {
      std::fprintf(stderr, "wuxin: no script file '%s'\n", cl.script->string().c_str());
      return 2;
    }
    // Scripted play draws in software: the same pictures on every machine, no GPU needed.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
  }

  wuxin::qt_messages::install();
  QGuiApplication app(argc, argv);
  QGuiApplication::setOrganizationName(QStringLiteral("wuxin"));
  QGuiApplication::setApplicationName(QStringLiteral("wuxin"));
  QGuiApplication::setApplicationVersion(QString::fromLatin1(wuxin::build::version));
  if (QGuiApplication::platformName() == QLatin1String("offscreen"))
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);

  // The Game is gone, and its records flushed, before main returns, also after `quit`.
  return play(app, cl);
}
