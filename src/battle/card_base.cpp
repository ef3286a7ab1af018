/*
 * Holds a card's costs and effects as keyed values and turns them into signals on the owner's
 * FightInfo. A value is a number or a text; a text cost means all the owner has of that gauge.
 * Playing a card goes through on_card_used, which fixes such amounts and pays, and on_card_work
 * then applies the immediate effects. Blocks, buffs and debuffs have their own methods, whose bool
 * results tell the caller what happened. A card without an owner emits nothing.
 */
#include "battle/card_base.h"

#include "battle/combatant.h"
#include "battle/fight_info.h"

namespace wuxin {

CardBase::CardBase(QString identifier, Combatant* owner)
    : card_haver(owner), identifier_(std::move(identifier)) {}

CardBase::~CardBase() = default;

// Replaces the whole cost and effect maps, so a card set up here has exactly one of each.
void CardBase::set_face(QString name, QString type, const QString& cost_key, CardValue cost,
                        const QString& effect_key, CardValue amount) {
  name_of_card = std::move(name);
  card_type = std::move(type);
  need_type = {cost_key};
  need_of_card = {{cost_key, std::move(cost)}};
  result_of_card = {{effect_key, std::move(amount)}};
}

bool CardBase::owner_is_enemy() const { return card_haver && card_haver->side() == Side::enemy; }

std::int64_t CardBase::effect(const QString& key) const {
  const auto it = result_of_card.find(key);
  return it == result_of_card.end() ? 0 : number_of(it->second);
}

// A text cost resolves to the gauge's present value, so the answer changes as the owner gains or
// spends points: with 3 AP it is 3, and after paying it is 0.
CardBase::Costs CardBase::costs_now() const {
  Costs c{0, 0};
  const std::int64_t ap = card_haver ? card_haver->gauge(Gauge::ap) : 0;
  const std::int64_t mp = card_haver ? card_haver->gauge(Gauge::mp) : 0;
  if (const auto it = need_of_card.find(CardKey::tili); it != need_of_card.end())
    c.ap = is_text(it->second) ? ap : number_of(it->second);
  if (const auto it = need_of_card.find(CardKey::jingshen); it != need_of_card.end())
    c.mp = is_text(it->second) ? mp : number_of(it->second);
  return c;
}

// Having exactly the cost is enough, and a text cost never falls short, even at 0. When both
// gauges are short the two messages are joined.
QString CardBase::cost_shortfall() const {
  const Costs c = costs_now();
  QString fail;
  if (c.ap > (card_haver ? card_haver->gauge(Gauge::ap) : 0)) fail += QStringLiteral("体力不足");
  if (c.mp > (card_haver ? card_haver->gauge(Gauge::mp) : 0)) fail += QStringLiteral("精神力不足");
  return fail;
}

QString CardBase::on_card_used() {
  // Read once, before paying: cost_ap lowers the gauge, and a second costs_now() would see only
  // what is left.
  const Costs c = costs_now();
  const auto replace_x = [this](std::int64_t amount) {
    // Only one-character texts stand for the amount spent. A card that takes all of 3 AP has such
    // an effect turned into the number 3, which effect() then reads.
    for (auto& [key, value] : result_of_card)
      if (is_text(value) && std::get<QString>(value).size() == 1) value = amount;
  };
  if (const auto it = need_of_card.find(CardKey::tili);
      it != need_of_card.end() && is_text(it->second))
    replace_x(c.ap);
  if (const auto it = need_of_card.find(CardKey::jingshen);
      it != need_of_card.end() && is_text(it->second))
    replace_x(c.mp);
  if (QString fail = cost_shortfall(); !fail.isEmpty()) return fail;
  // Keeps what was really paid, since need_of_card still holds the text for an all-you-have cost.
  cost_of_card = {{CardKey::tili, c.ap}, {CardKey::jingshen, c.mp}};
  cost_ap(c.ap);
  cost_mp(c.mp);
  // Success is this word and not an empty string; any other result is the refusal message.
  return QStringLiteral("over");
}

void CardBase::on_card_work() {
  if (!card_haver) return;
  FightInfo& fight = card_haver->fight_info();
  if (has_effect(CardKey::shanghai)) {
    const std::int64_t hit = effect(CardKey::shanghai);
    // The attack is announced before the opponent takes the hit, and is announced even when there
    // is no opponent.
    fight.on_some_one_attact(card_haver->class_info(), hit);
    if (Combatant* opponent = get_enemy()) opponent->on_hit(hit);
  }
  if (has_effect(CardKey::addMp)) {
    const std::int64_t mp = effect(CardKey::addMp);
    if (owner_is_enemy())
      emit fight.add_enemy_mp(mp);
    else
      emit fight.add_player_mp(mp);
  }
  if (has_effect(CardKey::brokeMp))
    fight.broke_mp_card(card_haver->class_info(), effect(CardKey::brokeMp));
}

void CardBase::cost_ap(std::int64_t n) {
  // A free card emits nothing, which spares listeners a gauge change of zero.
  if (n == 0 || !card_haver) return;
  FightInfo& fight = card_haver->fight_info();
  if (owner_is_enemy())
    emit fight.less_enemy_ap(n);
  else
    emit fight.less_player_ap(n);
}

void CardBase::cost_mp(std::int64_t n) {
  if (n == 0 || !card_haver) return;
  FightInfo& fight = card_haver->fight_info();
  if (owner_is_enemy())
    emit fight.less_enemy_mp(n);
  else
    emit fight.less_player_mp(n);
}

// May return null for an owned card too, as the fight's combatant pointers can be unset, so
// callers must check.
Combatant* CardBase::get_enemy() const {
  if (!card_haver) return nullptr;
  const FightInfo& fight = card_haver->fight_info();
  return owner_is_enemy() ? fight.player_combatant : fight.enemy_combatant;
}

// Takes a hit off the block and returns true once it is used up. A block of 3 hit for 2 keeps 1
// and reports 2 blocked; a second hit of 2 gives -1, so it is used up and reports only the 1 it
// had. A hit equal to the block also uses it up. False can also mean the card has no block at all.
bool CardBase::gedang_shanghai(std::int64_t hit) {
  const auto it = result_of_card.find(CardKey::gedang);
  if (it == result_of_card.end()) return false;
  const std::int64_t block = number_of(it->second);
  const std::int64_t rest = block - hit;
  const bool used_up = rest <= 0;
  // A used-up block keeps its old value: the slot that holds it is about to go.
  if (!used_up) it->second = rest;
  // Runs for each hit met, not just the last, so a blocking card with addMp gives its points every
  // time.
  on_card_work();
  if (card_haver)
    card_haver->fight_info().on_some_one_gedang(card_haver->class_info(), used_up ? block : hit);
  return used_up;
}

// True means the card has AP to give, whether or not an owner is there to receive it.
bool CardBase::work_buff() {
  const std::int64_t ap = effect(CardKey::addAp);
  if (ap <= 0) return false;
  if (card_haver) {
    FightInfo& fight = card_haver->fight_info();
    if (owner_is_enemy())
      emit fight.add_enemy_ap(ap);
    else
      emit fight.add_player_ap(ap);
  }
  return true;
}

bool CardBase::work_debuff() {
  const std::int64_t ap = effect(CardKey::lessAp);
  if (ap <= 0) return false;
  if (card_haver) {
    FightInfo& fight = card_haver->fight_info();
    // The branches are the reverse of work_buff, because the signal names the side that loses AP,
    // the owner's opponent.
    if (card_haver->class_info() == u"player")
      emit fight.less_enemy_ap(ap);
    else
      emit fight.less_player_ap(ap);
  }
  return true;
}

QString CardBase::get_card_info() const {
  QString info;
  // Adds one line for an effect the card has. A text value uses the as_x wording and is skipped
  // when that is empty. Once on_card_used has put a number in its place, the same card reads with
  // the plain wording.
  const auto line = [&](const QString& key, const QString& as_x, const QString& as_number,
                        bool only_non_negative = false) {
    const auto it = result_of_card.find(key);
    if (it == result_of_card.end()) return;
    if (is_text(it->second)) {
      if (!as_x.isEmpty()) info += as_x.arg(std::get<QString>(it->second));
      return;
    }
    const std::int64_t n = number_of(it->second);
    if (!only_non_negative || n >= 0) info += as_number.arg(n);
  };
  // The last argument drops a negative damage figure, while 0 is still shown.
  line(CardKey::shanghai, QStringLiteral("消耗全部x点体力造成%1点伤害\n"),
       QStringLiteral("造成%1点伤害\n"), true);
  line(CardKey::gedang, QStringLiteral("消耗全部x点精神格挡%1点伤害\n"),
       QStringLiteral("格挡%1点伤害\n"));
  line(CardKey::lessAp, {}, QStringLiteral("对方回合开始时其减少%1点体力\n"));
  line(CardKey::addAp, {}, QStringLiteral("回合开始时己方增加%1点体力\n"));
  line(CardKey::addMp, {}, QStringLiteral("增加%1点精神\n"));
  line(CardKey::brokeMp, {}, QStringLiteral("随机破坏%1张对方已打出的精神卡牌\n"));
  return info;
}

// A jingshen cost marks a card that stays in the row; those with brokeMp are the exception and are
// not held.
bool CardBase::is_held_when_played() const {
  return has_cost(CardKey::jingshen) && !has_effect(CardKey::brokeMp);
}

}  // namespace wuxin
