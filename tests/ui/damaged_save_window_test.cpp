// What is tested: a new run on a data folder whose global save is damaged, in the real window.
// Actions: the scene opens; the store sets the save aside while the game loads.
// Expected end state: the notice is on show, readable, with no dialogue over it; the opening
// begins only once the notice has had its time.

#include <fstream>
#include <memory>

#include <gtest/gtest.h>
#include <QFile>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include "app/app_shell.h"
#include "app/item_probe.h"
#include "app/qt_messages.h"
#include "app/script_player.h"
#include "game/game.h"
#include "game/scene_router.h"
#include "screens/scene/cover.h"
#include "screens/scene/scene_screen.h"
#include "support/temp_dir.h"
#include "ui/game_window.h"

namespace wuxin {
namespace {

class DamagedSaveWindow : public testing::GameWindow {
 protected:
  void SetUp() override {
    std::ofstream(dir.path() / "GlobalGameData.sav", std::ios::binary) << "not a record";
    make_game(false);
    open_window();
  }
  bool shown(const char* name) {
    return item_probe::first_hittable(*window, {QString::fromLatin1(name)}) != nullptr;
  }
  Cover& cover() { return scene().cover(); }
};

TEST_F(DamagedSaveWindow, TheNoticeIsReadBeforeTheOpeningBegins) {
  // The game's own log line of the damage, which the program log must keep.
  const qt_messages::ExpectedWarning logged(QStringLiteral("damaged record set aside"));
  Micros opened_at = 0;
  // The scene opens once the script drives the animations, so the notice plays in lockstep.
  ASSERT_EQ(play(QStringLiteral("wait 0.5\nshot %1\n").arg(shot("damaged_save_notice.png")),
                 [&] {
                   opened_at = game->clock().now();
                   router.show_scene();
                 }),
            0);
  EXPECT_TRUE(QFile::exists(dir.path().c_str() + QStringLiteral("/GlobalGameData.sav.corrupt")));
  EXPECT_EQ(cover().notice(), Game::damaged_record_notice());
  EXPECT_TRUE(shown("notice_label")) << "the notice must be in sight";
  EXPECT_FALSE(shown("dialogue_box")) << "the opening must wait for the notice";

  ASSERT_EQ(play(QStringLiteral("until dialogue_box wait 0.1\nwait 0.5\nshot %1\n")
                     .arg(shot("damaged_save_opening.png"))),
            0);
  EXPECT_GE(game->clock().now() - opened_at, Cover::notice_time);
  EXPECT_FALSE(shown("notice_label")) << "nothing of the notice lies under the opening";
  EXPECT_EQ(logged.seen(), 1);
}

}  // namespace
}  // namespace wuxin
