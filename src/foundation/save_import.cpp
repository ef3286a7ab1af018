#include "foundation/save_import.h"

#include <algorithm>
#include <set>

#include "foundation/file_ops.h"
#include "foundation/json_record.h"
#include "foundation/utf8_path.h"

namespace wuxin {

namespace fs = std::filesystem;

namespace {

constexpr char records_dir[] = "records";
constexpr char commit_file[] = "commit";
constexpr char commit_tmp[] = "commit.tmp";

// The folders from a record's own folder up to, not including, top: where a rename into or
// out of them must be synced.
std::vector<fs::path> folders_of(const fs::path& top, const std::string& rel) {
  std::vector<fs::path> out;
  for (fs::path p = (top / path_from_utf8(rel)).parent_path(); p != top; p = p.parent_path()) {
    out.push_back(p);
  }
  out.push_back(top);
  return out;
}

std::error_code sync_all(FileOps& ops, const std::set<fs::path>& folders) {
  // Deepest first, so a folder's own entry is synced after what lies in it.
  std::vector<fs::path> order(folders.begin(), folders.end());
  std::sort(order.begin(), order.end(), [](const fs::path& a, const fs::path& b) {
    return std::distance(a.begin(), a.end()) > std::distance(b.begin(), b.end());
  });
  for (const fs::path& f : order) {
    if (const auto ec = ops.sync_dir(f)) return ec;
  }
  return {};
}

std::error_code drop_staging(const fs::path& staging) {
  std::error_code ec;
  fs::remove_all(staging, ec);
  return ec;
}

// Moves every staged record into place, removes the ones named, then retires the commit.
// Safe to run again after a crash at any point: a moved file is no longer staged.
std::error_code roll_forward(const fs::path& dir, const std::vector<std::string>& remove,
                             FileOps& ops) {
  const fs::path staging = dir / import_staging_dir;
  const fs::path staged = staging / records_dir;
  std::vector<std::string> rels;
  std::error_code ec;
  if (fs::exists(staged, ec)) {
    for (auto it = fs::recursive_directory_iterator(staged, ec); !ec && it != fs::end(it);
         it.increment(ec)) {
      if (it->is_regular_file()) rels.push_back(utf8_of(it->path().lexically_relative(staged)));
    }
  }
  if (ec) return ec;
  std::set<fs::path> touched;
  for (const std::string& rel : rels) {
    const fs::path to = dir / path_from_utf8(rel);
    if (const auto e = ops.create_directories(to.parent_path())) return e;
    if (const auto e = ops.rename(staged / path_from_utf8(rel), to)) return e;
    for (const fs::path& f : folders_of(dir, rel)) touched.insert(f);
    for (const fs::path& f : folders_of(staged, rel)) touched.insert(f);
  }
  for (const std::string& rel : remove) {
    if (std::find(rels.begin(), rels.end(), rel) != rels.end()) continue;
    if (const auto e = ops.remove(dir / path_from_utf8(rel))) return e;
    for (const fs::path& f : folders_of(dir, rel)) touched.insert(f);
  }
  if (const auto e = sync_all(ops, touched)) return e;
  // Only once every move is on disk may the commit go: without it the staging is dropped.
  if (const auto e = ops.remove(staging / commit_file)) return e;
  if (const auto e = ops.sync_dir(staging)) return e;
  if (const auto e = drop_staging(staging)) return e;
  return ops.sync_dir(dir);
}

std::vector<std::string> read_commit(const fs::path& file, FileOps& ops) {
  std::string text;
  std::vector<std::string> remove;
  if (ops.read_file(file, max_record_bytes, text)) return remove;
  const auto json = parse_record(text);
  if (!json || !json->is_object() || !json->contains("remove")) return remove;
  for (const Json& v : (*json)["remove"]) {
    const auto rel = as_text(v);
    if (rel && is_safe_record_path(*rel)) remove.push_back(*rel);
  }
  return remove;
}

}  // namespace

bool import_under_way(const fs::path& dir) {
  std::error_code ec;
  return fs::exists(dir / import_staging_dir, ec);
}

ImportRecovery finish_interrupted_import(const fs::path& dir, FileOps& ops, std::error_code& ec) {
  ec.clear();
  const fs::path staging = dir / import_staging_dir;
  if (!fs::exists(staging, ec)) return ImportRecovery::none;
  const fs::path commit = staging / commit_file;
  if (ops.exists(commit)) {
    ec = roll_forward(dir, read_commit(commit, ops), ops);
    return ImportRecovery::completed;
  }
  ec = drop_staging(staging);
  return ImportRecovery::dropped;
}

std::error_code replace_records(const fs::path& dir, const std::vector<ArchivedRecord>& records,
                                const std::vector<std::string>& remove, FileOps& ops) {
  std::error_code ec;
  finish_interrupted_import(dir, ops, ec);
  if (ec) return ec;
  const fs::path staging = dir / import_staging_dir;
  const fs::path staged = staging / records_dir;

  const auto staged_all = [&]() -> std::error_code {
    std::set<fs::path> folders = {dir};
    if (const auto e = ops.create_directories(staged)) return e;
    for (const ArchivedRecord& r : records) {
      if (!is_safe_record_path(r.rel)) return std::make_error_code(std::errc::invalid_argument);
      const fs::path file = staged / path_from_utf8(r.rel);
      if (const auto e = ops.create_directories(file.parent_path())) return e;
      if (const auto e = write_synced(ops, file, r.bytes)) return e;
      for (const fs::path& f : folders_of(staged, r.rel)) folders.insert(f);
    }
    folders.insert(staging);
    if (const auto e = sync_all(ops, folders)) return e;

    Json commit = Json::object();
    commit["remove"] = Json::array();
    for (const std::string& rel : remove) {
      const bool kept = std::any_of(records.begin(), records.end(),
                                    [&](const ArchivedRecord& r) { return r.rel == rel; });
      if (!kept && is_safe_record_path(rel)) commit["remove"].push_back(rel);
    }
    if (const auto e = write_synced(ops, staging / commit_tmp, dump_record(commit))) return e;
    return ops.rename(staging / commit_tmp, staging / commit_file);
  };
  if (const auto e = staged_all()) {
    // Without a commit nothing was decided: the old records stand.
    if (!ops.exists(staging / commit_file)) drop_staging(staging);
    return e;
  }
  // The commit is decided once its rename is on disk; from here a crash rolls forward.
  if (const auto e = ops.sync_dir(staging)) return e;
  // From the commit, as a start after a crash would: one way to complete an import.
  return roll_forward(dir, read_commit(staging / commit_file, ops), ops);
}

}  // namespace wuxin
