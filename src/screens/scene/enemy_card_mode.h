#pragma once

#include <memory>

#include <QObject>
#include <QString>
#include <QVariantList>

#include "screens/scene/check_panel.h"
#include "world/enemy_fu.h"

namespace wuxin {

class CardHost;
class EnemyBase;
class Game;

// What an opened enemy card offers besides its countdown: the fight at once, the three
// talismans (reveal, delay, freeze) with their confirmation panel, and the enemy's figures once
// revealed. The countdown itself stays with the card, which hears of every effect.
class EnemyCardMode : public QObject {
  Q_OBJECT
  // In order; each {name: objectName, text: caption}.
  Q_PROPERTY(QVariantList buttons READ buttons NOTIFY changed)
  Q_PROPERTY(bool figures_visible READ figures_visible NOTIFY changed)
  // Each {caption, value}: level, HP, AP, MP, initiative points.
  Q_PROPERTY(QVariantList figures READ figures NOTIFY changed)
  Q_PROPERTY(QObject* check_panel READ check_panel_object CONSTANT)

 public:
  static inline const QString fight_button = QStringLiteral("fight_button");
  static inline const QString tancha_button = QStringLiteral("tancha_button");
  static inline const QString qusan_button = QStringLiteral("qusan_button");
  static inline const QString zhenhun_button = QStringLiteral("zhenhun_button");

  EnemyCardMode(Game& game, CardHost& host, std::shared_ptr<EnemyBase> enemy,
                QObject* parent = nullptr);
  ~EnemyCardMode() override;

  // Buttons and figures again, from the enemy as it is now.
  void rebuild();
  void retire();

  // A button by its objectName.
  Q_INVOKABLE void press(const QString& button);
  // "开始战斗": the player attacks first.
  void fight();
  // "探查", "驱散" or "镇魂".
  void press_fu(EnemyFu fu);

  QVariantList buttons() const { return buttons_; }
  // The objectNames of buttons(), for tests.
  QStringList button_names() const;
  bool figures_visible() const { return figures_visible_; }
  QVariantList figures() const { return figures_; }
  CheckPanel& check_panel() { return panel_; }

 signals:
  void changed();
  // A talisman took effect: the countdown is shown again.
  void enemy_changed();

 private:
  QObject* check_panel_object() { return &panel_; }
  void on_check_over();

  Game& game_;
  CardHost& host_;
  std::shared_ptr<EnemyBase> enemy_;
  CheckPanel panel_;
  bool retired_ = false;
  QVariantList buttons_;
  bool figures_visible_ = false;
  QVariantList figures_;
};

}  // namespace wuxin
