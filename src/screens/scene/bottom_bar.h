#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

namespace wuxin {

class Global;
class LogScreen;
class PanelArea;
class SignalBus;

// The bar of six buttons under the scene. Hidden until the game first shows it, then shown in
// every later run; "探索" returns to the main screen, every other button opens its panel.
class BottomBar : public QObject {
  Q_OBJECT
  Q_PROPERTY(bool shown READ shown NOTIFY shown_changed)
  Q_PROPERTY(QStringList captions READ captions CONSTANT)
  Q_PROPERTY(QStringList names READ names CONSTANT)
  // The button pressed last, which has the highlighted look; -1 before any press.
  Q_PROPERTY(int highlighted READ highlighted NOTIFY highlighted_changed)
 public:
  static const QStringList& all_captions();  // "探索", "修行", "背包", "商店", "过往", "问道"
  static const QStringList& all_names();  // their objectNames, tab_探索 ...

  // Shows itself at once when the global state says so, else waits for show_buttom_button.
  BottomBar(Global& global, SignalBus& bus, PanelArea& panels, LogScreen& log_screen,
            QObject* parent = nullptr);

  void show_bar();
  Q_INVOKABLE void press(int index);
  void detach();

  bool shown() const { return shown_; }
  QStringList captions() const { return all_captions(); }
  QStringList names() const { return all_names(); }
  int highlighted() const { return last_pressed_; }
  QString last_pressed() const;

 signals:
  void shown_changed();
  void highlighted_changed();

 private:
  Global& global_;
  SignalBus& bus_;
  PanelArea& panels_;
  LogScreen& log_screen_;
  bool shown_ = false;
  int last_pressed_ = -1;
};

}  // namespace wuxin
