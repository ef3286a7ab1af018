#pragma once

#include <QObject>
#include <QString>

namespace wuxin {

class FightInfo;
class SceneRouter;

// Stands in for the fight until the card battle is built: who is fought, who began it, and
// the way back to the game scene.
class BattleScreen : public QObject {
  Q_OBJECT
  Q_PROPERTY(QString enemy_name READ enemy_name CONSTANT)
  Q_PROPERTY(QString enemy_pic READ enemy_pic CONSTANT)
  Q_PROPERTY(QString start_by READ start_by CONSTANT)
  Q_PROPERTY(QString start_by_text READ start_by_text CONSTANT)
  Q_PROPERTY(QString title READ title CONSTANT)
  Q_PROPERTY(QString back_text READ back_text CONSTANT)
 public:
  BattleScreen(FightInfo& fight, SceneRouter& router, QObject* parent = nullptr);

  QString enemy_name() const;
  QString enemy_pic() const;
  QString start_by() const;
  QString start_by_text() const;
  QString title() const { return QStringLiteral("交锋"); }
  QString back_text() const { return QStringLiteral("返回"); }

  // Back to a fresh game scene. Once only: the screen is being replaced.
  Q_INVOKABLE void back();

 private:
  FightInfo& fight_;
  SceneRouter& router_;
  bool left_ = false;
};

}  // namespace wuxin
