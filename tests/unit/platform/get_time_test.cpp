/*
 * Tests how the game learns the date, from a time service or from the device clock. The requests
 * go to a loopback server, so replies need the Qt event loop and real time, which spin_until()
 * supplies. The request period and the answer limit run on the game clock instead, and the tests
 * advance that by hand. A reply in the expected form changes Global's date, and anything else
 * leaves it as it was. The last test checks the conversion from milliseconds to a UTC+8 date by
 * itself.
 */
#include "platform/get_time.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QDeadlineTimer>

#include "game/game.h"
#include "platform/time_reply.h"
#include "support/loopback_time_server.h"
#include "support/temp_dir.h"
#include "world/global.h"

namespace wuxin {
namespace {

using testing::LoopbackTimeServer;

// 2026-12-30T16:00:00.000Z, midnight of 2026-12-31 in UTC+8.
constexpr std::int64_t midnight_utc8 = 1798646400000;
// A date that none of the replies here produce, so finding it afterwards shows that a reply
// changed nothing.
const QString kept = QStringLiteral("2000-01-01");

// Uses the application that already exists or makes one on the first call. The arguments are
// static because QCoreApplication keeps referring to them for as long as it lives.
QCoreApplication& app() {
  static int argc = 1;
  static char name[] = "get_time_test";
  static char* argv[] = {name, nullptr};
  static QCoreApplication* instance =
      QCoreApplication::instance() ? nullptr : new QCoreApplication(argc, argv);
  return instance ? *instance : *QCoreApplication::instance();
}

// Runs the event loop in slices of up to 20 ms until done() holds or ten real seconds have passed.
// The condition is checked once more at the end, and false means that time ran out. The game clock
// does not move here.
template <typename Done>
bool spin_until(Done done) {
  app();
  QDeadlineTimer deadline(std::chrono::seconds(10));
  while (!done() && !deadline.hasExpired())
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  return done();
}

// The application comes before the server, whose socket needs its event dispatcher.
struct WithApp {
  WithApp() { app(); }
};

// Base classes are built before members, so WithApp has the application ready when the server
// member is made.
struct GetTimeTest : ::testing::Test, WithApp {
  GetTimeTest() {
    GameOptions options;
    options.data_dir = dir.path();
    game = std::make_unique<Game>(std::move(options));
    // Set before a requester exists, so each test starts from the same known date.
    global().internet_date = kept;
  }
  Global& global() { return game->global(); }
  // The requester works on the game's clock and Global, so it must be destroyed before the
  // fixture's game.
  std::unique_ptr<GetTime> ask(const QString& url, GetTime::WallClock device = {}) {
    return std::make_unique<GetTime>(game->clock(), global(), url, std::move(device));
  }
  // Sends one request to a server answering body, and waits for the reply to be taken in.
  QString date_after(const QByteArray& body) {
    // Must be set before ask(), because the first request goes out as the requester is made.
    server.body = body;
    // The server counts over its whole life, so one more than before means exactly one request for
    // this body.
    const int before = server.requests;
    auto requester = ask(server.url());
    EXPECT_TRUE(requester->in_flight());
    EXPECT_TRUE(spin_until([&] { return !requester->in_flight(); }));
    EXPECT_EQ(server.requests, before + 1);
    return global().internet_date;
  }

