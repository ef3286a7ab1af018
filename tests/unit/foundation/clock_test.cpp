#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "foundation/clock.h"
#include "foundation/timer.h"

namespace wuxin {
namespace {

TEST(Clock, FiresDueTimersInTimeOrderThenCreationOrder) {
  Clock clock;
  std::vector<std::string> fired;
  Timer late(clock, [&] { fired.push_back("late"); });
  Timer a(clock, [&] { fired.push_back("a"); });
  Timer b(clock, [&] { fired.push_back("b"); });
  late.start(seconds(0.3), false);
  b.start(seconds(0.2), false);  // started first, created later: creation order decides ties
  a.start(seconds(0.2), false);
  auto frame = clock.on_frame([&] { fired.push_back("frame"); });
  clock.advance(seconds(1));
  EXPECT_EQ(fired, (std::vector<std::string>{"a", "b", "late", "frame"}));
  EXPECT_EQ(clock.now(), seconds(1));
}

TEST(Clock, RepeatingTimerFiresOncePerPeriodSpannedAndSeesItsOwnTime) {
  Clock clock;
  std::vector<Micros> at;
  Timer t(clock, [&] { at.push_back(clock.now()); });
  t.start(seconds(0.5));
  clock.advance(seconds(1.6));
  EXPECT_EQ(at, (std::vector<Micros>{seconds(0.5), seconds(1.0), seconds(1.5)}));
  EXPECT_EQ(t.remaining(), seconds(0.4));
}

TEST(Clock, TimerMayStopRestartOrDestroyItselfAndOthersInsideCallbacks) {
  Clock clock;
  int self_count = 0;
  auto self = std::make_unique<Timer>(clock);  // created first, so it fires first
  auto victim = std::make_unique<Timer>(clock);
  int victim_count = 0;
  victim->set_callback([&] { ++victim_count; });
  self->set_callback([&] {
    ++self_count;
    victim.reset();  // due at the same instant, must not fire after being destroyed
    self.reset();
  });
  self->start(seconds(1));
  victim->start(seconds(1));
  clock.advance(seconds(3));
  EXPECT_EQ(self_count, 1);
  EXPECT_EQ(victim_count, 0);

  Timer restart(clock);
  int restarts = 0;
  restart.set_callback([&] {
    if (++restarts < 3) restart.start(seconds(0.1), false);
  });
  restart.start(seconds(0.1), false);
  clock.advance(seconds(1));
  EXPECT_EQ(restarts, 3);
  EXPECT_FALSE(restart.is_active());
}

TEST(Clock, TimerStartedInsideACallbackFiresInTheSameAdvanceWhenDue) {
  Clock clock;
  std::vector<Micros> at;
  Timer second(clock, [&] { at.push_back(clock.now()); });
  Timer first(clock, [&] { second.start(seconds(0.25), false); });
  first.start(seconds(0.5), false);
  clock.advance(seconds(1));
  EXPECT_EQ(at, (std::vector<Micros>{seconds(0.75)}));
}

TEST(Clock, FrameSubscriptionEndsWithItsHandle) {
  Clock clock;
  int frames = 0;
  {
    auto sub = clock.on_frame([&] { ++frames; });
    clock.advance(seconds(0.016));
    clock.advance(seconds(0.016));
  }
  clock.advance(seconds(0.016));
  EXPECT_EQ(frames, 2);

  // Unsubscribing from inside a frame callback is safe.
  FrameSubscription sub;
  sub = clock.on_frame([&] {
    ++frames;
    sub.reset();
  });
  clock.advance(0);
  clock.advance(0);
  EXPECT_EQ(frames, 3);
}

TEST(Clock, PacedClockRunsItsTimersFasterInOneOrderWithTheBase) {
  Clock clock;
  clock.advance(seconds(1));
  Clock fast(clock, 3);
  std::vector<std::pair<std::string, Micros>> fired;
  Timer slow(clock, [&] { fired.emplace_back("base", clock.now()); });
  Timer quick(fast, [&] { fired.emplace_back("fast", fast.now()); });
  Timer once(fast, [&] { fired.emplace_back("once", fast.now()); });
  slow.start(seconds(0.5), false);
  quick.start(seconds(0.9));  // every 0.3 s of game time
  once.start(seconds(1.5), false);
  clock.advance(seconds(0.65));
  EXPECT_EQ(fired, (std::vector<std::pair<std::string, Micros>>{{"fast", seconds(1.3)},
                                                                {"base", seconds(1.5)},
                                                                {"once", seconds(1.5)},
                                                                {"fast", seconds(1.6)}}));
  EXPECT_EQ(quick.interval(), seconds(0.3));
  EXPECT_EQ(quick.remaining(), seconds(0.25));
  EXPECT_EQ(fast.speed(), 3);
  EXPECT_EQ(Clock(fast, 2).speed(), 6);
  EXPECT_EQ(fast.paced(10), 3);  // the nearest microsecond
  EXPECT_EQ(Clock(clock, 0).speed(), 1);
  int frames = 0;
  auto sub = fast.on_frame([&] { ++frames; });
  clock.advance(0);
  EXPECT_EQ(frames, 1);  // the base's frames
}

}  // namespace
}  // namespace wuxin
