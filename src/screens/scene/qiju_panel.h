#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <QObject>
#include <QString>
#include <QStringList>

#include "screens/battle/object_list_model.h"

namespace wuxin {

class Qiju1Event;
class Qiju_base;
struct QijuCell;

// One cell of the board as the card shows it: a ring that fills counter-clockwise, in the
// colour of the reward its type pays.
class QijuCellView : public QObject {
  Q_OBJECT
  Q_PROPERTY(QString name READ name CONSTANT)
  Q_PROPERTY(QString base_pic READ base_pic CONSTANT)
  Q_PROPERTY(QString fill_pic READ fill_pic NOTIFY changed)
  Q_PROPERTY(double value READ value NOTIFY changed)
  Q_PROPERTY(double max READ max NOTIFY changed)
 public:
  explicit QijuCellView(int index, QObject* parent = nullptr);

  // The picture of a cell's fill by its type.
  static QString fill_pic_of(std::int64_t type);

  void show(const QijuCell& cell);
  const QString& name() const { return name_; }
  QString base_pic() const { return QStringLiteral("art/pic/pro/base.png"); }
  const QString& fill_pic() const { return fill_pic_; }
  double value() const { return value_; }
  double max() const { return max_; }

 signals:
  void changed();

 private:
  QString name_;
  QString fill_pic_;
  double value_ = 0;
  double max_ = 1;
};

// The chess board on the scene card: the 81 cells and the list of rewards, which grows by one
// line per refresh. The stamina and the exploration button stay with the card.
class QijuPanel : public QObject {
  Q_OBJECT
  Q_PROPERTY(QObject* cells READ cells CONSTANT)
  Q_PROPERTY(int columns READ columns CONSTANT)
  Q_PROPERTY(QStringList rewards READ rewards NOTIFY rewards_changed)
 public:
  static inline const QString complete_text = QStringLiteral("棋局已满，待明日新局");

  QijuPanel(Qiju1Event& event, Qiju_base& board, QObject* parent = nullptr);
  ~QijuPanel() override;

  // The board display after building the card and after every tick: a new day first, the cell
  // views built if there are none and shown, then at most one new reward line.
  void refresh();

  bool complete() const;
  QObject* cells() { return &model_; }
  int columns() const { return 9; }
  const QStringList& rewards() const { return rewards_; }
  const std::vector<std::unique_ptr<QijuCellView>>& cell_views() const { return views_; }

 signals:
  void rewards_changed();

 private:
  Qiju1Event& event_;
  Qiju_base& board_;
  std::vector<std::unique_ptr<QijuCellView>> views_;
  ObjectListModel model_;
  QStringList rewards_;
  std::uint64_t shown_board_ = 0;  // which board the views show
};

}  // namespace wuxin
