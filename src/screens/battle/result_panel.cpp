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

ResultChoice::ResultChoice(std::unique_ptr<CardMain> card, int index)
    : card_(std::move(card)), index_(index) {}
ResultChoice::~ResultChoice() = default;
QObject* ResultChoice::card() const { return card_.get(); }

ResultPanel::ResultPanel(Services services, QObject* parent)
    : QObject(parent),
      s_(std::move(services)),
      outcome_(s_.fight, s_.player, s_.global, s_.random, s_.purse) {
  connect(&s_.fight, &FightInfo::player_win, this, [this] { on_end(true); });
  connect(&s_.fight, &FightInfo::player_lose, this, [this] { on_end(false); });
}

ResultPanel::~ResultPanel() { retire(); }

void ResultPanel::retire() {
  disconnect(&s_.fight, nullptr, this, nullptr);
  timer_.reset();
  count_.reset();
  left_ = true;
}

QString ResultPanel::title() const {
  if (!shown_) return {};
  return won_ ? QStringLiteral("战斗胜利") : QStringLiteral("战斗失败");
}

QString ResultPanel::exp_text() const {
  return QStringLiteral("%1 / %2").arg(exp_value_).arg(exp_max_);
}
QString ResultPanel::hp_text() const {
  return QStringLiteral("%1 / %2").arg(hp_value_).arg(hp_max_);
}

void ResultPanel::on_end(bool won) {
  if (shown_ || left_) return;
  shown_ = true;
  won_ = won;
  main_text_ = won ? back_text : revive_text;
  timer_ = std::make_unique<Timer>(s_.clock, [this] { tick(); });
  timer_->start_seconds(first_period);
  emit panel_changed();
}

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
    retreat_shown_ = true;
    prompt_ = revival_prompt;
    main_shown_ = true;
  } else if (tip_ >= 2.5 && tip_ < 3) {
    tip_ = 2.8;
    if (choice_shown_) return emit panel_changed();  // only a choice closes the choice
    tip_ = 3;
    timer_->stop();
    show_figures();
  }
  emit panel_changed();
}

void ResultPanel::show_choice() {
  const ResultInfo& r = outcome_.result_info();
  int i = 0;
  for (const QString& id : r.card_get) {
    auto card = std::make_unique<CardMain>(s_.clock);
    card->set_card_res(CardManager::getCard(id, nullptr));
    card->set_buuton_disabled(true);
    choice_list_.push_back(std::make_unique<ResultChoice>(std::move(card), i++));
  }
  std::vector<QObject*> items;
  for (const auto& c : choice_list_) items.push_back(c.get());
  choice_model_.sync(items);
  choice_shown_ = !choice_list_.empty();
}

void ResultPanel::choose_card(int index) {
  if (!choice_shown_ || index < 0) return;
  if (!outcome_.choose_card(static_cast<std::size_t>(index))) return;
  choice_shown_ = false;
  emit panel_changed();
}

void ResultPanel::read_figures() {
  exp_value_ = static_cast<int>(s_.player.exp);
  exp_max_ = static_cast<int>(ExpTool::get_player_this_level_need_exp(s_.player.level));
  hp_value_ = static_cast<int>(s_.player.HP);
  hp_max_ = static_cast<int>(s_.player.max_hp);
}

void ResultPanel::show_figures() {
  figures_shown_ = true;
  read_figures();
  level_text_ = QStringLiteral("LEVEL %1").arg(s_.player.level);
  outcome_.pay_goods();
  const ResultInfo& r = outcome_.result_info();
  summary_ = QStringLiteral(
                 "结算信息：\n获得经验值：%1\n获得金币：%2\n获得卡牌碎片：%3\n"
                 "已受敌我双方“疑正”等级加成")
                 .arg(r.add_exp.whole())
                 .arg(r.add_goid_icon)
                 .arg(r.add_suipian);
  // From the next frame on: the bar first shows what the player had.
  count_started_ = false;
  count_ = s_.clock.on_frame([this] {
    if (!std::exchange(count_started_, true)) return;
    // A faster battle counts more steps per frame; the last one ends the count.
    for (int i = 0; i < s_.clock.speed() && count_; ++i) count_step();
  });
  emit count_changed();
}

void ResultPanel::count_step() {
  const FightOutcome::CountStep step = outcome_.count_exp_step();
  if (step.done) {
    count_.reset();  // safe: the clock allows it inside the callback
    main_shown_ = true;
    emit panel_changed();
    return;
  }
  read_figures();
  if (step.level_up) {
    level_text_ += QStringLiteral("  ->  LEVEL %1").arg(s_.player.level);
    hp_value_ = hp_max_;
  }
  emit count_changed();
}

void ResultPanel::press_main() {
  if (!main_shown_ || left_) return;
  if (main_text_ == back_text) return leave();
  if (main_text_ == revive_text) {
    if (outcome_.fuhuo() == FightOutcome::Revival::revived) return leave();
    main_text_ = watch_text;
    prompt_ = no_coin_prompt;
    emit panel_changed();
    return;
  }
  // The ad grants its coin through the goods; the player then presses to revive.
  main_text_ = revive_text;
  prompt_ = revival_prompt;
  emit panel_changed();
  s_.ad.ShowRewardAD();
}

void ResultPanel::press_retreat() {
  if (!retreat_shown_ || left_) return;
  outcome_.retreat();
  leave();
}

void ResultPanel::leave() {
  retire();
  if (s_.leave) s_.leave();
}

}  // namespace wuxin
