#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include "battle/saodang.h"
#include "foundation/clock.h"
#include "foundation/timer.h"
#include "screens/furnace/drag_scroll.h"

namespace wuxin {

class CardMain;
class Game;

// What the player has just received, on the cover layer: a plain notice (a text, with one
// card or none) or a sweep result. A sweep is paid and saved when it is set up; the count-up,
// the bonus ticks and the experience pay-out then show what was paid, and the close button
// waits for the pay-out to end.
class RewardPanel : public QObject {
  Q_OBJECT
  Q_PROPERTY(bool shown READ shown NOTIFY changed)
  Q_PROPERTY(QString text READ text NOTIFY changed)
  Q_PROPERTY(bool text_shown READ text_shown NOTIFY changed)
  Q_PROPERTY(QString card_res READ card_res NOTIFY changed)
  Q_PROPERTY(QObject* card READ card NOTIFY changed)
  Q_PROPERTY(QStringList enemys READ enemys NOTIFY changed)
  Q_PROPERTY(bool is_saodang READ is_saodang NOTIFY changed)
  // Changes with every opening, so the view replays the entry animation.
  Q_PROPERTY(int serial READ serial NOTIFY changed)
  Q_PROPERTY(QString close_text READ close_text CONSTANT)
  Q_PROPERTY(bool close_enabled READ close_enabled NOTIFY changed)
  Q_PROPERTY(QString seal READ seal CONSTANT)

  // The sweep: its strip of small enemy cards and the result area.
  Q_PROPERTY(bool sweep_shown READ sweep_shown NOTIFY changed)
  Q_PROPERTY(QVariantList sweep_cards READ sweep_cards NOTIFY changed)
  Q_PROPERTY(QObject* sweep_strip READ sweep_strip CONSTANT)
  Q_PROPERTY(QStringList amount_captions READ amount_captions CONSTANT)
  // Gold, experience, fragments: the counted number, with the amount paid once known.
  Q_PROPERTY(QStringList amount_texts READ amount_texts NOTIFY counted)
  Q_PROPERTY(QString percentage_text READ percentage_text NOTIFY counted)
  Q_PROPERTY(int progress_value READ progress_value NOTIFY counted)
  Q_PROPERTY(int progress_max READ progress_max NOTIFY changed)
  Q_PROPERTY(bool won_shown READ won_shown NOTIFY won_changed)
  Q_PROPERTY(QList<QObject*> won_cards READ won_cards NOTIFY won_changed)
  Q_PROPERTY(QObject* won_strip READ won_strip CONSTANT)
  Q_PROPERTY(bool exp_shown READ exp_shown NOTIFY counted)
  Q_PROPERTY(int exp_value READ exp_value NOTIFY counted)
  Q_PROPERTY(int exp_need READ exp_need NOTIFY counted)
  Q_PROPERTY(QString exp_caption READ exp_caption NOTIFY counted)
  Q_PROPERTY(bool level_shown READ level_shown NOTIFY counted)
  Q_PROPERTY(QString level_text READ level_text NOTIFY counted)
  Q_PROPERTY(bool level_up_shown READ level_up_shown NOTIFY counted)
  Q_PROPERTY(QString level_up_text READ level_up_text CONSTANT)
 public:
  static constexpr Micros tick_interval = millis(310);

  explicit RewardPanel(Game& game, QObject* parent = nullptr);
  ~RewardPanel() override;

  // A plain reward notice: a text, with one card or none (empty card_res). A sweep under way
  // goes on behind it.
  void set_get_some_thing(const QString& info, const QString& card_res);
  // A sweep over these defeated enemies, re-created from their records.
  void set_get_some_thing_from_saodang(const QStringList& enemys);
  // A sweep of this plan over these small cards ({name, pic} each): paid and saved at once,
  // then shown.
  void run_saodang(const QVariantList& small_cards, const Saodang::Plan& plan);
  Q_INVOKABLE void close();
  // Stops the count-up and the ticks; the scene calls it when it is left.
  void stop();

  bool shown() const { return shown_; }
  const QString& text() const { return text_; }
  bool text_shown() const { return text_shown_; }
  const QString& card_res() const { return card_res_; }
  QObject* card() const;
  const QStringList& enemys() const { return enemys_; }
  bool is_saodang() const { return is_saodang_; }
  int serial() const { return serial_; }
  QString close_text() const { return QStringLiteral("收下"); }
  bool close_enabled() const { return close_enabled_; }
  QString seal() const { return QStringLiteral("赏"); }

  bool sweep_shown() const { return sweep_shown_; }
  const QVariantList& sweep_cards() const { return sweep_cards_; }
  QObject* sweep_strip() { return &sweep_strip_; }
  QStringList amount_captions() const;
  QStringList amount_texts() const;
  const QString& percentage_text() const { return percentage_text_; }
  int progress_value() const { return static_cast<int>(progress_); }
  int progress_max() const { return static_cast<int>(plan_.max_num); }
  bool won_shown() const { return !won_.empty(); }
  QList<QObject*> won_cards() const;
  QStringList won_card_ids() const;
  QObject* won_strip() { return &won_strip_; }
  bool exp_shown() const { return exp_shown_; }
  int exp_value() const { return static_cast<int>(exp_); }
  int exp_need() const;
  QString exp_caption() const;
  bool level_shown() const { return level_shown_; }
  const QString& level_text() const { return level_text_; }
  bool level_up_shown() const { return level_up_shown_; }
  QString level_up_text() const { return QStringLiteral("晋"); }

  bool run_num() const { return run_num_; }
  bool add_level() const { return add_level_; }
  const Saodang::Plan& plan() const { return plan_; }
  const QStringList& pending_cards() const { return pending_; }

 signals:
  void changed();
  void counted();
  void won_changed();

 private:
  void open();
  void frame();
  void count_up();
  void tick();
  void pay_out();
  void grant_card();
  void drop_won_cards();

  Game& game_;
  Timer timer_;
  FrameSubscription frames_;
  DragScroll sweep_strip_;
  DragScroll won_strip_;

  bool shown_ = false;
  QString text_;
  bool text_shown_ = false;
  QString card_res_;
  std::unique_ptr<CardMain> card_;
  QStringList enemys_;
  bool is_saodang_ = false;
  int serial_ = 0;
  bool close_enabled_ = true;

  bool sweep_shown_ = false;
  QVariantList sweep_cards_;
  Saodang::Plan plan_;
  // Gold, experience, fragments as counted, and whether the amounts paid are shown yet.
  std::array<std::int64_t, 3> get_num_{};
  bool finals_shown_ = false;
  std::int64_t progress_ = 0;
  QString percentage_text_;
  QStringList pending_;
  std::vector<std::unique_ptr<CardMain>> won_;
  bool run_num_ = false;
  bool add_level_ = false;
  // The player's progress as the pay-out shows it, from where it stood before the sweep.
  std::int64_t level_ = 1;
  std::int64_t exp_ = 0;
  std::int64_t exp_left_ = 0;
  std::int64_t base_level_ = 0;
  bool exp_shown_ = false;
  bool level_shown_ = false;
  QString level_text_;
  bool level_up_shown_ = false;
};

}  // namespace wuxin
