// The application put in the background: what waits in the write window is on disk before
// the system may freeze or end the process.

#include <chrono>
#include <filesystem>
#include <memory>

#include <gtest/gtest.h>
#include <QGuiApplication>

#include "app/app_shell.h"
#include "game/game.h"
#include "game/scene_router.h"
#include "support/temp_dir.h"

namespace wuxin {
namespace {

TEST(AppState, SuspendedOrHiddenWritesWhatWaitsBeforeGoingOn) {
  for (const Qt::ApplicationState state : {Qt::ApplicationSuspended, Qt::ApplicationHidden}) {
    SCOPED_TRACE(state);
    testing::TempDir dir;
    GameOptions options;
    options.data_dir = dir.path();
    options.write_window = std::chrono::hours(1);
    Game game(std::move(options));
    SceneRouter router;
    AppShell shell(game, router);
    game.records().write("waiting.sav", Json{{"n", 1}});
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "waiting.sav"));
    emit qApp->applicationStateChanged(state);
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "waiting.sav"));  // no waiting
  }
}

}  // namespace
}  // namespace wuxin
