// links: wuxin_game
// mutations: 1000
// An enemy's combat record read from an authentic enemy/<name>.sav of any content. The first
// byte picks one of the four enemies; the rest is its record. The enemy then fights the plain
// player for a while, and its figures are saved and read back the same.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "battle/card_manager.h"
#include "record_owner_harness.h"
#include "world/global.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace wuxin;
  if (size == 0) return 0;
  static const QString enemies[] = {QStringLiteral("小工"), QStringLiteral("陈肥己"),
                                    QStringLiteral("曾亦民"), QStringLiteral("疯婆婆")};
  const QString name = enemies[data[0] % 4];
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  fuzz::GameWithRecord run(EnemyBase::enemy_record_path(name), text, data[0]);
  Game& game = run.game();
  Global& global = game.global();

  global.change_main_event(QStringLiteral("刀锯狱"));
  const auto enemy = std::dynamic_pointer_cast<EnemyBase>(global.get_event_by_name(name));
  fuzz::check(enemy != nullptr);
  Json figures = enemy->enemy_info_json();
  global.add_main_event(enemy);
  fuzz::short_fight(game, enemy);

  // A fight changes only its own copies of the figures; it drops cards it does not know.
  for (const QString& card : enemy->hasCard) fuzz::check(CardManager::is_card(card));
  figures.erase("hasCard");
  Json after = enemy->enemy_info_json();
  after.erase("hasCard");
  fuzz::check(after == figures);
  enemy->save_enemy_info();
  figures = enemy->enemy_info_json();
  const auto again =
      std::make_shared<EnemyBase>(global.context(), EnemyBase::Profile{name, 0, {}, {}, {}, {}});
  fuzz::check(again->load_enemy_info(name) && again->enemy_info_json() == figures);
  return 0;
}
