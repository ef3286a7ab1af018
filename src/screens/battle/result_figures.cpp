/*
 * Converts the figures of a finished fight to and from JSON and formats them as text for display.
 * to_json() and from_json() must agree on the key strings, including "add_goid_icon" for add_gold,
 * or a saved value falls back to its default on reading. A lost fight stores only "won", and the
 * other fields then keep their defaults.
 */
#include "screens/battle/result_figures.h"

#include <algorithm>

namespace wuxin {

Json ResultFigures::to_json() const {
  Json j = Json::object();
  j["won"] = won;
  if (!won) return j;
  j["add_exp"] = add_exp;
  j["add_goid_icon"] = add_gold;
  j["add_suipian"] = add_suipian;
  Json c = Json::array();
  for (const QString& id : cards) c.push_back(id.toStdString());
  j["card_get"] = std::move(c);
  j["chosen"] = chosen;
  j["levels"] = levels;
  j["exp"] = exp;
  j["exp_max"] = exp_max;
  j["hp"] = hp;
  j["hp_max"] = hp_max;
  return j;
}

std::optional<ResultFigures> ResultFigures::from_json(const Json& j) {
  // Only a missing "won" or a value that is not an object rejects the whole record. Other missing
  // fields take the fallback given at their line.
  if (!j.is_object() || !j.contains("won")) return std::nullopt;
  ResultFigures f;
  f.won = get_bool(j, "won", false);
  if (!f.won) return f;
  f.add_exp = get_count(j, "add_exp", 0);
  f.add_gold = get_count(j, "add_goid_icon", 0);
  f.add_suipian = get_count(j, "add_suipian", 0);
  if (const auto it = j.find("card_get"); it != j.end() && it->is_array())
    for (const Json& c : *it)
      if (c.is_string()) f.cards << QString::fromStdString(c.get<std::string>());
  f.chosen = get_whole(j, "chosen", -1);
  // Entries that are not whole numbers are skipped, and those beyond max_levels are dropped, so a
  // long stored list cannot grow the result.
  if (const auto it = j.find("levels"); it != j.end() && it->is_array())
    for (const Json& l : *it)
      if (const auto v = as_whole(l); v && f.levels.size() < max_levels) f.levels.push_back(*v);
  f.exp = get_count(j, "exp", 0);
  // The maximum is kept at 1 or more: a stored 0 becomes 1.
  f.exp_max = std::max<std::int64_t>(get_count(j, "exp_max", 1), 1);
  f.hp = get_count(j, "hp", 0);
  f.hp_max = std::max<std::int64_t>(get_count(j, "hp_max", 1), 1);
  return f;
}

QString ResultFigures::summary() const {
  return QStringLiteral(
             "结算信息：\n获得经验值：%1\n获得金币：%2\n获得卡牌碎片：%3\n"
             "已受敌我双方“疑正”等级加成")
      .arg(add_exp)
      .arg(add_gold)
      .arg(add_suipian);
}

QString ResultFigures::level_text() const {
  QString out;
  // Levels 3, 4, 5 give "LEVEL 3  ->  LEVEL 4  ->  LEVEL 5"; an empty list gives an empty string.
  for (std::size_t i = 0; i < levels.size(); ++i)
    out += (i == 0 ? QStringLiteral("LEVEL %1") : QStringLiteral("  ->  LEVEL %1")).arg(levels[i]);
  return out;
}

QString ResultFigures::exp_text() const { return QStringLiteral("%1 / %2").arg(exp).arg(exp_max); }
QString ResultFigures::hp_text() const { return QStringLiteral("%1 / %2").arg(hp).arg(hp_max); }

}  // namespace wuxin
