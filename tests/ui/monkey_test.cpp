/*
 * Tests random play by the `monkey` script command: how its arguments are read, that the game's
 * invariants hold, that a seed repeats a play, and that a Qt warning stops it. The long plays
 * start the game program as a process of its own and judge it by its exit code and printed text.
 * The warning tests run a ScriptPlayer inside the test process on a small window, and clear the
 * recorded Qt messages at the end because they caused one themselves.
 */
#include <gtest/gtest.h>
#include <QFile>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTest>
#include <memory>

#include "app/qt_messages.h"
#include "app/script.h"
#include "app/script_player.h"
#include "foundation/clock.h"
#include "support/temp_dir.h"

namespace wuxin {
namespace {

// What one run of the program left behind. The code is -1 when the program did not exit normally,
// since its exit code means nothing then.
struct Play {
  int code = -1;
  QString out;
  QString err;
};

// The game program playing `monkey` from a new game on a fresh data folder.
Play monkey(double seconds, int seed) {
  // Declared before the process and so destroyed after it.
  testing::TempDir dir;
  const QString script = QString::fromStdString((dir.path() / "monkey.script").string());
  QFile f(script);
  EXPECT_TRUE(f.open(QIODevice::WriteOnly));
  // For 1800 and 1 the script reads "monkey 1800 1" and then "quit", which ends the program so
  // that the wait below can return.
  f.write(QStringLiteral("monkey %1 %2\nquit\n").arg(seconds).arg(seed).toUtf8());
  f.close();
  QProcess p;
  p.setProgram(QStringLiteral(WUXIN_BIN_DIR "/wuxin"));
  // The seed goes in twice, here for the program and in the script for the monkey, so that a play
  // depends on that one number. The offscreen platform needs no display.
  p.setArguments({QStringLiteral("-platform"), QStringLiteral("offscreen"),
                  QStringLiteral("--no-audio"), QStringLiteral("--script"), script,
                  QStringLiteral("--data-dir"),
                  QString::fromStdString((dir.path() / "data").string()), QStringLiteral("--seed"),
                  QString::number(seed)});
  p.start();
  // Real time, far less than the 1800 s of game time played, so the limit also demands that the
  // play runs faster than the clock on the wall. The default wait of 30 s could be too short.
  EXPECT_TRUE(p.waitForFinished(170'000));
  return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
          QString::fromUtf8(p.readAllStandardOutput()),
          QString::fromUtf8(p.readAllStandardError())};
}

// Gives the first matching line, or an empty string when the program printed none; the contains
// and endsWith checks then fail.
QString summary_line(const QString& out) {
  for (const QString& line : out.split(QLatin1Char('\n')))
    if (line.startsWith(QLatin1String("monkey seed"))) return line;
  return {};
}

TEST(MonkeyCommand, TakesGameSecondsAndAnOptionalSeed) {
  const ParsedScript good = parse_script(QStringLiteral("monkey 1800\nmonkey 0.5 42\n"));
  ASSERT_TRUE(good.error.isEmpty()) << good.error.toStdString();
  EXPECT_DOUBLE_EQ(good.commands[0].seconds, 1800);
  // value(1) gives an empty string when there is no second word, where an index would be out of
  // range.
  EXPECT_EQ(good.commands[1].words.value(1), QStringLiteral("42"));
  // In order: no seconds, seconds that are no number, negative seconds, a negative seed, a seed
  // that is no number, one word too many.
  for (const char* bad :
       {"monkey", "monkey soon", "monkey -5", "monkey 10 -1", "monkey 10 x", "monkey 10 2 3"}) {
    const ParsedScript p = parse_script(QString::fromUtf8(bad));
    // Lines count from 1, and each bad text has a single line.
    EXPECT_EQ(p.error_line, 1) << bad;
  }
}

class MonkeySoak : public ::testing::TestWithParam<int> {};

TEST_P(MonkeySoak, HalfAnHourFromANewGameKeepsEveryInvariant) {
  const Play p = monkey(1800, GetParam());
  EXPECT_EQ(p.code, 0) << p.out.toStdString() << p.err.right(3000).toStdString();
  const QString line = summary_line(p.out);
  // A play that broke off early would report fewer seconds.
  EXPECT_TRUE(line.contains(QLatin1String("1800.0 s of game time"))) << line.toStdString();
  EXPECT_TRUE(line.endsWith(QLatin1String("all held"))) << p.out.toStdString();
}

// One test for each seed, so a failure tells which seed to play again.
INSTANTIATE_TEST_SUITE_P(Seeds, MonkeySoak, ::testing::Values(1, 2, 3));

TEST(Monkey, TheSameSeedOnANewGamePlaysTheSameGame) {
  const Play first = monkey(240, 11);
  const Play again = monkey(240, 11);
  const Play other = monkey(240, 12);
  ASSERT_EQ(first.code, 0) << first.out.toStdString();
  // Needed for the next check: two runs without a summary line would compare equal.
  EXPECT_FALSE(summary_line(first.out).isEmpty());
  EXPECT_EQ(summary_line(first.out), summary_line(again.out));
  EXPECT_NE(summary_line(first.out), summary_line(other.out));
}

// The play that found it: filters of the log pressed while the list was still making rows
// in the background cancelled a row past the end of the new entries, and Qt warned.
TEST(Monkey, LogFiltersPressedWhileRowsAreBeingMadeWarnNothing) {
  // The seed brings back the same presses, so both numbers have to stay as they are for the play
  // to reach that moment.
  const Play p = monkey(170, 11);
  EXPECT_EQ(p.code, 0) << p.out.toStdString();
  EXPECT_FALSE(p.err.contains(QLatin1String("DelegateModel"))) << p.err.right(2000).toStdString();
}

// Two controls, one of which makes Qt warn: the monkey finds it, stops, and tells which
// action did it.
const char* const two_buttons_qml = R"(
import QtQuick
import QtQuick.Window
Window {
    width: 540; height: 1170; visible: true
    Rectangle {
        objectName: "calm"
        x: 40; y: 100; width: 200; height: 120; color: "grey"
        MouseArea { anchors.fill: parent }
    }
    Rectangle {
        objectName: "spoil"
        x: 40; y: 400; width: 200; height: 120; color: "red"
        MouseArea { anchors.fill: parent; onClicked: console.warn("spoilt by a click") }
    }
}
)";

// The two-button window with a script to play on it.
struct TwoButtons {
  // Each early return leaves player null, and ready() reports that, because a constructor cannot
  // use the ASSERT macros. The window has to be exposed before a player is made for it.
  explicit TwoButtons(const char* script) {
    engine.loadData(two_buttons_qml);
    if (engine.rootObjects().isEmpty()) return;
    window = qobject_cast<QQuickWindow*>(engine.rootObjects().first());
    if (!window || !QTest::qWaitForWindowExposed(window)) return;
    QFile f(file);
    if (!f.open(QIODevice::WriteOnly)) return;
    f.write(script);
    f.close();
    player = std::make_unique<ScriptPlayer>(*window, clock, file);
    if (!player->load()) player.reset();
  }
  bool ready() const { return player != nullptr; }

