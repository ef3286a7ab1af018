#pragma once

#include <cstdint>

#include <QObject>
#include <QString>
#include <QStringList>

#include "foundation/json_record.h"
#include "world/enemy_fu.h"

namespace wuxin {

struct CardBag;
class Global;
class PlayerInfo;
class Random;
class RecordStore;
class SignalBus;

// Everything the player owns apart from cards and progress. Every change made through an
// operation here is written at once; a Part that changes a counter directly calls save_goods().
class GoodsInfo : public QObject {
  Q_OBJECT
 public:
  static constexpr const char* file_name = "info/goodsInfo.sav";
  static inline const QString no_date = QStringLiteral("无");

  // Loads the record whenever global announces game_load_over. The card operations change the
  // player's cards and draw with random.
  GoodsInfo(RecordStore& records, SignalBus& bus, Global& global, PlayerInfo& player,
            Random& random, QObject* parent = nullptr);

  std::int64_t ad_coin = 0;
  std::int64_t gold_coin = 0;
  std::int64_t suipian = 0;
  std::int64_t tanchafu = 0;
  std::int64_t zhenhunfu = 0;
  std::int64_t qusanfu = 0;
  std::int64_t ronghefu = 0;
  std::int64_t fenjiefu = 0;
  std::int64_t saodangfu = 0;
  std::int64_t kabaosuipian = 0;
  std::int64_t ronglusuipian = 0;
  std::int64_t ronglu_level = 1;
  QStringList has_card_bag = {QStringLiteral("基础卡包")};
  QString daily_time = no_date;
  QString to_tap_time = no_date;

  // The count of a talisman that acts on an enemy.
  std::int64_t& fu_count(EnemyFu fu);
  std::int64_t fu_count(EnemyFu fu) const;

  void add_ad_coin();
  // Refused with a notice (nothing spent) when fewer than n coins are owned.
  bool less_ad_coin(std::int64_t n);
  // type "add" or "less"; a "less" beyond the gold owned is refused with a notice.
  bool change_gold_coin(const QString& type, std::int64_t num);
  // One of the item named na ("tancha", "zhenhun", "qusan", "ronghe", "fenjie", "saodang",
  // "kabao", "ronglu") for need ad coins; refused when the coins do not suffice.
  bool add_shop_good(const QString& na, std::int64_t need);

  void save_goods();
  // False, with the fields unchanged, when there is no record.
  bool load_goods();

  struct DailyInfo {
    bool can_click;
    QString last_time;
  };
  // The daily chest and the store-page visit are open once per date of Global.internet_date.
  DailyInfo get_daily_info() const;
  void set_daily_info();
  bool get_to_tap_info() const;
  void set_to_tap_info();

  // The furnace's three card operations. Each refusal is a notice (the unlock leaves its
  // notices to the caller) and changes nothing; a success saves the goods, then the player.
  //
  // One fenjiefu turns the copies named in card_arr (a card named twice is two copies) into
  // total_level card fragments; refused unless every named copy is owned.
  bool fenjie_card_func(const QStringList& card_arr, std::int64_t total_level);
  // One ronghefu and LEVEL x 5 card fragments for one card of the bag, drawn uniformly.
  void ronghe_card_func(const CardBag& card_bag_info);
  // need card-bag fragments for the bag of that name.
  bool duihuan_card_bag_func(const QString& bag_name, std::int64_t need);

  Json to_json() const;
  void apply_json(const Json& record);

 signals:
  void ad_coin_change();
  void gold_coin_change();
  // What moved, told after the change: num coins in (add) or out.
  void gold_coin_moved(std::int64_t num, bool add);
  // A furnace operation went through: copies decomposed, or the card a fusion gave.
  void card_fenjie_done(std::int64_t copies);
  void card_ronghe_done(const QString& card);

 private:
  std::int64_t* shop_counter(const QString& na);
  void show_notice(const QString& info, const QString& type);

  RecordStore& records_;
  SignalBus& bus_;
  Global& global_;
  PlayerInfo& player_;
  Random& random_;
};

}  // namespace wuxin
