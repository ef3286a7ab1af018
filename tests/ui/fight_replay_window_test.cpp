#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "battle/battle_core.h"
#include "battle/fight_info.h"
#include "battle/fight_records.h"
#include "battle/fight_replay.h"
#include "battle/hand.h"
#include "battle/player_info.h"
#include "game/play_stats.h"
#include "screens/battle/end_turn_button.h"
#include "screens/battle/player_fan.h"
#include "screens/battle/result_panel.h"
#include "screens/battle/surrender_button.h"
#include "screens/scene/log_screen.h"
#include "ui/game_window.h"
#include "world/events/daoju_event.h"
#include "world/log_game.h"

namespace wuxin {
namespace {

// Every record of the data folder, byte for byte.
std::map<std::string, std::string> records_of(const std::filesystem::path& root) {
  std::map<std::string, std::string> out;
  for (const auto& f : std::filesystem::recursive_directory_iterator(root)) {
    if (!f.is_regular_file() || f.path().extension() != ".sav") continue;
    std::ifstream in(f.path(), std::ios::binary);
    out[f.path().lexically_relative(root).string()] =
        std::string(std::istreambuf_iterator<char>(in), {});
  }
  return out;
}

// What a result panel shows.
struct Shown {
  std::string title, level, exp, hp, summary;
  bool operator==(const Shown&) const = default;
};
Shown shown(const ResultPanel& r) {
  return {r.title().toStdString(), r.level_text().toStdString(), r.exp_text().toStdString(),
          r.hp_text().toStdString(), r.summary().toStdString()};
}
std::ostream& operator<<(std::ostream& o, const Shown& s) {
  return o << s.title << " | " << s.level << " | " << s.exp << " | " << s.hp << " | " << s.summary;
}

class FightReplayWindow : public testing::GameWindow {
 protected:
  void SetUp() override {
    make_game(false, [](GameOptions& o) { o.seed = 11; });
    make_player_past_opening_with({"小工"});
    PlayerInfo& player = game->player_info();
    player.hasCard = {"Gongji2Card", "Gedang2Card", "Gongji2Card", "Gedang1Card"};
    player.hasSkill.chenfen = 5;
    player.level = 5;
    player.used_point = 5;
    open_scene();
  }
};

// What is tested: a fight won in the real window at 2x, replayed from the log at 3x.
// Actions: beat 小工 by dragging cards up, choose the first reward card, look at the result and
// go back; open the log, press the fight entry's 回放; while it plays, press and drag the hand's
// cards and try the buttons the player had; let it run to its end; close it.
// Expected end state: the log's newest entry is the fight's, with its 回放; the replay shows
// the fight read-only (no end-turn or surrender button, the player's presses change nothing),
// ends as the fight ended, and its result panel shows the live panel's figures; closing it
// leaves the log open as it was, and every record file is byte for byte what it was before.
TEST_F(FightReplayWindow, AFightReplayedFromTheLogEndsOnTheSameResultAndChangesNoRecord) {
  game->global().battle_speed = 2;
  ASSERT_EQ(play(QStringLiteral("until found_小工\nclick found_小工\nuntil fight_button\n"
                                "click fight_button\nuntil battle_screen\n")),
            0);
  ASSERT_NE(battle(), nullptr);
  ASSERT_EQ(battle()->speed(), 2);
  play_the_fight();
  ASSERT_TRUE(core().is_over());
  ASSERT_EQ(core().winner(), Side::player);
  ASSERT_EQ(play(QStringLiteral("until choose_card_0\nclick choose_card_0\n"
                                "until result_main_button\nshot %1\n")
                     .arg(shot("replay_live_result.png"))),
            0);
  const Shown live = shown(battle()->result());
  EXPECT_EQ(live.title, "战斗胜利");
  EXPECT_NE(live.summary, "");
  ASSERT_EQ(play(QStringLiteral("click result_main_button\nuntil scene_screen\n")), 0);

  ASSERT_EQ(game->fight_records().fights().size(), 1u);
  const FightRecord kept = game->fight_records().fights().back();
  EXPECT_EQ(kept.speed, 2);
  // The fight's entry comes before those of the scene that opened after it.
  LogGame& log = game->log_game();
  const auto entries_before = log.read_all();
  std::optional<LogEntry> entry;
  for (const auto& [number, e] : entries_before)
    if (e.fight) entry = e;
  ASSERT_TRUE(entry);
  ASSERT_EQ(entry->fight, kept.id);
  EXPECT_EQ(entry->log_main, QStringLiteral("战斗胜利 —— 小工"));

  // The replay at another speed than the fight's.
  game->global().battle_speed = 3;
  ASSERT_EQ(play(QStringLiteral("until log_button\nclick log_button\nuntil replay_button\n"
                                "wait 0.3\nshot %1\n")
                     .arg(shot("replay_log_entry.png"))),
            0);
  LogScreen& log_screen = scene().log_screen();
  for (int row = 0; row < log_screen.entries().count(); ++row)
    EXPECT_EQ(log_screen.entries().replayable(row), log_screen.entries().at(row).fight == kept.id)
        << "only the fight's entry, row " << row;
  // What the game holds goes to disk first, as its periodic save would write it. The presses
  // take the scene's play time on by a frame or two before the replay opens and after it
  // closes: the statistics are compared apart.
  struct Records {
    std::map<std::string, std::string> files;
    Json stats;
  };
  const auto records_now = [&] {
    emit game->global().save_total_game();
    EXPECT_TRUE(game->records().flush());
    Records r{records_of(dir.path()), game->records().read(PlayStats::file_name).value};
    r.files.erase(PlayStats::file_name);
    return r;
  };
  const auto same_but_the_press = [](const Records& a, const Records& b) {
    EXPECT_EQ(a.files.size(), b.files.size());
    for (const auto& [file, bytes] : a.files) {
      const auto it = b.files.find(file);
      ASSERT_NE(it, b.files.end()) << file;
      EXPECT_TRUE(it->second == bytes) << file << " changed";
    }
    Json sa = a.stats, sb = b.stats;
    const auto ms = get_whole(sb, "play_time_ms", 0) - get_whole(sa, "play_time_ms", 0);
    EXPECT_GE(ms, 0);
    EXPECT_LE(ms, 40) << "play time counted while the replay played";
    sa.erase("play_time_ms");
    sb.erase("play_time_ms");
    EXPECT_EQ(sa, sb);
  };
  const Records before_press = records_now();
  const Json player_before = game->player_info().to_json();

  ASSERT_EQ(play(QStringLiteral("click replay_button\n")), 0);
  BattleScreen* replay = scene().replay();
  ASSERT_NE(replay, nullptr);
  const Records before = records_now();
  same_but_the_press(before_press, before);
  ASSERT_EQ(play(QStringLiteral("until replay_screen\n")), 0);
  EXPECT_TRUE(replay->replaying());
  EXPECT_EQ(replay->speed(), 3);
  // The player's own turn in the replay: the hand and the buttons do nothing.
  ASSERT_TRUE(until([&] {
    return replay->core() && replay->fight().round_current == u"player" &&
           !replay->core()->contest_running() && replay->core()->player_hand().size() > 0;
  }));
  ASSERT_EQ(play(QStringLiteral("wait 0.3\nshot %1\n"
                                "try click end_turn_button\ntry click surrender_button\n"
                                "try drag hand_card_0 0 -800\ntry click hand_card_1\n"
                                "try drag hand_card_1 0 -800\n")
                     .arg(shot("replay_mid.png"))),
            0);
  EXPECT_FALSE(replay->end_turn().shown());
  EXPECT_FALSE(replay->surrender().shown());
  EXPECT_FALSE(replay->player_fan().input_enabled());

  ASSERT_TRUE(until([&] { return replay->result().choice_shown(); }));
  ASSERT_EQ(play(QStringLiteral("wait 0.15\nshot %1\n").arg(shot("replay_choice.png"))), 0);
  EXPECT_EQ(replay->result().choice_list().size(), 2u);
  EXPECT_TRUE(replay->result().choice_list()[0]->chosen()) << "the card the player chose";
  ASSERT_EQ(play(QStringLiteral("until result_main_button\nwait 0.3\nshot %1\n")
                     .arg(shot("replay_result.png"))),
            0);
  ASSERT_NE(replay->replay(), nullptr);
  EXPECT_TRUE(replay->replay()->ended_as_recorded());
  EXPECT_EQ(shown(replay->result()), live);
  EXPECT_EQ(replay->result().main_text(), QStringLiteral("返回日志"));

  ASSERT_EQ(play(QStringLiteral("click result_main_button\n")), 0);
  EXPECT_EQ(scene().replay(), nullptr);
  same_but_the_press(before, records_now());

  ASSERT_EQ(play(QStringLiteral("until-not replay_screen\nwait 0.3\nshot %1\n")
                     .arg(shot("replay_closed.png"))),
            0);
  EXPECT_TRUE(log_screen.shown()) << "back to the log as it was";
  EXPECT_EQ(router.current(), SceneRouter::scene);
  EXPECT_EQ(game->player_info().to_json(), player_before);
  EXPECT_EQ(game->fight_records().fights().size(), 1u);
  EXPECT_EQ(log.read_all(), entries_before) << "the replay writes no log line";
}

}  // namespace
}  // namespace wuxin