  // The order of the members matters: file is built from dir, and the player, made on the window
  // and the clock, comes last so that it is destroyed first.
  testing::TempDir dir;
  QQmlApplicationEngine engine;
  // Belongs to the engine, which deletes its root objects.
  QQuickWindow* window = nullptr;
  const QString file = QString::fromStdString((dir.path() / "play.script").string());
  Clock clock;
  std::unique_ptr<ScriptPlayer> player;
};

TEST(Monkey, AWarningStopsThePlayAndNamesTheActionThatCausedIt) {
  // With 600 s of game time the monkey has ample room to hit the spoiling button by chance.
  TwoButtons w("monkey 600 3\n");
  ASSERT_TRUE(w.ready());
  Clock& clock = w.clock;
  ScriptPlayer& player = *w.player;
  ::testing::internal::CaptureStdout();
  EXPECT_EQ(player.run(), 1);
  const QString out = QString::fromStdString(::testing::internal::GetCapturedStdout());
  EXPECT_TRUE(out.contains(QLatin1String("monkey seed 3:"))) << out.toStdString();
  EXPECT_TRUE(out.contains(QLatin1String("BROKEN\nbroken: Qt warned: [qml] spoilt by a click")))
      << out.toStdString();
  // The time varies, so only its form is matched, as in "after: 12.3s click spoil"; the action
  // must be exact.
  EXPECT_TRUE(out.contains(QRegularExpression(QStringLiteral("\nafter: [0-9.]+s click spoil\n"))))
      << out.toStdString();
  EXPECT_LT(clock.now(), seconds(600)) << "it stopped at the broken invariant";
  qt_messages::forget();  // made on purpose
}

TEST(ScriptWarnings, AQtWarningFailsTheScriptAtTheCommandThatCausedIt) {
  // The calm click on the fourth line is there to tell the cases apart: a warning noticed one
  // command late would be reported at :4: and not at :3:.
  TwoButtons w("click calm\nwait 0.5\nclick spoil\nclick calm\n");
  ASSERT_TRUE(w.ready());
  const QString& file = w.file;
  ScriptPlayer& player = *w.player;
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(player.run(), 1);
  const QString err = QString::fromStdString(::testing::internal::GetCapturedStderr());
  EXPECT_TRUE(err.contains(file + QStringLiteral(":3: Qt warned: [qml] spoilt by a click")))
      << err.toStdString();
  qt_messages::forget();  // made on purpose
}

}  // namespace
}  // namespace wuxin
