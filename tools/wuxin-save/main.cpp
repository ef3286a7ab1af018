// wuxin-save: prints or checks the game's record files, for support and for tests.
//   wuxin-save dump PATH [--data-dir DIR]   prints the JSON of one record
//   wuxin-save verify [--data-dir DIR]      lists every damaged *.sav, exits 1 if there is one
// Exit codes: 0 fine, 1 a record is missing or damaged, 2 bad usage.

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include <QCoreApplication>

#include <wuxin/build_settings.h>

#include "foundation/data_dir.h"
#include "foundation/record_store.h"
#include "foundation/utf8_path.h"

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

int verify(const Args& a, const fs::path& dir) {
  if (!a.operands.empty()) return bad_usage();
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) {
    std::fprintf(stderr, "wuxin-save: %s: no such directory\n", wuxin::utf8_of(dir).c_str());
    return 1;
  }
  std::vector<std::string> rels;
  for (auto it = fs::recursive_directory_iterator(dir, ec); !ec && it != fs::end(it);
       it.increment(ec)) {
    if (it->is_regular_file(ec) && it->path().extension() == ".sav") {
      rels.push_back(wuxin::utf8_of(it->path().lexically_relative(dir)));
    }
  }
  if (ec) {
    std::fprintf(stderr, "wuxin-save: cannot list %s: %s\n", wuxin::utf8_of(dir).c_str(),
                 ec.message().c_str());
    return 1;
  }
  std::sort(rels.begin(), rels.end());
  int bad = 0;
  for (const auto& rel : rels) {
    const auto r = wuxin::RecordStore::read_file(dir, rel, wuxin::build::save_pass_phrase);
    if (r.status != wuxin::ReadStatus::ok) {
      std::printf("damaged: %s (%s)\n", rel.c_str(), r.what.c_str());
      ++bad;
    }
  }
  std::printf("%zu records, %d damaged\n", rels.size(), bad);
  return bad == 0 ? 0 : 1;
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
