#pragma once

#include <map>
#include <memory>
#include <vector>

#include <QObject>
#include <QPointF>
#include <QString>

#include "battle/side.h"
#include "screens/battle/held_card_view.h"
#include "screens/battle/object_list_model.h"

namespace wuxin {

class BattleCore;
class CardViews;
class HandFan;
class HoldCard;
class HoldRow;

// A side's row of held spirit cards (player_hold_card_bc, enemy_hold_card_bc). An enemy's
// card flies into its row from its place in the enemy's hand: one eighth of the way and one
// eighth of its size per 0.15 s step, aimed 25 px short of its tile.
class HoldCardBc : public QObject {
  Q_OBJECT
  Q_PROPERTY(QObject* tiles READ tiles_model CONSTANT)
  Q_PROPERTY(bool flying READ flying NOTIFY flight_changed)
  Q_PROPERTY(QObject* flying_card READ flying_card NOTIFY flight_changed)
  Q_PROPERTY(double flight_x READ flight_x NOTIFY flight_changed)
  Q_PROPERTY(double flight_y READ flight_y NOTIFY flight_changed)
  Q_PROPERTY(double flight_scale READ flight_scale NOTIFY flight_changed)
  Q_PROPERTY(QString tile_back_text READ tile_back_text CONSTANT)
  Q_PROPERTY(QString acting_text READ acting_text CONSTANT)
  Q_PROPERTY(double tile_width READ tile_width CONSTANT)
  Q_PROPERTY(double tile_height READ tile_height CONSTANT)
 public:
  static constexpr double aim_short = 25;
  static constexpr int flight_moves = 8;

  // `from` is the enemy's fan, where the enemy's cards start their flight.
  HoldCardBc(BattleCore& core, Side side, CardViews& views, const HandFan& from,
             QObject* parent = nullptr);
  ~HoldCardBc() override;
  void retire_core();

  QObject* tiles_model() { return &model_; }
  const std::vector<HeldCardView*>& tile_views() const { return live_; }
  bool flying() const { return flying_card_ != nullptr; }
  QObject* flying_card() const;
  double flight_x() const { return flight_.x(); }
  double flight_y() const { return flight_.y(); }
  double flight_scale() const { return flight_scale_; }
  // On the tile of a card still face down.
  QString tile_back_text() const { return QStringLiteral("伺"); }
  // Stamped on a card while it blocks or acts.
  QString acting_text() const { return QStringLiteral("生效"); }
  double tile_width() const;
  double tile_height() const;

  // Holding a tile down shows its card until the press ends.
  Q_INVOKABLE void press(int index);
  Q_INVOKABLE void release(int index);

 signals:
  void flight_changed();

 private:
  void refresh();
  void refresh_flight(const HoldRow& row);
  HeldCardView& view_for(const HoldCard& slot);

  BattleCore* core_;
  Side side_;
  CardViews& views_;
  const HandFan& from_;
  // By card view: a card object enters one slot in its life, and its view outlives it.
  std::map<const CardMain*, std::unique_ptr<HeldCardView>> all_;
  std::vector<HeldCardView*> live_;
  ObjectListModel model_;
  CardMain* flying_card_ = nullptr;
  QPointF flight_start_, flight_;
  double flight_scale_ = 0;
};

}  // namespace wuxin
