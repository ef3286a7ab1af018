/*
 * Checks the player's figures and their saved record: defaults, the round trip through the store,
 * tolerant reading, and the saves made by revival and level-up. Each test works on the fixture's
 * player and store. Figures are compared through the PlayerFigures base, which leaves out the
 * object's links to the store and the fight.
 */
#include <gtest/gtest.h>

#include "unit/battle/fight_fixture.h"

namespace wuxin {
namespace {

using testing::FightFixture;

// Lists the keys in iteration order, so comparing the result also checks the order in which they
// were written.
std::vector<std::string> keys_of(const Json& j) {
  std::vector<std::string> keys;
  for (const auto& [k, v] : j.items()) keys.push_back(k);
  return keys;
}

TEST_F(FightFixture, ANewPlayerHasTheDefaultsAndNoRecordUntilSaved) {
  EXPECT_FALSE(player->load_player_info());
  EXPECT_EQ(static_cast<const PlayerFigures&>(*player), PlayerFigures{});
  EXPECT_EQ(player->HP, 5);
  EXPECT_EQ(player->max_mp, 2);
  EXPECT_EQ(player->hasCard, (QStringList{"Gongji1Card", "Gedang1Card"}));
  EXPECT_EQ(player->level, 1);
  EXPECT_EQ(player->free_points(), 1);
  EXPECT_EQ(player->class_info(), "player");
  EXPECT_FALSE(store->exists(PlayerInfo::file_name));
}

TEST_F(FightFixture, ThePlayerRecordRoundTripsInItsKeyOrder) {
  // Values away from the defaults, so a load that did nothing could not pass.
  player->HP = 3;
  player->max_hp = 9;
  player->hasCard << "BrokeMpCard";
  player->hasSkill = SkillLevels{1, 2, 3, 4, 5};
  player->level = 16;
  player->used_point = 15;
  player->exp = 77;
  player->save_player_info();
  const Json saved = store->read(PlayerInfo::file_name).value;
  EXPECT_EQ(keys_of(saved),
            (std::vector<std::string>{"HP", "AP", "MP", "max_hp", "max_ap", "max_mp", "hasCard",
                                      "hasSkill", "level", "used_point", "exp"}));
  PlayerInfo other(*store, random, fight, *global);
  // The fight must refer to the fixture's player, not to the local object, which ends with this
  // test.
  fight.player_combatant = player.get();
  EXPECT_TRUE(other.load_player_info());
  EXPECT_EQ(static_cast<const PlayerFigures&>(other), static_cast<const PlayerFigures&>(*player));
}

TEST_F(FightFixture, ThePlayerRecordIsReadTolerantlyAndUnknownCardsAreDropped) {
  // Whole numbers written as 4.0 must load as integers. In hasCard both the unknown name and the
  // 7, which is no text, are dropped while their neighbours stay in order.
  store->write_text(
      PlayerInfo::file_name,
      R"({"HP":4.0,"AP":2.0,"MP":2.0,"max_hp":6.0,"max_ap":3.0,"max_mp":2.0,)"
      R"("hasCard":["Gongji1Card","Gongji9Card","AddAp1Buff",7],)"
      R"("hasSkill":{"tanyu":1.0,"chenfen":0.0,"chinian":1.0,"manao":1.0,"yizheng":0.0},)"
      R"("level":3.0,"used_point":3.0,"exp":12.0})");
  emit global->game_load_over();  // the player's record loads with the others
  EXPECT_EQ(player->HP, 4);
  EXPECT_EQ(player->max_ap, 3);
  EXPECT_EQ(player->hasCard, (QStringList{"Gongji1Card", "AddAp1Buff"}));
  EXPECT_EQ(player->hasSkill, (SkillLevels{1, 0, 1, 1, 0}));
  EXPECT_EQ(player->level, 3);
  EXPECT_EQ(player->exp, 12);
}

TEST_F(FightFixture, RevivalAndLevelUpRefillHpAndSave) {
  player->HP = 1;
  player->max_hp = 7;
  player->reset_hp();
  // Read back from the store, which proves that reset_hp saved without a separate call.
  EXPECT_EQ(store->read(PlayerInfo::file_name).value["HP"], 7);
  player->HP = 2;
  // 120 is exactly what level 1 needs, so nothing is left over after the level-up.
  player->exp = 120;
  player->add_level();
  const Json saved = store->read(PlayerInfo::file_name).value;
  EXPECT_EQ(saved["HP"], 7);
  EXPECT_EQ(saved["level"], 2);
  EXPECT_EQ(saved["exp"], 0);
}

}  // namespace
}  // namespace wuxin
