#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <random>
#include <set>

#include <QPointF>
#include <QString>

#include "foundation/clock.h"

class QObject;
class QQuickItem;
class QQuickWindow;

namespace wuxin {

class Game;

// What scripted play lets the monkey do to the window.
class MonkeyHands {
 public:
  virtual ~MonkeyHands() = default;
  virtual Micros now() const = 0;
  virtual void frames(std::int64_t n) = 0;
  // Brings the items' geometry up to date before anything is looked at.
  virtual void look() = 0;
  virtual void click(QQuickItem& item) = 0;
  virtual void drag(QQuickItem& item, QPointF canvas_delta) = 0;
  virtual void key(const QString& name) = 0;
  virtual void type(const QString& text) = 0;
};

// A player who knows no screen: every 0.2 to 2 s of game time it does one thing a player
// could do with what the item tree offers, drawn by its own dice, and after each action it
// checks what must always hold. The same seed on the same data folder plays the same game.
class Monkey {
 public:
  static constexpr int history = 50;

  Monkey(QQuickWindow& window, MonkeyHands& hands, Game* game, std::uint64_t seed);
  ~Monkey();
  Monkey(const Monkey&) = delete;
  Monkey& operator=(const Monkey&) = delete;

  // Plays for that much game time or until an invariant breaks; true when none broke.
  bool play(double seconds);
  // One line (and on a failure the last actions, one a line) of what the play saw.
  QString summary() const;

 private:
  struct Choice;
  void act();
  // On screen: also what only the window shows. With records: also the files on disk.
  void check(bool on_screen, bool with_records);
  void look_around();
  void note(QString action);
  void broke(const QString& what);
  std::int64_t roll(std::int64_t lo, std::int64_t hi);

  QQuickWindow& window_;
  MonkeyHands& hands_;
  Game* game_;
  std::uint64_t seed_;
  std::mt19937_64 dice_;
  std::unique_ptr<QObject> ears_;  // the context of the connections to the fight
  Micros started_ = 0;
  std::int64_t actions_ = 0;
  std::int64_t checks_ = 0;
  int won_ = 0;
  int lost_ = 0;
  std::set<QString> screens_;
  std::deque<QString> last_;
  QString broken_;
  QString broken_by_;
  int warnings_seen_ = 0;
  Micros fight_progress_ = 0;
  bool was_busy_ = false;
  bool fighting_ = false;  // on the battle screen, the outcome not yet known
  bool fight_over_ = false;
  bool on_battle_ = false;
  Micros bar_due_ = -1;  // when the bottom bar must be back; -1 when nothing is pending
};

}  // namespace wuxin
