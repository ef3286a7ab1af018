/*
 * Drives two once-a-day rewards and a list of settings. The rewards open when the day is known and
 * GoodsInfo still allows them; claiming one records it, refreshes the cached texts, emits
 * changed() and shows a message. Settings live in Global, and a flip writes there and saves at
 * once. The view reads its rows from settings(), whose order has to agree with the indices that
 * setting() and flip_setting() use.
 */
#include "screens/panels/settings_panel.h"

#include <array>
#include <cstdint>

#include <QVariantMap>

#include "game/game.h"
#include "goods/goods_info.h"
#include "platform/get_time.h"
#include "platform/tap_link.h"
#include "world/global.h"
#include "world/signal_bus.h"

namespace wuxin {

namespace {

// The text goes into the markup unescaped, so it has to be valid rich text. Filling both places in
// one arg call keeps a %1 inside a value from being replaced.
QString coloured(const char* colour, const char* text) {
  return QStringLiteral("<font color=\"%1\">%2</font>")
      .arg(QLatin1String(colour), QString::fromUtf8(text));
}

// The stored time is escaped because it is put into rich text.
QString last_time_line(const QString& last_time) {
  return QStringLiteral("<br><br><i>上次获取奖励时间： %1</i>").arg(last_time.toHtmlEscaped());
}

// The _on texts are shown while the setting is true, the _off texts while it is false. The button
// names the action, so it reads as the opposite of the current state.
struct SettingRow {
  const char* name;
  const char* first;
  const char* second_on;
  const char* button_on;
  const char* second_off;
  const char* button_off;
};

// The position is the setting's index: 0 is check_fuzhuan, 1 check_ad and 2 open_music, as in
// setting().
constexpr std::array<SettingRow, 3> setting_rows{{
    {"set_check_fuzhuan", "探索界面使用符篆不再显示符篆检查界面", "当前设置为：使用检查界面",
     "关闭", "当前设置为：不使用检查界面", "使用"},
    {"set_check_ad", "探索界面缺少广告币直接加载广告", "当前设置为：使用检查界面", "关闭",
     "当前设置为：不使用检查界面", "使用"},
    {"set_open_music", "游戏音乐设置", "当前设置为：开启游戏音乐", "关闭",
     "当前设置为：关闭游戏音乐", "开启"},
}};

}  // namespace

SettingsPanel::SettingsPanel(Game& game, GetTime& get_time, QObject* parent)
    : QObject(parent), game_(game), get_time_(get_time) {
  fill_rewards();
  // A newly known date can open the rewards, so the view must read them again. Passing this as
  // context ends the connection with the panel.
  connect(&game_.global(), &Global::internet_date_changed, this, [this] {
    fill_rewards();
    emit changed();
  });
}

QString SettingsPanel::reward_name(int i) {
  static const std::array<const char*, 11> names = {"金币",     "分解符",   "探查符", "镇魂符",
                                                    "驱散符",   "融合符",   "扫荡符", "卡牌碎片",
                                                    "卡包碎片", "熔炉碎片", "广告币"};
  if (i < 0 || i > 15) return {};
  // Draws 0 to 5 share the first name, and later ones shift down by 5: 6 gives names[1] and 15
  // gives names[10]. The order must follow the switch in open_chest.
  return QString::fromUtf8(names[static_cast<std::size_t>(i <= 5 ? 0 : i - 5)]);
}

// A daily reward waits for the day to be known: without a date, any stored date would differ
// from "today", and the next known date would open it a second time.
bool SettingsPanel::day_known() const { return !game_.global().internet_date.isEmpty(); }

// Asked again on each read, so the button follows the stored state without a cached flag.
bool SettingsPanel::chest_enabled() const {
  return day_known() && game_.goods_info().get_daily_info().can_click;
}

bool SettingsPanel::visit_enabled() const {
  return day_known() && game_.goods_info().get_to_tap_info();
}

QString SettingsPanel::date_line() const {
  if (!day_known()) return unknown_date_line;
  const QString& date = game_.global().internet_date;
  // A date taken from the device is marked as such in the line.
  return get_time_.from_device() ? QStringLiteral("今日：%1（本机日期）").arg(date)
                                 : QStringLiteral("今日：%1").arg(date);
}

// The texts hold the last claim times as they were when built, so this must run again after each
// claim.
void SettingsPanel::fill_rewards() {
  const GoodsInfo& goods = game_.goods_info();
  chest_text_ = QStringLiteral("获取今日福利宝箱<br><b>有机会获得") + coloured("#e3b341", "金币") +
                QStringLiteral("，") + coloured("#7fb2e5", "卡牌") + QStringLiteral("，") +
                coloured("#8fcf7a", "各种碎片") + QStringLiteral("，") +
                coloured("#d08fd8", "各种符咒") + QStringLiteral("或") +
                coloured("#ef7a5a", "广告币") + QStringLiteral("</b>") +
                last_time_line(goods.get_daily_info().last_time);
  visit_text_ = QStringLiteral("访问本游戏TapTap主页<br><b>将会获得") +
                coloured("#ef7a5a", "广告币") + QStringLiteral("</b>") +
                last_time_line(goods.to_tap_time);
}

void SettingsPanel::open_chest() {
  // Checked here as well as in the view, so a second call after the claim gives nothing.
  if (!chest_enabled()) return;
  GoodsInfo& goods = game_.goods_info();
  Random& random = game_.random();
  const int i = static_cast<int>(random.range(0, 15));
  std::int64_t amount = 1;
  switch (i) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
      // The upper bound grows with the draw: i = 0 gives bounds 5 and 5, i = 5 gives 5 and 30. The
      // other rewards keep the amount of 1.
      amount = random.range(5, 5 * (i + 1));
      goods.change_gold_coin(QStringLiteral("add"), amount);
      break;
    case 6:
      ++goods.fenjiefu;
      break;
    case 7:
      ++goods.tanchafu;
      break;
    case 8:
      ++goods.zhenhunfu;
      break;
    case 9:
      ++goods.qusanfu;
      break;
    case 10:
      ++goods.ronghefu;
      break;
    case 11:
      ++goods.saodangfu;
      break;
    case 12:
      ++goods.suipian;
      break;
    case 13:
      ++goods.kabaosuipian;
      break;
    case 14:
      ++goods.ronglusuipian;
      break;
    default:
      goods.add_ad_coin();
      break;  // tells the coin's watchers
  }
  // The claim is recorded before the texts are rebuilt and changed() goes out, so the view sees
  // the new time and a closed chest.
  goods.set_daily_info();
  fill_rewards();
  emit changed();
  emit game_.signal_bus().show_info_dia(
      QStringLiteral("恭喜获得%1 × %2").arg(reward_name(i)).arg(amount), QStringLiteral("T9"));
}

