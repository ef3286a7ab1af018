// wuxin-save: prints or checks the game's record files, for support and for tests.
//   wuxin-save dump PATH [--data-dir DIR]   prints the JSON of one record
//   wuxin-save verify [--data-dir DIR]      checks every record the game would read; lists
//                                           damaged ones, set-aside and left-over files
//   wuxin-save export [--data-dir DIR] FILE  writes every record of the folder into FILE
//   wuxin-save import FILE [--data-dir DIR]  replaces the folder's records by those of FILE
// Exit codes: 0 fine, 1 a record is missing (dump) or damaged: the game would set it aside or
// read it as empty; an export that cannot be written or a FILE that is not a whole export;
// 2 bad usage, or the game is running on the folder (verify, export, import).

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
#include "foundation/file_ops.h"
#include "foundation/json_record.h"
#include "foundation/record_store.h"
#include "foundation/save_archive.h"
#include "foundation/save_cipher.h"
#include "foundation/save_import.h"
#include "foundation/utf8_path.h"
#include "game/all_event_in_game.h"
#include "game/record_paths.h"
#include "goods/goods_info.h"
#include "world/events/enemy_base.h"
#include "world/global.h"
#include "world/log_game.h"

namespace fs = std::filesystem;

namespace {

constexpr char usage[] =
    "usage: wuxin-save dump PATH [--data-dir DIR] | verify [--data-dir DIR] | export "
    "[--data-dir DIR] FILE | import FILE [--data-dir DIR]";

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

// Records lie in the data directory or one folder below it (info/, enemy/, log/).
fs::path data_dir_of(const fs::path& file) {
  const fs::path folder = file.parent_path();
  const fs::path name = folder.filename();
  if (name == "info" || name == "enemy" || name == wuxin::LogGame::folder)
    return folder.parent_path();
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

  std::set<std::string> records, damaged, unreadable, set_aside, leftover, ignored;
  for (const std::string folder : {"", "info", "enemy", wuxin::LogGame::folder}) {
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
        (wuxin::is_game_record(prefix + name) ? records : ignored).insert(prefix + name);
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
  if (wuxin::import_under_way(dir)) {
    std::printf("import under way: the game completes or drops it when it next starts\n");
  }
  std::printf("%zu records, %zu damaged\n", records.size(), damaged.size());
  return damaged.empty() ? 0 : 1;
}

// Records the game reads lie in archives under their own paths and stay sealed; one that does
// not open here would not open in the game either.
std::string trouble_of_sealed(const wuxin::SaveCipher& cipher, const std::string& rel,
                              const std::string& bytes) {
  std::string why;
  const auto plain = cipher.open(rel, bytes, &why);
  if (!plain) return why.empty() ? std::string("does not authenticate") : why;
  if (!wuxin::parse_record(*plain)) return "not JSON, or past the size or depth limits";
  return {};
}

// The records the game plays on without when damaged: the shop stock and the log's files read
// as empty (the log goes on with the rest of its segments).
bool read_as_empty_when_damaged(const std::string& rel) {
  return rel == wuxin::LogGame::file_name || wuxin::LogGame::is_log_path(rel) ||
         rel == "info/shop1.sav";
}

constexpr std::size_t max_archive_bytes = std::size_t{1} << 30;

std::error_code write_whole_file(const fs::path& file, const std::string& bytes) {
  wuxin::FileOps ops;
  fs::path tmp = file;
  tmp += ".tmp";
  if (auto ec = wuxin::write_synced(ops, tmp, bytes)) {
    ops.remove(tmp);
    return ec;
  }
  if (auto ec = ops.rename(tmp, file)) {
    ops.remove(tmp);
    return ec;
  }
  return ops.sync_dir(file.parent_path().empty() ? fs::path(".") : file.parent_path());
}

int refuse_running(const fs::path& dir) {
  std::fprintf(stderr, "wuxin-save: the game is running on %s; quit it first\n",
               wuxin::utf8_of(dir).c_str());
  return 2;
}

// Writes every record the game reads, sealed as they are, into one file.
int export_save(const Args& a, const fs::path& dir) {
  if (a.operands.size() != 1) return bad_usage();
  const fs::path file = wuxin::path_from_utf8(a.operands[0]);
  const std::string folder = wuxin::utf8_of(dir);
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) {
    std::fprintf(stderr, "wuxin-save: %s: no such directory\n", folder.c_str());
    return 1;
  }
  // Shared: no game may write while the records are read, or the export would mix two saves.
  const wuxin::DataDirLock lock(dir, wuxin::DataDirLock::Mode::shared);
  if (lock.state() == wuxin::DataDirLock::State::busy) return refuse_running(dir);
  if (wuxin::import_under_way(dir)) {
    std::fprintf(stderr,
                 "wuxin-save: an import into %s was interrupted; start the game once to settle "
                 "it, then export\n",
                 folder.c_str());
    return 1;
  }

  const wuxin::SaveCipher cipher(wuxin::build::save_pass_phrase);
  wuxin::FileOps ops;
  std::vector<wuxin::ArchivedRecord> records;
  std::vector<std::string> damaged;
  for (const std::string& rel : wuxin::record_paths(dir)) {
    const fs::path at = dir / wuxin::path_from_utf8(rel);
    const auto type = fs::status(at, ec).type();
    if (type == fs::file_type::not_found) continue;
    std::string bytes, why;
    if (type != fs::file_type::regular) {
      why = "not a regular file";
    } else if (const auto read_ec = ops.read_file(at, max_archive_bytes, bytes)) {
      why = "cannot be read: " + read_ec.message();
    } else {
      why = trouble_of_sealed(cipher, rel, bytes);
    }
    if (!why.empty() && read_as_empty_when_damaged(rel)) {
      // The game reads it as empty, so the save it plays is the same without it.
      std::printf("left out: %s (%s; the game reads it as empty)\n", rel.c_str(), why.c_str());
    } else if (!why.empty()) {
      damaged.push_back(rel + " (" + why + ")");
    } else {
      records.push_back({rel, std::move(bytes)});
    }
  }
  if (!damaged.empty()) {
    for (const auto& d : damaged) std::printf("damaged: %s\n", d.c_str());
    std::fprintf(stderr,
                 "wuxin-save: nothing exported: start the game once, so it sets the damaged "
                 "records aside, then export\n");
    return 1;
  }
  if (records.empty()) {
    std::fprintf(stderr, "wuxin-save: %s holds no save\n", folder.c_str());
    return 1;
  }
  if (const auto write_ec = write_whole_file(file, wuxin::pack_save_archive(records))) {
    std::fprintf(stderr, "wuxin-save: cannot write %s: %s\n", a.operands[0].c_str(),
                 write_ec.message().c_str());
    return 1;
  }
  std::printf("exported %zu records to %s\n", records.size(), a.operands[0].c_str());
  return 0;
}

int refuse_file(const std::string& file, const std::string& why) {
  std::fprintf(stderr, "wuxin-save: %s is not taken: %s\n", file.c_str(), why.c_str());
  return 1;
}

// Replaces the folder's records by those of an export, all at once.
int import_save(const Args& a, const fs::path& dir) {
  if (a.operands.size() != 1) return bad_usage();
  const std::string& name = a.operands[0];
  const std::string folder = wuxin::utf8_of(dir);
  const fs::path file = wuxin::path_from_utf8(name);
  wuxin::FileOps ops;
  std::error_code ec;
  std::string bytes, why;
  if (fs::status(file, ec).type() != fs::file_type::regular) {
    return refuse_file(name, "no such file");
  }
  if (const auto read_ec = ops.read_file(file, max_archive_bytes, bytes)) {
    return refuse_file(name, read_ec.message());
  }
  const auto records = wuxin::unpack_save_archive(bytes, &why);
  if (!records) return refuse_file(name, why);
  if (records->empty()) return refuse_file(name, "it holds no record");
  const wuxin::SaveCipher cipher(wuxin::build::save_pass_phrase);
  for (const auto& r : *records) {
    if (!wuxin::is_game_record(r.rel)) {
      return refuse_file(name, "it holds " + r.rel + ", which this game does not read");
    }
    const std::string trouble = trouble_of_sealed(cipher, r.rel, r.bytes);
    if (!trouble.empty()) {
      return refuse_file(name, r.rel + " does not open (" + trouble +
                                   "): the file is damaged or from another build of the game");
    }
  }

  fs::create_directories(dir, ec);
  if (!fs::is_directory(dir, ec)) {
    std::fprintf(stderr, "wuxin-save: %s cannot be used as a data folder\n", folder.c_str());
    return 1;
  }
  const wuxin::DataDirLock lock(dir, wuxin::DataDirLock::Mode::exclusive);
  if (lock.state() == wuxin::DataDirLock::State::busy) return refuse_running(dir);
  if (lock.state() == wuxin::DataDirLock::State::unavailable) {
    std::fprintf(stderr, "wuxin-save: cannot lock %s (%s)\n", folder.c_str(), lock.what().c_str());
    return 2;
  }
  // What lies where a record goes must be a record file or nothing, or the moves would stop
  // halfway; the records the new save lacks are removed.
  std::vector<std::string> remove;
  for (const std::string& rel : wuxin::record_paths(dir)) {
    const fs::path at = dir / wuxin::path_from_utf8(rel);
    const auto parent = fs::symlink_status(at.parent_path(), ec).type();
    if (at.parent_path() != dir && parent != fs::file_type::not_found &&
        parent != fs::file_type::directory) {
      std::fprintf(stderr, "wuxin-save: %s is not a folder; move it away first\n",
                   wuxin::utf8_of(at.parent_path()).c_str());
      return 1;
    }
    const auto type = fs::symlink_status(at, ec).type();
    if (type == fs::file_type::not_found) continue;
    if (type != fs::file_type::regular && type != fs::file_type::symlink) {
      std::fprintf(stderr, "wuxin-save: %s is not a record file; move it away first\n",
                   wuxin::utf8_of(at).c_str());
      return 1;
    }
    remove.push_back(rel);
  }
  if (const auto import_ec = wuxin::replace_records(dir, *records, remove, ops)) {
    std::fprintf(stderr, "wuxin-save: the import into %s stopped (%s); %s\n", folder.c_str(),
                 import_ec.message().c_str(),
                 wuxin::import_under_way(dir) ? "the game completes it when it next starts"
                                              : "the old save is unchanged");
    return 1;
  }
  std::printf("imported %zu records into %s\n", records->size(), folder.c_str());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const auto args = parse_args(argc, argv);
  if (!args) return bad_usage();
  if (args->command == "dump") return dump(*args);
  const std::string& command = args->command;
  if (command != "verify" && command != "export" && command != "import") return bad_usage();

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
  if (command == "export") return export_save(*args, dir);
  if (command == "import") return import_save(*args, dir);
  return verify(*args, dir);
}
