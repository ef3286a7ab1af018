#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>

#include <QString>
#include <QStringList>

#include "battle/card_value.h"

namespace wuxin {

class Combatant;
class CardBase;

// A card object belongs to whatever shows or holds it: a hand, a held slot, a reveal, a
// presenter. The identifier in the owner's collection is what lasts.
using CardPtr = std::shared_ptr<CardBase>;

// The keys of a card's costs and effects.
struct CardKey {
  static inline const QString tili = QStringLiteral("tili");          // stamina, AP
  static inline const QString jingshen = QStringLiteral("jingshen");  // spirit, MP
  static inline const QString shanghai = QStringLiteral("shanghai");  // damage, at once
  static inline const QString gedang = QStringLiteral("gedang");      // block, while held
  static inline const QString lessAp = QStringLiteral("lessAp");      // opponent's turn start
  static inline const QString addAp = QStringLiteral("addAp");        // owner's turn start
  static inline const QString addMp = QStringLiteral("addMp");        // at once
  static inline const QString brokeMp = QStringLiteral("brokeMp");    // at once
};

// One card: its face, its cost, its effects and its owner. A card pays its own cost and acts
// through the fight's signals, choosing the side by its owner's class_info. With no owner
// (a card shown outside a fight) it can describe itself and nothing more.
class CardBase {
 public:
  virtual ~CardBase();
  CardBase(const CardBase&) = delete;
  CardBase& operator=(const CardBase&) = delete;

  // The class name, which is how collections and records name the card.
  const QString& identifier() const { return identifier_; }

  QString name_of_card;
  std::optional<QString> pic_of_card;
  QString card_type;  // "攻击", "伺机", "增益", "减益": a label only
  QString card_info;
  QStringList card_entry;
  QStringList need_type;
  std::map<QString, CardValue> need_of_card;
  std::map<QString, CardValue> result_of_card;
  Combatant* card_haver = nullptr;
  std::map<QString, std::int64_t> cost_of_card;  // what the last play paid
  std::int64_t card_level = 1;
  bool show_use_info = true;
  bool can_delete = true;  // held: leaves at its owner's next turn start
  bool use_once = true;    // held: leaves after its first use

  // "over" when the cost was paid, else "体力不足" and/or "精神力不足" and nothing paid.
  // An "x" cost takes all the owner has and writes that amount into the effects, for good.
  QString on_card_used();
  void on_card_work();
  void cost_ap(std::int64_t n);
  void cost_mp(std::int64_t n);
  Combatant* get_enemy() const;
  // Absorbs a hit while held; true when the block is used up.
  bool gedang_shanghai(std::int64_t hit);
  bool work_buff();
  bool work_debuff();
  QString get_card_info() const;

  // What on_card_used would refuse with right now; empty when the card can be paid for.
  QString cost_shortfall() const;
  // Spirit cards stay in play as held cards; "混乱" acts at once although it costs spirit.
  bool is_held_when_played() const;
  bool has_effect(const QString& key) const { return result_of_card.contains(key); }
  std::int64_t effect(const QString& key) const;
  bool has_cost(const QString& key) const { return need_of_card.contains(key); }

 protected:
  CardBase(QString identifier, Combatant* owner);
  // The fields every card of the catalogue sets the same way: one cost, one effect.
  void set_face(QString name, QString type, const QString& cost_key, CardValue cost,
                const QString& effect_key, CardValue amount);

 private:
  struct Costs {
    std::int64_t ap;
    std::int64_t mp;
  };
  Costs costs_now() const;
  bool owner_is_enemy() const;

  QString identifier_;
};

}  // namespace wuxin
