#pragma once

#include <memory>

#include <QObject>
#include <QString>
#include <QUrl>

namespace wuxin {

class Game;
class SceneRouter;

// Builds the presenter of the screen the router shows and tells the window which view to
// load for it. A presenter outlives its view by one change of screen, because the view is
// torn down later than the change is announced.
class ScreenHost : public QObject {
  Q_OBJECT
  Q_PROPERTY(QString current READ current NOTIFY screen_changed)
  Q_PROPERTY(QUrl view READ view NOTIFY screen_changed)
  Q_PROPERTY(QObject* presenter READ presenter NOTIFY screen_changed)
 public:
  ScreenHost(Game& game, SceneRouter& router, QObject* parent = nullptr);
  ~ScreenHost() override;

  const QString& current() const { return current_; }
  const QUrl& view() const { return view_; }
  QObject* presenter() const { return presenter_.get(); }

 signals:
  void screen_changed();

 private:
  void open();

  Game& game_;
  SceneRouter& router_;
  QString current_;
  QUrl view_;
  std::unique_ptr<QObject> presenter_;
  std::unique_ptr<QObject> retired_;
};

}  // namespace wuxin
