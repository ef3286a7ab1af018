/*
 * Works out what the player's two piles hold by watching the fight, without changing it. A change
 * of the player's hand or row runs track(), which takes the cards seen so far, leaves out those
 * now in play and keeps the rest as the discard pile. If a list is open, fill_rows() then rebuilds
 * its rows from names(). The end of the fight and retire_core() both close the list, and after
 * either one track() and open() do nothing.
 */
#include "screens/battle/battle_piles.h"

#include <algorithm>
#include <set>

#include <QCollator>
#include <QLocale>

#include "battle/battle_core.h"
#include "battle/card_manager.h"
#include "battle/fight_info.h"
#include "battle/hand.h"
#include "battle/hold_card.h"
#include "battle/player_hold_row.h"

namespace wuxin {

BattlePiles::BattlePiles(BattleCore& core, FightInfo& fight, QObject* parent)
    : QObject(parent), core_(&core), fight_(fight) {
  connect(&core, &BattleCore::hand_changed, this, [this](Side side) {
    if (side == Side::player) track();
  });
  connect(&core, &BattleCore::row_changed, this, [this](Side side) {
    if (side == Side::player) track();
  });
  // The hands and rows clear themselves at the end; that is no discard.
  const auto end = [this] {
    // Set before any signal goes out, so shown() already reads false, and track() ignores the
    // clearing that follows.
    over_ = true;
    close();
    emit piles_changed();
  };
  connect(&fight, &FightInfo::player_win, this, end);
  connect(&fight, &FightInfo::player_lose, this, end);
  track();
}

BattlePiles::~BattlePiles() = default;

void BattlePiles::retire_core() {
  if (!core_) return;
  disconnect(core_, nullptr, this, nullptr);
  disconnect(&fight_, nullptr, this, nullptr);
  core_ = nullptr;
  close();
  emit piles_changed();
}

int BattlePiles::draw_count() const { return static_cast<int>(fight_.player_all_card.size()); }
int BattlePiles::discard_count() const { return static_cast<int>(discarded_.size()); }

void BattlePiles::track() {
  if (!core_ || over_) return;
  // Keys compare by ownership, so two cards of the same name stay two entries, and a card that has
  // since been destroyed keeps its entry in seen_ with the name saved there. With A, B and C seen,
  // A in hand and B in the row, the discard pile is C.
  std::set<std::weak_ptr<CardBase>, std::owner_less<std::weak_ptr<CardBase>>> in_play;
  const auto note = [&](const CardPtr& card) {
    if (!card) return;
    in_play.insert(card);
    seen_.try_emplace(card, card->name_of_card);
  };
  for (const CardPtr& card : core_->player_hand().cards()) note(card);
  for (const auto& slot : core_->player_row().held_slots()) note(slot->card_res);
  // A played card can be between the hand and the row for a moment: it comes back out of
  // the discard pile when it shows up in the row.
  discarded_.clear();
  for (const auto& [card, name] : seen_) {
    if (!in_play.count(card)) discarded_ << name;
  }
  emit piles_changed();
  if (open_) fill_rows();
}

QStringList BattlePiles::names(Pile pile) const {
  QStringList out;
  if (pile == Pile::discard) {
    out = discarded_;
  } else {
    for (const QString& id : fight_.player_all_card) {
      auto it = names_.find(id);
      if (it == names_.end()) {
        // An identifier that yields no card is listed under the identifier itself. Either result
        // is cached, so each one is looked up once.
        const CardPtr card = CardManager::getCard(id, nullptr);
        it = names_.emplace(id, card ? card->name_of_card : id).first;
      }
      out << it->second;
    }
  }
  // By the names' reading, as a Chinese player looks a card up.
  QCollator collator(QLocale(QLocale::Chinese, QLocale::China));
  std::stable_sort(out.begin(), out.end(),
                   [&](const QString& a, const QString& b) { return collator.compare(a, b) < 0; });
  return out;
}

QString BattlePiles::list_title() const {
  if (!open_) return {};
  const bool draw = *open_ == Pile::draw;
  return QStringLiteral("%1 · %2张")
      .arg(draw ? draw_label() : discard_label())
      .arg(draw ? draw_count() : discard_count());
}

QString BattlePiles::list_note() const {
  if (!open_) return {};
  return *open_ == Pile::draw ? QStringLiteral("按牌名排列，不示抽牌次序")
                              : QStringLiteral("本场打出、弃去和消散的牌");
}

void BattlePiles::open_draw() { open(Pile::draw); }
void BattlePiles::open_discard() { open(Pile::discard); }

void BattlePiles::open(Pile pile) {
  if (!shown()) return;
  open_ = pile;
  fill_rows();
  emit list_changed();
}

void BattlePiles::close() {
  if (!open_) return;
  open_.reset();
  fill_rows();
  emit list_changed();
}

void BattlePiles::fill_rows() {
  std::vector<std::unique_ptr<PileRow>> rows;
  if (open_) {
    const QStringList all = names(*open_);
    // The sort has put equal names side by side, so each run becomes one row: A, A, B gives A with
    // j - i = 2, then B with 1.
    for (qsizetype i = 0; i < all.size();) {
      qsizetype j = i;
      while (j < all.size() && all[j] == all[i]) ++j;
      rows.push_back(std::make_unique<PileRow>(all[i], static_cast<int>(j - i)));
      i = j;
    }
  }
  std::vector<QObject*> items;
  for (const auto& r : rows) items.push_back(r.get());
  // The model moves to the new rows while rows_ still owns the old ones; after the swap the local
  // vector holds the old.
  model_.sync(items);
  rows_.swap(rows);
  // The old rows go only once the view has let go of them.
  for (auto& r : rows) r.release()->deleteLater();
}

}  // namespace wuxin
