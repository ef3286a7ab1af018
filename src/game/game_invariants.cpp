/*
 * Checks a running game against rules about its state and answers with text naming the first one
 * broken, or an empty string. One check looks only at values in memory. The other flushes the
 * records, reads each .sav file back, and outside a fight compares the player's and the goods'
 * records with the live objects. That comparison loads the records into the live objects for a
 * moment, and puts the earlier state back before it returns.
 */
#include "game/game_invariants.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "battle/card_manager.h"
#include "battle/player_info.h"
#include "foundation/utf8_path.h"
#include "game/game.h"
#include "goods/goods_info.h"
#include "world/global.h"

namespace wuxin::game_invariants {

namespace {

QString number_text(const char* what, std::int64_t value) {
  return QStringLiteral("%1 is %2").arg(QString::fromUtf8(what)).arg(value);
}

}  // namespace

QString figures(Game& game, bool on_battle_screen) {
  const PlayerInfo& p = game.player_info();
  if (p.max_hp < 1) return number_text("max_hp", p.max_hp);
  // HP above max_hp is reported on either screen, a negative HP only away from the battle: -5 of
  // 100 passes during a fight and is reported in the scene.
  if ((p.HP < 0 && !on_battle_screen) || p.HP > p.max_hp)
    return QStringLiteral("HP is %1 of max_hp %2").arg(p.HP).arg(p.max_hp);
  if (p.level < 1) return number_text("level", p.level);
  if (p.used_point < 0 || p.used_point > p.level)
    return QStringLiteral("used_point is %1 at level %2").arg(p.used_point).arg(p.level);
  // Mind-state levels run from 0 to 20, both ends allowed.
  for (MindState s : SkillLevels::all) {
    const std::int64_t l = p.hasSkill[s];
    if (l < 0 || l > 20)
      return QStringLiteral("mind-state %1 is at level %2")
          .arg(QString::fromUtf8(SkillLevels::key(s).data(),
                                 static_cast<qsizetype>(SkillLevels::key(s).size())))
          .arg(l);
  }
  for (const QString& card : p.hasCard)
    if (!CardManager::is_card(card))
      return QStringLiteral("hasCard holds %1, which is no card of the catalogue").arg(card);
  // Every count the goods record holds, so a counter added later is covered too.
  const Json goods = game.goods_info().to_json();
  for (auto it = goods.begin(); it != goods.end(); ++it)
    if (it->is_number_integer() && it->get<std::int64_t>() < 0)
      return QStringLiteral("goods %1 is %2")
          .arg(QString::fromStdString(it.key()))
          .arg(it->get<std::int64_t>());
  if (game.global().money_num < 0) return number_text("money_num", game.global().money_num);
  return {};
}

QString records(Game& game, bool in_fight) {
  RecordStore& store = game.records();
  // Saves may still be waiting in memory. Without this flush, the files read below could be older
  // than the state they are compared with.
  if (!store.flush()) return QStringLiteral("a record could not be written");
  std::error_code ec;
  // The error_code overloads report a failed listing through ec instead of throwing; the loop then
  // ends, and ec is looked at after it.
  for (auto it = std::filesystem::recursive_directory_iterator(store.root(), ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    if (!it->is_regular_file() || it->path().extension() != ".sav") continue;
    const std::string rel = utf8_of(it->path().lexically_relative(store.root()));
    const RecordRead read = store.read(rel, OnDamage::treat_as_empty);
    if (!read.found())
      return QStringLiteral("record %1 does not read back: %2")
          .arg(QString::fromStdString(rel), QString::fromStdString(read.what));
  }
  if (ec)
    return QStringLiteral("cannot list the records: %1").arg(QString::fromStdString(ec.message()));
  if (in_fight) return {};

  PlayerInfo& player = game.player_info();
  const RecordRead p = store.read(PlayerInfo::file_name, OnDamage::treat_as_empty);
  // A player record that is not found is skipped, not reported.
  if (p.found()) {
    // Copies only the PlayerFigures part of the player, which is what is compared after the load
    // and then restored. The restore comes before the result is tested, so a mismatch does not
    // leave the loaded values in the game.
    const PlayerFigures live = player;
    if (p.value != player.to_json())
      return QStringLiteral("info/playerInfo.sav is not what the game holds");
    player.apply_json(p.value);
    const bool same = static_cast<const PlayerFigures&>(player) == live;
    static_cast<PlayerFigures&>(player) = live;
    if (!same) return QStringLiteral("info/playerInfo.sav reads back into another state");
  }
  GoodsInfo& goods = game.goods_info();
  const RecordRead g = store.read(GoodsInfo::file_name, OnDamage::treat_as_empty);
  if (g.found()) {
    // For the goods, the JSON form serves as the snapshot, as the thing compared and as the way
    // back.
    const Json live = goods.to_json();
    if (g.value != live) return QStringLiteral("info/goodsInfo.sav is not what the game holds");
    goods.apply_json(g.value);
    const bool same = goods.to_json() == live;
    goods.apply_json(live);
    if (!same) return QStringLiteral("info/goodsInfo.sav reads back into another state");
  }
  return {};
}

}  // namespace wuxin::game_invariants
