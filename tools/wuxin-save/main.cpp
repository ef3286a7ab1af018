// wuxin-save: prints or checks the game's record files, for support and for tests.
//   wuxin-save dump PATH [--data-dir DIR]   prints the JSON of one record
//   wuxin-save verify [--data-dir DIR]      checks every record the game would read; lists
//                                           damaged ones, set-aside and left-over files
// Exit codes: 0 fine, 1 a record is missing (dump) or damaged: the game would set it aside or
// read it as empty; 2 bad usage, or the game is running on the folder (verify).

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include <QCoreApplication>

#include <wuxin/build_settings.h>

#include "battle/player_info.h"
#include "foundation/data_dir.h"
#include "foundation/data_dir_lock.h"
#include "foundation/record_store.h"
#include "foundation/utf8_path.h"
#include "game/all_event_in_game.h"
#include "goods/goods_info.h"
#include "world/events/enemy_base.h"
#include "world/global.h"
#include "world/log_game.h"

namespace fs = std::filesystem;

namespace {

constexpr char usage[] = "usage: wuxin-save dump PATH [--data-dir DIR] | verify [--data-dir DIR]";

int bad_usage() {
  std::fprintf(stderr, "%s\n", usage);
  return 2;
}

struct Args {
  std::string command;
  std::vector<std::string> operands;
  std::optional<fs::path> data_dir;
};

std::optional<Args> parse_args(int argc, char** argv) {
  Args a;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--data-dir") {
      if (i + 1 >= argc || a.data_dir) return std::nullopt;
      a.data_dir = wuxin::path_from_utf8(argv[++i]);
    } else if (arg.starts_with("--data-dir=")) {
      if (a.data_dir) return std::nullopt;
      a.data_dir = wuxin::path_from_utf8(arg.substr(11));
    } else if (arg.starts_with("-") && arg != "-") {
      return std::nullopt;
    } else if (a.command.empty()) {
      a.command = arg;
    } else {
      a.operands.push_back(arg);
    }
  }
  return a;
}

// Records lie in the data directory or one folder below it (info/, enemy/).
fs::path data_dir_of(const fs::path& file) {
  const fs::path folder = file.parent_path();
  const fs::path name = folder.filename();
  if (name == "info" || name == "enemy") return folder.parent_path();
  return folder;
}

std::optional<std::string> relative_record_path(const fs::path& file, const fs::path& dir) {
  const fs::path rel = file.lexically_relative(dir);
  if (rel.empty() || *rel.begin() == "..") return std::nullopt;
  return wuxin::utf8_of(rel);
}

int dump(const Args& a) {
  if (a.operands.size() != 1) return bad_usage();
  std::error_code ec;
  const fs::path file = fs::weakly_canonical(wuxin::path_from_utf8(a.operands[0]), ec);
  if (ec) return bad_usage();
  const fs::path dir = a.data_dir ? fs::weakly_canonical(*a.data_dir, ec) : data_dir_of(file);
  const auto rel = relative_record_path(file, dir);
  if (ec || !rel) {
    std::fprintf(stderr, "wuxin-save: %s is not inside %s\n", a.operands[0].c_str(),
                 wuxin::utf8_of(dir).c_str());
    return 2;
  }
  const auto r = wuxin::RecordStore::read_file(dir, *rel, wuxin::build::save_pass_phrase);
  if (r.status == wuxin::ReadStatus::missing) {
    std::fprintf(stderr, "wuxin-save: %s: no such record\n", a.operands[0].c_str());
    return 1;
  }
  if (r.status == wuxin::ReadStatus::damaged) {
    std::fprintf(stderr, "wuxin-save: %s: damaged (%s)\n", a.operands[0].c_str(), r.what.c_str());
    return 1;
  }
  if (r.status == wuxin::ReadStatus::unreadable) {
    std::fprintf(stderr, "wuxin-save: %s: %s\n", a.operands[0].c_str(), r.what.c_str());
    return 1;
  }
  std::printf("%s\n", wuxin::dump_record(r.value).c_str());
  return 0;
}

// Every record path the game reads: the fixed files and each event's two records.
std::set<std::string> expected_records() {
  std::set<std::string> rels = {
      wuxin::Global::file_name,    wuxin::LogGame::file_name, wuxin::PlayerInfo::file_name,
      wuxin::GoodsInfo::file_name, "info/qiju1.sav",          "info/shop1.sav"};
  for (const QString& name : wuxin::AllEventInGame::event_names()) {
    rels.insert(wuxin::Event_Base::record_path(name));
    rels.insert(wuxin::EnemyBase::enemy_record_path(name));
  }
  return rels;
}

