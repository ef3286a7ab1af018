// What is tested: the daily rules in the real game, with a time service on loopback started by
// the test: the welfare panel ("问道") and the chess board (天道棋壹).
// Actions: a new game to the bottom bar (opening, 刀锯狱 explored, 刀锯坊 viewed); then the
// panel's chest, visit and settings over three runs and two dates; or the chess scene entered
// from 刀锯狱's upper row and explored to the end of its stamina.
// Expected end state: one chest and one visit per date, the settings as last flipped after a
// restart; the board paid 20 cells and the exploration stopped at 0 stamina.

#include <gtest/gtest.h>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTimer>

#include <wuxin/build_settings.h>
#include "foundation/record_store.h"
#include "support/loopback_time_server.h"
#include "support/temp_dir.h"
#include "ui/opening_script.h"

namespace wuxin {
namespace {

// 2026-12-30T16:00:00.000Z, midnight of 2026-12-31 in UTC+8.
constexpr qint64 midnight_utc8 = 1798646400000;

const QString to_the_bar = testing::opening_to_the_bar;

class DailyPlay : public ::testing::Test {
 protected:
  QString path(const QString& name) const {
    return QString::fromStdString((dir.path() / name.toStdString()).string());
  }
  void answer_at(qint64 ms) { server.body = "{\"data\":{\"t\":" + QByteArray::number(ms) + "}}"; }
  // Runs the game offscreen against the loopback service; the test's loop keeps the service
  // answering while the game plays.
  int play(const QString& name, const QString& script) {
    QFile f(path(name));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(script.toUtf8());
    f.close();
    QProcess p;
    p.setProgram(QStringLiteral(WUXIN_BIN_DIR "/wuxin"));
    p.setArguments({QStringLiteral("-platform"), QStringLiteral("offscreen"),
                    QStringLiteral("--script"), path(name), QStringLiteral("--data-dir"),
                    path(QStringLiteral("data")), QStringLiteral("--seed"), QStringLiteral("7"),
                    QStringLiteral("--time-service"), server.url()});
    QEventLoop loop;
    QObject::connect(&p, &QProcess::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(180'000, &loop, &QEventLoop::quit);
    p.start();
    loop.exec();
    if (p.state() != QProcess::NotRunning) {
      p.kill();
      p.waitForFinished();
      ADD_FAILURE() << name.toStdString() << " did not finish";
      return -1;
    }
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
  testing::LoopbackTimeServer server;
};

TEST_F(DailyPlay, TheChestAndTheVisitOpenOncePerDateAndTheSettingsSurviveARestart) {
  ASSERT_TRUE(server.listening());
  answer_at(midnight_utc8 - 1);
  ASSERT_EQ(play(QStringLiteral("first.script"),
                 to_the_bar + QStringLiteral("click tab_问道\n"
                                             "wait 0.5\n"
                                             "shot %1\n"
                                             "until chest_button wait 0.1\n"
                                             "click chest_button\n"
                                             "click visit_button\n"
                                             "click set_open_music\n"
                                             "click set_check_ad\n"
                                             "wait 0.5\n"
                                             "shot %2\n"
                                             "quit\n")
                                  .arg(path("panel_open.png"), path("panel_taken.png"))),
            0);
  EXPECT_GT(server.requests, 0);
  Json goods = record("info/goodsInfo.sav");
  EXPECT_EQ(goods["daily_time"], "2026-12-30");
  EXPECT_EQ(goods["to_tap_time"], "2026-12-30");
  const Json global = record("GlobalGameData.sav");
  EXPECT_EQ(global["open_music"], false);
  EXPECT_EQ(global["check_ad"], false);
  EXPECT_EQ(global["check_fuzhuan"], true);

  // The same date, known well before the presses: both are taken; the settings read as they
  // were left.
  const QString again = QStringLiteral(
      "wait 2.5\n"
      "click start_game\n"
      "until tab_问道 wait 0.1\n"
      "click tab_问道\n"
      "wait 5\n"
      "shot %1\n"
      "try click chest_button\n"
      "try click visit_button\n"
      "click set_open_music\n"
      "quit\n");
  ASSERT_EQ(play(QStringLiteral("second.script"), again.arg(path("panel_same_day.png"))), 0);
  EXPECT_EQ(record("info/goodsInfo.sav"), goods) << "nothing more on the same date";
  EXPECT_EQ(record("GlobalGameData.sav")["open_music"], true);

  // The next date opens both again.
  answer_at(midnight_utc8);
  ASSERT_EQ(play(QStringLiteral("third.script"),
                 again.arg(path("panel_next_day.png"))
                     .replace(QStringLiteral("try click chest_button\ntry click visit_button\n"),
                              QStringLiteral("until chest_button wait 0.1\nclick chest_button\n"
                                             "click visit_button\n"))),
            0);
  goods = record("info/goodsInfo.sav");
  EXPECT_EQ(goods["daily_time"], "2026-12-31");
  EXPECT_EQ(goods["to_tap_time"], "2026-12-31");
  EXPECT_GE(goods["ad_coin"].get<double>(), 2);
}

TEST_F(DailyPlay, TheChessBoardFillsAndPaysAndStopsAtNoStamina) {
  ASSERT_TRUE(server.listening());
  answer_at(midnight_utc8 - 1);
  ASSERT_EQ(play(QStringLiteral("chess.script"),
                 to_the_bar + QStringLiteral("click tab_探索\n"
                                             "wait 3\n"
                                             "click found_天道棋壹\n"
                                             "click enter_button\n"
                                             "until explore_button wait 0.1\n"
                                             "click explore_button\n"
                                             "wait 22.1\n"
                                             "shot %1\n"
                                             "wait 380\n"
                                             "shot %2\n"
                                             "until found_刀锯狱 wait 0.1\n"
                                             "click found_刀锯狱\n"
                                             "click enter_button\n"
                                             "until explore_button wait 0.1\n"
                                             "quit\n")
                                  .arg(path("board_early.png"), path("board_spent.png"))),
            0);
  EXPECT_EQ(record("天道棋壹.sav")["event_pro"], 0);
  const Json board = record("info/qiju1.sav");
  EXPECT_EQ(board["date"], "2026-12-30");
  EXPECT_EQ(board["curr"], 20);
  EXPECT_GE(board["reward"].size(), 20u) << "a level-up adds two lines";
  EXPECT_EQ(board["19"]["curr_pro"], 5);
  EXPECT_EQ(board["20"]["curr_pro"], 0);
  EXPECT_EQ(record("GlobalGameData.sav")["main_event"], "刀锯狱") << "and back";
}

}  // namespace
}  // namespace wuxin
