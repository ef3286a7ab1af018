/*
 * Declares the furnace layer and the nine slot objects of its decompose grid. Many properties are
 * computed on each read from the goods, the mode and the chosen bag, so a view learns of a new
 * value only through changed(). The usual course is a mode call, then a child panel for cards or a
 * bag, then the matching confirm; a panel or confirm call made in the wrong mode does nothing. The
 * furnace holds Game by reference, so Game must outlive it.
 */
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <QObject>
#include <QString>
#include <QStringList>

#include "battle/card_manager.h"
#include "screens/battle/object_list_model.h"
#include "screens/furnace/bag_chooser.h"
#include "screens/furnace/drag_scroll.h"
#include "screens/furnace/select_card_list.h"

namespace wuxin {

class CardMain;
class Game;

// One of the nine slot places of the decompose mode, on a three-by-three grid.
class FurnaceSlot : public QObject {
  Q_OBJECT
  Q_PROPERTY(int place READ place CONSTANT)  // 1 to 9, row by row
  Q_PROPERTY(bool shown READ shown NOTIFY changed)
  Q_PROPERTY(QObject* card READ card NOTIFY changed)
  Q_PROPERTY(bool add_dimmed READ add_dimmed NOTIFY changed)
 public:
  explicit FurnaceSlot(int place);
  ~FurnaceSlot() override;

  int place() const { return place_; }
  bool shown() const { return shown_; }
  // Not inline, because turning a CardMain pointer into a QObject pointer needs the full type.
  QObject* card() const;
  bool add_dimmed() const { return card_ != nullptr; }
  const CardMain* card_view() const { return card_.get(); }
  // Takes ownership of the new view and destroys the one held before; null empties the slot.
  void set(bool shown, std::unique_ptr<CardMain> card);

 signals:
  void changed();

 private:
  int place_;
  bool shown_ = false;
  std::unique_ptr<CardMain> card_;
};

// The card furnace (卡牌熔炉): a full-screen layer that decomposes owned cards into card
// fragments and fuses fragments into cards of unlocked bags. Every rule reads the current
// furnace level, which an upgrade on this screen raises.
class CardFurnace : public QObject {
  Q_OBJECT
  Q_PROPERTY(QString level_text READ level_text NOTIFY changed)
  Q_PROPERTY(QString mode READ mode NOTIFY changed)
  Q_PROPERTY(bool info_visible READ info_visible NOTIFY changed)
  Q_PROPERTY(QString info_text READ info_text NOTIFY changed)
  Q_PROPERTY(bool upgrade_visible READ upgrade_visible NOTIFY changed)
  Q_PROPERTY(bool strip_shown READ strip_shown NOTIFY changed)
  Q_PROPERTY(QStringList levels READ levels CONSTANT)
  Q_PROPERTY(int shown_level READ shown_level_int NOTIFY changed)
  Q_PROPERTY(QObject* strip_scroll READ strip_scroll CONSTANT)
  Q_PROPERTY(QString fenjie_text READ fenjie_text NOTIFY changed)
  Q_PROPERTY(bool fenjie_confirm_enabled READ fenjie_confirm_enabled NOTIFY changed)
  Q_PROPERTY(QString ronghe_text READ ronghe_text NOTIFY changed)
  Q_PROPERTY(bool ronghe_confirm_enabled READ ronghe_confirm_enabled NOTIFY changed)
  Q_PROPERTY(QString bag_row_text READ bag_row_text NOTIFY changed)
  Q_PROPERTY(QString bag_button_text READ bag_button_text NOTIFY changed)
  Q_PROPERTY(bool bag_button_dimmed READ bag_button_dimmed NOTIFY changed)
  Q_PROPERTY(QObject* slot_list READ slots_model CONSTANT)
  Q_PROPERTY(QObject* select_list READ select_list_object CONSTANT)
  Q_PROPERTY(QObject* bag_chooser READ bag_chooser_object CONSTANT)
  Q_PROPERTY(QString title READ title CONSTANT)
 public:
  // mode_ holds one of these two values, or is empty until a mode is first entered.
  static inline const QString fenjie = QStringLiteral("fenjie");
  static inline const QString ronghe = QStringLiteral("ronghe");

