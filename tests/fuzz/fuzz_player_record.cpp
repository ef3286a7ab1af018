// links: wuxin_game
// mutations: 1000
// The player record read from an authentic info/playerInfo.sav of any content. The player then
// fights 小工 for a while, is rewarded as for a win, levels up, cultivates and is revived, and
// what is saved reads back the same.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "progression/exp_tool.h"
#include "progression/mind_state_ops.h"
#include "record_owner_harness.h"
#include "world/global.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace wuxin;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  fuzz::GameWithRecord run(PlayerInfo::file_name, text);
  Game& game = run.game();
  Global& global = game.global();
  PlayerInfo& player = game.player_info();
  if (!player.load_player_info()) return 0;
  for (const QString& card : player.hasCard) fuzz::check(!card.isEmpty());

  global.change_main_event(QStringLiteral("刀锯狱"));
  const auto enemy =
      std::dynamic_pointer_cast<EnemyBase>(global.get_event_by_name(QStringLiteral("小工")));
  global.add_main_event(enemy);
  fuzz::short_fight(game, enemy);

  (void)ExpTool::get_player_this_level_need_exp(player.level);
  const ExpReward reward = ExpTool::get_add_exp(*enemy, player, game.random());
  (void)reward.value();
  (void)reward.whole();
  (void)reward.counted();
  (void)ExpTool::get_add_suipian(*enemy, player);
  (void)ExpTool::get_add_gold(*enemy, player, game.random());
  // As the cultivation screen offers it: a free point, and a level below the top.
  for (const MindState s : SkillLevels::all) {
    if (player.free_points() > 0 && player.hasSkill[s] < 20) (void)mind_state_ops::raise(player, s);
    (void)mind_state_ops::clear(player, s);
  }
  player.add_level();
  player.reset_hp();
  (void)player.load_card();

  const Json saved = player.to_json();
  player.save_player_info();
  fuzz::check(player.load_player_info() && player.to_json() == saved);
  return 0;
}
