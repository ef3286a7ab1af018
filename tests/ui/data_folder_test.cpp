// What is tested: the game program on data folders it cannot use, and on one that another game
// already plays on. Each refusal is one line on stderr and exit code 2, never an abort.

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include <gtest/gtest.h>
#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>

#include "foundation/data_dir_lock.h"
#include "support/temp_dir.h"

namespace wuxin {
namespace {

namespace fs = std::filesystem;

struct Outcome {
  int code = -1;  // -1 when the program did not exit normally (an abort, a signal)
  QString err;
};

class DataFolder : public ::testing::Test {
 protected:
  QString path(const fs::path& p) const { return QString::fromStdString(p.string()); }

  // A script that quits at once: a game that gets as far as its window exits 0.
  QString quit_script() const {
    const fs::path file = dir.path() / "quit.script";
    std::ofstream(file) << "quit\n";
    return path(file);
  }

  Outcome wuxin(QStringList args, const QProcessEnvironment& env) const {
    QProcess p;
    p.setProgram(QStringLiteral(WUXIN_BIN_DIR "/wuxin"));
    p.setArguments(QStringList{QStringLiteral("-platform"), QStringLiteral("offscreen"),
                               QStringLiteral("--no-audio"), QStringLiteral("--script"),
                               quit_script()} +
                   args);
    p.setProcessEnvironment(env);
    p.start();
    EXPECT_TRUE(p.waitForFinished(60'000)) << args.join(' ').toStdString();
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromUtf8(p.readAllStandardError())};
  }
  Outcome wuxin(QStringList args) const { return wuxin(args, environment()); }

  // Qt warns on stderr without a runtime folder of its own; give it one, so stderr holds only
  // what the game says.
  QProcessEnvironment environment() const {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), path(dir.path()));
    return env;
  }

  static void expect_one_line_refusal(const Outcome& r, const char* what) {
    EXPECT_EQ(r.code, 2) << what << ": " << r.err.toStdString();
    EXPECT_EQ(r.err.count(QLatin1Char('\n')), 1) << what << ": " << r.err.toStdString();
    EXPECT_TRUE(r.err.startsWith(QLatin1String("wuxin: "))) << what << ": " << r.err.toStdString();
  }

  testing::TempDir dir;
};

TEST_F(DataFolder, AnUnusableDataDirIsOneLineAndExitTwoNotAnAbort) {
  const fs::path file = dir.path() / "a_file";
  std::ofstream(file) << "not a folder";
  const fs::path locked = dir.path() / "locked";
  fs::create_directory(locked);
  fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
  const bool can_refuse = ::access(locked.c_str(), W_OK) != 0;  // root writes anyway

  expect_one_line_refusal(wuxin({QStringLiteral("--data-dir"), path(file)}), "a file");
  expect_one_line_refusal(wuxin({QStringLiteral("--data-dir"), path(file / "saves")}),
                          "below a file");
  if (can_refuse)
    expect_one_line_refusal(wuxin({QStringLiteral("--data-dir"), path(locked / "saves")}),
                            "in a read-only folder");
  fs::permissions(locked, fs::perms::owner_all);

  // The per-user location comes from the environment; here it lies below a plain file.
  QProcessEnvironment env = environment();
  env.insert(QStringLiteral("XDG_DATA_HOME"), path(file));
  expect_one_line_refusal(wuxin({}, env), "default folder below a file");

  // A usable folder is created and played on.
  const Outcome fine = wuxin({QStringLiteral("--data-dir"), path(dir.path() / "new" / "saves")});
  EXPECT_EQ(fine.code, 0) << fine.err.toStdString();
  EXPECT_TRUE(fs::is_directory(dir.path() / "new" / "saves"));
}

TEST_F(DataFolder, ASecondGameOnTheSameFolderSaysSoAndExitsTwoAndAKilledGameFreesIt) {
  const fs::path data = dir.path() / "data";
  const fs::path long_script = dir.path() / "long.script";
  std::ofstream(long_script) << "wait 3600\n";
  QProcess first;
  first.setProgram(QStringLiteral(WUXIN_BIN_DIR "/wuxin"));
  first.setArguments({QStringLiteral("-platform"), QStringLiteral("offscreen"),
                      QStringLiteral("--no-audio"), QStringLiteral("--script"), path(long_script),
                      QStringLiteral("--data-dir"), path(data)});
  first.setProcessEnvironment(environment());
  first.start();
  ASSERT_TRUE(first.waitForStarted());
  const auto first_holds_it = [&] {
    return DataDirLock(data, DataDirLock::Mode::shared).state() == DataDirLock::State::busy;
  };
  for (int i = 0; i < 600 && !first_holds_it(); ++i) QThread::msleep(50);
  ASSERT_TRUE(first_holds_it()) << first.readAllStandardError().toStdString();

  const Outcome second = wuxin({QStringLiteral("--data-dir"), path(data)});
  expect_one_line_refusal(second, "second game");
  EXPECT_TRUE(second.err.contains(QLatin1String("already running"))) << second.err.toStdString();
  EXPECT_TRUE(second.err.contains(path(data))) << second.err.toStdString();
  // Another folder is another game.
  EXPECT_EQ(wuxin({QStringLiteral("--data-dir"), path(dir.path() / "other")}).code, 0);

  first.kill();  // SIGKILL: no chance to unlock by itself
  first.waitForFinished();
  const Outcome after = wuxin({QStringLiteral("--data-dir"), path(data)});
  EXPECT_EQ(after.code, 0) << after.err.toStdString();
}

// Without the lock only a second game would go unnoticed: the player still plays, and is told.
TEST_F(DataFolder, ALockFileThatCannotBeOpenedDoesNotKeepThePlayerOut) {
  const fs::path data = dir.path() / "data";
  fs::create_directories(data / DataDirLock::file_name);
  const Outcome r = wuxin({QStringLiteral("--data-dir"), path(data)});
  EXPECT_EQ(r.code, 0) << r.err.toStdString();
  EXPECT_TRUE(r.err.startsWith(QLatin1String("wuxin: cannot lock "))) << r.err.toStdString();
}

}  // namespace
}  // namespace wuxin
