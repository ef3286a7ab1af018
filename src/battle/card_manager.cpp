/*
 * Maps card identifiers to factories and catalogue names, and gathers the same identifiers into
 * bags for random draws. Lookups go through one static map, so a new card class needs an entry
 * there to be created, named or recognised, and a place in a bag to be drawn. Draws flatten the
 * bags into one pool and return identifiers; getCard turns an identifier into an object with an
 * owner.
 */
#include "battle/card_manager.h"

#include <functional>
#include <map>

#include "battle/battle_log.h"
#include "battle/cards/add_ap1_buff.h"
#include "battle/cards/add_mp1_buff.h"
#include "battle/cards/broke_mp_card.h"
#include "battle/cards/fenliyiji_card.h"
#include "battle/cards/gedang1_card.h"
#include "battle/cards/gedang2_card.h"
#include "battle/cards/gongji1_card.h"
#include "battle/cards/gongji2_card.h"
#include "battle/cards/less_ap1_buff.h"
#include "battle/cards/zhuanzhufangyu.h"
#include "foundation/random.h"

namespace wuxin {

namespace {

struct Entry {
  QString catalogue_name;
  std::function<CardPtr(Combatant*)> make;
};

template <typename Card>
std::pair<QString, Entry> entry(QString catalogue_name) {
  return {Card::id, {std::move(catalogue_name), [](Combatant* owner) -> CardPtr {
                       return std::make_shared<Card>(owner);
                     }}};
}

const std::map<QString, Entry>& catalogue() {
  // The key is the class's own id. std::map keeps the first of two equal keys, so a second class
  // with the same id would silently go missing.
  static const std::map<QString, Entry> all = {
      entry<Gongji1Card>(QStringLiteral("攻击1")),
      entry<Gongji2Card>(QStringLiteral("攻击2")),
      entry<FenliyijiCard>(QStringLiteral("奋力一击")),
      entry<AddMp1Buff>(QStringLiteral("冥想")),
      entry<Gedang1Card>(QStringLiteral("格挡1")),
      entry<Gedang2Card>(QStringLiteral("格挡2")),
      entry<Zhuanzhufangyu>(QStringLiteral("防御专注")),
      entry<LessAp1Buff>(QStringLiteral("虚弱")),
      entry<AddAp1Buff>(QStringLiteral("充盈")),
      entry<BrokeMpCard>(QStringLiteral("混乱")),
  };
  return all;
}

// The bounds are the first and last index, so the pool must hold at least one card.
QString pick(const QStringList& pool, Random& random) {
  return pool.at(random.range(0, pool.size() - 1));
}

}  // namespace

// Each call builds a fresh object, so an "x" that a play turns into a number changes that one copy
// and no other.
CardPtr CardManager::getCard(const QString& card_name, Combatant* a_class) {
  const auto it = catalogue().find(card_name);
  return it == catalogue().end() ? nullptr : it->second.make(a_class);
}

QString CardManager::get_card_name(const QString& na) {
  const auto it = catalogue().find(na);
  return it == catalogue().end() ? QString() : it->second.catalogue_name;
}

bool CardManager::is_card(const QString& na) { return catalogue().contains(na); }

QStringList CardManager::known_cards(const QStringList& ids, const QString& where) {
  QStringList known;
  for (const QString& id : ids) {
    if (is_card(id))
      known << id;
    else
      qCWarning(lc_fight).noquote()
          << "dropped a card that is not in the catalogue:" << id << "in" << where;
  }
  return known;
}

const std::vector<CardBag>& CardManager::level_1_card_bag() { return all_card_bag(); }

// A card listed in two bags would take two places in draw_pool.
const std::vector<CardBag>& CardManager::all_card_bag() {
  static const std::vector<CardBag> bags = {
      {QStringLiteral("基础卡包"),
       1,
       {Gongji1Card::id, Gedang1Card::id, FenliyijiCard::id, Zhuanzhufangyu::id, BrokeMpCard::id,
        Gongji2Card::id, Gedang2Card::id}},
      {QStringLiteral("增益卡包"), 1, {LessAp1Buff::id, AddAp1Buff::id, AddMp1Buff::id}},
  };
  return bags;
}

QStringList CardManager::draw_pool() {
  QStringList pool;
  for (const CardBag& bag : all_card_bag()) pool += bag.cards;
  return pool;
}

QStringList CardManager::get_fight_result_card(Random& random) {
  const QStringList pool = draw_pool();
  const QString first = pick(pool, random);
  return {first, pick(pool, random)};
}

QString CardManager::get_one_card(Random& random) { return pick(draw_pool(), random); }

// All three indexes are drawn before the checks, and k is compared with j after j's redraw, never
// with i. Draws of 4, 4, 7 redraw j; if that gives 7, k is redrawn too. Draws of 2, 5, 2 stand as
// they are.
QStringList CardManager::get_shop_result_card(Random& random) {
  const QStringList pool = draw_pool();
  const auto draw = [&] { return random.range(0, pool.size() - 1); };
  const std::int64_t i = draw();
  std::int64_t j = draw();
  std::int64_t k = draw();
  if (i == j) j = draw();
  if (j == k) k = draw();
  return {pool.at(i), pool.at(j), pool.at(k)};
}

}  // namespace wuxin
