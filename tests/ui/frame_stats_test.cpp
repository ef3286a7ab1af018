// What is tested: --frame-stats of the game program and of the bare window the start-up
// benchmark compares it with. Actions: each runs offscreen in real time until it has shown
// some frames and is then killed, as the benchmarks do; the game also plays a script that
// enters the scene. Expected: every line of the file is one frame, "SHOWN DURATION SCREEN",
// in the order shown, naming the screen the frame showed.

#include <QDateTime>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>

#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace wuxin {
namespace {

class FrameStatsFile : public ::testing::Test {
 protected:
  QString path(const char* name) const {
    return QString::fromStdString((dir.path() / name).string());
  }
  static QStringList lines(const QString& file) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  }
  // Runs the program until FILE holds `frames` lines, then kills it.
  QStringList frames_of(const QString& program, QStringList args, const QString& file,
                        int frames) const {
    QProcess p;
    p.setProgram(program);
    p.setArguments(args << QStringLiteral("--frame-stats") << file << QStringLiteral("-platform")
                        << QStringLiteral("offscreen"));
    p.start();
    EXPECT_TRUE(p.waitForStarted());
    for (int i = 0; i < 600 && lines(file).size() < frames; ++i) {
      if (p.waitForFinished(50)) break;
    }
    p.kill();
    p.waitForFinished();
    return lines(file);
  }
  // Checks the lines' form and order; gives their screens.
  static QStringList screens(const QStringList& frames, qint64 started_ms) {
    static const QRegularExpression form(
        QStringLiteral("^(\\d+\\.\\d{3}) (\\d+\\.\\d{3}) (\\S+)$"));
    QStringList names;
    double last = static_cast<double>(started_ms);
    for (const QString& line : frames) {
      const QRegularExpressionMatch m = form.match(line);
      EXPECT_TRUE(m.hasMatch()) << line.toStdString();
      if (!m.hasMatch()) continue;
      const double shown = m.captured(1).toDouble();
      EXPECT_GE(shown, last) << line.toStdString() << ": frames come in the order shown";
      EXPECT_LT(m.captured(2).toDouble(), shown - static_cast<double>(started_ms) + 1)
          << line.toStdString() << ": no frame took longer than the run";
      last = shown;
      names << m.captured(3);
    }
    return names;
  }

  testing::TempDir dir;
};

TEST_F(FrameStatsFile, TheGameAndTheBareWindowWriteALinePerFrameShown) {
  const qint64 started = QDateTime::currentMSecsSinceEpoch();
  const QStringList game =
      frames_of(QStringLiteral(WUXIN_BIN_DIR "/wuxin"),
                {QStringLiteral("--no-audio"), QStringLiteral("--data-dir"), path("data")},
                path("game.frames"), 20);
  ASSERT_GE(game.size(), 20) << "a game left running shows frame after frame";
  EXPECT_EQ(screens(game, started), QStringList(game.size(), QStringLiteral("start")));
  // The stalls of the UI thread, in the same form: when, how long, which screen.
  ASSERT_TRUE(QFile::exists(path("game.frames.stalls")));
  const QStringList stalls = lines(path("game.frames.stalls"));
  EXPECT_EQ(screens(stalls, started), QStringList(stalls.size(), QStringLiteral("start")));

  const QStringList bare =
      frames_of(QStringLiteral(WUXIN_BIN_DIR "/bare_quick_window"), {}, path("bare.frames"), 1);
  ASSERT_GE(bare.size(), 1);
  EXPECT_EQ(screens(bare, started).front(), QStringLiteral("bare"));
}

TEST_F(FrameStatsFile, EachFrameNamesTheScreenItShowed) {
  // Scripted play draws the first frame and then one a minute of game time.
  QFile script(path("enter.script"));
  ASSERT_TRUE(script.open(QIODevice::WriteOnly));
  script.write("wait 2.5\nclick start_game\nwait 61\nuntil scene_screen\nquit\n");
  script.close();
  QProcess p;
  p.start(QStringLiteral(WUXIN_BIN_DIR "/wuxin"),
          {QStringLiteral("--no-audio"), QStringLiteral("--data-dir"), path("data"),
           QStringLiteral("--script"), path("enter.script"), QStringLiteral("--frame-stats"),
           path("enter.frames"), QStringLiteral("-platform"), QStringLiteral("offscreen")});
  ASSERT_TRUE(p.waitForFinished(120'000));
  ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
  const QStringList names = screens(lines(path("enter.frames")), 0);
  ASSERT_GE(names.size(), 2);
  EXPECT_EQ(names.front(), QStringLiteral("start"));
  EXPECT_EQ(names.back(), QStringLiteral("scene"));
}

TEST_F(FrameStatsFile, AFileThatCannotBeWrittenIsRefusedWithStatusTwo) {
  QProcess p;
  p.start(
      QStringLiteral(WUXIN_BIN_DIR "/wuxin"),
      {QStringLiteral("--data-dir"), path("data"), QStringLiteral("--frame-stats"),
       path("no-such-folder/f.frames"), QStringLiteral("-platform"), QStringLiteral("offscreen")});
  ASSERT_TRUE(p.waitForFinished(60'000));
  EXPECT_EQ(p.exitCode(), 2);
  EXPECT_TRUE(p.readAllStandardError().contains("cannot write"));
}

}  // namespace
}  // namespace wuxin
