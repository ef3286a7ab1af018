#include "foundation/record_store.h"

#include <array>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <set>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include <QtGlobal>

#include <sodium.h>

#include "foundation/file_ops.h"
#include "foundation/save_cipher.h"
#include "foundation/utf8_path.h"

namespace wuxin {

namespace {

constexpr std::size_t max_file_bytes = save_header_bytes + max_record_bytes + save_tag_bytes;

// Relative, '/'-separated, no empty, "." or ".." part: the same text always names the same file,
// which the authenticated path relies on, and nothing escapes the data directory.
bool is_record_path(std::string_view rel) {
  if (rel.empty() || rel.find('\\') != std::string_view::npos ||
      rel.find('\0') != std::string_view::npos) {
    return false;
  }
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = rel.find('/', start);
    const std::string_view part = rel.substr(start, end - start);
    if (part.empty() || part == "." || part == "..") return false;
    if (end == std::string_view::npos) return true;
    start = end + 1;
  }
}

RecordRead damaged(std::string what) {
  RecordRead r;
  r.status = ReadStatus::damaged;
  r.what = std::move(what);
  return r;
}

RecordRead from_text(std::string_view text) {
  auto value = parse_record(text);
  if (!value) return damaged("not JSON, or past the size or depth limits");
  RecordRead r;
  r.status = ReadStatus::ok;
  r.value = std::move(*value);
  return r;
}

// What a file's text is compared by, so an unchanged record is not written again. A keyed
// hash would add nothing: both sides of the comparison are our own texts.
using Digest = std::array<unsigned char, 32>;

Digest digest_of(std::string_view text) {
  Digest d;
  crypto_generichash(d.data(), d.size(), reinterpret_cast<const unsigned char*>(text.data()),
                     text.size(), nullptr, 0);
  return d;
}

// Reads and decrypts one file from disk; no side effects. as_written (if given) says whether
// the file is sealed as a write would seal it now: only then is rewriting its text a waste.
TextRead read_disk_text(FileOps& fs, const SaveCipher& cipher, const std::filesystem::path& file,
                        const std::string& rel, bool* as_written = nullptr) {
  TextRead t;
  std::string raw;
  if (const auto ec = fs.read_file(file, max_file_bytes, raw)) {
    if (ec == std::errc::no_such_file_or_directory) return t;
    // Only what is known to be no record of ours is damage. Anything else (permission, I/O,
    // no memory, a file where a folder belongs) says nothing of the record itself.
    if (ec == not_a_regular_file() || ec == std::errc::file_too_large) {
      t.status = ReadStatus::damaged;
      t.error = ec;
      t.what = ec.message();
      return t;
    }
    t.status = ReadStatus::unreadable;
    t.error = ec;
    t.what = "cannot be read: " + ec.message();
    return t;
  }
  auto plain = cipher.open(rel, raw, &t.what);
  if (!plain) {
    t.status = ReadStatus::damaged;
    return t;
  }
  t.status = ReadStatus::ok;
  t.text = std::move(*plain);
  if (as_written) *as_written = SaveCipher::sealed_as_written(raw);
  return t;
}

RecordRead read_disk(FileOps& fs, const SaveCipher& cipher, const std::filesystem::path& file,
                     const std::string& rel, std::optional<Digest>* known = nullptr) {
  bool as_written = false;
  const TextRead t = read_disk_text(fs, cipher, file, rel, &as_written);
  if (known && t.status == ReadStatus::ok && as_written) *known = digest_of(t.text);
  if (t.status == ReadStatus::missing) return {};
  if (t.status == ReadStatus::ok) return from_text(t.text);
  RecordRead r;
  r.status = t.status;
  r.what = t.what;
  r.error = t.error;
  return r;
}

struct Op {
  enum class Kind { text, lazy, remove };
  Kind kind = Kind::text;
  std::string text;
  std::shared_ptr<const RecordText> lazy;
};

}  // namespace

struct RecordStore::Impl {
  Impl(std::filesystem::path root_dir, std::string_view pass_phrase, std::shared_ptr<FileOps> ops)
      : root(std::move(root_dir)),
        fs(ops ? std::move(ops) : std::make_shared<FileOps>()),
        cipher(pass_phrase),
        writer([this] { run(); }) {}

  ~Impl() {
    {
      const std::lock_guard lock(mutex);
      stopping = true;
    }
    work_cv.notify_one();
    writer.join();
    for (const auto& [rel, what] : failures) {
      qWarning("wuxin: record %s was not saved: %s", rel.c_str(), what.c_str());
    }
  }

