// What is tested: a first run from a fresh data directory, played through the real window, and
// the run after it.
// Actions: the opening dialogue with the name 测试, twelve exploration ticks of 刀锯狱, opening
// and viewing 刀锯坊, its dialogue to the end, the bottom bar, the log screen; then a second
// start on the same directory.
// Expected end state: the global save holds the name, the finished opening, 刀锯坊 among the
// finished events and the bar shown; the second run skips the opening and keeps the progress.

#include <gtest/gtest.h>
#include <QFile>
#include <QProcess>

#include <wuxin/build_settings.h>
#include "foundation/record_store.h"
#include "support/temp_dir.h"
#include "ui/opening_script.h"

namespace wuxin {
namespace {

class FirstRun : public ::testing::Test {
 protected:
  QString path(const char* name) const {
    return QString::fromStdString((dir.path() / name).string());
  }
  // Runs the game offscreen on the test's data directory; the exit code, stderr on failure.
  int play(const char* name, const QString& script) {
    QFile f(path(name));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(script.toUtf8());
    f.close();
    QProcess p;
    p.setProgram(QStringLiteral(WUXIN_BIN_DIR "/wuxin"));
    p.setArguments({QStringLiteral("-platform"), QStringLiteral("offscreen"),
                    QStringLiteral("--script"), path(name), QStringLiteral("--data-dir"),
                    path("data"), QStringLiteral("--seed"), QStringLiteral("7")});
    p.start();
    EXPECT_TRUE(p.waitForFinished(120'000));
    if (p.exitStatus() != QProcess::NormalExit) return -1;
    if (p.exitCode() != 0) ADD_FAILURE() << p.readAllStandardError().toStdString();
    return p.exitCode();
  }
  Json record(const std::string& rel) {
    const RecordRead r = RecordStore::read_file(dir.path() / "data", rel, build::save_pass_phrase);
    EXPECT_TRUE(r.found()) << rel << ": " << r.what;
    return r.value;
  }

  testing::TempDir dir;
};

TEST_F(FirstRun, OpeningNamingExploringTheWorkshopAndTheBarThenAContinuedRun) {
  ASSERT_EQ(
      play("first.script", testing::opening_to_the_bar + QStringLiteral("click log_button\n"
                                                                        "until tier_T8 wait 0.1\n"
                                                                        "click log_close\n"
                                                                        "quit\n")),
      0);

  const Json global = record("GlobalGameData.sav");
  EXPECT_EQ(global["player_name"], "测试");
  EXPECT_EQ(global["is_first_load_game"], false);
  EXPECT_EQ(global["is_show_buttom_button"], true);
  EXPECT_EQ(global["over_event"]["0"], "刀锯坊");
  EXPECT_EQ(record("刀锯狱.sav")["event_pro"], 12);
  EXPECT_EQ(record("刀锯坊.sav")["event_state"], "over");

  // The second run goes straight to the scene: no opening, the bar shown at once.
  ASSERT_EQ(play("second.script", QStringLiteral("wait 2.5\n"
                                                 "click start_game\n"
                                                 "until tab_探索 wait 0.1\n"
                                                 "click explore_button\n"
                                                 "wait 3.2\n"
                                                 "quit\n")),
            0);
  EXPECT_EQ(record("刀锯狱.sav")["event_pro"], 13);
}

}  // namespace
}  // namespace wuxin
