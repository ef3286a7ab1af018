/*
 * Copies one side's gauges from the core and turns the end of the fight into a hide or a stepwise
 * exit. Gauge changes for this side, round changes and a flip of the active state lead to refresh;
 * a win or a loss leads to on_end. From there the player's panel hides at once, while the enemy's
 * runs leave_step_once from a timer until the picture is removed.
 */
#include "screens/battle/gauge_panel.h"

#include "battle/battle_core.h"
#include "battle/fight_info.h"
#include "foundation/timer.h"

namespace wuxin {

namespace {
QString gauge_text(const char* label, int value, int cells) {
  return QStringLiteral("%1：%2/%3").arg(QLatin1String(label)).arg(value).arg(cells);
}
}  // namespace

GaugePanel::GaugePanel(BattleCore& core, FightInfo& fight, Side side, Clock& clock, QObject* parent)
    : QObject(parent), core_(&core), fight_(fight), side_(side), clock_(clock) {
  connect(&core, &BattleCore::gauges_changed, this, [this](Side s) {
    if (s == side_) refresh();
  });
  connect(&fight, &FightInfo::change_round, this, &GaugePanel::refresh);
  // A repeated contest starts while the side that ended its turn is still the current one.
  connect(&core, &BattleCore::initiative_changed, this, [this] {
    // The null check must come first, because is_active reads the core.
    if (core_ && active_ != is_active()) refresh();
  });
  connect(&fight, &FightInfo::player_win, this, &GaugePanel::on_end);
  connect(&fight, &FightInfo::player_lose, this, &GaugePanel::on_end);
}

GaugePanel::~GaugePanel() = default;

void GaugePanel::retire_core() {
  disconnect(core_, nullptr, this, nullptr);
  disconnect(&fight_, nullptr, this, nullptr);
  core_ = nullptr;
  leaving_.reset();
}

QString GaugePanel::hp_text() const { return gauge_text("HP", hp_, hp_cells_); }
QString GaugePanel::ap_text() const { return gauge_text("AP", ap_, ap_cells_); }
QString GaugePanel::mp_text() const { return gauge_text("MP", mp_, mp_cells_); }

void GaugePanel::refresh() {
  if (!core_) return;
  const auto value = [this](Gauge g) { return static_cast<int>(core_->gauge(side_, g)); };
  const auto cells = [this](Gauge g) { return static_cast<int>(core_->cells(side_, g)); };
  hp_ = value(Gauge::hp);
  ap_ = value(Gauge::ap);
  mp_ = value(Gauge::mp);
  hp_cells_ = cells(Gauge::hp);
  ap_cells_ = cells(Gauge::ap);
  mp_cells_ = cells(Gauge::mp);
  active_ = is_active();
  emit gauges_changed();
}

bool GaugePanel::is_active() const {
  return !ended_ && !core_->contest_running() && fight_.round_current == class_info_of(side_);
}

void GaugePanel::on_end() {
  // Only the first result counts; another one would start the exit delay again. ended_ is not
  // reset, so is_active stays false from here on.
  if (ended_) return;
  ended_ = true;
  active_ = false;
  emit gauges_changed();
  if (side_ == Side::player) {
    hiding_ = true;
    emit leaving_changed();
    return;
  }
  leaving_ = std::make_unique<Timer>(clock_, [this] { leave_step_once(); });
  leaving_->start_seconds(leave_delay, false);
}

void GaugePanel::leave_step_once() {
  // The first call comes from the single-shot delay, so the same timer is started again with the
  // short step.
  if (!leaving_->is_repeating()) leaving_->start_seconds(leave_step);
  if (elements_gone_ < element_count) {
    ++elements_gone_;
  } else {
    // Seven calls remove the elements, then the scale falls from 1: sixteen steps leave 0.12 and
    // the seventeenth 0.065, below the limit, so the 24th call removes the picture.
    picture_scale_ -= shrink_step;
    if (picture_scale_ < removed_below) {
      removed_ = true;
      leaving_->stop();
    }
  }
  emit leaving_changed();
}

}  // namespace wuxin