  std::filesystem::path file_of(const std::string& rel) const { return root / path_from_utf8(rel); }

  void learn(const std::string& rel, const Digest& holds) {
    const std::lock_guard lock(mutex);
    known.insert_or_assign(rel, holds);
  }
  void forget(const std::string& rel) {
    const std::lock_guard lock(mutex);
    known.erase(rel);
  }

  void enqueue(const std::string& rel, Op op) {
    const bool valid = is_record_path(rel);
    std::unique_lock lock(mutex);
    if (!valid) {
      failures.emplace_back(rel, "not a record path");
      failed_since_flush = true;
      return;
    }
    if (stopped || kept.contains(rel)) return;
    failed_ops.erase(rel);
    ++counts.saves;
    auto [it, added] = pending.try_emplace(rel);
    it->second = std::move(op);
    if (added) hold(rel);
    lock.unlock();
    work_cv.notify_one();
  }

  std::chrono::steady_clock::time_point now() const {
    return window_clock ? window_clock() : std::chrono::steady_clock::now();
  }

  // Queues rel behind the others; the first write after a batch opens the window. Under the lock.
  void hold(const std::string& rel) {
    if (order.empty() && !draining && window.count() > 0) held_since = now();
    order.push_back(rel);
  }

  // Whether the writer may take the queue now. Under the lock.
  bool due() const {
    if (order.empty()) return false;
    return stopping || release || draining || window.count() == 0 || now() - held_since >= window;
  }

  // Ends the window for what is queued now. Under the lock.
  void release_queue() {
    if (order.empty()) return;
    release = true;
    work_cv.notify_one();
  }

  // The newest content the store holds for rel that is not yet on disk.
  std::optional<Op> queued(const std::string& rel) {
    const std::lock_guard lock(mutex);
    if (const auto it = pending.find(rel); it != pending.end()) return it->second;
    if (in_flight && in_flight->first == rel) return in_flight->second;
    return std::nullopt;
  }

  void run() {
    std::unique_lock lock(mutex);
    for (;;) {
      while (!due()) {
        if (stopping && order.empty()) return;
        if (order.empty() || window.count() == 0)
          work_cv.wait(lock);
        else
          work_cv.wait_for(lock, window - (now() - held_since));
      }
      // Once begun, a batch is written to its end, saves made meanwhile included.
      draining = true;
      std::string rel = std::move(order.front());
      order.pop_front();
      auto node = pending.extract(rel);
      in_flight.emplace(std::move(rel), std::move(node.mapped()));
      lock.unlock();
      std::string error;
      std::optional<Digest> holds;
      bool skipped = false;
      try {
        error = store(in_flight->first, in_flight->second, holds, skipped);
      } catch (const std::exception& e) {
        error = in_flight->first + ": " + e.what();
      }
      lock.lock();
      // After a failure nothing is known of the file: the next save writes whatever it holds.
      if (error.empty() && holds)
        known.insert_or_assign(in_flight->first, *holds);
      else
        known.erase(in_flight->first);
      if (error.empty()) ++(skipped ? counts.unchanged : counts.replaced);
      if (!error.empty()) {
        failing.insert(in_flight->first);
        if (!pending.contains(in_flight->first) && !stopped)
          failed_ops.insert_or_assign(in_flight->first, std::move(in_flight->second));
        failures.emplace_back(in_flight->first, std::move(error));
        failed_since_flush = true;
      } else {
        failing.erase(in_flight->first);
      }
      in_flight.reset();
      if (order.empty()) {
        draining = false;
        release = false;
        idle_cv.notify_all();
      }
    }
  }