// "<name>.corrupt", "<name>.corrupt.1", ...: records the game has set aside.
bool is_set_aside(const std::string& name) {
  if (name.ends_with(".corrupt")) return true;
  const auto at = name.rfind(".corrupt.");
  if (at == std::string::npos || at + 9 == name.size()) return false;
  return std::all_of(name.begin() + static_cast<std::ptrdiff_t>(at + 9), name.end(),
                     [](char c) { return c >= '0' && c <= '9'; });
}

struct Trouble {
  std::string why;          // empty: the game takes the record
  bool unreadable = false;  // the game leaves it alone and does not write over it
};

// Why the game would not take the record at rel, or nothing. Looks at the type before opening
// anything: a FIFO would block the read.
Trouble trouble_of(const fs::path& dir, const std::string& rel) {
  std::error_code ec;
  const auto type = fs::status(dir / wuxin::path_from_utf8(rel), ec).type();
  if (type == fs::file_type::not_found) return {};  // a dangling link reads as no record
  if (ec) return {"cannot be examined: " + ec.message()};
  if (type == fs::file_type::directory) return {"a folder, not a record file"};
  if (type != fs::file_type::regular) return {"not a regular file"};
  const auto r = wuxin::RecordStore::read_file(dir, rel, wuxin::build::save_pass_phrase);
  if (r.status == wuxin::ReadStatus::ok || r.status == wuxin::ReadStatus::missing) return {};
  return {r.what.empty() ? std::string("damaged") : r.what,
          r.status == wuxin::ReadStatus::unreadable};
}

// Checks what the game would read, as the game reads it, and writes nothing.
int verify(const Args& a, const fs::path& dir) {
  if (!a.operands.empty()) return bad_usage();
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) {
    std::fprintf(stderr, "wuxin-save: %s: no such directory\n", wuxin::utf8_of(dir).c_str());
    return 1;
  }
  // Shared: checks may run side by side, but no game writes meanwhile.
  const wuxin::DataDirLock lock(dir, wuxin::DataDirLock::Mode::shared);
  if (lock.state() == wuxin::DataDirLock::State::busy) {
    std::fprintf(stderr, "wuxin-save: the game is running on %s; quit it first\n",
                 wuxin::utf8_of(dir).c_str());
    return 2;
  }

  const std::set<std::string> expected = expected_records();
  std::set<std::string> records, damaged, unreadable, set_aside, leftover, ignored;
  for (const std::string folder : {"", "info", "enemy"}) {
    const fs::path at = folder.empty() ? dir : dir / folder;
    if (!folder.empty()) {
      const auto type = fs::status(at, ec).type();
      if (type == fs::file_type::not_found) continue;
      if (type != fs::file_type::directory) {
        damaged.insert(folder + " (not a folder: no record in it can be read)");
        continue;
      }
    }
    const std::string prefix = folder.empty() ? folder : folder + "/";
    for (auto it = fs::directory_iterator(at, ec); !ec && it != fs::end(it); it.increment(ec)) {
      const std::string name = wuxin::utf8_of(it->path().filename());
      if (name.ends_with(".sav")) {
        (expected.count(prefix + name) ? records : ignored).insert(prefix + name);
      } else if (is_set_aside(name)) {
        set_aside.insert(prefix + name);
      } else if (name.ends_with(".tmp")) {
        leftover.insert(prefix + name);
      }
    }
    if (ec) {
      std::fprintf(stderr, "wuxin-save: cannot list %s: %s\n", wuxin::utf8_of(at).c_str(),
                   ec.message().c_str());
      return 1;
    }
  }
  for (const auto& rel : records) {
    const Trouble t = trouble_of(dir, rel);
    if (!t.why.empty()) (t.unreadable ? unreadable : damaged).insert(rel + " (" + t.why + ")");
  }
  for (const auto& d : damaged) std::printf("damaged: %s\n", d.c_str());
  // Not damage: the game would leave these where they are.
  for (const auto& u : unreadable) std::printf("cannot be read: %s\n", u.c_str());
  for (const auto& rel : set_aside) std::printf("set aside: %s\n", rel.c_str());
  for (const auto& rel : leftover) std::printf("left over: %s\n", rel.c_str());
  for (const auto& rel : ignored) std::printf("not read by the game: %s\n", rel.c_str());
  std::printf("%zu records, %zu damaged\n", records.size(), damaged.size());
  return damaged.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  const auto args = parse_args(argc, argv);
  if (!args) return bad_usage();
  if (args->command == "dump") return dump(*args);
  if (args->command != "verify") return bad_usage();

  fs::path dir;
  if (args->data_dir) {
    dir = *args->data_dir;
  } else {
    // The same names as the game, so the same per-user location.
    const QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName("wuxin");
    QCoreApplication::setApplicationName("wuxin");
    dir = wuxin::default_data_dir();
  }
  return verify(*args, dir);
}
