#include <sys/stat.h>

#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <wuxin/build_settings.h>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>

#include "battle/player_info.h"
#include "foundation/json_record.h"
#include "game/game.h"
#include "goods/goods_info.h"
#include "support/past_opening.h"
#include "support/temp_dir.h"
#include "world/global.h"

namespace wuxin {
namespace {

// What is tested: a sweep's payment survives the game being killed during its show.
// Actions: a saved game in which 小工 and 陈肥己 were beaten and two ad coins are left; the
// game program opens 过往, pays the sweep with the coins, takes a picture during the count-up
// or during the experience pay-out, then stalls on a picture written into a pipe nobody
// reads; the test kills it there.
// Expected: wuxin-save dump shows the coins spent and the experience, gold and fragments paid.
class SweepKill : public ::testing::Test {
 protected:
  QString path(const QString& name) const {
    return QString::fromStdString(dir.path().string()) + QLatin1Char('/') + name;
  }
  void save_the_game(const QString& data) {
    GameOptions options;
    options.data_dir = data.toStdString();
    std::filesystem::create_directories(options.data_dir);
    Game game(std::move(options));
    Global& g = game.global();
    testing::put_past_opening(g);
    for (const char* name : {"小工", "陈肥己"}) {
      g.add_main_event(g.get_event_by_name(QString::fromUtf8(name)));
      g.set_event_over();
    }
    game.goods_info().ad_coin = 2;
    game.goods_info().save_goods();
    game.player_info().save_player_info();
  }
  Json dump(const QString& data, const char* rel) {
    QProcess p;
    p.start(QStringLiteral(WUXIN_BIN_DIR "/wuxin-save"),
            {QStringLiteral("dump"), data + QLatin1Char('/') + QString::fromUtf8(rel)});
    EXPECT_TRUE(p.waitForFinished(30'000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    const std::optional<Json> j = parse_record(p.readAllStandardOutput().toStdString());
    EXPECT_TRUE(j && j->is_object()) << rel;
    return j.value_or(Json::object());
  }
  static double number(const Json& j, const char* key) {
    return j.contains(key) && j.at(key).is_number() ? j.at(key).get<double>() : -1;
  }
  // Plays up to the sweep, then `when`, takes the picture and stalls; kills the program there.
  void kill_after(const QString& name, const QString& when) {
    const QString data = path(name);
    save_the_game(data);
    const QString stall = path(name + QStringLiteral("-stall.png"));
    ASSERT_EQ(mkfifo(stall.toLocal8Bit().constData(), 0600), 0);
    const QString mid = path(name + QStringLiteral(".png"));
    QFile script(path(name + QStringLiteral(".script")));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write(QStringLiteral("wait 2.5\n"
                                "click start_game\n"
                                "until tab_过往 wait 0.1\n"
                                "click tab_过往\n"
                                "click saodang_button\n"
                                "click saodang_button\n"
                                "click saodang_button\n"
                                "%1\n"
                                "shot %2\n"
                                "shot %3\n")
                     .arg(when, mid, stall)
                     .toUtf8());
    script.close();

    QProcess game;
    game.start(QStringLiteral(WUXIN_BIN_DIR "/wuxin"),
               {QStringLiteral("-platform"), QStringLiteral("offscreen"),
                QStringLiteral("--script"), script.fileName(), QStringLiteral("--data-dir"), data,
                QStringLiteral("--seed"), QStringLiteral("3")});
    ASSERT_TRUE(game.waitForStarted());
    QElapsedTimer waited;
    waited.start();
    while (!QFileInfo(mid).exists() || QFileInfo(mid).size() == 0) {
      ASSERT_LT(waited.elapsed(), 60'000) << game.readAllStandardError().toStdString();
      ASSERT_EQ(game.state(), QProcess::Running) << game.readAllStandardError().toStdString();
      QThread::msleep(20);
    }
    // The picture is written; the program now waits on the pipe.
    QThread::msleep(100);
    ASSERT_EQ(game.state(), QProcess::Running);
    game.kill();
    ASSERT_TRUE(game.waitForFinished(10'000));
    if (const QString where = qEnvironmentVariable("WUXIN_SHOT_DIR"); !where.isEmpty()) {
      QFile::remove(where + QStringLiteral("/saodang_killed_") + name + QStringLiteral(".png"));
      QFile::copy(mid, where + QStringLiteral("/saodang_killed_") + name + QStringLiteral(".png"));
    }

    const Json goods = dump(data, GoodsInfo::file_name);
    EXPECT_EQ(number(goods, "ad_coin"), 0) << "the price";
    EXPECT_GE(number(goods, "gold_coin"), 1) << "the gold of the sweep";
    EXPECT_GE(number(goods, "suipian"), 1) << "its fragments";
    const Json player = dump(data, PlayerInfo::file_name);
    EXPECT_GE(number(player, "exp") + 1000 * (number(player, "level") - 1), 1) << "its experience";
  }

  testing::TempDir dir;
};

TEST_F(SweepKill, AGameKilledDuringTheCountUpOrThePayOutHasAlreadySavedWhatTheSweepPays) {
  kill_after(QStringLiteral("count-up"), QStringLiteral("wait 0.2"));
  // The experience caption shows from the last tick on, while the pay-out runs.
  kill_after(QStringLiteral("pay-out"), QStringLiteral("until saodang_exp_caption wait 0.02"));
}

}  // namespace
}  // namespace wuxin
