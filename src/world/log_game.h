#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <QDateTime>
#include <QString>

namespace wuxin {

class RecordStore;

struct LogEntry {
  QString log_main;
  QString log_type;                   // "系统", "入景", "发现", "查看", "基本", "设置"
  QString log_tier;                   // "T1" to "T9"
  QString real_time;                  // "yyyy-MM-dd HH:mm:ss", local time
  QString game_time;                  // the same stamp
  std::optional<std::int64_t> fight;  // the fight record of a fight's entry, for its replay
  friend bool operator==(const LogEntry&, const LogEntry&) = default;
};

// How many entries of each tier and type a part of the log holds.
struct LogTally {
  std::map<std::pair<QString, QString>, std::int64_t> counts;  // (tier, type) -> entries
  std::int64_t entries() const;
  void add(const LogEntry& e) { ++counts[{e.log_tier, e.log_type}]; }
  friend bool operator==(const LogTally&, const LogTally&) = default;
};

// One segment of the log as read: its entries, oldest first.
struct LogPage {
  std::vector<std::pair<std::int64_t, LogEntry>> entries;
};

// The game's journal, kept for good: numbered entries in segments of a fixed size by number,
// log/<n>.sav holding the entries n * 1000 to n * 1000 + 999. Each segment says by itself which
// entries it holds, so nothing else can disagree with it. Only the last segment is held in
// memory and written after every entry; the earlier ones are closed and never change. Their
// tallies of tiers and types are kept in log/summary.sav, a cache for the log screen that is
// checked against every segment it reads and made again from the segments when it is missing,
// damaged or short. An old single-file GameLog.sav is converted once: it is removed only once
// every segment is on disk, and a conversion cut short is done again at the next start.
class LogGame {
 public:
  static constexpr const char* file_name = "GameLog.sav";  // the old single-file log
  static constexpr const char* folder = "log";
  static constexpr std::int64_t entries_per_segment = 1000;
  using Now = std::function<QDateTime()>;

  explicit LogGame(RecordStore& store, Now now = {});
  ~LogGame();

  void add_log(const QString& log_main, const QString& log_type, const QString& log_tier,
               std::optional<std::int64_t> fight = std::nullopt);
  // Reads the last segment (converting an old GameLog.sav first). A damaged segment is set
  // aside; the numbering then goes on past it. True if there was a log on file.
  bool load_log();
  // Writes the last segment (and the summary when it changed).
  void save_log();
  // Loads unless the log was already read in this run.
  void ensure_loaded();

  std::int64_t logNum() const { return logNum_; }
  bool has_load() const { return has_load_; }
  // One entry, read from its segment when it is not the last one.
  std::optional<LogEntry> entry(std::int64_t number);
  // Every entry, reading every segment: for tests and tools, not for the game.
  std::map<std::int64_t, LogEntry> read_all();

  // The segments that hold entries, oldest first, with what each holds. Reads the summary
  // once per run, and the segments it does not cover.
  std::vector<std::pair<std::int64_t, LogTally>> tallies();
  // The entries of one segment; a closed one is read from its file (a few stay cached).
  std::shared_ptr<const LogPage> page(std::int64_t segment);
  // Forgets the cached segments (the log screen was closed).
  void drop_pages();

  static std::int64_t segment_of(std::int64_t number) { return number / entries_per_segment; }
  static std::string segment_path(std::int64_t segment);
  static std::string summary_path();
  // Whether rel is one of the log's files: a segment or the summary.
  static bool is_log_path(std::string_view rel);

  static QString stamp(const QDateTime& t);

 private:
  class Text;
  struct Chunk;
  struct Closed {
    std::optional<LogTally> tally;  // once known, from the summary or from reading it
    bool held_back = false;         // could not be read in this run: shows as empty
  };

  bool convert_old_log();
  void read_summary();
  void write_summary();
  std::shared_ptr<const LogPage> read_segment(std::int64_t segment);
  void close_open_segment();
  const LogTally& open_tally();
  void append_fragment(std::int64_t number, const LogEntry& e);
  void adopt_text(const std::string& text);
  void rebuild_text();

  RecordStore& store_;
  Now now_;
  std::int64_t logNum_ = 0;
  bool has_load_ = false;
  // Nothing of the log is written in this run: its files could not be looked at, and what is
  // on disk may be all that is left of it.
  bool hold_writes_ = false;

  std::int64_t open_ = 0;  // the segment entries are added to
  std::map<std::int64_t, LogEntry> open_entries_;
  std::optional<LogTally> open_tally_;  // of open_entries_, once asked for
  std::vector<std::shared_ptr<Chunk>> chunks_;

  std::map<std::int64_t, Closed> closed_;  // every segment before the open one on file
  bool summary_read_ = false;
  bool summary_dirty_ = false;
  std::vector<std::pair<std::int64_t, std::shared_ptr<const LogPage>>> cache_;  // newest use last
};

}  // namespace wuxin
