#pragma once

#include <memory>

#include <QObject>
#include <QString>

#include "world/enemy_fu.h"

namespace wuxin {

class EnemyBase;
class Game;

// The question an enemy card asks before a talisman or an ad coin is spent on its enemy. Two
// modes on one panel: "fu" spends one talisman, "ad" buys one for an ad coin. Its two tick boxes
// switch these questions off for good (the global save keeps them). One panel per enemy card.
class CheckPanel : public QObject {
  Q_OBJECT
  Q_PROPERTY(bool panel_visible READ panel_visible NOTIFY changed)
  Q_PROPERTY(QString check_info READ check_info NOTIFY changed)
  Q_PROPERTY(QString check_type READ check_type NOTIFY changed)
  Q_PROPERTY(QString info_text READ info_text NOTIFY changed)
  Q_PROPERTY(QString question_text READ question_text NOTIFY changed)
  Q_PROPERTY(bool fu_mode READ fu_mode NOTIFY changed)
  Q_PROPERTY(bool ad_mode READ ad_mode NOTIFY changed)
  Q_PROPERTY(bool box_fuzhuan_ticked READ box_fuzhuan_ticked NOTIFY changed)
  Q_PROPERTY(bool box_ad_ticked READ box_ad_ticked NOTIFY changed)
  Q_PROPERTY(QString box_fuzhuan_text READ box_fuzhuan_text CONSTANT)
  Q_PROPERTY(QString box_ad_text READ box_ad_text CONSTANT)
  Q_PROPERTY(QString confirm_text READ confirm_text CONSTANT)
  Q_PROPERTY(QString ad_confirm_text READ ad_confirm_text NOTIFY changed)
  Q_PROPERTY(QString close_text READ close_text CONSTANT)

 public:
  explicit CheckPanel(Game& game, QObject* parent = nullptr);
  ~CheckPanel() override;

  // Talisman mode for fu on enemy: the count held and whether to spend one (or buy one).
  void show_check_panel(std::shared_ptr<EnemyBase> enemy, EnemyFu fu);
  // Ad-coin mode: whether to buy one fu for an ad coin (or fetch a coin first).
  void show_check_ad_panel(std::shared_ptr<EnemyBase> enemy, EnemyFu fu);
  // Hidden and deaf for good; the card that owns it is going.
  void retire();

  Q_INVOKABLE void confirm();
  Q_INVOKABLE void confirm_ad();
  // Either mode's close: nothing is spent.
  Q_INVOKABLE void close();
  Q_INVOKABLE void press_box_fuzhuan();
  Q_INVOKABLE void press_box_ad();

  bool panel_visible() const { return visible_; }
  QString check_info() const { return enemy_fu_name(fu_); }
  QString check_type() const { return ad_mode_ ? QStringLiteral("ad") : QStringLiteral("fu"); }
  const QString& info_text() const { return info_text_; }
  // The question of the mode shown.
  const QString& question_text() const { return ad_mode_ ? ad_question_ : fu_question_; }
  bool fu_mode() const { return !ad_mode_; }
  bool ad_mode() const { return ad_mode_; }
  bool box_fuzhuan_ticked() const;
  bool box_ad_ticked() const;
  QString box_fuzhuan_text() const { return QStringLiteral("用符前不再询问"); }
  QString box_ad_text() const { return QStringLiteral("符不足时不再询问"); }
  QString confirm_text() const { return QStringLiteral("确定"); }
  // Buying when a coin is held, fetching one when not.
  QString ad_confirm_text() const;
  QString close_text() const { return QStringLiteral("取消"); }

  const std::shared_ptr<EnemyBase>& enemy_curr() const { return enemy_; }

 signals:
  void changed();
  // A talisman took effect on enemy_curr(): the card shows its figures and buttons again.
  void check_over();

 private:
  void show_fu_texts();
  void show_ad_texts();
  void apply_and_hide();
  void on_ad_coin_change();

  Game& game_;
  std::shared_ptr<EnemyBase> enemy_;
  EnemyFu fu_ = EnemyFu::tancha;
  bool visible_ = false;
  bool ad_mode_ = false;
  bool retired_ = false;
  QString info_text_, fu_question_, ad_question_;
};

}  // namespace wuxin
