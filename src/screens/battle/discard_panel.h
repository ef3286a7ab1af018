#pragma once

#include <memory>
#include <vector>

#include <QObject>
#include <QString>

#include "screens/battle/object_list_model.h"

namespace wuxin {

class BattleCore;
class CardMain;
class CardViews;

// One hand card in the discard panel, with its selection button.
class DiscardEntry : public QObject {
  Q_OBJECT
  Q_PROPERTY(QObject* card READ card CONSTANT)
  Q_PROPERTY(QString button_name READ button_name CONSTANT)
  Q_PROPERTY(QString button_text READ button_text NOTIFY entry_changed)
  Q_PROPERTY(bool button_shown READ button_shown NOTIFY entry_changed)
  Q_PROPERTY(bool chosen READ chosen NOTIFY entry_changed)
 public:
  DiscardEntry(CardMain& card, int index) : card_(card), index_(index) {}
  QObject* card() const;
  QString button_name() const { return QStringLiteral("diuqi_select_%1").arg(index_); }
  const QString& button_text() const { return text_; }
  bool button_shown() const { return shown_; }
  bool chosen() const { return chosen_; }
  void set(bool chosen, QString text, bool shown);

 signals:
  void entry_changed();

 private:
  CardMain& card_;
  int index_;
  QString text_;
  bool shown_ = true;
  bool chosen_ = false;
};

// The discard panel (diuqi): opens when the player ends a turn holding more cards than may
// be kept; the turn ends once exactly the excess is chosen and confirmed.
class DiscardPanel : public QObject {
  Q_OBJECT
  Q_PROPERTY(bool shown READ shown NOTIFY panel_changed)
  Q_PROPERTY(QString text READ text NOTIFY panel_changed)
  Q_PROPERTY(QObject* entries READ entries CONSTANT)
  Q_PROPERTY(bool confirm_enabled READ confirm_enabled NOTIFY panel_changed)
  Q_PROPERTY(QString confirm_text READ confirm_text CONSTANT)
 public:
  static inline const QString choose_text = QStringLiteral("选择");
  static inline const QString unchoose_text = QStringLiteral("取消选择");

  DiscardPanel(BattleCore& core, CardViews& views, QObject* parent = nullptr);
  ~DiscardPanel() override;
  void retire_core();
  // A replay's: it shows the choices as they are made, its buttons do nothing.
  void make_read_only() { read_only_ = true; }
  bool read_only() const { return read_only_; }

  bool shown() const { return shown_; }
  const QString& text() const { return text_; }
  QObject* entries() { return &model_; }
  const std::vector<std::unique_ptr<DiscardEntry>>& entry_list() const { return entries_; }
  bool confirm_enabled() const { return confirm_enabled_; }
  QString confirm_text() const { return QStringLiteral("确认丢弃"); }

  // bu_pressed_by: a selection button.
  Q_INVOKABLE void bu_pressed_by(int index);
  // hide_button_pressed: the chosen cards go and the turn ends.
  Q_INVOKABLE void hide_button_pressed();

 signals:
  void panel_changed();

 private:
  void refresh();

  BattleCore* core_;
  CardViews& views_;
  bool read_only_ = false;
  bool shown_ = false;
  QString text_;
  bool confirm_enabled_ = false;
  std::vector<std::unique_ptr<DiscardEntry>> entries_;
  std::vector<std::unique_ptr<DiscardEntry>> old_entries_;
  ObjectListModel model_;
};

}  // namespace wuxin
