#pragma once

#include <array>
#include <memory>
#include <optional>

#include <QObject>
#include <QString>

#include "screens/battle/object_list_model.h"
#include "world/skill_levels.h"

namespace wuxin {

// One mind-state in the legend: its menu button and its row of the detail list.
class LegendEntry : public QObject {
  Q_OBJECT
  Q_PROPERTY(QString key READ key CONSTANT)
  Q_PROPERTY(QString name READ name CONSTANT)
  Q_PROPERTY(QString color READ color CONSTANT)
  Q_PROPERTY(QString text READ text NOTIFY entry_changed)
  Q_PROPERTY(bool selected READ selected NOTIFY entry_changed)
  Q_PROPERTY(bool row_shown READ row_shown NOTIFY entry_changed)
 public:
  LegendEntry(MindState state, QString name, QString color, QString effect);

  MindState state() const { return state_; }
  QString key() const;
  const QString& name() const { return name_; }
  const QString& color() const { return color_; }
  const QString& text() const { return text_; }
  bool selected() const { return selected_; }
  bool row_shown() const { return row_shown_; }

  void set(bool selected, bool row_shown, QString text);

 signals:
  void entry_changed();

 private:
  MindState state_;
  QString name_;
  QString color_;
  QString effect_;
  QString text_;
  bool selected_ = false;
  bool row_shown_ = true;

  friend class MindStateLegend;
};

// The mind-state legend over the battle: five menu buttons (tanyu, chenfen, chinian, manao,
// yizheng) and a row per mind-state with what it does and what each side holds of it. A
// pressed button selects its row alone; pressed again it shows all five.
class MindStateLegend : public QObject {
  Q_OBJECT
  Q_PROPERTY(bool shown READ shown NOTIFY legend_changed)
  Q_PROPERTY(QObject* entries READ entries CONSTANT)
  Q_PROPERTY(QString title READ title CONSTANT)
  Q_PROPERTY(QString open_text READ open_text CONSTANT)
  Q_PROPERTY(QString close_text READ close_text CONSTANT)
 public:
  // Both sides' levels are read when the legend opens.
  MindStateLegend(const SkillLevels& player, const SkillLevels& enemy, QObject* parent = nullptr);
  ~MindStateLegend() override;

  bool shown() const { return shown_; }
  QObject* entries() { return &model_; }
  const LegendEntry& entry(MindState s) const;
  QString title() const { return QStringLiteral("五心修行"); }
  QString open_text() const { return QStringLiteral("修行"); }
  QString close_text() const { return QStringLiteral("关闭"); }

  Q_INVOKABLE void open();
  Q_INVOKABLE void close();
  Q_INVOKABLE void press(const QString& key);

 signals:
  void legend_changed();

 private:
  void refresh();

  const SkillLevels& player_;
  const SkillLevels& enemy_;
  std::array<std::unique_ptr<LegendEntry>, 5> entries_;
  ObjectListModel model_;
  bool shown_ = false;
  std::optional<MindState> selected_;
};

}  // namespace wuxin