void SettingsPanel::visit() {
  if (!visit_enabled()) return;
  // The claim comes before the page is opened and does not depend on whether it opens.
  game_.goods_info().set_to_tap_info();
  fill_rewards();
  emit changed();
  emit game_.signal_bus().show_info_dia(QStringLiteral("恭喜获得广告币 × 1"), QStringLiteral("T9"));
  game_.tap_link().toTap();  // opens nothing without the store plugin; the coin is given
}

// Returns a reference into Global, so the caller can write through it. Any index other than 0 or 1
// means open_music, which is why callers check the range first.
bool& SettingsPanel::setting(int index) const {
  Global& global = game_.global();
  return index == 0 ? global.check_fuzhuan : index == 1 ? global.check_ad : global.open_music;
}

void SettingsPanel::flip_setting(int index) {
  // The speed is a number, not a switch, so it leaves before the range check, which admits 0 to 2.
  if (index == speed_index) return cycle_battle_speed();
  if (index < 0 || index >= static_cast<int>(setting_rows.size())) return;
  bool& value = setting(index);
  value = !value;
  game_.global().save_game();
  // The music setting also needs a signal, sent once the new value is stored.
  if (index == 2) emit game_.global().change_music_state();
  emit changed();
}

void SettingsPanel::cycle_battle_speed() {
  Global& global = game_.global();
  // Steps up by one and wraps to 1 after the maximum: with a maximum of 3, the speeds run 1, 2, 3,
  // 1.
  global.battle_speed = global.battle_speed % Global::max_battle_speed + 1;
  global.save_game();
  emit changed();
}

QString SettingsPanel::battle_speed_text(std::int64_t speed) {
  return QStringLiteral("战斗速度：%1×").arg(speed);
}

QVariantList SettingsPanel::settings() const {
  QVariantList out;
  for (int index = 0; index < static_cast<int>(setting_rows.size()); ++index) {
    const SettingRow& row = setting_rows[static_cast<std::size_t>(index)];
    const bool on = setting(index);
    out.append(QVariantMap{
        {QStringLiteral("name"), QLatin1String(row.name)},
        {QStringLiteral("first"), QString::fromUtf8(row.first)},
        {QStringLiteral("second"), QString::fromUtf8(on ? row.second_on : row.second_off)},
        {QStringLiteral("caption"), QString::fromUtf8(on ? row.button_on : row.button_off)}});
  }
  // The speed row comes after the switches and has no on or off texts, so it is built apart from
  // the table.
  out.append(
      QVariantMap{{QStringLiteral("name"), QStringLiteral("set_battle_speed")},
                  {QStringLiteral("first"), QStringLiteral("战斗速度设置")},
                  {QStringLiteral("second"), battle_speed_text(game_.global().battle_speed)},
                  {QStringLiteral("caption"), QStringLiteral("切换")}});
  return out;
}

}  // namespace wuxin
