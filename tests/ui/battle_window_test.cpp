#include <functional>
#include <memory>
#include <optional>

#include <gtest/gtest.h>
#include <QColor>
#include <QFile>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include "app/app_shell.h"
#include "app/item_probe.h"
#include "app/screen_host.h"
#include "app/script_player.h"
#include "battle/battle_core.h"
#include "battle/fight_info.h"
#include "battle/hand.h"
#include "battle/initiative.h"
#include "battle/player_info.h"
#include "battle/reveal.h"
#include "game/game.h"
#include "game/scene_router.h"
#include "screens/battle/battle_layout.h"
#include "screens/battle/battle_piles.h"
#include "screens/battle/battle_screen.h"
#include "screens/battle/card_main.h"
#include "screens/battle/held_card_view.h"
#include "screens/battle/hold_card_bc.h"
#include "screens/battle/initiative_panel.h"
#include "screens/battle/player_fan.h"
#include "screens/battle/reveal_panel.h"
#include "support/temp_dir.h"
#include "ui/game_window.h"
#include "world/events/daoju_event.h"
#include "world/events/enemy_base.h"
#include "world/global.h"

namespace wuxin {
namespace {

// The battle screen in the real window, played by scripts. Shots go to WUXIN_SHOT_DIR when it
// is set, so they can be looked at; otherwise to the test's own directory.
class BattleWindow : public testing::GameWindow {
 protected:
  void SetUp() override {
    make_game(false, [](GameOptions& o) { o.seed = 11; });
    make_player_past_opening_with({"小工"});
    open_scene();
  }
  // Game time passes a tenth of a second at a time until cond holds.
  bool until(const std::function<bool()>& cond, double limit = 60) {
    for (double t = 0; t < limit; t += 0.1) {
      if (cond()) return true;
      if (play(QStringLiteral("wait 0.1\n")) != 0) return false;
    }
    return cond();
  }
  // The text of the first item of that name the window shows.
  std::string text_of(const char* name) {
    for (QQuickItem* item : item_probe::named(*window, QString::fromLatin1(name)))
      if (item->isVisible()) return item->property("text").toString().toStdString();
    return "<not shown>";
  }
  // The card faces the window shows, and those of them without a title line that names them.
  struct Faces {
    int shown = 0;
    std::vector<std::string> untitled;
  };
  Faces faces() {
    Faces out;
    std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
      if (!item->isVisible() || item->opacity() <= 0) return;
      auto* card = qobject_cast<CardMain*>(item->property("presenter").value<QObject*>());
      if (card && card->card_res() && !card->back_shown()) {
        ++out.shown;
        auto* title = item->findChild<QQuickItem*>(QStringLiteral("card_title"));
        if (!title || !title->isVisible() || title->property("text").toString() != card->name())
          out.untitled.push_back(card->name().toStdString());
      }
      for (QQuickItem* child : item->childItems()) walk(child);
    };
    walk(window->contentItem());
    return out;
  }
  int open_fight() {
    return play(
        QStringLiteral("until found_小工\n"
                       "click found_小工\n"
                       "until fight_button\n"
                       "click fight_button\n"
                       "until battle_screen\n"));
  }
};

// What is tested: a whole fight against 小工 in the real window, played by a script that
// drags cards up, with pictures of the fan, the initiative clash, a held card taking a hit, an
// enemy card being revealed and the result panel.
// Actions: open 小工 from the scene and start the fight; on every turn of the player drag each
// card that can be paid for up the screen (blocks first) and end the turn; once, drag a card
// only 500 canvas pixels; after the win choose the first reward card and go back.
// Expected end state: the short drag played nothing; 小工 beaten and among the finished events;
// the reward card owned, the experience counted and both saved; the game scene again.
TEST_F(BattleWindow, AFightWonByDraggingCardsUpPaysItsRewardsAndLeadsBackToTheScene) {
  PlayerInfo& player = game->player_info();
  player.hasCard = {"Gongji2Card", "Gedang2Card", "Gongji2Card", "Gedang1Card"};
  player.hasSkill.chenfen = 5;  // three cards a turn, three kept
  player.level = 5;
  player.used_point = 5;
  const auto cards_before = player.hasCard.size();

  ASSERT_EQ(play(QStringLiteral("until found_小工\n"
                                "click found_小工\n"
                                "until fight_button\n"
                                "click fight_button\n"
                                "until battle_screen\n")),
            0);
  ASSERT_NE(battle(), nullptr);
  const FightInfo& fight = game->fight_info();

  ASSERT_TRUE(until([&] { return battle()->initiative().clash_offset() >= 30; }));
  ASSERT_EQ(play(QStringLiteral("shot %1\n").arg(shot("battle_clash.png"))), 0);

  bool block_seen = false, reveal_seen = false, short_drag_tried = false;
  // Pictures of what happens while the script waits: a block at work, a card turning up.
  const auto look_around = [&] {
    if (!battle()->core()) return;
    for (const HeldCardView* tile : battle()->player_row().tile_views())
      if (!block_seen && tile->acting()) {
        block_seen = true;
        play(QStringLiteral("wait 0.3\nshot %1\n").arg(shot("battle_block.png")));
        EXPECT_EQ(faces().untitled, std::vector<std::string>{}) << "the held card over its tile";
      }
    if (!reveal_seen && battle()->reveal().shown() && fight.wait_player_gedang == false &&
        core().reveal().step() >= 18) {
      reveal_seen = true;
      play(QStringLiteral("shot %1\n").arg(shot("battle_reveal.png")));
    }
  };
  const auto playable = [&]() -> std::optional<std::size_t> {
    const auto& hand = core().player_hand().cards();
    std::optional<std::size_t> any;
    for (std::size_t i = 0; i < hand.size(); ++i) {
      if (core().play_refusal(i)) continue;
      if (hand[i]->has_effect(CardKey::gedang)) return i;
      if (!any) any = i;
    }
    return any;
  };

  for (int turn = 0; turn < 20; ++turn) {
    ASSERT_TRUE(until([&] {
      look_around();
      return core().is_over() || player_can_play();
    }));
    if (core().is_over()) break;
    if (turn == 0) {
      ASSERT_EQ(
          play(
              QStringLiteral("click hand_card_1\nwait 0.3\nshot %1\n").arg(shot("battle_fan.png"))),
          0);
      const Faces hand = faces();
      EXPECT_EQ(hand.shown, static_cast<int>(core().player_hand().size()));
      EXPECT_EQ(hand.untitled, std::vector<std::string>{}) << "the hand, selected and shrunk";
    }
    for (int n = 0; n < 6 && !core().is_over(); ++n) {
      const auto i = playable();
      if (!i) break;
      const QString card = QStringLiteral("hand_card_%1").arg(*i);
      if (!short_drag_tried) {
        short_drag_tried = true;
        const auto size = core().player_hand().size();
        ASSERT_EQ(play(QStringLiteral("drag %1 0 -500\nwait 0.2\n").arg(card)), 0);
        EXPECT_EQ(core().player_hand().size(), size) << "500 canvas pixels are not enough";
        EXPECT_EQ(battle()->player_fan().selected(), static_cast<int>(*i));
      }
      const auto size = core().player_hand().size();
      ASSERT_EQ(play(QStringLiteral("drag %1 0 -800\nwait 0.3\n").arg(card)), 0);
      EXPECT_EQ(core().player_hand().size(), size - 1) << "played by the drag";
    }
    if (core().is_over()) break;
    ASSERT_EQ(play(QStringLiteral("click end_turn_button\nwait 0.2\n")), 0);
    for (int i = 0; core().discard().is_open() && !core().discard().confirm_enabled(); ++i)
      ASSERT_EQ(play(QStringLiteral("click diuqi_select_%1\n").arg(i)), 0);
    if (core().discard().is_open()) {
      ASSERT_EQ(play(QStringLiteral("click diuqi_confirm\n")), 0);
    }
  }
  ASSERT_TRUE(core().is_over());
  EXPECT_EQ(core().winner(), Side::player);
  EXPECT_TRUE(block_seen);
  EXPECT_TRUE(reveal_seen);

  const std::int64_t exp_before = player.exp;
  ASSERT_EQ(play(QStringLiteral("until choose_card_0\nwait 0.5\nshot %1\n")
                     .arg(shot("battle_choice.png"))),
            0);
  const Faces offered = faces();
  EXPECT_EQ(offered.shown, 2);
  EXPECT_EQ(offered.untitled, std::vector<std::string>{}) << "the reward cards";
  ASSERT_EQ(play(QStringLiteral("click choose_card_0\nuntil result_main_button\nshot %1\n")
                     .arg(shot("battle_result.png"))),
            0);
  EXPECT_EQ(player.hasCard.size(), cards_before + 1);
  EXPECT_GT(player.exp, exp_before);
  EXPECT_EQ(game->global().over_event().begin()->second, QStringLiteral("小工"));
  ASSERT_EQ(play(QStringLiteral("click result_main_button\nuntil scene_screen\n")), 0);
  EXPECT_EQ(router.current(), SceneRouter::scene);
  game->records().flush();
  const Json saved = game->records().read(PlayerInfo::file_name).value;
  EXPECT_EQ(saved.at("hasCard").size(), cards_before + 1);
  EXPECT_EQ(saved.at("exp"), player.exp);
}

// What is tested: a fight at 3x in the real window, its speed chosen in "问道".
// Actions: open "问道", press the battle speed twice (1x, 2x, 3x), back to the exploration;
// open 小工's fight and play it to the end by dragging up every card that can be paid for.
// Expected end state: the panel says "战斗速度：3×"; the fight runs at that speed (its first
// contest over in a third of the time), is won and pays as at the normal pace; the speed saved.
TEST_F(BattleWindow, AFightAtThreeTimesChosenInTheSettingsRunsFasterToTheSameEnd) {
  PlayerInfo& player = game->player_info();
  player.hasCard = {"Gongji2Card", "Gedang2Card", "Gongji2Card", "Gedang1Card"};
  player.hasSkill.chenfen = 5;
  player.level = 5;
  player.used_point = 5;
  ASSERT_EQ(
      play(QStringLiteral("until tab_问道\nclick tab_问道\nwait 0.5\n"
                          "drag panel_down 0 0\ndrag panel_down 0 0\ndrag panel_down 0 0\ndrag "
                          "panel_down 0 0\ndrag panel_down 0 0\ndrag panel_down 0 0\nwait "
                          "0.3\nshot %1\nclick set_battle_speed\nclick set_battle_speed\nwait 0.3\n"
                          "shot %2\nclick tab_探索\n")
               .arg(shot("battle_speed_setting_1x.png"), shot("battle_speed_setting_3x.png"))),
      0);
  EXPECT_EQ(game->global().battle_speed, 3);
  ASSERT_EQ(open_fight(), 0);
  ASSERT_NE(battle(), nullptr);
  EXPECT_EQ(battle()->speed(), 3);
  ASSERT_TRUE(until([&] { return battle()->initiative().clash_offset() >= 30; }));
  ASSERT_EQ(play(QStringLiteral("shot %1\n").arg(shot("battle_fast_clash.png"))), 0);

  bool fan_shot = false;
  play_the_fight([&] {
    if (fan_shot) return;
    fan_shot = true;
    ASSERT_EQ(play(QStringLiteral("shot %1\n").arg(shot("battle_fast_play.png"))), 0);
  });
  ASSERT_TRUE(core().is_over());
  EXPECT_EQ(core().winner(), Side::player);
  ASSERT_EQ(play(QStringLiteral("until choose_card_0\nwait 0.2\nshot %1\nclick choose_card_0\n"
                                "until result_main_button\nshot %2\n"
                                "click result_main_button\nuntil scene_screen\n")
                     .arg(shot("battle_fast_choice.png"), shot("battle_fast_result.png"))),
            0);
  EXPECT_EQ(game->global().over_event().begin()->second, QStringLiteral("小工"));
  game->records().flush();
  EXPECT_EQ(game->records().read(Global::file_name).value.at("battle_speed"), 3);
}

// What is tested: the player's draw and discard piles in the real window, opened mid-fight.
// Actions: a fight against 小工 with every kind of card owned, some many times; on the
// player's first turn open the draw pile and close it, open the empty discard pile, play a
// card by dragging it up and open the discard pile again.
// Expected end state: both stacks stand clear of the hand, the gauges, the held row and the
// buttons; the lists read as the piles hold, sorted by name; closed, the fight goes on.
TEST_F(BattleWindow, ThePilesOpenMidFightAsListsOfTheirCardsAndCloseAgain) {
  PlayerInfo& player = game->player_info();
  player.hasCard = {"Gongji1Card",    "Gongji1Card", "Gongji1Card", "Gongji2Card",
                    "Gedang1Card",    "Gedang1Card", "Gedang2Card", "AddAp1Buff",
                    "AddMp1Buff",     "BrokeMpCard", "LessAp1Buff", "FenliyijiCard",
                    "Zhuanzhufangyu", "Gongji2Card", "Gongji1Card", "Gedang1Card"};
  ASSERT_EQ(open_fight(), 0);
  ASSERT_TRUE(until([&] { return player_can_play(); }));
  ASSERT_EQ(play(QStringLiteral("wait 1\nshot %1\n").arg(shot("battle_piles.png"))), 0);

  const auto rect_of = [&](QQuickItem* item) {
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
  };
  const auto shown_rect = [&](const QString& name) {
    for (QQuickItem* item : item_probe::named(*window, name))
      if (item->isVisible()) return rect_of(item);
    ADD_FAILURE() << name.toStdString() << " not shown";
    return QRectF();
  };
  const auto scale = window->contentItem()->width() / 1080.0;
  for (const char* pile : {"draw_pile", "discard_pile"}) {
    const QRectF r = shown_rect(QString::fromLatin1(pile));
    for (const char* other : {"player_pro_panel", "end_turn_button", "surrender_button",
                              "initiative_panel", "battle_turn"}) {
      EXPECT_FALSE(r.intersects(shown_rect(QString::fromLatin1(other)))) << pile << " on " << other;
    }
    for (std::size_t i = 0; i < core().player_hand().size(); ++i) {
      const QRectF card = shown_rect(QStringLiteral("hand_card_%1").arg(i));
      EXPECT_FALSE(r.intersects(card)) << pile << " on hand card " << i;
    }
    // However long the held row grows, up to the buttons' column.
    const double row_top = (battle_layout::player_row_y - battle_layout::held_tile_height / 2);
    EXPECT_LE(r.bottom(), row_top * scale) << pile;
  }

  ASSERT_EQ(
      play(
          QStringLiteral("click draw_pile\nwait 0.3\nshot %1\n").arg(shot("battle_draw_pile.png"))),
      0);
  const BattlePiles& piles = battle()->piles();
  ASSERT_TRUE(piles.list_shown());
  EXPECT_EQ(
      text_of("pile_title"),
      QStringLiteral("牌库 · %1张").arg(game->fight_info().player_all_card.size()).toStdString());
  EXPECT_EQ(piles.row_list().size(), 10u) << "every kind of card, once each";
  const FightInfo& fight = game->fight_info();
  ASSERT_EQ(play(QStringLiteral("click pile_close\nwait 0.2\nclick discard_pile\nwait 0.3\n"
                                "shot %1\n")
                     .arg(shot("battle_discard_empty.png"))),
            0);
  EXPECT_EQ(text_of("pile_title"), "弃牌 · 0张");
  ASSERT_EQ(play(QStringLiteral("click pile_close\nwait 0.2\n")), 0);
  EXPECT_FALSE(piles.list_shown());

  std::optional<std::size_t> spent;
  for (std::size_t i = 0; i < core().player_hand().size() && !spent; ++i) {
    const CardPtr& card = core().player_hand().cards()[i];
    if (!core().play_refusal(i) && !card->is_held_when_played()) spent = i;
  }
  ASSERT_TRUE(spent) << "a card the player can spend at once";
  ASSERT_EQ(play(QStringLiteral("drag hand_card_%1 0 -800\nwait 0.5\nclick discard_pile\n"
                                "wait 0.3\nshot %2\n")
                     .arg(*spent)
                     .arg(shot("battle_discard_pile.png"))),
            0);
  EXPECT_EQ(text_of("pile_title"), "弃牌 · 1张");
  ASSERT_EQ(play(QStringLiteral("click pile_close\nwait 0.2\n")), 0);
  EXPECT_FALSE(piles.list_shown());
  EXPECT_EQ(fight.round_current, QStringLiteral("player")) << "the fight goes on";
  EXPECT_TRUE(player_can_play());
}

// What is tested: a fight given up in the real window, and the retreat that follows.
// Actions: open 小工 from the scene and start the fight; on the player's turn press the
// surrender button, answer "继续战斗" once, then press it again and confirm; retreat.
// Expected end state: the fight lost with the player's HP as it was until the retreat leaves 1;
// the game scene again, with 小工 not finished and counting down where it was.
TEST_F(BattleWindow, AFightGivenUpEndsInALossAndARetreatWithOneHp) {
  ASSERT_EQ(play(QStringLiteral("until found_小工\n"
                                "click found_小工\n"
                                "until fight_button\n"
                                "click fight_button\n"
                                "until battle_screen\n")),
            0);
  ASSERT_NE(battle(), nullptr);
  ASSERT_TRUE(until([&] { return player_can_play(); }));
  ASSERT_EQ(play(QStringLiteral("click surrender_button\nuntil surrender_confirm\n"
                                "click surrender_cancel\nwait 0.3\n")),
            0);
  EXPECT_FALSE(core().is_over());
  ASSERT_EQ(play(QStringLiteral("click surrender_button\nwait 0.3\nshot %1\n")
                     .arg(shot("battle_surrender.png"))),
            0);
  const std::int64_t hp = game->player_info().HP;
  ASSERT_EQ(play(QStringLiteral("click surrender_confirm\nuntil result_retreat_button\nwait 1\n"
                                "shot %1\n")
                     .arg(shot("battle_lost.png"))),
            0);
  ASSERT_TRUE(core().is_over());
  EXPECT_EQ(core().winner(), Side::enemy);
  EXPECT_EQ(game->player_info().HP, hp);

  ASSERT_EQ(play(QStringLiteral("click result_retreat_button\nuntil scene_screen\n")), 0);
  EXPECT_EQ(router.current(), SceneRouter::scene);
  EXPECT_EQ(game->player_info().HP, 1);
  EXPECT_TRUE(game->global().over_event().empty());
  const auto xiaogong = std::dynamic_pointer_cast<EnemyBase>(
      game->global().get_event_by_name(QStringLiteral("小工")));
  ASSERT_NE(xiaogong, nullptr);
  const std::int64_t countdown = xiaogong->event_pro;
  ASSERT_EQ(play(QStringLiteral("until found_小工\nwait 2.05\nshot %1\n")
                     .arg(shot("battle_retreated.png"))),
            0);
  EXPECT_EQ(xiaogong->event_pro, countdown - 2);
}

// What is tested: a raised card stands clear of the player's own gauges, so its cost can be
// read against what the player has, and of the buttons beside the hand; a full fan stays on
// the screen; the discard panel shows its cards with their titles, over those buttons.
// Actions: with six cards in hand, raise each in turn from the first to the last; then end
// the turn with more cards than may be kept.
// Expected end state: whichever card is raised it overlaps none of the player's gauges, whose
// HP, AP and MP labels stay uncovered, nor the end-turn and surrender buttons; at rest and
// with any card raised every card of the fan is wholly on the screen; every card in the
// discard panel has its title line, and neither button shows through the panel.
TEST_F(BattleWindow, ARaisedCardLeavesThePlayersGaugesInSight) {
  PlayerInfo& player = game->player_info();
  player.hasCard = {"FenliyijiCard", "Zhuanzhufangyu", "Gongji2Card",
                    "Gedang2Card",   "BrokeMpCard",    "AddAp1Buff"};
  player.hasSkill.chenfen = 5;  // three cards a draw, three kept
  ASSERT_EQ(open_fight(), 0);
  ASSERT_NE(battle(), nullptr);
  ASSERT_TRUE(until([&] { return player_can_play(); }));
  const std::size_t n = core().player_hand().size();
  ASSERT_EQ(n, 6u);

  const auto scene_rect = [](const QQuickItem& item) {
    return item.mapRectToScene(QRectF(0, 0, item.width(), item.height()));
  };
  const auto shown = [&](const QString& name) -> QQuickItem* {
    for (QQuickItem* item : item_probe::named(*window, name))
      if (item->isVisible()) return item;
    ADD_FAILURE() << name.toStdString() << " not shown";
    return nullptr;
  };
  const auto panels = item_probe::named(*window, QStringLiteral("player_pro_panel"));
  ASSERT_EQ(panels.size(), 1u);
  // The panel's ground reaches 10 canvas pixels (5 in the window) past its edges.
  const QRectF gauges = scene_rect(*panels[0]).adjusted(-5, -5, 5, 5);
  // Every card of the fan, turned as it is, stands wholly on the screen, a little way in from
  // its sides (16 canvas pixels), so that none reads as cut off by the edge.
  const double side = 16 * window->contentItem()->width() / 1080.0 - 0.5;
  const QRectF screen(side, 0, window->width() - 2 * side, window->height());
  const auto fan_on_screen = [&] {
    for (std::size_t j = 0; j < n; ++j) {
      QQuickItem* card = shown(QStringLiteral("hand_card_%1").arg(j));
      if (!card) continue;
      const QRectF r = scene_rect(*card);
      EXPECT_TRUE(screen.contains(r)) << "hand card " << j << " past the screen's edge: " << r.x()
                                      << "," << r.y() << " " << r.width() << "x" << r.height();
    }
  };
  ASSERT_EQ(play(QStringLiteral("shot %1\n").arg(shot("battle_full_hand.png"))), 0);
  fan_on_screen();
  for (std::size_t i = 0; i < n; ++i) {
    SCOPED_TRACE(i);
    // The raised card covers the middle of its neighbours: they are chosen where they show.
    battle()->player_fan().reset_card_pos(static_cast<int>(i));
    ASSERT_EQ(play(QStringLiteral("wait 0.3\n")), 0);
    if (i == 0 || i + 1 == n) {
      ASSERT_EQ(play(QStringLiteral("shot %1\n")
                         .arg(shot(i == 0 ? "battle_raised_first.png" : "battle_raised_last.png"))),
                0);
    }
    QQuickItem* card = item_probe::first_hittable(*window, {QStringLiteral("hand_card_%1").arg(i)});
    ASSERT_NE(card, nullptr);
    EXPECT_FALSE(scene_rect(*card).intersects(gauges)) << "the raised card reaches into the gauges";
    for (const char* button : {"end_turn_button", "surrender_button"}) {
      QQuickItem* b = shown(QString::fromLatin1(button));
      ASSERT_NE(b, nullptr);
      EXPECT_FALSE(scene_rect(*card).intersects(scene_rect(*b))) << "the raised card on " << button;
    }
    fan_on_screen();
    for (const char* label : {"player_hp", "player_ap", "player_mp"}) {
      const auto items = item_probe::named(*window, QString::fromLatin1(label));
      ASSERT_EQ(items.size(), 1u) << label;
      EXPECT_TRUE(item_probe::can_be_hit(*window, *items[0])) << label << " covered";
    }
  }

  ASSERT_EQ(play(QStringLiteral("click end_turn_button\nwait 0.6\nshot %1\n")
                     .arg(shot("battle_discard.png"))),
            0);
  ASSERT_TRUE(core().discard().is_open());
  // The panel is drawn over the whole field, the buttons beside the hand included.
  for (const char* button : {"end_turn_button", "surrender_button"}) {
    QQuickItem* b = shown(QString::fromLatin1(button));
    ASSERT_NE(b, nullptr);
    EXPECT_FALSE(item_probe::on_top(*window, *b)) << button << " over the discard panel";
  }
  const Faces discard = faces();
  EXPECT_GE(discard.shown, static_cast<int>(n));
  EXPECT_EQ(discard.untitled, std::vector<std::string>{});
}

// What is tested: what the screen says while a repeated initiative contest runs.
// Actions: a player with greed 10 fights 小工 (greed 0), ends the first turn, and during the
// contest that follows drags a card up; then waits for the contest to end.
// Expected end state: during the contest the banner shows the contest, not the turn just
// ended, the player's gauges are not lit as the side whose turn it is, and the refused card
// says that a contest runs, not that the enemy plays; the card stays in the hand; the player
// wins the contest (10 against 0), the banner says so and the gauges are lit again.
TEST_F(BattleWindow, ARepeatedContestShowsInTheBannerAndARefusedPlaySaysSo) {
  game->player_info().hasSkill.tanyu = 10;
  ASSERT_EQ(open_fight(), 0);
  ASSERT_NE(battle(), nullptr);
  ASSERT_TRUE(until([&] { return player_can_play(); }));
  EXPECT_EQ(text_of("battle_turn"), "我方回合");

  ASSERT_EQ(play(QStringLiteral("click end_turn_button\nwait 0.3\n")), 0);
  ASSERT_EQ(game->fight_info().round_current, QStringLiteral("player"));
  ASSERT_TRUE(battle()->initiative().labels_shown()) << "the repeated contest runs";
  EXPECT_EQ(text_of("battle_turn"), "先手比拼");
  // The panel's border is lit only while it is the player's turn.
  const auto gauges_lit = [&] {
    const auto grounds = item_probe::named(*window, QStringLiteral("player_pro_ground"));
    if (grounds.size() != 1) {
      ADD_FAILURE() << "no ground under the player's gauges";
      return false;
    }
    const auto* border = grounds[0]->property("border").value<QObject*>();
    return border && border->property("color").value<QColor>().alpha() > 0;
  };
  EXPECT_FALSE(gauges_lit()) << "the player's gauges still lit during the contest";
  const auto size = core().player_hand().size();
  ASSERT_EQ(play(QStringLiteral("drag hand_card_0 0 -900\nwait 0.1\nshot %1\n")
                     .arg(shot("battle_contest_again.png"))),
            0);
  ASSERT_TRUE(battle()->initiative().labels_shown()) << "still within the contest";
  EXPECT_EQ(core().player_hand().size(), size);
  EXPECT_EQ(text_of("battle_message"), "无法使用卡牌。\n正在比拼先手！");

  ASSERT_TRUE(until([&] { return player_can_play(); }));
  EXPECT_EQ(text_of("battle_turn"), "我方回合");
  EXPECT_TRUE(gauges_lit()) << "the player's turn again";
  EXPECT_EQ(game->fight_info().player_round_num, 2);
}

}  // namespace
}  // namespace wuxin
