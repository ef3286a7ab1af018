#pragma once

#include <cstdint>
#include <vector>

#include <QString>
#include <QStringList>

#include "battle/card_base.h"

namespace wuxin {

class Random;

// A card bag: the cards a furnace can fuse from it, unlocked by its name.
struct CardBag {
  QString name;
  std::int64_t LEVEL;
  QStringList cards;
};

// The catalogue: cards by identifier, their catalogue names, the bags and the random draws.
class CardManager {
 public:
  // A new card of that class owned by a_class; null for an identifier outside the catalogue.
  static CardPtr getCard(const QString& card_name, Combatant* a_class);
  // The catalogue name, which reward texts use ("攻击1" where the face reads "打击").
  static QString get_card_name(const QString& na);
  static bool is_card(const QString& na);
  // The identifiers in order with every one outside the catalogue dropped, each with a log
  // line naming `where` it was read from.
  static QStringList known_cards(const QStringList& ids, const QString& where);

  static const std::vector<CardBag>& level_1_card_bag();
  static const std::vector<CardBag>& all_card_bag();
  // Every card of all_card_bag, bag after bag: the pool of the draws.
  static QStringList draw_pool();

  // Two independent picks, possibly equal: the cards offered after a won fight.
  static QStringList get_fight_result_card(Random& random);
  static QString get_one_card(Random& random);
  // Three picks; a pick equal to the one before it is drawn once more, so repeats remain
  // possible.
  static QStringList get_shop_result_card(Random& random);
};

}  // namespace wuxin