  // Runs on the writer thread. Returns what went wrong, or nothing; holds receives the digest
  // of what the file holds after a write that succeeded or was not needed.
  std::string store(const std::string& rel, const Op& op, std::optional<Digest>& holds,
                    bool& skipped) {
    const auto target = file_of(rel);
    const auto dir = target.parent_path();
    const auto failed = [&rel](const char* step, std::error_code ec) {
      return std::string(step) + " " + rel + ": " + ec.message();
    };
    if (op.kind == Op::Kind::remove) {
      if (!fs->exists(target)) {
        skipped = true;
        return {};
      }
      if (const auto ec = fs->remove(target)) return failed("removing", ec);
      if (const auto ec = fs->sync_dir(dir)) return failed("syncing the folder of", ec);
      return {};
    }
    const std::string text = op.kind == Op::Kind::lazy ? op.lazy->text() : op.text;
    if (text.size() > max_record_bytes) return "writing " + rel + ": record too large";
    const Digest digest = digest_of(text);
    {
      const std::lock_guard lock(mutex);
      if (const auto it = known.find(rel); it != known.end() && it->second == digest) {
        holds = digest;
        skipped = true;
        return {};
      }
    }
    const std::string sealed = cipher.seal(rel, text);

    if (!fs->exists(dir)) {
      if (const auto ec = fs->create_directories(dir)) return failed("creating the folder of", ec);
      // The new folder's entry must be durable too, or a crash can lose the whole folder.
      if (const auto ec = fs->sync_dir(dir.parent_path()))
        return failed("syncing the parent folder of", ec);
    }
    // In the record's own folder, so the rename below cannot cross file systems.
    auto tmp = target;
    tmp += ".tmp";
    const auto abandon = [&](const char* step, std::error_code ec) {
      fs->remove(tmp);
      return failed(step, ec);
    };
    int fd = -1;
    if (const auto ec = fs->open_write(tmp, fd)) return abandon("writing", ec);
    const auto abandon_open = [&](const char* step, std::error_code ec) {
      fs->close(fd);
      return abandon(step, ec);
    };
    for (std::size_t done = 0; done < sealed.size();) {
      std::size_t n = 0;
      if (const auto ec = fs->write(fd, sealed.data() + done, sealed.size() - done, n))
        return abandon_open("writing", ec);
      // A write that makes no progress would loop for ever; the disk is as good as full.
      if (n == 0 || n > sealed.size() - done)
        return abandon_open("writing", std::make_error_code(std::errc::io_error));
      done += n;
    }
    // The same descriptor that wrote: a write-back error is only sure to show on it.
    if (const auto ec = fs->sync(fd)) return abandon_open("syncing", ec);
    if (const auto ec = fs->close(fd)) return abandon("closing", ec);
    if (const auto ec = fs->rename(tmp, target)) return abandon("replacing", ec);
    // The new content is in place; only its durability across a power cut is in doubt.
    if (const auto ec = fs->sync_dir(dir)) return failed("syncing the folder of", ec);
    holds = digest;
    return {};
  }

  const std::filesystem::path root;
  const std::shared_ptr<FileOps> fs;
  const SaveCipher cipher;

  std::mutex mutex;
  std::condition_variable work_cv;
  std::condition_variable idle_cv;
  std::deque<std::string> order;  // files with pending content, oldest first
  std::unordered_map<std::string, Op> pending;
  std::optional<std::pair<std::string, Op>> in_flight;  // only the writer changes its Op
  std::vector<std::pair<std::string, std::string>> failures;
  std::unordered_set<std::string> failing;         // files whose latest write failed
  std::unordered_set<std::string> kept;            // never written over again in this run
  std::unordered_map<std::string, Op> failed_ops;  // content of failed writes, for a retry
  std::unordered_map<std::string, Digest> known;   // what a file holds, as far as we know
  bool stopped = false;                            // nothing is written any more
  bool failed_since_flush = false;
  bool stopping = false;

  std::chrono::steady_clock::duration window{0};
  WindowClock window_clock;                          // empty: the steady clock
  std::chrono::steady_clock::time_point held_since;  // when the queue's window opened
  WriteCounts counts;
  bool release = false;   // the window ended early: write what is queued
  bool draining = false;  // the writer is in a batch

  std::function<void(const SetAside&)> damage_listener;
  std::function<void(const std::string&, std::error_code)> unreadable_listener;
  std::function<void(const std::string&, const std::string&)> failure_listener;

  std::thread writer;  // last, so it starts once everything above exists
};

RecordStore::RecordStore(std::filesystem::path root, std::string_view pass_phrase,
                         std::shared_ptr<FileOps> fs)
    : root_(std::move(root)), impl_(std::make_unique<Impl>(root_, pass_phrase, std::move(fs))) {}

RecordStore::~RecordStore() { flush(); }

