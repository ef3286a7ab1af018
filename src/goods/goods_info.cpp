/*
 * Holds the player's currencies, talismans, fragments and card bags, and carries out the trades
 * between them. A trade checks its conditions first, so a refusal changes nothing, then moves the
 * counts and writes the whole record to disk at once. Decomposing and fusing cards also change the
 * player's owned cards, so they save the player as well. The record is read when the global state
 * reports that the game has loaded, and the signals let screens and statistics follow the changes.
 */
#include "goods/goods_info.h"

#include <algorithm>

#include <QDebug>

#include "battle/card_manager.h"
#include "battle/player_info.h"
#include "foundation/random.h"
#include "foundation/record_store.h"
#include "world/global.h"
#include "world/signal_bus.h"

namespace wuxin {

namespace {

const QString short_of_ad_coin = QStringLiteral("广告币不足，请先获取广告币！");
const QString short_of_gold = QStringLiteral("金币不足，购买失败");

// The whole-number fields in record order; has_card_bag and the two dates follow them.
struct CountKey {
  const char* key;
  std::int64_t GoodsInfo::*field;
};
// Both to_json() and apply_json() go through this table, so a counter added here is saved and
// loaded without further code. Renaming a key would make existing records lose that count.
constexpr CountKey count_keys[] = {
    {"ad_coin", &GoodsInfo::ad_coin},
    {"gold_coin", &GoodsInfo::gold_coin},
    {"suipian", &GoodsInfo::suipian},
    {"tanchafu", &GoodsInfo::tanchafu},
    {"zhenhunfu", &GoodsInfo::zhenhunfu},
    {"qusanfu", &GoodsInfo::qusanfu},
    {"ronghefu", &GoodsInfo::ronghefu},
    {"fenjiefu", &GoodsInfo::fenjiefu},
    {"saodangfu", &GoodsInfo::saodangfu},
    {"kabaosuipian", &GoodsInfo::kabaosuipian},
    {"ronglusuipian", &GoodsInfo::ronglusuipian},
    {"ronglu_level", &GoodsInfo::ronglu_level},
};

QString text_of(const Json& r, const char* key, const QString& fallback) {
  return QString::fromStdString(get_text(r, key, fallback.toStdString()));
}

}  // namespace

GoodsInfo::GoodsInfo(RecordStore& records, SignalBus& bus, Global& global, PlayerInfo& player,
                     Random& random, QObject* parent)
    : QObject(parent),
      records_(records),
      bus_(bus),
      global_(global),
      player_(player),
      random_(random) {
  // Goods are read only after the game has loaded; until then the fields keep their starting
  // values.
  connect(&global_, &Global::game_load_over, this, [this] { load_goods(); });
}

// Returns a reference, so the caller can change the count in place; such a change is not saved
// until save_goods() runs. zhenhun leaves the switch and is answered by the last line, which gives
// the function a return on every path.
std::int64_t& GoodsInfo::fu_count(EnemyFu fu) {
  switch (fu) {
    case EnemyFu::tancha:
      return tanchafu;
    case EnemyFu::qusan:
      return qusanfu;
    case EnemyFu::zhenhun:
      break;
  }
  return zhenhunfu;
}

std::int64_t GoodsInfo::fu_count(EnemyFu fu) const {
  // Shares the switch above instead of repeating it; the cast is harmless because the count is
  // only read and returned by value.
  return const_cast<GoodsInfo*>(this)->fu_count(fu);
}

void GoodsInfo::add_ad_coin() {
  ++ad_coin;
  emit ad_coin_change();
  save_goods();
}

bool GoodsInfo::less_ad_coin(std::int64_t n) {
  // A negative amount would add coins through the subtraction below, so it is refused.
  if (n < 0) {
    qWarning("less_ad_coin: negative amount %lld", static_cast<long long>(n));
    return false;
  }
  if (n > ad_coin) {
    show_notice(short_of_ad_coin, QStringLiteral("T9"));
    return false;
  }
  ad_coin -= n;
  emit ad_coin_change();
  save_goods();
  return true;
}

// Only "add" and "less" are accepted, with num as the size of the move and never its sign. With
// 100 coins, "less" 30 leaves 70, while "less" 101 shows a notice and changes nothing.
bool GoodsInfo::change_gold_coin(const QString& type, std::int64_t num) {
  const bool add = type == QLatin1String("add");
  if ((!add && type != QLatin1String("less")) || num < 0) {
    qWarning() << "change_gold_coin: not a change:" << type << num;
    return false;
  }
  if (!add && num > gold_coin) {
    show_notice(short_of_gold, QStringLiteral("T9"));
    return false;
  }
  gold_coin += add ? num : -num;
  emit gold_coin_change();
  // Carries the amount and the direction, which gold_coin_change does not; the statistics count
  // from this signal.
  emit gold_coin_moved(num, add);
  save_goods();
  return true;
}

// Maps a shop item's name to the counter it raises, or nullptr for an unknown name. The pointer
// leads into this object, so writing through it changes the goods directly.
std::int64_t* GoodsInfo::shop_counter(const QString& na) {
  static const std::pair<const char*, std::int64_t GoodsInfo::*> items[] = {
      {"tancha", &GoodsInfo::tanchafu},    {"zhenhun", &GoodsInfo::zhenhunfu},
      {"qusan", &GoodsInfo::qusanfu},      {"ronghe", &GoodsInfo::ronghefu},
      {"fenjie", &GoodsInfo::fenjiefu},    {"saodang", &GoodsInfo::saodangfu},
      {"kabao", &GoodsInfo::kabaosuipian}, {"ronglu", &GoodsInfo::ronglusuipian},
  };
  for (const auto& [name, field] : items)
    if (na == QLatin1String(name)) return &(this->*field);
  return nullptr;
}

bool GoodsInfo::add_shop_good(const QString& na, std::int64_t need) {
  std::int64_t* counter = shop_counter(na);
  if (!counter || need < 0) {
    qWarning() << "add_shop_good: no such item:" << na << need;
    return false;
  }
  // Checked before anything moves, so a refused purchase leaves both counts as they were.
  if (need > ad_coin) {
    show_notice(short_of_ad_coin, QStringLiteral("T9"));
    return false;
  }
  // The item is added before the payment because less_ad_coin() saves: one write then holds both
  // the new item and the lower coin count. The check above has already made sure that the payment
  // goes through, and a price of 0 also passes and is saved.
  ++*counter;
  return less_ad_coin(need);
}

bool GoodsInfo::fenjie_card_func(const QStringList& card_arr, std::int64_t total_level) {
  // Checked on a copy before anything moves: a selection naming a copy the player does not
  // own must not cost a talisman nor pay fragments.
  QStringList left = player_.hasCard;
  for (const QString& card : card_arr) {
    // removeOne() takes out a single copy, so choosing a card twice needs two copies. Owning A, A
    // and B, a selection of A and B leaves one A.
    if (!left.removeOne(card)) {
      show_notice(QStringLiteral("所选卡牌并未全部拥有，无法分解"), QStringLiteral("T5"));
      return false;
    }
  }
  if (fenjiefu <= 0) {
    show_notice(QStringLiteral("分解符不足，无法分解卡牌"), QStringLiteral("T5"));
    return false;
  }
  fenjiefu -= 1;
  player_.hasCard = std::move(left);
  // A negative total_level pays nothing instead of taking fragments away.
  suipian += std::max<std::int64_t>(0, total_level);
  save_goods();
  player_.save_player_info();
  // Reports the number of copies, not their levels; the statistics add it to the decomposed cards.
  emit card_fenjie_done(card_arr.size());
  return true;
}

// Spends one ronghefu and LEVEL * 5 fragments for one random card of the bag: a bag of LEVEL 3
// costs 15. The furnace level is not looked at here, so a caller has to offer only bags that it
// allows.
void GoodsInfo::ronghe_card_func(const CardBag& card_bag_info) {
  if (ronghefu <= 0) {
    show_notice(QStringLiteral("融合符不足，无法融合卡牌"), QStringLiteral("T5"));
    return;
  }
  const std::int64_t need = card_bag_info.LEVEL * 5;
  if (suipian < need) {
    show_notice(QStringLiteral("卡牌碎片不足，无法融合！\n%1/%2").arg(suipian).arg(need),
                QStringLiteral("T5"));
    return;
  }
  // Tested before the payment, so an empty bag costs nothing, and the draw below has at least one
  // index to choose from.
  if (card_bag_info.cards.isEmpty()) {
    qWarning() << "ronghe_card_func: an empty bag:" << card_bag_info.name;
    return;
  }
  ronghefu -= 1;
  suipian -= need;
  save_goods();
  const QString card = card_bag_info.cards.at(random_.range(0, card_bag_info.cards.size() - 1));
  player_.hasCard << card;
  player_.save_player_info();
  emit card_ronghe_done(card);
  emit bus_.get_something_info(QStringLiteral("恭喜获得卡牌"), card);
}

// Trades bag fragments for a bag and returns false without a notice when they do not suffice, so
// telling the player is left to the caller. The same name may be added more than once, one entry
// for each bag.
bool GoodsInfo::duihuan_card_bag_func(const QString& bag_name, std::int64_t need) {
  if (need < 0 || kabaosuipian < need) return false;
  kabaosuipian -= need;
  has_card_bag << bag_name;
  save_goods();
  return true;
}

Json GoodsInfo::to_json() const {
  Json j = Json::object();
  for (const CountKey& k : count_keys) j[k.key] = this->*k.field;
  Json bags = Json::array();
  for (const QString& b : has_card_bag) bags.push_back(b.toStdString());
  j["has_card_bag"] = std::move(bags);
  j["daily_time"] = daily_time.toStdString();
  j["to_tap_time"] = to_tap_time.toStdString();
  return j;
}

void GoodsInfo::apply_json(const Json& r) {
  for (const CountKey& k : count_keys) this->*k.field = get_count(r, k.key, this->*k.field);
  if (const auto it = r.find("has_card_bag"); it != r.end() && it->is_array()) {
    // The bags in memory are replaced only when the record holds an array; otherwise they stay.
    // Entries that are not text are skipped.
    has_card_bag.clear();
    for (const Json& b : *it)
      if (b.is_string()) has_card_bag << QString::fromStdString(b.get<std::string>());
  }
  daily_time = text_of(r, "daily_time", daily_time);
  to_tap_time = text_of(r, "to_tap_time", to_tap_time);
}

// Every change of goods is saved at once: a purchase or a payment must survive a crash.
void GoodsInfo::save_goods() {
  records_.write(file_name, to_json());
  // Ends the wait in which the store would gather saves before going to disk.
  records_.write_now();
}

bool GoodsInfo::load_goods() {
  const RecordRead read = records_.read(file_name);
  // A record that is not found or is no object leaves the goods as they are.
  if (!read.found() || !read.value.is_object()) return false;
  apply_json(read.value);
  return true;
}

// The first value is true while the stored date differs from the current one, so the daily action
// is still open; set_daily_info() closes it by storing the current date.
GoodsInfo::DailyInfo GoodsInfo::get_daily_info() const {
  return {daily_time != global_.internet_date, daily_time};
}

void GoodsInfo::set_daily_info() {
  daily_time = global_.internet_date;
  save_goods();
}

bool GoodsInfo::get_to_tap_info() const { return to_tap_time != global_.internet_date; }

void GoodsInfo::set_to_tap_info() {
  to_tap_time = global_.internet_date;
  // Saves the new date too, since add_ad_coin() writes the whole record. The date is set first so
  // that the coin and the mark that it was given go to disk in the same write.
  add_ad_coin();
}

void GoodsInfo::show_notice(const QString& info, const QString& type) {
  emit bus_.show_info_dia(info, type);
}

}  // namespace wuxin
