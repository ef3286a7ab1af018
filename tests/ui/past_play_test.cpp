#include <sys/stat.h>

#include <filesystem>
#include <optional>

#include <gtest/gtest.h>
#include <wuxin/build_settings.h>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTimer>

#include "battle/player_info.h"
#include "foundation/json_record.h"
#include "game/game.h"
#include "goods/goods_info.h"
#include "support/loopback_time_server.h"
#include "support/past_opening.h"
#include "support/temp_dir.h"
#include "world/events/daoju_event.h"
#include "world/global.h"

namespace wuxin {
namespace {

// What is tested: the past events and the sweep in the game program, after real fights, with
// a time service on loopback started by the test.
// Actions: a saved game in 刀锯狱 with a strong player, two ad coins and 小工 and 陈肥己 found;
// the script fights both through the battle screen, dragging every card of the hand up on each
// of its turns until the reward cards come, takes a reward and goes back; it opens every tab of the
// bottom bar, then 过往. The game is copied; one copy plays the sweep paid with the coins to its
// end, the other is killed during the count-up. Expected: 过往 lists both beaten enemies; the sweep
// took the coins and paid; wuxin-save dump shows the same player and goods records for the killed
// game as for the finished one.
class PastPlay : public ::testing::Test {
 protected:
  QString path(const QString& name) const {
    return QString::fromStdString(dir.path().string()) + QLatin1Char('/') + name;
  }
  QString shot(const QString& name) const {
    const QString where = qEnvironmentVariable("WUXIN_SHOT_DIR");
    return (where.isEmpty() ? path(QString()) : where + QLatin1Char('/')) + name;
  }
  void save_the_game(const QString& data) {
    GameOptions options;
    options.data_dir = data.toStdString();
    std::filesystem::create_directories(options.data_dir);
    Game game(std::move(options));
    Global& g = game.global();
    testing::put_past_opening(g);
    auto& daojuyu = dynamic_cast<DaojuEvent&>(*g.get_event_by_name(DaojuEvent::own_name));
    daojuyu.add_event_inscene(QStringLiteral("小工"));
    daojuyu.add_event_inscene(QStringLiteral("陈肥己"));
    g.save_game();
    PlayerInfo& p = game.player_info();
    p.level = 8;
    p.max_hp = p.HP = 60;
    p.max_ap = p.AP = 6;
    p.max_mp = p.MP = 6;
    p.hasSkill.chenfen = 5;  // three cards a turn
    p.used_point = 5;
    // 混乱 breaks the block 陈肥己 holds up.
    p.hasCard = {"Gongji2Card", "Gongji2Card", "Gongji2Card", "BrokeMpCard", "Gongji1Card"};
    p.save_player_info();
    game.goods_info().ad_coin = 2;
    game.goods_info().save_goods();
  }
  QProcess* start(const QString& data, const QString& name, const QString& script) {
    QFile f(path(name));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(script.toUtf8());
    f.close();
    auto* p = new QProcess;
    p->setProgram(QStringLiteral(WUXIN_BIN_DIR "/wuxin"));
    p->setArguments({QStringLiteral("-platform"), QStringLiteral("offscreen"),
                     QStringLiteral("--script"), path(name), QStringLiteral("--data-dir"), data,
                     QStringLiteral("--seed"), QStringLiteral("4"),
                     QStringLiteral("--time-service"), server.url()});
    p->start();
    return p;
  }
  // Keeps the loopback service answering until done() holds or the time runs out.
  static bool serve_until(const std::function<bool()>& done, int ms) {
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
      if (done()) loop.quit();
    });
    poll.start(20);
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
    return done();
  }
  int play(const QString& data, const QString& name, const QString& script) {
    std::unique_ptr<QProcess> p(start(data, name, script));
    if (!serve_until([&] { return p->state() == QProcess::NotRunning; }, 240'000)) {
      p->kill();
      p->waitForFinished();
      ADD_FAILURE() << name.toStdString() << " did not finish";
      return -1;
    }
    if (p->exitStatus() != QProcess::NormalExit) return -1;
    if (p->exitCode() != 0) ADD_FAILURE() << p->readAllStandardError().toStdString();
    return p->exitCode();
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

  testing::TempDir dir;
  testing::LoopbackTimeServer server;
};

// One fight from the scene: the enemy's card, its fight button, then on each of the player's
// turns every card dragged up, last first so that one that cannot be paid for blocks none, and
// the turn ended, until the reward cards come; the first is taken and the result closed.
QString fight(const QString& enemy) {
  return QStringLiteral(
             "until found_%1 wait 0.1\n"
             "click found_%1\n"
             "until fight_button wait 0.1\n"
             "click fight_button\n"
             "until battle_screen wait 0.1\n"
             "until choose_card_0 try until end_turn_button wait 0.1 ; wait 1.5 ; "
             "try drag hand_card_3 0 -800 ; wait 0.6 ; try drag hand_card_2 0 -800 ; wait 0.6 ; "
             "try drag hand_card_1 0 -800 ; wait 0.6 ; try drag hand_card_0 0 -800 ; wait 0.6 ; "
             "try drag hand_card_1 0 -800 ; wait 0.6 ; try drag hand_card_0 0 -800 ; wait 0.6 ; "
             "try click diuqi_select_0 ; try click diuqi_select_1 ; try click diuqi_confirm ; "
             "try click end_turn_button\n"
             "wait 0.5\n"
             "click choose_card_0\n"
             "until result_main_button wait 0.1\n"
             "click result_main_button\n"
             "until scene_screen wait 0.1\n")
      .arg(enemy);
}

TEST_F(PastPlay, TwoEnemiesBeatenInRealFightsAreSweptForAdCoinsAndTheSweepIsSavedBeforeItsShow) {
  ASSERT_TRUE(server.listening());
  server.body = "{\"data\":{\"t\":1798600000000}}";
  const QString data = path(QStringLiteral("data"));
  save_the_game(data);

  QString tabs;
  for (const char* tab : {"商店", "背包", "修行", "过往", "问道", "探索"})
    tabs += QStringLiteral("click tab_%1\nwait 0.5\nshot %2\n")
                .arg(QString::fromUtf8(tab), shot(QStringLiteral("tab_%1.png").arg(tab)));
  ASSERT_EQ(play(data, QStringLiteral("fights.script"),
                 QStringLiteral("wait 2.5\nclick start_game\n") + fight(QStringLiteral("小工")) +
                     fight(QStringLiteral("陈肥己")) + QStringLiteral("wait 1\n") + tabs +
                     QStringLiteral("quit\n")),
            0);
  const Json global = dump(data, "GlobalGameData.sav");
  ASSERT_TRUE(global.contains("over_event")) << global.dump();
  std::vector<std::string> beaten;
  for (const auto& [n, name] : global.at("over_event").items()) beaten.push_back(name);
  EXPECT_EQ(beaten, (std::vector<std::string>{"小工", "陈肥己"}));

  const QString copy = path(QStringLiteral("copy"));
  std::filesystem::copy(data.toStdString(), copy.toStdString(),
                        std::filesystem::copy_options::recursive);
  const Json goods_before = dump(data, GoodsInfo::file_name);
  const Json player_before = dump(data, PlayerInfo::file_name);

  const QString to_the_sweep = QStringLiteral(
      "wait 2.5\n"
      "click start_game\n"
      "until tab_过往 wait 0.1\n"
      "click tab_过往\n"
      "wait 0.5\n"
      "shot %1\n"
      "click saodang_button\n"
      "click saodang_button\n"
      "wait 0.1\n"
      "shot %2\n"
      "click saodang_button\n"
      "wait 0.2\n"
      "shot %3\n");
  ASSERT_EQ(play(data, QStringLiteral("sweep.script"),
                 to_the_sweep.arg(shot("past_beaten.png"), shot("past_ask_coins.png"),
                                  shot("sweep_counting.png")) +
                     QStringLiteral("until reward_close wait 0.1\nshot %1\nclick reward_close\n"
                                    "wait 0.3\nshot %2\nquit\n")
                         .arg(shot("sweep_paid.png"), shot("sweep_closed.png"))),
            0);
  const Json goods = dump(data, GoodsInfo::file_name);
  const Json player = dump(data, PlayerInfo::file_name);
  EXPECT_EQ(goods.at("ad_coin"), 0) << "the price";
  EXPECT_GT(goods.at("gold_coin").get<double>(), goods_before.at("gold_coin").get<double>());
  EXPECT_GT(goods.at("suipian").get<double>(), goods_before.value("suipian", 0.0));
  EXPECT_NE(player.at("exp"), player_before.at("exp")) << "its experience";

  // The copy plays the same sweep and stalls during its count-up on a picture written into a
  // pipe nobody reads; killed there, it has saved just what the finished one had.
  const QString stall = path(QStringLiteral("stall.png"));
  ASSERT_EQ(mkfifo(stall.toLocal8Bit().constData(), 0600), 0);
  const QString mid = path(QStringLiteral("killed_counting.png"));
  std::unique_ptr<QProcess> killed(start(copy, QStringLiteral("killed.script"),
                                         to_the_sweep.arg(path("a.png"), path("b.png"), mid) +
                                             QStringLiteral("shot %1\n").arg(stall)));
  ASSERT_TRUE(serve_until(
      [&] {
        return killed->state() == QProcess::NotRunning ||
               (QFileInfo(mid).exists() && QFileInfo(mid).size() > 0);
      },
      120'000));
  ASSERT_EQ(killed->state(), QProcess::Running) << killed->readAllStandardError().toStdString();
  serve_until([] { return false; }, 100);
  killed->kill();
  ASSERT_TRUE(killed->waitForFinished(10'000));
  EXPECT_EQ(dump(copy, GoodsInfo::file_name), goods);
  EXPECT_EQ(dump(copy, PlayerInfo::file_name), player);
}

}  // namespace
}  // namespace wuxin