  testing::TempDir dir;
  std::unique_ptr<Game> game;
  LoopbackTimeServer server;
};

TEST_F(GetTimeTest, AReplyOfTheServiceGivesItsDateInUtc8AndNonsenseKeepsTheDate) {
  ASSERT_TRUE(server.listening());
  struct Case {
    QByteArray body;
    QString date;
  };
  // One millisecond apart: the last instant of 30 December and the first of 31 December in UTC+8.
  // A conversion in another zone would give both the same date.
  const QByteArray before = QByteArray::number(midnight_utc8 - 1);
  const QByteArray at = QByteArray::number(midnight_utc8);
  // The time is accepted as a number, as a string of digits, or as a real with a whole value. It
  // must stand under data and t; other names, types, negative or huge values and broken JSON keep
  // the date.
  const Case cases[] = {
      {"{\"data\":{\"t\":" + before + "}}", QStringLiteral("2026-12-30")},
      {"{\"data\":{\"t\":" + at + "}}", QStringLiteral("2026-12-31")},
      {"{\"code\":0,\"data\":{\"t\":\"" + before + "\"}}", QStringLiteral("2026-12-30")},
      {"{\"data\":{\"t\":\"" + at + "\"}}", QStringLiteral("2026-12-31")},
      {"{\"data\":{\"t\":" + at + ".0}}", QStringLiteral("2026-12-31")},
      {"", kept},
      {"<html>busy</html>", kept},
      {"{\"data\":", kept},
      {"{\"t\":" + at + "}", kept},
      {"{\"data\":{}}", kept},
      {"{\"data\":{\"time\":" + at + "}}", kept},
      {"{\"data\":{\"t\":\"soon\"}}", kept},
      {"{\"data\":{\"t\":\"12ab\"}}", kept},
      {"{\"data\":{\"t\":true}}", kept},
      {"{\"data\":{\"t\":null}}", kept},
      {"{\"data\":{\"t\":-5}}", kept},
      {"{\"data\":{\"t\":1e300}}", kept},
      {"[1,2]", kept},
      // A body past the limit is cut off, whatever it would have said.
      {"{\"data\":{\"t\":" + at + "},\"pad\":\"" + QByteArray(GetTime::max_body_bytes, 'x') + "\"}",
       kept},
  };
  for (const Case& c : cases) {
    // Reset for each case, or a date from an earlier body could pass for this one's result.
    global().internet_date = kept;
    EXPECT_EQ(date_after(c.body), c.date) << c.body.left(80).toStdString();
  }
}

TEST_F(GetTimeTest, ARequestGoesOutAtOnceThenEveryMinuteOfGameTime) {
  server.body = "{\"data\":{\"t\":" + QByteArray::number(midnight_utc8) + "}}";
  int changes = 0;
  auto requester = ask(server.url());
  // Connecting after the request has left misses nothing, since the reply is handled once the
  // event loop runs.
  QObject::connect(&global(), &Global::internet_date_changed, [&] { ++changes; });
  ASSERT_TRUE(spin_until([&] { return !requester->in_flight(); }));
  EXPECT_EQ(global().internet_date, QStringLiteral("2026-12-31"));
  EXPECT_EQ(changes, 1);

  // One millisecond short of the period sends nothing; the next one sends the second request.
  game->clock().advance(GetTime::period - 1);
  EXPECT_EQ(requester->sent(), 1);
  game->clock().advance(1);
  EXPECT_EQ(requester->sent(), 2);
  ASSERT_TRUE(spin_until([&] { return !requester->in_flight(); }));
  EXPECT_EQ(server.requests, 2);
  EXPECT_EQ(changes, 1) << "the same date again is no change";

  requester->stop();
  // Three more periods pass, and the count stays at 2 because stop() ended the repeats.
  game->clock().advance(3 * GetTime::period);
  EXPECT_EQ(requester->sent(), 2);
}

TEST_F(GetTimeTest, ARequestWithoutAnswerIsAbandonedAfterTenSecondsAndNeverDoubled) {
  server.silent = true;
  auto requester = ask(server.url());
  // Waits until the server holds the request, so the limit below is tested on one that really
  // arrived.
  ASSERT_TRUE(spin_until([&] { return server.requests == 1; }));
  // The request is still open one millisecond before the limit and is dropped when the limit is
  // reached.
  game->clock().advance(GetTime::answer_limit - 1);
  EXPECT_TRUE(requester->in_flight());
  game->clock().advance(1);
  EXPECT_FALSE(requester->in_flight());
  EXPECT_EQ(global().internet_date, kept);

  // The server answers now, too late; the next minute asks afresh, once.
  server.silent = false;
  server.body = "{\"data\":{\"t\":" + QByteArray::number(midnight_utc8) + "}}";
  // The clock already stands at answer_limit, so this brings it to exactly one period, when the
  // second request is due.
  game->clock().advance(GetTime::period - GetTime::answer_limit);
  EXPECT_EQ(requester->sent(), 2);
  ASSERT_TRUE(spin_until([&] { return !requester->in_flight(); }));
  EXPECT_EQ(global().internet_date, QStringLiteral("2026-12-31"));
}

TEST_F(GetTimeTest, WithoutAnAddressTheDayIsTheDevicesDateInUtc8) {
  std::int64_t now = midnight_utc8 - 1;
  int changes = 0;
  // The lambda reads now by reference, so the test can move the device clock without touching the
  // game clock.
  auto requester = ask(QString(), [&] { return now; });
  // Connected after creation, so the first date is not counted and changes ends at 1.
  QObject::connect(&global(), &Global::internet_date_changed, [&] { ++changes; });
  EXPECT_TRUE(requester->from_device());
  EXPECT_EQ(global().internet_date, QStringLiteral("2026-12-30")) << "known at creation";
  EXPECT_FALSE(requester->in_flight());
  now = midnight_utc8;
  // The new device time is noticed when the game clock reaches the next period.
  game->clock().advance(GetTime::period);
  EXPECT_EQ(global().internet_date, QStringLiteral("2026-12-31"));
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(requester->sent(), 0) << "nothing is asked of any network";
}

TEST(TimeReply, DatesAreUtc8WithLeadingZerosAndOutOfRangeTimesAreNone) {
  EXPECT_EQ(date_of_millis(0), QStringLiteral("1970-01-01"));
  // 57600000 ms is 16 hours, and 16 + 8 = 24, so this is midnight in UTC+8: one millisecond less
  // is still 1 January.
  EXPECT_EQ(date_of_millis(57600000 - 1), QStringLiteral("1970-01-01"));
  EXPECT_EQ(date_of_millis(57600000), QStringLiteral("1970-01-02"));
  // The last millisecond of the year 9999 in UTC+8. One more would need a five-digit year and
  // gives no date, as does a time before 1970.
  EXPECT_EQ(date_of_millis(253402271999999), QStringLiteral("9999-12-31"));
  EXPECT_EQ(date_of_millis(253402272000000), std::nullopt);
  EXPECT_EQ(date_of_millis(-1), std::nullopt);
}

}  // namespace
}  // namespace wuxin
