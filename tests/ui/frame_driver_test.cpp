/*
 * Runs a FrameDriver on a small real window and compares three readings: the game clock, a
 * stopwatch of real time and a count of frames drawn. The fixture starts the stopwatch just before
 * the driver, so a clock reading can be held against a real one directly. Each test sets timers or
 * subscriptions on the clock, lets the Qt event loop run with qWait, and then checks when
 * callbacks came and how many frames were drawn.
 */
#include "app/frame_driver.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <QElapsedTimer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QTimer>

#include "foundation/clock.h"
#include "foundation/timer.h"

namespace wuxin {
namespace {

// Takes the presses on the whole window, as a control would.
class PressArea : public QQuickItem {
 public:
  std::function<void()> on_press;
  // A QQuickItem accepts no mouse buttons by default, so without this the press would never reach
  // mousePressEvent.
  PressArea() { setAcceptedMouseButtons(Qt::LeftButton); }

 protected:
  void mousePressEvent(QMouseEvent* e) override {
    e->accept();
    if (on_press) on_press();
  }
};

// The driver on a bare window: frames are counted as they are drawn, time is real.
class FrameDriving : public ::testing::Test {
 protected:
  void SetUp() override {
    window.resize(200, 200);
    area.setParentItem(window.contentItem());
    area.setSize(QSizeF(200, 200));
    // afterAnimating is emitted on the GUI thread, so a plain int is enough for the count.
    QObject::connect(&window, &QQuickWindow::afterAnimating, [this] { ++frames; });
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    real.start();  // the clock starts at 0 with the driver, and never runs ahead of real time
    driver = std::make_unique<FrameDriver>(window, clock);
    QTest::qWait(100);  // the first frames of a new window
    frames = 0;
  }
  // The timers and subscriptions local to a test body are already gone here; the driver goes next,
  // while the window and clock it was given still exist.
  void TearDown() override { driver.reset(); }
  Micros real_now() const { return real.nsecsElapsed() / 1000; }

  Clock clock;
  QQuickWindow window;
  PressArea area;
  std::unique_ptr<FrameDriver> driver;
  int frames = 0;
  QElapsedTimer real;
};

// In 500 ms a 150 ms timer is due at 150, 300 and 450; two firings are enough, which leaves room
// for a slow machine. The clock must read exactly the due time in the callback, however late the
// real wake-up was.
TEST_F(FrameDriving, IdleItDrawsNothingAndWakesForEachTimerOnTime) {
  std::vector<Micros> clock_at, real_at;
  Timer tick(clock, [&] {
    clock_at.push_back(clock.now());
    real_at.push_back(real_now());
  });
  const Micros start = clock.now();
  tick.start(millis(150));
  QTest::qWait(500);
  EXPECT_EQ(frames, 0) << "no frame is asked for between timers";
  ASSERT_GE(clock_at.size(), 2u);
  for (std::size_t i = 0; i < clock_at.size(); ++i) {
    EXPECT_EQ(clock_at[i], start + millis(150) * static_cast<Micros>(i + 1));
    EXPECT_GE(real_at[i], clock_at[i]) << "never early";
  }

  // A change on screen at a timer is one frame.
  tick.set_callback([&] { window.update(); });
  frames = 0;
  // 470 ms holds three periods of 150 ms, and a fourth firing when the first comes early in the
  // wait.
  QTest::qWait(470);
  EXPECT_GE(frames, 2);
  EXPECT_LE(frames, 4);
}

TEST_F(FrameDriving, AFrameCallbackRunsOnceAFrameAndFramesStopWithIt) {
  int callbacks = 0;
  FrameSubscription sub = clock.on_frame([&] { ++callbacks; });
  QTest::qWait(300);
  EXPECT_GE(frames, 6) << "frames follow one another while it is subscribed";
  // The wait can begin or end between a frame and its callback, hence the difference of one.
  EXPECT_NEAR(callbacks, frames, 1);
  sub.reset();
  // Lets a frame already asked for finish before the count is taken.
  QTest::qWait(50);
  const int at_end = frames;
  QTest::qWait(250);
  EXPECT_EQ(frames, at_end);
  EXPECT_GT(clock.now(), millis(300)) << "the frames moved the clock";
}

TEST_F(FrameDriving, AClickWhileAsleepCountsFromTheClickAndWakesTheDriver) {
  Timer far(clock);
  far.start(seconds(30), false);
  Timer soon(clock);
  // -1 means not fired yet.
  Micros clicked = 0, fired = -1;
  soon.set_callback([&] { fired = real_now(); });
  area.on_press = [&] {
    clicked = real_now();
    soon.start(millis(100), false);
  };
  QTest::qWait(300);
  QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(100, 100));
  // If the sleep counted, the clock would jump by about 300 ms and the 100 ms timer would fire
  // almost at once.
  QTest::qWait(600);
  ASSERT_GE(fired, 0) << "the driver slept on the far timer";
  EXPECT_GE(fired - clicked, millis(99)) << "the 300 ms asleep before the click do not count";
  EXPECT_LT(fired - clicked, millis(500));
  EXPECT_EQ(frames, 0);

  // A timer due at once fires at once.
  fired = -1;
  // Started from the event loop, not before qWait, so the driver is already waiting when the timer
  // appears.
  QTimer::singleShot(0, [&] { soon.start(0, false); });
  QTest::qWait(30);
  EXPECT_GE(fired, 0);
}

TEST_F(FrameDriving, SomethingFromOutsideTheWindowCountsFromItsMomentToo) {
  Timer far(clock);
  far.start(seconds(30), false);
  Timer soon(clock);
  Micros started = 0, fired = -1;
  soon.set_callback([&] { fired = real_now(); });
  QObject answer;  // a network reply or a sound's end: no input to the window
  QTimer::singleShot(300, &answer, [&] {
    started = real_now();
    soon.start(millis(100), false);
  });
  QTest::qWait(800);
  ASSERT_GE(fired, 0);
  EXPECT_GE(fired - started, millis(99)) << "the 300 ms asleep before the answer do not count";
  EXPECT_EQ(frames, 0);
}

TEST_F(FrameDriving, AStalledWakeUpCountsAtMostTheCapBeyondTheDueTimer) {
  std::vector<Micros> steps;
  Micros last = clock.now();
  // Records how far each advance moves the clock.
  FrameSubscription book = clock.on_advance([&] {
    steps.push_back(clock.now() - last);
    last = clock.now();
  });
  Timer tick(clock);
  tick.start(millis(20));
  QTest::qWait(100);
  steps.clear();
  // Sleeping on the GUI thread blocks the event loop, so no timer can be served for 400 ms.
  QTimer::singleShot(0, [] { std::this_thread::sleep_for(std::chrono::milliseconds(400)); });
  QTest::qWait(10);  // returns after the stall
  QTest::qWait(100);
  ASSERT_FALSE(steps.empty());
  const Micros longest = *std::max_element(steps.begin(), steps.end());
  EXPECT_GE(longest, millis(100));
  // The next tick is at most 20 ms away, so 20 + 100 is the limit; an uncapped step would be near
  // 400.
  EXPECT_LE(longest, millis(120)) << "the time to the due timer and 100 ms";
  EXPECT_EQ(frames, 0);
}

}  // namespace
}  // namespace wuxin
