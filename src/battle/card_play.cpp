/*
 * Carries a played card from payment to its destination: card_used has it pay, then
 * after_card_can_used reports the play to the owner's fight. Only a player's card that is not held
 * acts from here.
 */
#include "battle/card_play.h"

#include "battle/combatant.h"
#include "battle/fight_info.h"

namespace wuxin::card_play {

bool card_used(const CardPtr& card) {
  if (!card || !card->card_haver) return false;
  const QString result = card->on_card_used();
  if (result == u"over") {
    // Payment has replaced an "x" with the amount taken, so the text is rebuilt before the signals
    // hand the card on.
    card->card_info = card->get_card_info();
    after_card_can_used(card);
    return true;
  }
  if (card->card_haver->side() == Side::player)
    emit card->card_haver->fight_info().play_info_ani(result);
  return false;
}

void after_card_can_used(const CardPtr& card) {
  FightInfo& fight = card->card_haver->fight_info();
  const bool enemy = card->card_haver->side() == Side::enemy;
  if (card->is_held_when_played()) {
    if (enemy) {
      fight.enemy_use_jish_card();
      emit fight.on_enemy_use_jish_card(card);
    } else {
      fight.player_use_jish_card();
      emit fight.on_player_use_jish_card(card);
    }
    return;
  }
  if (enemy) {
    fight.enemy_use_tili_card();
    emit fight.on_enemy_use_tili_card(card);
    return;
  }
  fight.player_use_tili_card();
  emit fight.on_player_use_tili_card(card);
  card->on_card_work();
}

}  // namespace wuxin::card_play
