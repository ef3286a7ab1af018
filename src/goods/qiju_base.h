#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include <QString>
#include <QStringList>

#include "foundation/json_record.h"
#include "world/events/qiju1_event.h"

namespace wuxin {

class Global;
class GoodsInfo;
class PlayerInfo;
class Random;
class RecordStore;

// One cell of a chess board: filled step by step, it pays the reward of its type when full.
struct QijuCell {
  std::int64_t type = 1;       // 1 to 9: what it pays
  std::int64_t number = 1;     // recorded, not used by the rewards
  std::int64_t total_pro = 5;  // steps to fill it
  std::int64_t curr_pro = 0;   // steps filled
  bool full() const { return curr_pro >= total_pro; }
  bool operator==(const QijuCell&) const = default;
};

// A daily chess board of 81 cells and its record info/qiju<number>.sav. Each step fills the
// current cell by one; a full cell pays (gold, experience, fragments or a card) and the next
// cell becomes current. A new date brings a new board.
class Qiju_base final : public QijuBoard {
 public:
  static constexpr int cell_count = 81;

  Qiju_base(int number, RecordStore& records, Global& global, Random& random, GoodsInfo& goods,
            PlayerInfo& player);

  std::string file_name() const { return "info/qiju" + std::to_string(number_) + ".sav"; }
  int number() const { return number_; }

  // True when there is no board, or the board belongs to another date and today's is known.
  // While the date is not known, no day ends.
  bool get_date() override;
  // A new board on a new day; a board made before the date was known takes the date.
  void make_current() override;
  void on_rate_add() override;
  bool complete() const override;  // no cell left to fill

  // The cells once the board is current, for the board display.
  const std::array<QijuCell, cell_count>& get_qiju_pro_info();
  std::int64_t curr() const { return curr_; }
  const QString& date() const { return date_; }
  // Every reward text of this board, oldest first.
  const QStringList& record_rewards() const { return record_rewards_; }
  // The oldest reward text earned since this object was made that has not been taken yet.
  std::optional<QString> take_reward();
  bool has_board() const { return has_board_; }
  // Changes whenever another board takes this one's place.
  std::uint64_t serial() const { return serial_; }

  Json to_json() const;
  // False, with no board, for a record that does not hold 81 usable cells.
  bool apply_json(const Json& record);

 private:
  void new_board();
  void pay(const QijuCell& cell);
  void add_reward(const QString& text);
  void save();

  int number_;
  RecordStore& records_;
  Global& global_;
  Random& random_;
  GoodsInfo& goods_;
  PlayerInfo& player_;

  bool has_board_ = false;
  std::array<QijuCell, cell_count> cells_{};
  QString date_;
  std::int64_t curr_ = 0;
  QStringList record_rewards_;
  QStringList reward_;  // not yet shown
  std::uint64_t serial_ = 0;
};

}  // namespace wuxin
