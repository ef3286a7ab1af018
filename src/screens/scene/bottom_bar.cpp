/*
 * Keeps which of six tabs was pressed last and switches between the main screen and the panels.
 * Leaving the main screen pauses the enemy, and returning restarts it. Whether the bar is shown
 * lives in the global save too, so show_bar() writes it there.
 */
#include "screens/scene/bottom_bar.h"

#include "screens/scene/log_screen.h"
#include "screens/scene/panel_area.h"
#include "world/global.h"
#include "world/signal_bus.h"

namespace wuxin {

const QStringList& BottomBar::all_captions() {
  static const QStringList captions = {QStringLiteral("探索"), QStringLiteral("修行"),
                                       QStringLiteral("背包"), QStringLiteral("商店"),
                                       QStringLiteral("过往"), QStringLiteral("问道")};
  return captions;
}

const QStringList& BottomBar::all_names() {
  static const QStringList names = [] {
    QStringList out;
    // Derived from the captions, so both lists share one index.
    for (const QString& caption : all_captions()) out.append(QStringLiteral("tab_") + caption);
    return out;
  }();
  return names;
}

BottomBar::BottomBar(Global& global, SignalBus& bus, PanelArea& panels, LogScreen& log_screen,
                     QObject* parent)
    : QObject(parent), global_(global), bus_(bus), panels_(panels), log_screen_(log_screen) {
  connect(&global_, &Global::show_buttom_button, this, &BottomBar::show_bar);
  // A saved game's flag arrives with the load, which may come after the bar is made.
  connect(&global_, &Global::game_load_over, this, [this] {
    // Testing shown_ spares a bar already visible another save.
    if (global_.is_show_buttom_button && !shown_) show_bar();
  });
  if (global_.is_show_buttom_button) show_bar();
}

void BottomBar::detach() { disconnect(&global_, nullptr, this, nullptr); }

void BottomBar::show_bar() {
  const bool was_shown = shown_;
  shown_ = true;
  global_.is_show_buttom_button = true;
  global_.save_game();
  // A repeated call still saves but sends no signal.
  if (!was_shown) emit shown_changed();
}

void BottomBar::press(int index) {
  // The buttons answer only once the bar has been shown.
  if (!shown_ || index < 0 || index >= all_captions().size()) return;
  // Comes before the repeat check, so pressing the current tab again still hides the log.
  log_screen_.hide();
  // Starts at -1, so even tab 0 counts as new on the first press.
  if (index == last_pressed_) return;
  last_pressed_ = index;
  emit highlighted_changed();
  if (index == 0) {
    panels_.hide_panel();
    emit bus_.re_start_enemy();
  } else {
    emit bus_.pause_enemy();
    panels_.show_panel(all_captions().at(index));
  }
}

QString BottomBar::last_pressed() const {
  return last_pressed_ < 0 ? QString() : all_captions().at(last_pressed_);
}

}  // namespace wuxin
