/*
 * Holds the state the cultivation view binds to, split over three objects. XiulianPanel owns the
 * rows and the confirmation, and computes its figures from the player on each read, whereas a row
 * keeps the texts last given to set(). The view calls the invokable methods, and the change
 * signals tell it what to read again. Figures and summary have separate signals, as the summary
 * can open and close without any figure changing.
 */
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include <QMetaObject>
#include <QObject>
#include <QString>
#include <QStringList>

#include "screens/battle/object_list_model.h"
#include "world/skill_levels.h"

namespace wuxin {

class Game;

// One mind-state row of the cultivation list: the effect held, the level line, its buttons.
class XiulianRow : public QObject {
  Q_OBJECT
  Q_PROPERTY(QString name READ name CONSTANT)
  Q_PROPERTY(QString add_name READ add_name CONSTANT)
  Q_PROPERTY(QString reset_name READ reset_name CONSTANT)
  Q_PROPERTY(QString effect READ effect NOTIFY changed)
  Q_PROPERTY(QString level_line READ level_line NOTIFY changed)
  Q_PROPERTY(bool add_enabled READ add_enabled NOTIFY changed)
  Q_PROPERTY(bool reset_enabled READ reset_enabled NOTIFY changed)
 public:
  // Leaves the effect and level line empty until the first set().
  XiulianRow(MindState state, QString name, QString suffix);

  MindState state() const { return state_; }
  QString name() const { return name_; }
  // The suffix makes the names distinct per row: "tan" gives "add_tan" and "reset_tan".
  QString add_name() const { return QStringLiteral("add_") + suffix_; }
  QString reset_name() const { return QStringLiteral("reset_") + suffix_; }
  const QString& effect() const { return effect_; }
  const QString& level_line() const { return level_line_; }
  bool add_enabled() const { return add_enabled_; }
  bool reset_enabled() const { return reset_enabled_; }
  // Replaces all four values together and emits changed() once at most.
  void set(QString effect, QString level_line, bool add_enabled, bool reset_enabled);

 signals:
  void changed();

 private:
  // Also the index of the row in the panel's rows_ and the key into the player's hasSkill.
  MindState state_;
  QString name_;
  QString suffix_;
  QString effect_;
  QString level_line_;
  // Both buttons start disabled, so a row takes no press before its first refresh.
  bool add_enabled_ = false;
  bool reset_enabled_ = false;
};

// The reset confirmation over the cultivation list: the question and its price in ad coins,
// or, when the coins do not suffice, the offer of an advertisement.
class ResetCheckPanel : public QObject {
  Q_OBJECT
  Q_PROPERTY(bool shown READ shown NOTIFY changed)
  Q_PROPERTY(bool first_view READ first_view NOTIFY changed)
  Q_PROPERTY(QString question READ question NOTIFY changed)
  Q_PROPERTY(QString coin_text READ coin_text NOTIFY changed)
  Q_PROPERTY(QString short_text READ short_text CONSTANT)
  Q_PROPERTY(QString confirm_text READ confirm_text CONSTANT)
  Q_PROPERTY(QString close_text READ close_text CONSTANT)
  Q_PROPERTY(QString watch_text READ watch_text CONSTANT)
  Q_PROPERTY(QString back_text READ back_text CONSTANT)
 public:
  // Stands for all mind-states at once. It is compared with their names in confirm(), so no
  // mind-state may bear this name.
  static inline const QString all = QStringLiteral("全部");

  explicit ResetCheckPanel(Game& game, QObject* parent = nullptr);
  ~ResetCheckPanel() override;

  // cna: a mind-state's name, or "全部".
  void show_check_panel(const QString& cna);
  // Works in two outcomes: with enough coins it resets, closes, pays and saves; otherwise it turns
  // to the ad offer and stays open.
  Q_INVOKABLE void confirm();
  // Also the cancel path; calling it on a hidden panel emits nothing.
  Q_INVOKABLE void close();
  Q_INVOKABLE void watch();
  // Leaves the ad offer for the question without needing a new coin.
  Q_INVOKABLE void back();

  bool shown() const { return shown_; }
  bool first_view() const { return first_view_; }
  const QString& check_name() const { return check_name_; }
  // The price in ad coins, set at each opening: 4 for all, 1 for a single mind-state.
  std::int64_t need() const { return need_; }
  QString question() const;
  QString coin_text() const;
  QString short_text() const {
    return QStringLiteral("广告币不足，无法重置修行进度。\n观看一段广告可获得一枚广告币。");
  }
  QString confirm_text() const { return QStringLiteral("确认"); }
  QString close_text() const { return QStringLiteral("取消"); }
  QString watch_text() const { return QStringLiteral("观看"); }
  QString back_text() const { return QStringLiteral("返回"); }

