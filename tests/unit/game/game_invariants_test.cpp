/*
 * Spoils a live Game or its records on disk and expects the invariant checks to name what is
 * wrong. An empty string from figures() or records() means that nothing was found. Each test first
 * sees a good game pass, then breaks one thing at a time and repairs it, so a finding can be
 * traced to a single change.
 */
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "battle/player_info.h"
#include "game/game.h"
#include "game/game_invariants.h"
#include "goods/goods_info.h"
#include "support/temp_dir.h"
#include "world/global.h"

namespace wuxin {
namespace {

struct GameInvariants : ::testing::Test {
  // Declared before game, so it is destroyed after it and the folder outlives the Game that uses
  // it.
  testing::TempDir dir;
  std::unique_ptr<Game> game;

  GameInvariants() {
    GameOptions options;
    options.data_dir = dir.path();
    // A fixed seed gives each run the same starting game.
    options.seed = 3;
    game = std::make_unique<Game>(std::move(options));
  }
  PlayerInfo& player() { return game->player_info(); }
  GoodsInfo& goods() { return game->goods_info(); }
};

TEST_F(GameInvariants, AFreshGameHoldsAndEachFigureOutOfRangeIsNamed) {
  EXPECT_EQ(game_invariants::figures(*game, false), QString());
  struct Case {
    const char* broken;  // what the finding must mention
    std::function<void(Game&)> spoil;
  };
  // The messages rely on the starting values of a new game: max_hp is 5 and level is 1, so HP 6
  // and used_point 2 are each just one too many.
  const Case cases[] = {
      {"HP is -1", [](Game& g) { g.player_info().HP = -1; }},
      {"HP is 6 of max_hp 5", [](Game& g) { g.player_info().HP = 6; }},
      {"level is 0", [](Game& g) { g.player_info().level = 0; }},
      {"used_point is 2 at level 1", [](Game& g) { g.player_info().used_point = 2; }},
      {"mind-state manao is at level 21", [](Game& g) { g.player_info().hasSkill.manao = 21; }},
      {"mind-state tanyu is at level -1", [](Game& g) { g.player_info().hasSkill.tanyu = -1; }},
      {"hasCard holds NoSuchCard", [](Game& g) { g.player_info().hasCard << "NoSuchCard"; }},
      {"goods gold_coin is -3", [](Game& g) { g.goods_info().gold_coin = -3; }},
      {"goods ronghefu is -1", [](Game& g) { g.goods_info().ronghefu = -1; }},
  };
  for (const Case& c : cases) {
    // Copies the PlayerFigures base of the player and not the whole object. Assigning it back
    // through the same base restores the figures in place.
    const PlayerFigures kept = player();
    const Json goods_kept = goods().to_json();
    c.spoil(*game);
    const QString found = game_invariants::figures(*game, false);
    EXPECT_TRUE(found.contains(QString::fromUtf8(c.broken)))
        << c.broken << ": " << found.toStdString();
    static_cast<PlayerFigures&>(player()) = kept;
    goods().apply_json(goods_kept);
  }
  // The flag lets HP fall below zero. The result must be wholly empty, so a figure left spoilt by
  // the loop would show up here as well.
  player().HP = -2;
  EXPECT_EQ(game_invariants::figures(*game, true), QString()) << "the last blow of a fight";
}

TEST_F(GameInvariants, RecordsMustDecryptAndHoldWhatTheGameHolds) {
  // Both records must be on disk before the first check can compare them with the game.
  goods().save_goods();
  player().save_player_info();
  EXPECT_EQ(game_invariants::records(*game, false), QString());

  goods().gold_coin = 40;  // changed without a save: a reload would lose it
  EXPECT_TRUE(
      game_invariants::records(*game, false).contains("goodsInfo.sav is not what the game holds"));
  goods().save_goods();
  EXPECT_EQ(game_invariants::records(*game, false), QString());

  player().exp = 3;
  EXPECT_TRUE(game_invariants::records(*game, false).contains("playerInfo.sav"));
  player().save_player_info();
  EXPECT_EQ(game_invariants::records(*game, false), QString());

  std::filesystem::create_directories(dir.path() / "enemy");
  // The stream is a temporary and closes at the end of this statement, so the text is on disk when
  // the check reads it. The game never opened this enemy, so the file must be found by looking
  // through the folder.
  std::ofstream(dir.path() / "enemy" / "spoilt.sav", std::ios::binary) << "not a record";
  EXPECT_TRUE(game_invariants::records(*game, false)
                  .contains("record enemy/spoilt.sav does not read back"));
}

}  // namespace
}  // namespace wuxin
