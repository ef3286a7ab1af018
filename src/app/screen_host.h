#pragma once

#include <memory>

#include <QObject>
#include <QString>
#include <QUrl>

namespace wuxin {

class Game;
class SceneRouter;

// Builds the presenter of the screen the router shows and tells the window which view to
// load for it. A presenter outlives its view by two changes of screen: the view is torn down
// later than the change is announced, and a view built ahead stays on show until the next
// one is whole.
class ScreenHost : public QObject {
  Q_OBJECT
  Q_PROPERTY(QString current READ current NOTIFY screen_changed)
  Q_PROPERTY(QUrl view READ view NOTIFY screen_changed)
  Q_PROPERTY(QObject* presenter READ presenter NOTIFY screen_changed)
  Q_PROPERTY(bool build_ahead READ build_ahead CONSTANT)
 public:
  ScreenHost(Game& game, SceneRouter& router, QObject* parent = nullptr);
  ~ScreenHost() override;

  const QString& current() const { return current_; }
  // The screen whose view the window shows: `current` once its view has taken over.
  const QString& shown() const { return shown_; }
  Q_INVOKABLE void view_shown() { shown_ = current_; }
  const QUrl& view() const { return view_; }
  QObject* presenter() const { return presenter_.get(); }
  // Whether the window builds the next screen's view between frames, keeping the last on show
  // until it is whole. For play in real time; set before the window loads.
  bool build_ahead() const { return build_ahead_; }
  void set_build_ahead(bool on) { build_ahead_ = on; }

 signals:
  void screen_changed();

 private:
  void open();

  Game& game_;
  SceneRouter& router_;
  QString current_;
  QString shown_;
  QUrl view_;
  std::unique_ptr<QObject> presenter_;
  std::unique_ptr<QObject> retired_;
  std::unique_ptr<QObject> retired_before_;
  bool build_ahead_ = false;
};

}  // namespace wuxin
