#pragma once

#include <memory>

#include "world/event_base.h"

namespace wuxin {

// What the chess encounter asks of its board. The board itself (its cells, rewards and record)
// lives above the world and is attached once it is built.
class QijuBoard {
 public:
  virtual ~QijuBoard() = default;
  // True when there is no board yet or its day is over: the stamina is refilled.
  virtual bool get_date() = 0;
  // Replaces a board whose day is over.
  virtual void make_current() = 0;
  // One step on the current cell.
  virtual void on_rate_add() = 0;
  // Every cell is full: no step until the next board.
  virtual bool complete() const = 0;
};

// 天道棋壹, the chess encounter: a scene explored with its own daily stamina, one board step
// per tick.
class Qiju1Event final : public Event_Base {
 public:
  static inline const QString own_name = QStringLiteral("天道棋壹");
  static inline const QString welcome_sound =
      QStringLiteral("art/sound/bgm/tiandaoqiju_welcome.mp3");

  explicit Qiju1Event(const WorldContext& ctx) : Event_Base(ctx, own_name) {}

  // Takes the board as the event's body; a new day refills the stamina.
  void set_board(std::shared_ptr<QijuBoard> board);
  QijuBoard* board() const { return board_.get(); }
  // On a new day: a new board and full stamina. Nothing while the date is not known.
  void renew_day();

  void on_event_in_main() override;
  void on_event_find() override;
  void start_event() override;
  void add_rate() override;
  void stop_event() override;

 protected:
  void set_initial_data() override;
  bool has_body() const override { return true; }

 private:
  std::shared_ptr<QijuBoard> board_;
  std::int64_t start_stamina_ = 0;
};

}  // namespace wuxin