// Read-your-writes: queued content wins over the disk. A write that failed is dropped from the
// queue, so later reads return what the disk holds (the previous record, or missing) until a
// new save of that file succeeds; the game never reads back content a restart would not see.
RecordRead RecordStore::read(const std::string& rel, OnDamage on_damage) {
  if (!is_record_path(rel)) return damaged("not a record path");
  if (const auto op = impl_->queued(rel)) {
    if (op->kind == Op::Kind::remove) return {};
    return from_text(op->kind == Op::Kind::lazy ? op->lazy->text() : op->text);
  }
  std::optional<Digest> holds;
  RecordRead r = read_disk(*impl_->fs, impl_->cipher, impl_->file_of(rel), rel, &holds);
  if (holds) impl_->learn(rel, *holds);
  answer(rel, r.status, r.what, r.error, on_damage);
  return r;
}

TextRead RecordStore::read_text(const std::string& rel, OnDamage on_damage) {
  TextRead t;
  if (!is_record_path(rel)) {
    t.status = ReadStatus::damaged;
    t.what = "not a record path";
    return t;
  }
  if (const auto op = impl_->queued(rel)) {
    if (op->kind == Op::Kind::remove) return t;
    t.status = ReadStatus::ok;
    t.text = op->kind == Op::Kind::lazy ? op->lazy->text() : op->text;
    return t;
  }
  bool as_written = false;
  t = read_disk_text(*impl_->fs, impl_->cipher, impl_->file_of(rel), rel, &as_written);
  if (t.status == ReadStatus::ok && as_written) impl_->learn(rel, digest_of(t.text));
  answer(rel, t.status, t.what, t.error, on_damage);
  return t;
}

void RecordStore::answer(const std::string& rel, ReadStatus status, const std::string& what,
                         std::error_code error, OnDamage on_damage) {
  // A folder or FIFO in a record's place would make every later write of it fail: it goes
  // aside even for owners that take damage for an empty record.
  if (status == ReadStatus::damaged &&
      (on_damage == OnDamage::set_aside || error == not_a_regular_file()))
    set_aside(rel, what);
  if (status == ReadStatus::unreadable) report_unreadable(rel, error);
}

void RecordStore::report_damaged(const std::string& rel, const std::string& what) {
  if (is_record_path(rel)) set_aside(rel, what);
}

// Kept for support, and out of the way so the owner's next save does not overwrite it. Earlier
// copies stay: the first free name of "<name>.corrupt", "<name>.corrupt.1", ... is taken.
void RecordStore::set_aside(const std::string& rel, const std::string& what) {
  constexpr int max_copies = 1000;
  FileOps& fs = *impl_->fs;
  const auto file = impl_->file_of(rel);
  impl_->forget(rel);
  SetAside report{rel, what, {}, {}};
  for (int n = 0;; ++n) {
    if (n == max_copies) {
      report.not_moved = std::make_error_code(std::errc::file_exists);
      break;
    }
    const std::string suffix = n == 0 ? ".corrupt" : ".corrupt." + std::to_string(n);
    auto aside = file;
    aside += suffix;
    if (fs.exists(aside)) continue;
    report.not_moved = fs.rename(file, aside);
    if (!report.not_moved) report.kept_as = rel + suffix;
    break;
  }
  if (report.not_moved) {
    const std::lock_guard lock(impl_->mutex);
    impl_->kept.insert(rel);
  }
  if (impl_->damage_listener) impl_->damage_listener(report);
}

void RecordStore::report_unreadable(const std::string& rel, std::error_code why) {
  {
    const std::lock_guard lock(impl_->mutex);
    if (!impl_->kept.insert(rel).second) return;
  }
  if (impl_->unreadable_listener) impl_->unreadable_listener(rel, why);
}

void RecordStore::stop_writing() {
  const std::lock_guard lock(impl_->mutex);
  impl_->stopped = true;
  impl_->pending.clear();
  impl_->order.clear();
  impl_->failed_ops.clear();
  impl_->release = false;
}

void RecordStore::retry_failed() {
  std::unique_lock lock(impl_->mutex);
  if (impl_->failed_ops.empty()) return;
  for (auto& [rel, op] : impl_->failed_ops) {
    if (impl_->pending.try_emplace(rel, std::move(op)).second) impl_->hold(rel);
  }
  impl_->failed_ops.clear();
  lock.unlock();
  impl_->work_cv.notify_one();
}

bool RecordStore::is_kept(const std::string& rel) const {
  const std::lock_guard lock(impl_->mutex);
  return impl_->stopped || impl_->kept.contains(rel);
}

bool RecordStore::writes_failing() const {
  const std::lock_guard lock(impl_->mutex);
  return !impl_->failing.empty();
}

