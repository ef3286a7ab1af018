/*
 * Exercises a clock that moves only when advanced and the timers that fire as it does. The first
 * tests fix the firing order, the time a callback sees, and what callbacks may do to timers and
 * subscriptions, including their own. Paced clocks run faster on top of a base clock and share its
 * order of events. The ClockSchedule tests cover what a driving loop relies on: the next due time,
 * whether frames are wanted, and a listener told when either may have changed.
 */
#include <gtest/gtest.h>

#include <optional>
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
  // Runs once per advance, after all the timers due in it, however much time the advance spans.
  auto frame = clock.on_frame([&] { fired.push_back("frame"); });
  clock.advance(seconds(1));
  EXPECT_EQ(fired, (std::vector<std::string>{"a", "b", "late", "frame"}));
  EXPECT_EQ(clock.now(), seconds(1));
}

TEST(Clock, RepeatingTimerFiresOncePerPeriodSpannedAndSeesItsOwnTime) {
  Clock clock;
  std::vector<Micros> at;
  // During a callback now() is the timer's due time, not the end of the advance.
  Timer t(clock, [&] { at.push_back(clock.now()); });
  t.start(seconds(0.5));
  clock.advance(seconds(1.6));
  EXPECT_EQ(at, (std::vector<Micros>{seconds(0.5), seconds(1.0), seconds(1.5)}));
  // The fourth firing is due at 2.0 s and the clock stands at 1.6 s.
  EXPECT_EQ(t.remaining(), seconds(0.4));
}

TEST(Clock, TimerMayStopRestartOrDestroyItselfAndOthersInsideCallbacks) {
  Clock clock;
  int self_count = 0;
  auto self = std::make_unique<Timer>(clock);  // created first, so it fires first
  auto victim = std::make_unique<Timer>(clock);
  int victim_count = 0;
  victim->set_callback([&] { ++victim_count; });
  // Both timers repeat and would fire at 1, 2 and 3 s if left alone. Resetting self destroys the
  // timer whose callback is running, so the clock must not use it afterwards.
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
  // The new timer counts from the callback's time: 0.5 + 0.25 = 0.75 s, still within the advance.
  // Counting from the end of the advance would give 1.25 s.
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
  // An advance by zero still runs frame callbacks. The first adds the third frame and ends the
  // subscription, so the second adds nothing.
  clock.advance(0);
  clock.advance(0);
  EXPECT_EQ(frames, 3);
}

TEST(Clock, PacedClockRunsItsTimersFasterInOneOrderWithTheBase) {
  Clock clock;
  clock.advance(seconds(1));
  // The paced clock shares the base's time, already at 1 s, and divides durations by 3. So quick
  // fires at 1.3 and 1.6 s, and once at 1 + 1.5 / 3 = 1.5 s. That ties with slow, which was
  // created earlier and fires first although it runs on another clock.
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
  // The next firing is at 1.9 s and the clock stands at 1.65 s.
  EXPECT_EQ(quick.remaining(), seconds(0.25));
  EXPECT_EQ(fast.speed(), 3);
  // Speeds multiply when a paced clock is built on another: 3 x 2 = 6. Below, a speed of 0 is
  // taken as 1.
  EXPECT_EQ(Clock(fast, 2).speed(), 6);
  EXPECT_EQ(fast.paced(10), 3);  // the nearest microsecond
  EXPECT_EQ(Clock(clock, 0).speed(), 1);
  int frames = 0;
  auto sub = fast.on_frame([&] { ++frames; });
  clock.advance(0);
  EXPECT_EQ(frames, 1);  // the base's frames
}

TEST(ClockSchedule, NextDueIsTheEarliestRunningTimerOnTheBaseClockWithPacedOnesAmongThem) {
  Clock clock;
  EXPECT_EQ(clock.next_due(), std::nullopt);
  clock.advance(seconds(1));
  Clock fast(clock, 4);
  Timer slow(clock);
  Timer quick(fast);
  slow.start(seconds(2));
  EXPECT_EQ(clock.next_due(), seconds(3));
  // Two seconds at speed 4 last 0.5 s, so this is due at 1.5 s, ahead of the slow timer at 3 s.
  quick.start(seconds(2), false);  // half a second of game time
  EXPECT_EQ(clock.next_due(), seconds(1.5));
  EXPECT_EQ(fast.next_due(), seconds(1.5)) << "a paced clock tells its base's schedule";
  clock.advance(seconds(0.5));
  EXPECT_EQ(clock.next_due(), seconds(3)) << "a fired one-shot is no longer due";
  slow.stop();
  EXPECT_EQ(clock.next_due(), std::nullopt);
  Timer now(clock);
  now.start(0, false);
  EXPECT_EQ(clock.next_due(), clock.now()) << "due at once";
}

TEST(ClockSchedule, OnlyFrameCallbacksAskForFramesAndAdvanceCallbacksRunInOrderWithThem) {
  Clock clock;
  Clock fast(clock, 2);
  std::vector<std::string> ran;
  // An advance callback runs on every advance, as a frame callback does, but does not make the
  // clock want frames.
  auto book = clock.on_advance([&] { ran.push_back("book"); });
  EXPECT_FALSE(clock.wants_frames());
  {
    auto count = fast.on_frame([&] { ran.push_back("count"); });
    EXPECT_TRUE(clock.wants_frames()) << "a paced clock's frames are the base's";
    auto late = clock.on_advance([&] { ran.push_back("late"); });
    clock.advance(millis(16));
  }
  EXPECT_FALSE(clock.wants_frames());
  clock.advance(millis(16));
  // In the first advance the order is that of subscription, across both kinds and both clocks. The
  // inner handles end with their block, leaving only book for the second.
  EXPECT_EQ(ran, (std::vector<std::string>{"book", "count", "late", "book"}));

  FrameSubscription once;
  once = clock.on_frame([&] { once.reset(); });
  clock.advance(0);
  EXPECT_FALSE(clock.wants_frames()) << "ended inside its own callback";
}

TEST(ClockSchedule, TheListenerHearsOfStartsAndFrameCallbacksOutsideAdvanceOnly) {
  Clock clock;
  Clock fast(clock, 3);
  std::vector<std::optional<Micros>> heard;  // the next due time, as the listener sees it
  // Set through the paced clock, yet it also hears of timers started on the base: the two share
  // one listener.
  fast.set_schedule_listener([&] { heard.push_back(clock.next_due()); });
  Timer a(clock);
  Timer b(fast, [&] { a.start(seconds(5)); });  // inside advance: asked for after it anyway
  a.start(seconds(1));
  b.start(seconds(0.3), false);
  a.stop();
  // The second entry is 0.3 s at speed 3, which is 0.1 s. It is already the earliest due time when
  // the listener asks.
  EXPECT_EQ(heard, (std::vector<std::optional<Micros>>{seconds(1), seconds(0.1)}))
      << "told once the timer runs; a stop is not told";
  auto book = clock.on_advance([] {});
  EXPECT_EQ(heard.size(), 2u) << "bookkeeping does not wake the driver";
  auto frames = clock.on_frame([&] { a.start(seconds(1)); });
  EXPECT_EQ(heard.size(), 3u);
  // At 0.1 s b fires and starts a for 5.1 s, then the frame callback at 0.2 s restarts a for 1.2
  // s. Neither start reaches the listener.
  clock.advance(seconds(0.2));
  EXPECT_EQ(heard.size(), 3u);
  EXPECT_EQ(clock.next_due(), seconds(1.2));
  clock.set_schedule_listener({});
  a.start(seconds(1));
  EXPECT_EQ(heard.size(), 3u);
}

}  // namespace
}  // namespace wuxin
