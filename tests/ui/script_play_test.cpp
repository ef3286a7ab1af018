/*
 * Runs the built game program as a separate process on scripts and command lines, and judges it by
 * its exit code, its output and the pictures it saves. The fixture writes a script into a
 * temporary directory, starts the program with a fixed seed and collects the result in an Exit.
 * Runs within one test share the data directory, so a later run finds what an earlier one left
 * there. The last test needs no process: it calls the parser directly.
 */
#include <string>

#include <gtest/gtest.h>
#include <QFile>
#include <QProcess>

#include "app/script.h"
#include "support/temp_dir.h"

namespace wuxin {
namespace {

struct Exit {
  // Stays -1 unless the process ended normally, so a crash cannot pass for an exit status of the
  // program.
  int code = -1;
  QString err;
  QString out;
};

// Runs the game program offscreen on its own data directory.
class ScriptedPlay : public ::testing::Test {
 protected:
  QString path(const char* name) const {
    return QString::fromStdString((dir.path() / name).string());
  }
  // The file is closed when f goes out of scope, so the text is on disk before the caller starts
  // the program. An existing file of that name is replaced, which lets a loop reuse one name.
  QString write(const char* name, const QString& text) const {
    QFile f(path(name));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text.toUtf8());
    return path(name);
  }
  Exit wuxin(QStringList args) const {
    QProcess p;
    p.setProgram(QStringLiteral(WUXIN_BIN_DIR "/wuxin"));
    p.setArguments(args);
    p.start();
    EXPECT_TRUE(p.waitForFinished(120'000)) << args.join(' ').toStdString();
    // The values fill Exit in the order of its fields: code, then stderr, then stdout.
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromUtf8(p.readAllStandardError()),
            QString::fromUtf8(p.readAllStandardOutput())};
  }
  Exit play(const QString& script) const {
    return wuxin({QStringLiteral("-platform"), QStringLiteral("offscreen"),
                  QStringLiteral("--script"), script, QStringLiteral("--data-dir"), path("data"),
                  QStringLiteral("--seed"), QStringLiteral("7")});
  }
  // Gives an empty array when the file cannot be opened, so a missing picture shows up as a failed
  // comparison in the caller.
  static QByteArray bytes(const QString& file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }

  testing::TempDir dir;
};

TEST_F(ScriptedPlay, ShotsOfTheStartAndTheSceneDifferAndRepeatExactly) {
  const QString script = write("start.script", QStringLiteral("# into the game\n"
                                                              "wait 2.5\n"
                                                              "shot %1\n"
                                                              "click start_game\n"
                                                              "wait 1\n"
                                                              "shot %2\n"
                                                              "quit\n")
                                                   .arg(path("start.png"), path("scene.png")));
  const Exit first = play(script);
  ASSERT_EQ(first.code, 0) << first.err.toStdString();
  // Both pictures are read now because the second run writes to the same paths.
  const QByteArray start = bytes(path("start.png"));
  const QByteArray scene = bytes(path("scene.png"));
  // A PNG file begins with these four bytes. Without this check two missing pictures would count
  // as equal in the comparison of the runs.
  ASSERT_TRUE(start.startsWith("\x89PNG"));
  ASSERT_TRUE(scene.startsWith("\x89PNG"));
  EXPECT_NE(start, scene);

  ASSERT_EQ(play(script).code, 0);
  EXPECT_EQ(bytes(path("start.png")), start) << "the same script gives the same picture";
  EXPECT_EQ(bytes(path("scene.png")), scene);
}

TEST_F(ScriptedPlay, AFadeCaughtHalfWayLooksTheSameOnEveryRun) {
  // The title fades in from 0.5 s to 1.0 s; 0.75 s is in the middle of it.
  const QString script =
      write("fade.script", QStringLiteral("wait 0.75\nshot %1\nwait 0.5\nshot %2\n")
                               .arg(path("half.png"), path("full.png")));
  // The second shot comes at 0.75 + 0.5 = 1.25 s, after the fade has ended at 1.0 s, so the two
  // must differ. The script has no quit: reaching its end also has to finish the program with
  // status 0.
  ASSERT_EQ(play(script).code, 0);
  const QByteArray half = bytes(path("half.png"));
  EXPECT_NE(half, bytes(path("full.png")));
  // With the run above this makes three runs, all held against the first picture.
  for (int run = 0; run < 2; ++run) {
    ASSERT_EQ(play(script).code, 0);
    EXPECT_EQ(bytes(path("half.png")), half) << "run " << run;
  }
}

TEST_F(ScriptedPlay, UntilTryAndKeysDriveTheRealWindow) {
  // try lets the script go on although the login button is not offered on desktop. until-not
  // repeats its small drag until the start screen has gone. The click after quit names an item
  // that does not exist and would fail if it were reached, so status 0 also shows that quit ends
  // the script at once.
  const Exit r =
      play(write("flow.script", QStringLiteral("until start_game\n"
                                               "key Back\n"
                                               "key Escape\n"
                                               "try click login_button\n"
                                               "until-not start_screen drag start_game 0 10\n"
                                               "until dialogue_box\n"
                                               "quit\n"
                                               "click nothing_after_quit\n")));
  EXPECT_EQ(r.code, 0) << r.err.toStdString();
}

TEST_F(ScriptedPlay, AFailingCommandNamesItsFileAndLine) {
  struct Case {
    const char* text;
    const char* line;  // what stderr must hold after "FILE:"
  };
  const Case cases[] = {
      {"wait 0.5\nclick start_game\n", "2: no visible start_game"},
      {"# the login is never offered on desktop\n\nuntil login_button\n",
       "3: login_button still not visible after 600 rounds"},
      {"wait 1\nwait soon\n", "2: wait needs a number of seconds"},
      {"wait 1\nwait inf\n", "2: wait needs a number of seconds"},
      {"wait 1\njump start_game\n", "2: unknown command 'jump'"},
  };
  for (const Case& c : cases) {
    const QString script = write("fail.script", QString::fromUtf8(c.text));
    const Exit r = play(script);
    EXPECT_NE(r.code, 0) << c.text;
    // The message must start with the script's path exactly as it was given, then the line, as in
    // FILE:2: and the reason.
    EXPECT_TRUE(r.err.contains(script + QLatin1Char(':') + QString::fromUtf8(c.line)))
        << c.text << " gave: " << r.err.toStdString();
  }
}

TEST_F(ScriptedPlay, TheCommandLineRefusesWhatItCannotUseWithStatusTwo) {
  // Each entry is a whole command line: an unknown option, a seed that is no number, an option
  // without its value, a script that was never written, time services with the wrong scheme, no
  // scheme or no host, and an empty value.
  const QStringList bad[] = {
      {QStringLiteral("--bogus")},
      {QStringLiteral("--seed"), QStringLiteral("seven")},
      {QStringLiteral("--script")},
      {QStringLiteral("--script"), path("no-such.script")},
      {QStringLiteral("--time-service"), QStringLiteral("ftp://127.0.0.1/time")},
      {QStringLiteral("--time-service=127.0.0.1:8080")},
      {QStringLiteral("--time-service"), QStringLiteral("http://")},
      {QStringLiteral("--frame-stats=")},
  };
  for (const QStringList& args : bad) {
    const Exit r = wuxin(args);
    EXPECT_EQ(r.code, 2) << args.join(' ').toStdString();
    // One newline means one line of explanation, with no usage text or further warnings after it.
    EXPECT_EQ(r.err.count(QLatin1Char('\n')), 1) << r.err.toStdString();
  }
  // Version and help are answers, not errors: status 0, and the text on stdout.
  const Exit version = wuxin({QStringLiteral("--version")});
  EXPECT_EQ(version.code, 0);
  EXPECT_TRUE(version.out.startsWith(QStringLiteral("wuxin 0.")));
  const Exit help =
      wuxin({QStringLiteral("--help"), QStringLiteral("-platform"), QStringLiteral("offscreen")});
  EXPECT_EQ(help.code, 0);
  EXPECT_TRUE(help.out.contains(QStringLiteral("--data-dir DIR")));
}

TEST(ScriptParser, CommandsAreCheckedBeforeAnythingRuns) {
  const ParsedScript good = parse_script(
      QStringLiteral("  # note\nwait 0.25\nclick a b\ndrag card -40 120\ntype 张 三\nkey Return\n"
                     "shot out/x.png\nuntil a click b ; wait 1\nuntil-not a\ntry click c\nquit\n"));
  ASSERT_TRUE(good.error.isEmpty()) << good.error.toStdString();
  // The comment yields no command, and the two commands inside the until belong to its body, so
  // ten remain at the top level.
  ASSERT_EQ(good.commands.size(), 10u);
  EXPECT_EQ(good.commands[0].line, 2);
  EXPECT_DOUBLE_EQ(good.commands[0].seconds, 0.25);
  // The text to type is kept whole, with the space inside it.
  EXPECT_EQ(good.commands[3].rest, QStringLiteral("张 三"));
  EXPECT_EQ(good.commands[6].body.size(), 2u);
  EXPECT_EQ(good.commands[6].body[1].verb, QStringLiteral("wait"));

  // Waits beyond a day of game time, and numbers that are not finite, never end or do
  // nothing: both are mistakes.
  const char* bad[] = {"wait",
                       "wait -1",
                       "wait inf",
                       "wait -inf",
                       "wait nan",
                       "wait 1e308",
                       "wait 86401",
                       "drag a inf 1",
                       "drag a 1 nan",
                       "drag a 1e308 0",
                       "until a wait nan",
                       "try wait inf",
                       "click",
                       "drag a 1",
                       "key Space",
                       "shot x.jpg",
                       "until",
                       "try",
                       "try fly",
                       "quit now",
                       "until a click b ; hop"};
  for (const char* text : bad) {
    const ParsedScript p = parse_script(QStringLiteral("wait 1\n") + QString::fromUtf8(text));
    EXPECT_EQ(p.error_line, 2) << text;
    EXPECT_FALSE(p.error.isEmpty()) << text;
  }
}

}  // namespace
}  // namespace wuxin