 signals:
  void changed();

 private:
  Game& game_;
  // Connected only between opening and closing; empty at other times.
  QMetaObject::Connection coin_watch_;
  // Kept after closing, so it tells which reset was asked for last, not that one is pending.
  QString check_name_;
  std::int64_t need_ = 1;
  bool shown_ = false;
  // True for the question, false for the ad offer; it has a meaning only while shown_ is true.
  bool first_view_ = true;
};

// The cultivation screen (修行) in the panel area: the player's figures, one row per
// mind-state, the reset confirmation and the summary of all five effects.
class XiulianPanel : public QObject {
  Q_OBJECT
  Q_PROPERTY(QString name READ name NOTIFY figures_changed)
  Q_PROPERTY(QString exp_text READ exp_text NOTIFY figures_changed)
  Q_PROPERTY(double exp_value READ exp_value NOTIFY figures_changed)
  Q_PROPERTY(double exp_max READ exp_max NOTIFY figures_changed)
  Q_PROPERTY(QString hp_text READ hp_text NOTIFY figures_changed)
  Q_PROPERTY(double hp_value READ hp_value NOTIFY figures_changed)
  Q_PROPERTY(double hp_max READ hp_max NOTIFY figures_changed)
  Q_PROPERTY(QString ap_text READ ap_text NOTIFY figures_changed)
  Q_PROPERTY(QString mp_text READ mp_text NOTIFY figures_changed)
  Q_PROPERTY(QString points_text READ points_text NOTIFY figures_changed)
  Q_PROPERTY(QObject* rows READ rows_model CONSTANT)
  Q_PROPERTY(QObject* check_panel READ check_panel_object CONSTANT)
  Q_PROPERTY(bool summary_shown READ summary_shown NOTIFY summary_changed)
  Q_PROPERTY(QStringList summary_lines READ summary_lines NOTIFY summary_changed)
  Q_PROPERTY(QStringList summary_names READ summary_names CONSTANT)
  Q_PROPERTY(QString summary_text READ summary_text CONSTANT)
  Q_PROPERTY(QString reset_all_text READ reset_all_text CONSTANT)
 public:
  explicit XiulianPanel(Game& game, QObject* parent = nullptr);
  ~XiulianPanel() override;

  // Every figure, text and button state from the player as it is now.
  void rebuild();
  // Takes the row's position in the list. An index out of range or a row whose button is off is
  // ignored.
  Q_INVOKABLE void add(int row);
  // Asks for confirmation first; the levels change only in the check panel's confirm().
  Q_INVOKABLE void reset(int row);
  Q_INVOKABLE void reset_all_point();
  Q_INVOKABLE void open_summary();
  Q_INVOKABLE void close_summary();

  QString name() const;
  QString exp_text() const;
  double exp_value() const;
  double exp_max() const;
  QString hp_text() const;
  double hp_value() const;
  double hp_max() const;
  QString ap_text() const;
  QString mp_text() const;
  QString points_text() const;
  bool summary_shown() const { return summary_shown_; }
  QStringList summary_lines() const;
  QStringList summary_names() const;
  QString summary_text() const { return QStringLiteral("总览"); }
  QString reset_all_text() const { return QStringLiteral("重置全部"); }
  // The slot is the enum value itself, so the values of MindState have to run from 0 to 4.
  const XiulianRow& row(MindState s) const { return *rows_[static_cast<std::size_t>(s)]; }
  ResetCheckPanel& check() { return check_; }

 signals:
  // Sent by rebuild() and add() alone. Code that changes the player in another way has to call
  // rebuild() or send reset_xiulian_info, or the bound figures stay as they were.
  void figures_changed();
  void summary_changed();

 private:
  // Private, as only the property reads it; the view gets a pointer to a member that lives as long
  // as the panel.
  QObject* rows_model() { return &model_; }
  QObject* check_panel_object() { return &check_; }
  void refresh_rows();

  Game& game_;
  // Owns the rows. Declared before model_, so they are destroyed after the model that was given
  // plain pointers to them.
  std::array<std::unique_ptr<XiulianRow>, 5> rows_;
  ObjectListModel model_;
  // A member without a QObject parent, so nothing but this panel destroys it.
  ResetCheckPanel check_;
  bool summary_shown_ = false;
};

}  // namespace wuxin
