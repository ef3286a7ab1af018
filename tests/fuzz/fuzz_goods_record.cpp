// links: wuxin_game
// mutations: 1000
// The goods record read from an authentic info/goodsInfo.sav of any content. The goods then
// take a fight's reward, an ad coin, purchases, the daily chest and talismans spent on an
// enemy, and what is saved reads back the same.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "battle/fight_outcome.h"
#include "goods/goods_info.h"
#include "record_owner_harness.h"
#include "world/global.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace wuxin;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  fuzz::GameWithRecord run(GoodsInfo::file_name, text);
  Game& game = run.game();
  GoodsInfo& goods = game.goods_info();
  if (!goods.load_goods()) return 0;

  const FightPurse purse = game.fight_purse();
  purse.add_spoils(3, 40);
  if (purse.ad_coin() > 0) purse.less_ad_coin();
  goods.add_ad_coin();
  for (const char* item :
       {"tancha", "zhenhun", "qusan", "ronghe", "fenjie", "saodang", "kabao", "ronglu"})
    (void)goods.add_shop_good(QString::fromLatin1(item), 1);
  (void)goods.change_gold_coin(QStringLiteral("add"), 100);
  (void)goods.change_gold_coin(QStringLiteral("less"), 30);
  game.global().internet_date = QStringLiteral("2026-03-04");
  if (goods.get_daily_info().can_click) goods.set_daily_info();
  if (goods.get_to_tap_info()) goods.set_to_tap_info();
  for (const EnemyFu fu : {EnemyFu::tancha, EnemyFu::qusan, EnemyFu::zhenhun})
    if (goods.fu_count(fu) > 0) --goods.fu_count(fu);

  const Json saved = goods.to_json();
  goods.save_goods();
  fuzz::check(goods.load_goods() && goods.to_json() == saved);
  return 0;
}