  explicit CardFurnace(Game& game, QObject* parent = nullptr);
  ~CardFurnace() override;

  // The slot places the level shows, in the order they take the selected cards.
  static std::vector<int> slot_places(std::int64_t level);

  // Opens or folds the level strip once a mode is set; folding returns the info text to the real
  // level.
  Q_INVOKABLE void press_picture();
  // A tap on the level strip's entry of that name ("1" to "9").
  Q_INVOKABLE void change_ronglu(const QString& num);
  // Pays for one level and saves; with too few fragments it only raises a notice.
  Q_INVOKABLE void upgrade();
  // Also runs after a successful decomposition, to start a fresh round.
  Q_INVOKABLE void fenjie_mode();
  Q_INVOKABLE void ronghe_mode();
  Q_INVOKABLE void open_select();
  // Can take two presses when fewer cards are picked than the level allows.
  Q_INVOKABLE void fenjie_confirm();
  Q_INVOKABLE void open_bag_chooser();
  Q_INVOKABLE void ronghe_confirm();
  // Raises hide_kapai_ronglu; the scene then discards the furnace.
  Q_INVOKABLE void close();

  std::int64_t level() const;
  QString level_text() const;
  const QString& mode() const { return mode_; }
  bool info_visible() const { return !mode_.isEmpty(); }
  QString info_text() const;
  bool upgrade_visible() const;
  bool strip_shown() const { return strip_shown_; }
  QStringList levels() const;
  QObject* strip_scroll() { return &strip_scroll_; }
  QString fenjie_text() const;
  bool fenjie_confirm_enabled() const;
  QString ronghe_text() const;
  bool ronghe_confirm_enabled() const;
  QString bag_row_text() const;
  QString bag_button_text() const;
  bool bag_button_dimmed() const { return chosen_bag_.has_value(); }
  QString title() const { return QStringLiteral("卡牌熔炉"); }

  const QStringList& selection() const { return selection_; }
  bool warned() const { return warned_; }
  const std::optional<CardBag>& chosen_bag() const { return chosen_bag_; }
  std::int64_t shown_level() const { return shown_level_; }
  int shown_level_int() const { return static_cast<int>(shown_level_); }
  SelectCardList& select_card_list() { return select_list_; }
  BagChooser& chooser() { return bag_chooser_; }
  // place must be 1 to 9 and is not checked; the centre, 5, is index 4.
  const FurnaceSlot& slot_at(int place) const {
    return *slots_[static_cast<std::size_t>(place - 1)];
  }

 signals:
  void changed();
  void closed();

 private:
  QObject* slots_model() { return &slot_model_; }
  QObject* select_list_object() { return &select_list_; }
  QObject* bag_chooser_object() { return &bag_chooser_; }
  void fill_slots();
  void hide_slots();
  void notice(const QString& info, const QString& type = QStringLiteral("T5"));

  Game& game_;
  QString mode_;
  // Card ids in the order they were picked, which is also the order in which they fill the slots.
  QStringList selection_;
  // Empty until a bag is chosen; reset on entering the fuse mode and on opening the chooser.
  std::optional<CardBag> chosen_bag_;
  bool warned_ = false;
  bool strip_shown_ = false;
  // Browsing the strip moves this away from the real level; a mode call, an upgrade or folding the
  // strip brings it back.
  std::int64_t shown_level_ = 1;
  // Declared before slot_model_, which is given raw pointers to these slots and so must be
  // destroyed first.
  std::array<std::unique_ptr<FurnaceSlot>, 9> slots_;
  ObjectListModel slot_model_;
  DragScroll strip_scroll_;
  SelectCardList select_list_;
  BagChooser bag_chooser_;
  // Limits hide_kapai_ronglu and closed() to one emission each, however often close() is called.
  bool closed_ = false;
};

}  // namespace wuxin
