#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include <QObject>
#include <QString>

#include "battle/card_base.h"
#include "screens/battle/object_list_model.h"

namespace wuxin {

class BattleCore;
class FightInfo;

// One line of an open pile: a card's name and how many of it the pile holds.
class PileRow : public QObject {
  Q_OBJECT
  Q_PROPERTY(QString name READ name CONSTANT)
  Q_PROPERTY(QString count_text READ count_text CONSTANT)
 public:
  PileRow(QString name, int count) : name_(std::move(name)), count_(count) {}
  const QString& name() const { return name_; }
  int count() const { return count_; }
  QString count_text() const { return QStringLiteral("×%1").arg(count_); }

 private:
  QString name_;
  int count_;
};

// The player's two piles beside the hand (draw_pile, discard_pile) and the list a tap opens.
// The draw pile is the fight's own; the discard pile holds the cards that have left play this
// fight: played or discarded from the hand, or gone from the held row. Lists are sorted by
// name, so the draw pile never shows what comes next. Only looks: nothing here changes a draw.
class BattlePiles : public QObject {
  Q_OBJECT
  Q_PROPERTY(bool shown READ shown NOTIFY piles_changed)
  Q_PROPERTY(int draw_count READ draw_count NOTIFY piles_changed)
  Q_PROPERTY(int discard_count READ discard_count NOTIFY piles_changed)
  Q_PROPERTY(QString draw_label READ draw_label CONSTANT)
  Q_PROPERTY(QString discard_label READ discard_label CONSTANT)
  Q_PROPERTY(bool list_shown READ list_shown NOTIFY list_changed)
  Q_PROPERTY(QString list_title READ list_title NOTIFY list_changed)
  Q_PROPERTY(QString list_note READ list_note NOTIFY list_changed)
  Q_PROPERTY(QString empty_text READ empty_text CONSTANT)
  Q_PROPERTY(QString close_text READ close_text CONSTANT)
  Q_PROPERTY(QObject* rows READ rows CONSTANT)
 public:
  enum class Pile { draw, discard };

  BattlePiles(BattleCore& core, FightInfo& fight, QObject* parent = nullptr);
  ~BattlePiles() override;
  void retire_core();

  bool shown() const { return core_ != nullptr && !over_; }
  int draw_count() const;
  int discard_count() const;
  QString draw_label() const { return QStringLiteral("牌库"); }
  QString discard_label() const { return QStringLiteral("弃牌"); }
  bool list_shown() const { return open_.has_value(); }
  QString list_title() const;
  QString list_note() const;
  QString empty_text() const { return QStringLiteral("空无一牌"); }
  QString close_text() const { return QStringLiteral("关闭"); }
  QObject* rows() { return &model_; }
  const std::vector<std::unique_ptr<PileRow>>& row_list() const { return rows_; }

  // Card names of each pile, sorted.
  QStringList names(Pile pile) const;

  Q_INVOKABLE void open_draw();
  Q_INVOKABLE void open_discard();
  Q_INVOKABLE void close();

 signals:
  void piles_changed();
  void list_changed();

 private:
  void open(Pile pile);
  void track();
  void fill_rows();

  BattleCore* core_;
  FightInfo& fight_;
  bool over_ = false;
  std::optional<Pile> open_;
  // Every card seen in the hand or the row, by identity, with its name; those no longer in
  // either make the discard pile. Weak: the piles must not keep a card of the rules alive.
  std::map<std::weak_ptr<CardBase>, QString, std::owner_less<std::weak_ptr<CardBase>>> seen_;
  QStringList discarded_;
  mutable std::map<QString, QString> names_;  // draw pile identifiers to card names
  std::vector<std::unique_ptr<PileRow>> rows_;
  ObjectListModel model_;
};

}  // namespace wuxin
