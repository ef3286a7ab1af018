/*
 * Shows either a plain notice or the result of a sweep. A sweep pays the player first and then
 * only replays the gain: frame() counts the amounts up, tick() updates the percentage and reveals
 * cards, and its last run hands over to pay_out(). That phase spends the experience point by point
 * on the panel's own copy of level and experience, and then enables the close button.
 */
#include "screens/scene/reward_panel.h"

#include <algorithm>

#include <QVariantMap>

#include "battle/card_manager.h"
#include "battle/fight_outcome.h"
#include "battle/player_info.h"
#include "game/all_event_in_game.h"
#include "game/game.h"
#include "progression/exp_tool.h"
#include "screens/battle/card_main.h"
#include "world/events/enemy_base.h"

namespace wuxin {

RewardPanel::RewardPanel(Game& game, QObject* parent)
    : QObject(parent), game_(game), timer_(game.clock(), [this] { tick(); }) {}

RewardPanel::~RewardPanel() = default;

QObject* RewardPanel::card() const { return card_.get(); }

void RewardPanel::set_get_some_thing(const QString& info, const QString& card_res) {
  // Hides the sweep area but leaves its timer and frame subscription running, so the count goes on
  // unseen.
  sweep_shown_ = false;
  text_ = info;
  text_shown_ = true;
  card_res_ = card_res;
  card_.reset();
  if (!card_res.isEmpty()) {
    if (CardPtr card = CardManager::getCard(card_res, &game_.player_info())) {
      card_ = std::make_unique<CardMain>(game_.clock());
      card_->set_card_res(std::move(card));
    }
  }
  open();
}

void RewardPanel::set_get_some_thing_from_saodang(const QStringList& enemys) {
  std::vector<EventPtr> keep;
  std::vector<const EnemyBase*> beaten;
  QVariantList small_cards;
  for (const QString& name : enemys) {
    EventPtr event = game_.all_event_in_game().getEventByName(name);
    const auto* enemy = dynamic_cast<const EnemyBase*>(event.get());
    // Names that do not lead to an enemy are left out of both the plan and the strip.
    if (!enemy) continue;
    beaten.push_back(enemy);
    small_cards.append(QVariantMap{{QStringLiteral("name"), enemy->event_name},
                                   {QStringLiteral("pic"), enemy->event_pic}});
    // Keeps the events alive while beaten holds plain pointers to them; the plan is computed
    // before keep goes out of scope.
    keep.push_back(std::move(event));
  }
  enemys_ = enemys;
  run_saodang(small_cards, Saodang::plan(beaten, game_.player_info(), game_.random()));
}

void RewardPanel::run_saodang(const QVariantList& small_cards, const Saodang::Plan& plan) {
  PlayerInfo& player = game_.player_info();
  // Copied before pay() changes the player, so the replay starts from the old level and
  // experience.
  level_ = player.level;
  exp_ = player.exp;
  // Paid and on disk before anything is shown: the price is already taken, so a quit or a
  // crash during the count-up must not lose what it bought.
  Saodang::pay(plan, player, game_.fight_purse());
  game_.records().flush();

  is_saodang_ = true;
  text_shown_ = false;
  card_.reset();
  card_res_.clear();
  drop_won_cards();
  plan_ = plan;
  // A separate copy, since grant_card() uses it up while plan_ stays whole for the totals.
  pending_ = plan.card_get;
  get_num_ = {};
  finals_shown_ = false;
  progress_ = 0;
  percentage_text_.clear();
  base_level_ = 0;
  exp_left_ = 0;
  exp_shown_ = false;
  level_shown_ = false;
  level_up_shown_ = false;
  level_text_.clear();
  close_enabled_ = false;
  sweep_cards_ = small_cards;
  sweep_strip_.reset();
  won_strip_.reset();

  run_num_ = true;
  add_level_ = false;
  // Two rhythms run side by side: the timer for percentage and cards, the frame callback for the
  // counters.
  timer_.start(tick_interval, true);
  frames_ = game_.clock().on_frame([this] { frame(); });
  sweep_shown_ = true;
  open();
  emit counted();
}

void RewardPanel::open() {
  shown_ = true;
  ++serial_;
  emit changed();
}

void RewardPanel::close() {
  if (!shown_ || !close_enabled_) return;
  drop_won_cards();
  sweep_cards_.clear();
  shown_ = false;
  emit changed();
}

void RewardPanel::stop() {
  timer_.stop();
  frames_.reset();
  run_num_ = false;
  add_level_ = false;
}

// Between the end of the count and the next tick both flags are false, and frames pass without
// effect.
void RewardPanel::frame() {
  if (run_num_) {
    count_up();
  } else if (add_level_) {
    pay_out();
  }
}

// Raises each unfinished counter by one per frame, so the count lasts as long as the largest
// total. Totals of 5, 3 and 0 take five frames and bring progress_ to 5; the sixth frame finds
// nothing to raise and clears run_num_.
void RewardPanel::count_up() {
  const std::array<std::int64_t, 3> totals = {plan_.add_goid_icon, plan_.add_exp,
                                              plan_.add_suipian};
  bool rose = false;
  for (std::size_t i = 0; i < totals.size(); ++i) {
    if (get_num_[i] < totals[i]) {
      ++get_num_[i];
      rose = true;
    }
  }
  if (!rose) {
    run_num_ = false;
    return;
  }
  ++progress_;
  emit counted();
}

void RewardPanel::tick() {
  const std::int64_t m = *std::max_element(get_num_.begin(), get_num_.end());
  percentage_text_ = QStringLiteral("%1%").arg(Saodang::bonus_percentage(m));
  // While counting, a tick reveals at most one card, and only if the draw allows it.
  if (!pending_.isEmpty() && game_.random().range(0, 3) == 3) grant_card();
  if (run_num_) {
    emit counted();
    return;
  }
  // The last tick: the counters stand at the totals, so this is the plan's percentage.
  while (!pending_.isEmpty()) grant_card();
  finals_shown_ = true;
  exp_shown_ = true;
  base_level_ = level_;
  level_shown_ = true;
  level_text_ = QStringLiteral("LEVEL %1").arg(level_);
  exp_left_ = plan_.final_exp;
  timer_.stop();
  add_level_ = true;
  emit counted();
}

void RewardPanel::pay_out() {
  // With 3 points left, three frames count them down and the fourth ends the replay. With none,
  // the first frame does so at once.
  if (exp_left_ <= 0) {
    add_level_ = false;
    frames_.reset();
    close_enabled_ = true;
    emit changed();
    return;
  }
  --exp_left_;
  // Works on the panel's copies; the player already has this experience.
  if (Saodang::count_one_exp(level_, exp_)) {
    level_text_ = QStringLiteral("LEVEL %1  ->  LEVEL %2").arg(base_level_).arg(level_);
    level_up_shown_ = true;
  }
  emit counted();
}

void RewardPanel::grant_card() {
  // Removed before the card is made, so an id that yields no card is dropped and the loop in
  // tick() still ends.
  const QString id = pending_.takeFirst();
  // Already among the player's cards since the set-up; this only shows it.
  if (CardPtr card = CardManager::getCard(id, &game_.player_info())) {
    auto view = std::make_unique<CardMain>(game_.clock());
    view->set_card_res(std::move(card));
    view->setObjectName(id);
    won_.push_back(std::move(view));
  }
  emit won_changed();
}

void RewardPanel::drop_won_cards() {
  // release() gives up ownership, so clearing the vector does not delete the cards; Qt does so
  // once control is back in the event loop.
  if (won_.empty()) return;
  // Later, so the views that still bind to them let go first.
  for (auto& card : won_) card.release()->deleteLater();
  won_.clear();
  emit won_changed();
}

QStringList RewardPanel::amount_captions() const {
  return {QStringLiteral("金币"), QStringLiteral("经验"), QStringLiteral("碎片")};
}

QStringList RewardPanel::amount_texts() const {
  const std::array<std::int64_t, 3> finals = {plan_.final_gold, plan_.final_exp,
                                              plan_.final_suipian};
  QStringList out;
  for (std::size_t i = 0; i < finals.size(); ++i) {
    QString t = QString::number(get_num_[i]);
    // A count of 5 with 7 paid reads "5(7)"; before the last tick it reads just "5".
    if (finals_shown_) t += QStringLiteral("(%1)").arg(finals[i]);
    out << t;
  }
  return out;
}

QList<QObject*> RewardPanel::won_cards() const {
  QList<QObject*> out;
  for (const auto& c : won_) out << c.get();
  return out;
}

QStringList RewardPanel::won_card_ids() const {
  QStringList out;
  // The ids are the object names set in grant_card().
  for (const auto& c : won_) out << c->objectName();
  return out;
}

int RewardPanel::exp_need() const {
  // Follows the level being replayed, so the bar's maximum changes with each level gained.
  return static_cast<int>(ExpTool::get_player_this_level_need_exp(level_));
}

QString RewardPanel::exp_caption() const {
  return QStringLiteral("%1 / %2").arg(exp_).arg(exp_need());
}

}  // namespace wuxin
