/*
 * Runs one fight by joining separate parts through the signals of a shared FightInfo. The
 * constructor builds the parts and connects them, and start() resets the state, deals both hands
 * and emits fight_scene_ready, which begins the contest for the first turn. From then on
 * change_round drives each turn start, while damage and cost signals come back here to alter the
 * gauges. The enabled flag of the end-turn button doubles as the mark that the player may act.
 * Once winner_ is set, the turn handlers return early and the player's plays are refused.
 */
#include "battle/battle_core.h"

#include <algorithm>

#include "battle/enemy_combat.h"
#include "battle/enemy_hold_row.h"
#include "battle/enemy_turn.h"
#include "battle/fight_info.h"
#include "battle/hand.h"
#include "battle/initiative.h"
#include "battle/player_hold_row.h"
#include "battle/player_info.h"
#include "battle/reveal.h"
#include "foundation/timer.h"
#include "progression/chenfen.h"

namespace wuxin {

// Members are built in the header's declaration order, which matters here: enemy_hand_
// dereferences enemy_, reveal_ takes player_row_ and enemy_turn_ takes enemy_hand_, so each must
// come after what it uses.
BattleCore::BattleCore(Clock& clock, Random& random, FightInfo& fight, PlayerInfo& player,
                       QObject* parent)
    : QObject(parent),
      clock_(clock),
      fight_(fight),
      player_(player),
      enemy_(std::make_unique<EnemyCombat>(fight.enemy_current, fight, random)),
      player_hand_(std::make_unique<Hand>(player, clock)),
      enemy_hand_(std::make_unique<Hand>(*enemy_, clock)),
      player_row_(std::make_unique<PlayerHoldRow>(clock, random, fight)),
      enemy_row_(std::make_unique<EnemyHoldRow>(clock, random, fight)),
      reveal_(std::make_unique<Reveal>(clock, fight, *player_row_)),
      enemy_turn_(std::make_unique<EnemyTurn>(clock, fight, *enemy_hand_)),
      initiative_(std::make_unique<Initiative>(clock, fight)) {
  fight_.enemy_combatant = enemy_.get();
  fight_.dice = &random;
  player_hand_->on_changed = [this] { emit hand_changed(Side::player); };
  enemy_hand_->on_changed = [this] { emit hand_changed(Side::enemy); };
  player_row_->on_changed = [this] { emit row_changed(Side::player); };
  enemy_row_->on_changed = [this] { emit row_changed(Side::enemy); };
  // A cleared row hides the button altogether, whereas on_end only disables it.
  player_row_->on_cleared = [this] { set_end_turn(false, false); };
  reveal_->on_changed = [this] { emit reveal_changed(); };
  initiative_->on_changed = [this] { emit initiative_changed(); };
  connect_fight();
}

BattleCore::~BattleCore() {
  // The turn-start timers go first, so no step of theirs can run while the hands and piles below
  // are emptied.
  player_phase_.reset();
  enemy_phase_.reset();
  player_hand_->release();
  enemy_hand_->release();
  fight_.player_has_card.clear();
  fight_.enemy_has_card.clear();
  // FightInfo is only referenced and can outlive this object, so the pointer to enemy_ must not
  // stay behind. The comparison leaves a combatant set by someone else alone.
  if (fight_.enemy_combatant == enemy_.get()) fight_.enemy_combatant = nullptr;
  fight_.dice = nullptr;
}

// Passing this as the context object makes Qt drop these connections when the core is destroyed.
void BattleCore::connect_fight() {
  FightInfo* f = &fight_;
  connect(f, &FightInfo::load_enemy_card, this, [this] { enemy_hand_->draw(); });
  connect(f, &FightInfo::load_user_card, this, [this] { player_hand_->draw(); });
  // Turns a signal carrying a positive amount into a signed change: less_player_ap(2) becomes
  // change_gauge(player_, Gauge::ap, -2). The inner capture of side refers to the combatant
  // itself, not to the parameter, so it stays valid after this function returns.
  const auto gauge_signal = [this, f](auto signal, Combatant& side, Gauge g, int sign) {
    connect(f, signal, this,
            [this, &side, g, sign](std::int64_t n) { change_gauge(side, g, sign * n); });
  };
  gauge_signal(&FightInfo::less_player_ap, player_, Gauge::ap, -1);
  gauge_signal(&FightInfo::less_player_mp, player_, Gauge::mp, -1);
  gauge_signal(&FightInfo::add_player_ap, player_, Gauge::ap, 1);
  gauge_signal(&FightInfo::add_player_mp, player_, Gauge::mp, 1);
  gauge_signal(&FightInfo::less_enemy_ap, *enemy_, Gauge::ap, -1);
  gauge_signal(&FightInfo::less_enemy_mp, *enemy_, Gauge::mp, -1);
  gauge_signal(&FightInfo::add_enemy_ap, *enemy_, Gauge::ap, 1);
  gauge_signal(&FightInfo::add_enemy_mp, *enemy_, Gauge::mp, 1);
  connect(f, &FightInfo::less_player_hp, this, &BattleCore::player_hp_lost);
  connect(f, &FightInfo::less_enemy_hp, this, &BattleCore::enemy_hp_lost);
  connect(f, &FightInfo::change_round, this, &BattleCore::on_round_changed);
  connect(f, &FightInfo::fight_scene_ready, this, [this] {
    if (!is_over()) initiative_->get_first_round();
  });
  connect(f, &FightInfo::try_restart_round, this, [this] {
    if (!is_over()) initiative_->try_restart_round();
  });
  connect(f, &FightInfo::on_enemy_use_tili_card, this,
          [this](const CardPtr& card) { reveal_->_on_enemy_use_tili_card(card); });
  connect(f, &FightInfo::on_enemy_use_jish_card, this,
          [this](const CardPtr& card) { enemy_row_->enter(card); });
  connect(f, &FightInfo::on_player_use_jish_card, this,
          [this](const CardPtr& card) { player_row_->enter(card); });
  connect(f, &FightInfo::remove_enemy_hold_card, this,
          [this](std::int64_t n) { enemy_row_->remove_hold_card(n); });
  connect(f, &FightInfo::remove_player_hold_card, this,
          [this](std::int64_t n) { player_row_->remove_hold_card(n); });
  connect(f, &FightInfo::player_win, this, [this] { on_end(Side::player); });
  connect(f, &FightInfo::player_lose, this, [this] { on_end(Side::enemy); });
}

void BattleCore::start() {
  // Nothing of an earlier fight (piles, turn, counters, rows, hands) carries into this one.
  fight_.begin_fight(fight_.enemy_current, fight_.start_by);
  fight_.wait_player_delete_hold_card = false;
  enemy_->set_enemy_info();
  emit gauges_changed(Side::enemy);
  emit fight_.load_enemy_card();
  emit gauges_changed(Side::player);
  emit fight_.load_user_card();
  refill(Side::player);
  // Emitted last because its handler asks for the first round, and by then both hands are dealt
  // and the player's gauges are full.
  emit fight_.fight_scene_ready();
}

const Combatant& BattleCore::combatant(Side side) const {
  if (side == Side::player) return player_;
  return *enemy_;
}

std::size_t BattleCore::keep_limit() const {
  return static_cast<std::size_t>(2 + Chenfen::keep_card_num(player_.hasSkill));
}

// AP and MP stop at 0: with 1 AP, a loss of 3 leaves 0, not -2. No upper bound is applied here, so
// a gain may lift a gauge above its cells.
void BattleCore::change_gauge(Combatant& side, Gauge g, std::int64_t delta) {
  std::int64_t value = side.gauge(g) + delta;
  if (g != Gauge::hp) value = std::max<std::int64_t>(value, 0);  // HP may go below 0
  side.set_gauge(g, value);
  emit gauges_changed(side.side());
}

void BattleCore::player_hp_lost(std::int64_t hp) {
  change_gauge(player_, Gauge::hp, -hp);
  fight_.wait_player_gedang = false;
  // Exactly 0 HP already loses. The is_over() test keeps a further hit after the end from
  // announcing the loss again.
  if (player_.HP <= 0 && !is_over()) emit fight_.player_lose();
}

// Unlike the player's loss, which is signalled directly, the enemy's defeat goes through
// EnemyCombat::on_lose.
void BattleCore::enemy_hp_lost(std::int64_t hp) {
  change_gauge(*enemy_, Gauge::hp, -hp);
  if (enemy_->gauge(Gauge::hp) <= 0 && !is_over()) enemy_->on_lose();
}

// enabled is more than a display state: play_card, play_refusal, end_turn and surrender all read
// it to decide whether the player may act.
void BattleCore::set_end_turn(bool shown, bool enabled) {
  end_turn_shown_ = shown;
  end_turn_enabled_ = enabled;
  emit end_turn_changed();
}

void BattleCore::on_round_changed() {
  if (is_over()) return;
  const bool mine = fight_.round_current == u"player";
  set_end_turn(true, mine);
  // Only the player's hand draws here; the enemy's draws on load_enemy_card.
  if (mine) player_hand_->draw();
  enemy_turn_->fight_info_change_round();
  player_row_->on_round_changed();
  enemy_row_->on_round_changed();
  refill(mine ? Side::player : Side::enemy);
  initiative_->on_round_changed();
}

// Sets AP and MP to their full cells and leaves HP alone. This comes before the phase starts, so
// AP that the phase grants or takes away is counted from the full gauge.
void BattleCore::refill(Side side) {
  Combatant& c = side == Side::player ? static_cast<Combatant&>(player_) : *enemy_;
  c.set_gauge(Gauge::ap, c.cells(Gauge::ap));
  c.set_gauge(Gauge::mp, c.cells(Gauge::mp));
  emit gauges_changed(side);
  // A fresh timer per turn start; one still running from an earlier turn stops with it.
  auto& phase = side == Side::player ? player_phase_ : enemy_phase_;
  phase = std::make_unique<Timer>(clock_);
  if (side == Side::player)
    fight_.on_player_reset_info_over_wait_enemy_use_debuff(*phase);
  else
    fight_.on_enemy_reset_info_over_wait_enemy_use_debuff(*phase);
}

void BattleCore::on_end(Side winner) {
  if (is_over()) return;
  // Set before anything is stopped, so that calls set off by the clean-up already see is_over().
  // The first result stands: a player_win arriving after player_lose is ignored.
  winner_ = winner;
  set_end_turn(true, false);
  enemy_turn_->stop();
  if (player_phase_) player_phase_->stop();
  if (enemy_phase_) enemy_phase_->stop();
  discard_.close();
  emit discard_changed();
  initiative_->on_some_one_win();
  // Both rows get this call whichever side won.
  player_row_->on_player_win_func();
  enemy_row_->on_player_win_func();
  // The player's cards wait 1.5 and then go in steps of 0.05; the enemy's use 0.1 for both the
  // wait and the step.
  player_hand_->remove_card_form_this(player_hand_clear_delay, player_hand_clear_step);
  enemy_hand_->remove_card_form_this(enemy_hand_clear_step, enemy_hand_clear_step);
}

bool BattleCore::contest_running() const {
  return !is_over() && initiative_->stage() != Initiative::Stage::waiting;
}

const QString& BattleCore::refused_outside_turn() const {
  return contest_running() ? contest_refusal : not_your_turn;
}

// The checks run from the most general to the card's own cost, and the first that fails gives the
// message. An empty string is still a refusal, so callers must test has_value() and not the text.
std::optional<QString> BattleCore::play_refusal(std::size_t index) const {
  if (is_over() || index >= player_hand_->size()) return QString();
  if (!end_turn_enabled_) return refused_outside_turn();
  if (fight_.wait_enemy_use_buff || fight_.wait_player_delete_hold_card)
    return FightInfo::waiting_for_buff;
  if (QString short_of = player_hand_->cards()[index]->cost_shortfall(); !short_of.isEmpty())
    return short_of;
  return std::nullopt;
}

bool BattleCore::play_card(std::size_t index) {
  told(Action::play_card, static_cast<std::int64_t>(index));
  if (is_over() || index >= player_hand_->size()) return false;
  // The player's turn lasts while the end-turn button can end it.
  if (!end_turn_enabled_) {
    emit fight_.play_info_ani(refused_outside_turn());
    return false;
  }
  // A copy, not a reference into the hand, because the hand changes below while the card is still
  // needed.
  const CardPtr card = player_hand_->cards()[index];
  // A refused card stays in the hand; it is removed only after player_use_card accepts it.
  if (!fight_.player_use_card(card)) return false;
  player_hand_->has_card_used_func(card);
  return true;
}

BattleCore::EndTurn BattleCore::end_turn() {
  told(Action::end_turn);
  return end_turn_untold();
}

BattleCore::EndTurn BattleCore::end_turn_untold() {
  if (is_over() || !end_turn_enabled_) return EndTurn::ignored;
  const std::size_t limit = keep_limit();
  const std::size_t has = player_hand_->size();
  // With a limit of 2, five cards open the panel and two end the turn at once. Opening the panel
  // leaves the turn with the player and the button enabled.
  if (has > limit) {
    discard_.diuqi_card(static_cast<std::int64_t>(limit), static_cast<std::int64_t>(has),
                        player_hand_->cards());
    emit discard_changed();
    return EndTurn::discard_opened;
  }
  // Must precede try_change_round: a round change arriving inside that call sets the button
  // itself, and this line would overwrite it.
  set_end_turn(true, false);
  fight_.try_change_round();
  return EndTurn::ended;
}

void BattleCore::discard_toggle(std::size_t index) {
  told(Action::discard_toggle, static_cast<std::int64_t>(index));
  discard_.bu_pressed_by(index);
  emit discard_changed();
}

bool BattleCore::discard_confirm() {
  told(Action::discard_confirm);
  if (!discard_.confirm_enabled()) return false;
  // Chosen cards leave by the same call as played ones. The hand has to shrink before
  // end_turn_untold, which counts it again: with a limit of 2, three gone out of five leaves 2,
  // and the turn ends instead of reopening the panel.
  for (const CardPtr& card : discard_.hide_button_pressed()) player_hand_->has_card_used_func(card);
  emit discard_changed();
  end_turn_untold();  // part of the confirm: a replay must not end the turn twice
  return true;
}

bool BattleCore::surrender() {
  told(Action::surrender);
  if (is_over() || !end_turn_enabled_) return false;
  // Takes the same path as a loss by damage, with HP left as it is, and on_end then records the
  // enemy as winner.
  emit fight_.player_lose();
  return true;
}

}  // namespace wuxin
