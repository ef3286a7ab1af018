// What is tested: ten minutes of a new game in 刀锯狱 at virtual time, seed 7, through the
// main card area: the reveals, the discovery notices, the found-event cards, the enemies'
// attacks and the way back from the battle.
// Actions: the opening ends as its dialogue leaves it (name 测试); "▶"; the workshop is opened,
// viewed, and its dialogue ends it while the countdowns are paused; the shop is opened and
// closed; each attack goes to the battle, which is left two seconds later, and exploring goes
// on whenever the scene card stands stopped.
// Expected end state: the notices, log lines, dialogues and screens of
// expected/explore_daojuyu.txt, in order and at the same moments. WUXIN_UPDATE_GOLDEN=1 rewrites
// that file from the run.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "unit/screens/main_card_fixture.h"

namespace wuxin {
namespace {

using testing::MainCardFixture;

std::string golden_path() {
  return std::string(WUXIN_SOURCE_DIR) + "/tests/scenario/expected/explore_daojuyu.txt";
}

// The player: reacts to what the screen shows, one frame at a time.
struct Player {
  MainCardFixture& f;
  std::function<void(const QString&)> note;
  double workshop_ends_at = -1, shop_closes_at = -1, battle_left_at = -1;
  bool workshop_done = false, shop_done = false;

  double now() const { return static_cast<double>(f.game->clock().now()) / 1e6; }

  void act() {
    if (f.router.current() == SceneRouter::battle) {
      if (battle_left_at < 0) battle_left_at = now() + 2;
      if (now() < battle_left_at) return;
      battle_left_at = -1;
      f.router.show_scene();  // the fight left unplayed
      f.open_scene();
      return;
    }
    if (workshop_ends_at >= 0 && now() >= workshop_ends_at) {
      workshop_ends_at = -1;
      f.global().set_event_over();  // the workshop's dialogue ends it while it is on top
      emit f.bus().hide_cover_layer();
      emit f.bus().re_start_enemy();
      return;
    }
    if (shop_closes_at >= 0 && now() >= shop_closes_at) {
      shop_closes_at = -1;
      note(QStringLiteral("shop card: ") + f.top_card().status_text());
      f.top_card().close();
      return;
    }
    if (workshop_ends_at >= 0 || shop_closes_at >= 0) return;
    if (!workshop_done && f.area->found_card("刀锯坊")) {
      workshop_done = true;
      f.found("刀锯坊").press();
      f.top_card().view();
      emit f.bus().pause_enemy();  // the dialogue layer's part
      workshop_ends_at = now() + 3;
      return;
    }
    if (!shop_done && f.area->found_card("志公商店")) {
      shop_done = true;
      f.found("志公商店").press();
      shop_closes_at = now() + 5;
      return;
    }
    EventCard& scene = f.scene_card();
    if (f.area->stack_cards().size() == 1 && !scene.is_start() && !scene.stop_pending()) {
      note(QStringLiteral("press ▶ at ") + scene.status_text());
      scene.explore();
    }
  }
};

TEST(ExploreDaojuyu, TenMinutesOfANewGameMatchTheGoldenTranscript) {
  MainCardFixture f(std::make_unique<SeededRandom>(7));
  auto stamp = [&f] {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%7.2f", static_cast<double>(f.game->clock().now()) / 1e6);
    return QString::fromLatin1(buf);
  };
  QStringList transcript;
  std::int64_t logged = 0;
  // Log entries are taken before every other line, so each lands where it was written.
  auto take_log = [&] {
    for (const auto& [n, e] : f.game->log_game().read_all()) {
      if (n < logged) continue;
      transcript << stamp() + QStringLiteral("  log %1 %2 %3")
                                  .arg(e.log_type, e.log_tier,
                                       QString(e.log_main).replace('\n', QStringLiteral("\\n")));
      logged = n + 1;
    }
  };
  auto note = [&](const QString& line) {
    take_log();
    transcript << stamp() + QStringLiteral("  ") + line;
  };
  QObject::connect(&f.bus(), &SignalBus::show_info_dia,
                   [&](const QString& info, const QString& type) {
                     note(QStringLiteral("notice %1 %2").arg(type, info));
                   });
  QObject::connect(&f.bus(), &SignalBus::show_dialogue, [&](const QString& res, const QString& at) {
    note(QStringLiteral("dialogue %1 %2").arg(res, at));
  });
  QObject::connect(&f.router, &SceneRouter::current_changed,
                   [&] { note(QStringLiteral("screen ") + f.router.current()); });
  f.open_scene();
  take_log();
  f.global().player_name = QStringLiteral("测试");
  f.global().first_load_game_over();
  emit f.bus().hide_cover_layer();
  take_log();
  Player player{f, note};
  const int frames = 600 * 60;
  for (int i = 0; i < frames; ++i) {
    player.act();
    take_log();
    f.game->clock().advance(seconds(MainCardFixture::frame));
    take_log();
  }
  note(QStringLiteral("end: ") + f.scene_card().status_text());

  const std::string got = transcript.join('\n').toStdString() + "\n";
  if (qEnvironmentVariableIsSet("WUXIN_UPDATE_GOLDEN")) {
    std::ofstream(golden_path(), std::ios::binary) << got;
    GTEST_SKIP() << "golden transcript rewritten";
  }
  std::ifstream in(golden_path(), std::ios::binary);
  ASSERT_TRUE(in) << "missing " << golden_path();
  std::stringstream want;
  want << in.rdbuf();
  EXPECT_EQ(got, want.str());
}

}  // namespace
}  // namespace wuxin
