#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <QObject>
#include <QPointF>

#include "battle/card_base.h"
#include "screens/battle/hand_card.h"
#include "screens/battle/object_list_model.h"

namespace wuxin {

class CardViews;
class Hand;

// What both fans share: one HandCard per card of a hand, in hand order, kept in step with the
// hand. A card that leaves keeps its HandCard until the screen goes.
class HandFan : public QObject {
  Q_OBJECT
  Q_PROPERTY(QObject* cards READ cards CONSTANT)
 public:
  HandFan(const Hand& hand, CardViews& views, QString prefix, QObject* parent = nullptr);
  ~HandFan() override;

  QObject* cards() { return &model_; }
  const std::vector<HandCard*>& hand() const { return live_; }
  std::size_t size() const { return live_.size(); }
  // Where that card stands now, while it is in the hand.
  std::optional<QPointF> place_of(const CardPtr& card) const;
  // The hand is gone with the fight: the fan shows what it last had and reads nothing more.
  void retire() { hand_ = nullptr; }

  // Reads the hand again and lays the fan out (set_card_pos).
  void sync();

 protected:
  virtual void set_card_pos() = 0;

  std::vector<HandCard*> live_;

 private:
  const Hand* hand_;
  CardViews& views_;
  QString prefix_;
  std::vector<std::unique_ptr<HandCard>> all_;
  ObjectListModel model_;
};

}  // namespace wuxin
