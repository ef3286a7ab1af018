#pragma once

#include <QObject>
#include <QString>

namespace wuxin {

// Which screen fills the window. Screens ask it to move on; the window follows `current`.
class SceneRouter : public QObject {
  Q_OBJECT
  Q_PROPERTY(QString current READ current NOTIFY current_changed)
 public:
  explicit SceneRouter(QObject* parent = nullptr);

  static const QString start;
  static const QString scene;
  static const QString battle;

  const QString& current() const { return current_; }

  Q_INVOKABLE void show_start();
  Q_INVOKABLE void show_scene();
  Q_INVOKABLE void show_battle();

 signals:
  void current_changed();

 private:
  void show(const QString& name);

  QString current_;
};

}  // namespace wuxin
