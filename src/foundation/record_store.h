#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "foundation/json_record.h"

namespace wuxin {

class FileOps;
class SaveCipher;

// damaged: the file was read whole and does not authenticate or parse, or it is no plain file.
// unreadable: the file could not be read right now (permission, I/O error, no memory, ...);
// nothing is known of its content, so it is left alone.
enum class ReadStatus { missing, ok, damaged, unreadable };

// What a reader wants done with a file that exists but does not authenticate or parse.
enum class OnDamage {
  set_aside,       // move it to "<name>.corrupt" and tell the damage listener (most records)
  treat_as_empty,  // leave it to be replaced by the next write, say nothing (shop stock);
                   // anything but a plain file is still set aside
};

struct RecordRead {
  ReadStatus status = ReadStatus::missing;
  Json value;             // the record when status is ok
  std::string what;       // why it is damaged or unreadable, for logs and the wuxin-save tool
  std::error_code error;  // why it is unreadable, or not_a_regular_file() when damaged so
  bool found() const { return status == ReadStatus::ok; }
};

// A record's decrypted JSON text, for owners that parse it themselves (the game log, which can
// be long). damaged here means it did not authenticate; the text may still not be JSON.
struct TextRead {
  ReadStatus status = ReadStatus::missing;
  std::string text;
  std::string what;
  std::error_code error;
  bool found() const { return status == ReadStatus::ok; }
};

// What became of a damaged record.
struct SetAside {
  std::string rel;
  std::string what;           // why it is damaged
  std::string kept_as;        // where it was moved ("info/playerInfo.sav.corrupt.1"); empty if not
  std::error_code not_moved;  // why it could not be moved; it is then left where it was
};

// Text of a record built on the writer thread, for records too large to copy on every save
// (the game log). text() must only read immutable state: it runs on the writer thread, and on
// the reading thread when a read finds it still queued.
class RecordText {
 public:
  virtual ~RecordText() = default;
  virtual std::string text() const = 0;
};

// Every record file of the game goes through here. Files are relative paths inside the data
// directory ("GlobalGameData.sav", "info/playerInfo.sav", "enemy/小工.sav"), '/'-separated,
// without empty, "." or ".." parts; any other path is refused (a failed write, a damaged read).
//
// Writes are queued and done by a writer thread: the newest content of each file wins (saves
// of one file between two writes coalesce), each file is encrypted and replaced atomically
// (temp file, fsync, rename, fsync of the folder). Reads see content still queued. The
// subdirectories are created before the first write into them. A file is not replaced by
// the text it is known to hold already (last written by this store, or read from disk).
//
// With a write window, queued writes wait for at most that long after the first of them and
// then go to disk together; write_now() and flush() end the window early. A kill or a power
// cut then loses at most the saves of one window (and the write under way).
//
// A failed write leaves the previous file in place and is reported twice: flush() returns
// false and poll() hands it to the failure listener. Reads return what the disk holds until a
// later save of that file succeeds; the failed content is kept for retry_failed(), unless a
// newer save of the file replaces it.
//
// A record is never written over for the rest of the run once it was found unreadable, or
// damaged and impossible to move aside: later writes and removals of it are dropped, since
// what is on disk may be all that is left of the player's progress.
//
// One store is used from one thread (the main thread); read_file() from any.
class RecordStore {
 public:
  RecordStore(std::filesystem::path root, std::string_view pass_phrase,
              std::shared_ptr<FileOps> fs = nullptr);
  RecordStore(const RecordStore&) = delete;
  RecordStore& operator=(const RecordStore&) = delete;
  ~RecordStore();  // flushes

  const std::filesystem::path& root() const { return root_; }

  RecordRead read(const std::string& rel, OnDamage on_damage = OnDamage::set_aside);
  TextRead read_text(const std::string& rel, OnDamage on_damage = OnDamage::set_aside);
  bool exists(const std::string& rel);
  // The names of the records in a folder of the data directory ("log"), as reads would see
  // them: on disk or queued, less those queued for removal. None when the folder cannot be
  // listed; an absent folder holds no record.
  std::optional<std::vector<std::string>> list(const std::string& folder);

  void write(const std::string& rel, const Json& value);
  void write_text(const std::string& rel, std::string json_text);
  void write_text(const std::string& rel, std::shared_ptr<const RecordText> text);
  // Deletes a record file (only the shop stock is ever deleted).
  void remove(const std::string& rel);

  // Waits until every queued write is on disk. False if any write since the last flush failed.
  bool flush();
  // Ends the window: everything queued goes to disk now. Does not wait for it (flush() does).
  void write_now();

  // Saves handed to the store, and what became of them, since it opened (for measuring).
  struct WriteCounts {
    std::int64_t saves = 0;      // write, write_text and remove calls taken
    std::int64_t replaced = 0;   // files replaced or removed on disk
    std::int64_t unchanged = 0;  // writes not made: the file holds that text already
  };
  WriteCounts write_counts() const;

  // Where the window's time comes from. Tests give their own; it is read on the writer
  // thread too, and the writer looks at it again whenever poll() is called.
  using WindowClock = std::function<std::chrono::steady_clock::time_point()>;
  // Zero (the default) writes at once. Without a clock, the steady clock.
  void set_write_window(std::chrono::milliseconds window, WindowClock now = {});

  // For owners that parse the text themselves: the text of rel does not parse. Moves the file
  // aside and tells the damage listener, as read() does.
  void report_damaged(const std::string& rel, const std::string& what);
  // rel could not be read for a reason that says nothing of its content: it is kept from
  // being written over and the unreadable listener is told (once per file).
  void report_unreadable(const std::string& rel, std::error_code why);
  // Drops every later write and removal, for the rest of the store's life (a world that could
  // not be read must not be replaced piecemeal by a new one).
  void stop_writing();
  bool is_kept(const std::string& rel) const;
  // Whether some file's latest write attempt failed (and none has succeeded since).
  bool writes_failing() const;
  // Queues again the content of every write that failed and was not replaced since.
  void retry_failed();

  // Listeners are called on the thread that calls read() or poll(), never on the writer thread.
  void set_damage_listener(std::function<void(const SetAside&)> fn);
  void set_unreadable_listener(std::function<void(const std::string& rel, std::error_code)> fn);
  void set_failure_listener(
      std::function<void(const std::string& rel, const std::string& what)> fn);
  // Delivers write failures reported by the writer thread since the last poll.
  void poll();

  // Decrypts and parses one record file outside any store (the wuxin-save tool).
  static RecordRead read_file(const std::filesystem::path& root, const std::string& rel,
                              std::string_view pass_phrase);

 private:
  struct Impl;
  void set_aside(const std::string& rel, const std::string& what);
  // After a read from disk: sets aside or keeps the file as its status asks.
  void answer(const std::string& rel, ReadStatus status, const std::string& what,
              std::error_code error, OnDamage on_damage);
  std::filesystem::path root_;
  std::unique_ptr<Impl> impl_;
};

}  // namespace wuxin
