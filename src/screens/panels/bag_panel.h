#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>

namespace wuxin {

class CardMain;
class Clock;
class GoodsInfo;
class PlayerInfo;
class SignalBus;

// The bag of the bottom bar ("背包"): one card view per owned copy on a strip that follows the
// pointer, the counts of the goods, the large view of a tapped card, and the way to the card
// furnace. Built from the player and the goods, and again when the furnace closes.
class BagPanel : public QObject {
  Q_OBJECT
  Q_PROPERTY(QList<QObject*> cards READ cards NOTIFY cards_changed)
  Q_PROPERTY(QString cards_caption READ cards_caption NOTIFY cards_changed)
  Q_PROPERTY(bool empty_visible READ empty_visible NOTIFY cards_changed)
  Q_PROPERTY(QString empty_text READ empty_text CONSTANT)
  // One entry per count: name (its objectName), label, count.
  Q_PROPERTY(QVariantList goods READ goods NOTIFY goods_changed)
  Q_PROPERTY(double strip_x READ strip_x NOTIFY strip_changed)
  Q_PROPERTY(double card_width READ card_width CONSTANT)
  Q_PROPERTY(double card_height READ card_height CONSTANT)
  // Each card sits in a slot of the pitch's width, inset by half the gap on either side.
  Q_PROPERTY(double card_pitch READ card_pitch CONSTANT)
  Q_PROPERTY(double card_inset READ card_inset CONSTANT)
  Q_PROPERTY(bool big_card_visible READ big_card_visible NOTIFY big_card_changed)
  Q_PROPERTY(QObject* big_card READ big_card_object NOTIFY big_card_changed)
  Q_PROPERTY(QString big_card_close_text READ big_card_close_text CONSTANT)
  Q_PROPERTY(QString ronglu_text READ ronglu_text CONSTANT)
 public:
  static constexpr double card_w = 260;
  static constexpr double card_h = 380;
  // A card's cost seals stand 10 out of its sides: half the gap leaves them room in its slot,
  // and three slots fill the panel's strip of 840 exactly, so no whole card loses a seal.
  static constexpr double spacing = 20;
  static constexpr double pitch = card_w + spacing;
  static constexpr double inset = spacing / 2;

  BagPanel(Clock& clock, PlayerInfo& player, GoodsInfo& goods, SignalBus& bus,
           QObject* parent = nullptr);
  ~BagPanel() override;

  // The strip and the counts from the player and the goods as they are now.
  void rebuild();

  // The strip's drag and tap, in the strip's own fixed coordinates: the cards follow the
  // pointer one to one; a press and release without a move opens the card under it.
  Q_INVOKABLE void set_strip_width(double width);
  Q_INVOKABLE void drag_press(double x);
  Q_INVOKABLE void drag_move(double x);
  Q_INVOKABLE void drag_release(double x);
  // The press was taken away (by another item or the window): no tap.
  Q_INVOKABLE void drag_cancel() { pressed_ = false; }
  // The card at strip position x (fixed coordinates), or -1 for a gap or beyond the last.
  // Slot i spans [i * pitch, (i + 1) * pitch), its card the part inset by half the gap.
  int card_at(double x) const;

  Q_INVOKABLE void open_big_card(int index);
  Q_INVOKABLE void close_big_card();
  // The furnace button: the game scene opens the card furnace.
  Q_INVOKABLE void open_furnace();

  QList<QObject*> cards() const;
  const std::vector<std::unique_ptr<CardMain>>& card_views() const { return cards_; }
  QString cards_caption() const;
  bool empty_visible() const { return cards_.empty(); }
  QString empty_text() const { return QStringLiteral("尚无卡牌"); }
  QVariantList goods() const;
  double strip_x() const { return strip_x_; }
  double max_strip_x() const;
  double card_width() const { return card_w; }
  double card_height() const { return card_h; }
  double card_pitch() const { return pitch; }
  double card_inset() const { return inset; }
  bool big_card_visible() const { return big_card_ != nullptr; }
  CardMain* big_card() const { return big_card_.get(); }
  QString big_card_close_text() const { return QStringLiteral("关闭"); }
  QString ronglu_text() const { return QStringLiteral("卡牌熔炉"); }

 signals:
  void cards_changed();
  void goods_changed();
  void strip_changed();
  void big_card_changed();

 private:
  QObject* big_card_object() const;
  void set_strip_x(double x);

  Clock& clock_;
  PlayerInfo& player_;
  GoodsInfo& goods_;
  SignalBus& bus_;
  std::vector<std::unique_ptr<CardMain>> cards_;
  // The views of the strip before the last rebuild, kept while the view may still hold them.
  std::vector<std::unique_ptr<CardMain>> previous_cards_;
  std::unique_ptr<CardMain> big_card_, previous_big_card_;
  double strip_x_ = 0;
  double strip_width_ = 0;
  bool pressed_ = false;
  bool moved_ = false;
  double press_x_ = 0;
  double press_strip_x_ = 0;
};

}  // namespace wuxin