bool RecordStore::exists(const std::string& rel) {
  if (!is_record_path(rel)) return false;
  if (const auto op = impl_->queued(rel)) return op->kind != Op::Kind::remove;
  return impl_->fs->exists(impl_->file_of(rel));
}

std::optional<std::vector<std::string>> RecordStore::list(const std::string& folder) {
  if (!is_record_path(folder)) return std::nullopt;
  const std::string prefix = folder + "/";
  std::set<std::string> names;
  const auto take = [&](const std::string& rel, const Op& op) {
    if (!rel.starts_with(prefix) || rel.find('/', prefix.size()) != std::string::npos) return;
    const std::string name = rel.substr(prefix.size());
    if (op.kind == Op::Kind::remove)
      names.erase(name);
    else
      names.insert(name);
  };
  // Under the lock, so no write lands between the listing and the queue: what the writer has
  // finished is on disk, and the write in flight and the queued ones are laid over it.
  const std::lock_guard lock(impl_->mutex);
  std::vector<std::string> on_disk;
  if (impl_->fs->list_dir(impl_->file_of(folder), on_disk)) return std::nullopt;
  for (std::string& n : on_disk)
    if (!n.ends_with(".tmp")) names.insert(std::move(n));
  if (impl_->in_flight) take(impl_->in_flight->first, impl_->in_flight->second);
  for (const auto& [rel, op] : impl_->pending) take(rel, op);
  return std::vector<std::string>(names.begin(), names.end());
}

void RecordStore::write(const std::string& rel, const Json& value) {
  impl_->enqueue(rel, Op{Op::Kind::text, dump_record(value), nullptr});
}

void RecordStore::write_text(const std::string& rel, std::string json_text) {
  impl_->enqueue(rel, Op{Op::Kind::text, std::move(json_text), nullptr});
}

void RecordStore::write_text(const std::string& rel, std::shared_ptr<const RecordText> text) {
  impl_->enqueue(rel, Op{Op::Kind::lazy, {}, std::move(text)});
}

void RecordStore::remove(const std::string& rel) {
  impl_->enqueue(rel, Op{Op::Kind::remove, {}, nullptr});
}

bool RecordStore::flush() {
  std::unique_lock lock(impl_->mutex);
  impl_->release_queue();
  impl_->idle_cv.wait(lock, [this] { return impl_->order.empty() && !impl_->in_flight; });
  return !std::exchange(impl_->failed_since_flush, false);
}

RecordStore::WriteCounts RecordStore::write_counts() const {
  const std::lock_guard lock(impl_->mutex);
  return impl_->counts;
}

void RecordStore::write_now() {
  const std::lock_guard lock(impl_->mutex);
  impl_->release_queue();
}

void RecordStore::set_write_window(std::chrono::milliseconds window, WindowClock now) {
  {
    const std::lock_guard lock(impl_->mutex);
    impl_->window = window;
    impl_->window_clock = std::move(now);
    impl_->held_since = impl_->now();
  }
  impl_->work_cv.notify_one();
}

void RecordStore::set_damage_listener(std::function<void(const SetAside&)> fn) {
  impl_->damage_listener = std::move(fn);
}

void RecordStore::set_unreadable_listener(
    std::function<void(const std::string& rel, std::error_code)> fn) {
  impl_->unreadable_listener = std::move(fn);
}

void RecordStore::set_failure_listener(
    std::function<void(const std::string& rel, const std::string& what)> fn) {
  impl_->failure_listener = std::move(fn);
}

void RecordStore::poll() {
  if (impl_->window_clock) {
    // The steady clock wakes the writer by itself; a test's clock moves only when told.
    const std::lock_guard lock(impl_->mutex);
    if (impl_->due()) impl_->work_cv.notify_one();
  }
  // Without a listener they stay queued, and are logged when the store closes.
  if (!impl_->failure_listener) return;
  std::vector<std::pair<std::string, std::string>> failures;
  {
    const std::lock_guard lock(impl_->mutex);
    failures.swap(impl_->failures);
  }
  for (const auto& [rel, what] : failures) impl_->failure_listener(rel, what);
}

RecordRead RecordStore::read_file(const std::filesystem::path& root, const std::string& rel,
                                  std::string_view pass_phrase) {
  if (!is_record_path(rel)) return damaged("not a record path");
  FileOps fs;
  const SaveCipher cipher(pass_phrase);
  return read_disk(fs, cipher, root / path_from_utf8(rel), rel);
}

}  // namespace wuxin
