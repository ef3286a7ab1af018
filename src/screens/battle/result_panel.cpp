/*
 * Turns the end of a fight into a timed sequence that finishes with a button leading out of the
 * battle. The first end signal starts a timer, whose ticks move tip_ from stage to stage. A win
 * goes through show_choice and show_figures, where a frame subscription drives count_step; a loss
 * stops at a question answered by press_main or press_retreat. A live panel holds live_ and
 * outcome_, a replay may hold recorded_ instead, and the methods tell the two apart by what is
 * set. The way out is leave, which retires the panel first.
 */
#include "screens/battle/result_panel.h"

#include <utility>

#include "battle/card_manager.h"
#include "battle/fight_info.h"
#include "battle/player_info.h"
#include "foundation/timer.h"
#include "platform/ad.h"
#include "progression/exp_tool.h"
#include "screens/battle/card_main.h"

namespace wuxin {

ResultChoice::ResultChoice(std::unique_ptr<CardMain> card, int index, bool chosen)
    : card_(std::move(card)), index_(index), chosen_(chosen) {}
// Defined here, where CardMain is a complete type, because unique_ptr needs that to delete it.
ResultChoice::~ResultChoice() = default;
QObject* ResultChoice::card() const { return card_.get(); }

// The order of the members matters: leave_ is copied before services is moved into live_, and
// outcome_ is built from live_ after that.
ResultPanel::ResultPanel(Services services, QObject* parent)
    : QObject(parent),
      fight_(services.fight),
      clock_(services.clock),
      leave_(services.leave),
      live_(std::move(services)),
      outcome_(std::make_unique<FightOutcome>(live_->fight, live_->player, live_->global,
                                              live_->random, live_->purse)) {
  connect(&fight_, &FightInfo::player_win, this, [this] { on_end(true); });
  connect(&fight_, &FightInfo::player_lose, this, [this] { on_end(false); });
}

ResultPanel::ResultPanel(FightInfo& fight, Clock& clock, std::optional<ResultFigures> recorded,
                         std::function<void()> leave, QObject* parent)
    : QObject(parent),
      fight_(fight),
      clock_(clock),
      leave_(std::move(leave)),
      recorded_(std::move(recorded)) {
  connect(&fight_, &FightInfo::player_win, this, [this] { on_end(true); });
  connect(&fight_, &FightInfo::player_lose, this, [this] { on_end(false); });
}

ResultPanel::~ResultPanel() { retire(); }

// May run twice, as when leave is followed by the destructor. Setting left_ keeps on_end and both
// buttons from acting afterwards.
void ResultPanel::retire() {
  disconnect(&fight_, nullptr, this, nullptr);
  timer_.reset();
  count_.reset();
  left_ = true;
}

QString ResultPanel::title() const {
  if (!shown_) return {};
  return won_ ? QStringLiteral("战斗胜利") : QStringLiteral("战斗失败");
}

void ResultPanel::on_end(bool won) {
  if (shown_ || left_) return;
  shown_ = true;
  won_ = won;
  shown_figures_.won = won;
  main_text_ = replaying() ? replay_back_text : won ? back_text : revive_text;
  timer_ = std::make_unique<Timer>(clock_, [this] { tick(); });
  timer_->start_seconds(first_period);
  emit panel_changed();
}

// A win sets tip_ to 0 at 3 s, 2 at 4 s and 2.5 at 5 s; at 6 s it passes 2.8 and reaches 3 in the
// same tick if no choice is open. A loss goes from 2 to 3 at 5 s. Comparing with == works because
// tip_ is assigned, not summed.
void ResultPanel::tick() {
  if (tip_ < 0) {
    tip_ = 0;
    animation_ = won_ ? QStringLiteral("enemy_boom") : QStringLiteral("player_boom");
    timer_->start_seconds(step_period);
  } else if (tip_ == 0) {
    tip_ = 2;
    animation_ = QStringLiteral("label_move");
  } else if (tip_ == 2 && won_) {
    tip_ = 2.5;
    animation_ = QStringLiteral("select_card");
    show_choice();
  } else if (tip_ == 2) {
    tip_ = 3;
    timer_->stop();
    main_shown_ = true;
    if (live_) {
      retreat_shown_ = true;
      prompt_ = revival_prompt;
      tell_figures();
    }
  } else if (tip_ >= 2.5 && tip_ < 3) {
    // While a live choice is open the timer keeps running and its ticks come back here; once
    // choose_card has closed it, the next tick goes on to the figures.
    tip_ = 2.8;
    // Only a choice closes the choice; a replay shows the one made for a step.
    if (live_ && choice_shown_) return emit panel_changed();
    choice_shown_ = false;
    tip_ = 3;
    timer_->stop();
    show_figures();
  }
  emit panel_changed();
}

void ResultPanel::show_choice() {
  QStringList ids;
  if (outcome_)
    ids = outcome_->result_info().card_get;
  else if (recorded_)
    ids = recorded_->cards;
  shown_figures_.cards = ids;
  int i = 0;
  for (const QString& id : ids) {
    auto card = std::make_unique<CardMain>(clock_);
    card->set_card_res(CardManager::getCard(id, nullptr));
    card->set_buuton_disabled(true);
    // A recorded choice of 1 marks the second card, and -1 marks none.
    const bool chosen = recorded_ && recorded_->chosen == i;
    choice_list_.push_back(std::make_unique<ResultChoice>(std::move(card), i++, chosen));
  }
  std::vector<QObject*> items;
  for (const auto& c : choice_list_) items.push_back(c.get());
  // The model gets plain pointers; choice_list_ keeps the ownership.
  choice_model_.sync(items);
  choice_shown_ = !choice_list_.empty();
}

// A refused index leaves the choice open. Negative ones are turned away before the cast, which
// would make a huge index of -1.
void ResultPanel::choose_card(int index) {
  if (!outcome_ || !choice_shown_ || index < 0) return;
  if (!outcome_->choose_card(static_cast<std::size_t>(index))) return;
  shown_figures_.chosen = index;
  choice_shown_ = false;
  emit panel_changed();
}

void ResultPanel::read_figures() {
  const PlayerInfo& p = live_->player;
  shown_figures_.exp = p.exp;
  shown_figures_.exp_max = ExpTool::get_player_this_level_need_exp(p.level);
  shown_figures_.hp = p.HP;
  shown_figures_.hp_max = p.max_hp;
}

void ResultPanel::show_figures() {
  if (!outcome_) {
    // The figures the live panel ended on, at once: there is nothing to count.
    if (recorded_ && recorded_->won) {
      figures_shown_ = true;
      shown_figures_ = *recorded_;
      summary_ = shown_figures_.summary();
    }
    main_shown_ = true;
    emit count_changed();
    return;
  }
  figures_shown_ = true;
  // Read before pay_goods, so the bars and the list of levels start from the state before the
  // spoils.
  read_figures();
  shown_figures_.levels = {live_->player.level};
  outcome_->pay_goods();
  const ResultInfo& r = outcome_->result_info();
  shown_figures_.add_exp = r.add_exp.whole();
  shown_figures_.add_gold = r.add_goid_icon;
  shown_figures_.add_suipian = r.add_suipian;
  summary_ = shown_figures_.summary();
  tell_figures();
  // From the next frame on: the bar first shows what the player had.
  count_started_ = false;
  count_ = clock_.on_frame([this] {
    if (!std::exchange(count_started_, true)) return;
    // A faster battle counts more steps per frame; the last one ends the count.
    for (int i = 0; i < clock_.speed() && count_; ++i) count_step();
  });
  emit count_changed();
}

// Moves the count one step, or ends it. Resetting count_ also ends the loop in show_figures, which
// tests it before another step. Going from level 4 to 6 one level at a time leaves levels as {4,
// 5, 6}.
void ResultPanel::count_step() {
  const FightOutcome::CountStep step = outcome_->count_exp_step();
  if (step.done) {
    count_.reset();  // safe: the clock allows it inside the callback
    main_shown_ = true;
    tell_figures();
    emit panel_changed();
    return;
  }
  read_figures();
  if (step.level_up) {
    shown_figures_.levels.push_back(live_->player.level);
    // The step that gains a level shows the HP bar full, whatever HP the player holds; the next
    // step reads it anew.
    shown_figures_.hp = shown_figures_.hp_max;
  }
  emit count_changed();
}

void ResultPanel::tell_figures() {
  if (live_ && live_->figures_shown) live_->figures_shown(shown_figures_);
}

// The button's text doubles as its state. A revival that fails turns revive_text into watch_text,
// and a press on that turns it back before the ad is requested, so the following press tries the
// revival again.
void ResultPanel::press_main() {
  if (!main_shown_ || left_) return;
  if (!live_ || main_text_ == back_text) return leave();
  if (main_text_ == revive_text) {
    if (outcome_->fuhuo() == FightOutcome::Revival::revived) return leave();
    main_text_ = watch_text;
    prompt_ = no_coin_prompt;
    emit panel_changed();
    return;
  }
  // The ad grants its coin through the goods; the player then presses to revive.
  main_text_ = revive_text;
  prompt_ = revival_prompt;
  emit panel_changed();
  live_->ad.ShowRewardAD();
}

void ResultPanel::press_retreat() {
  if (!outcome_ || !retreat_shown_ || left_) return;
  outcome_->retreat();
  leave();
}

// Retires before the callback runs, so another press during it finds left_ set.
void ResultPanel::leave() {
  retire();
  if (leave_) leave_();
}

}  // namespace wuxin
