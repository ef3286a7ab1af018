#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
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

// The game's journal, kept for good in GameLog.sav: numbered entries, read lazily, written
// whole after every entry. The file text is kept serialized in append-only chunks, so an
// entry costs the same on the main thread however long the log is; the whole text is put
// together, encrypted and written on the record store's writer thread.
class LogGame {
 public:
  static constexpr const char* file_name = "GameLog.sav";
  using Now = std::function<QDateTime()>;

  explicit LogGame(RecordStore& store, Now now = {});
  ~LogGame();

  void add_log(const QString& log_main, const QString& log_type, const QString& log_tier,
               std::optional<std::int64_t> fight = std::nullopt);
  // Reads GameLog.sav. A damaged file is set aside and counts as an empty log. True if the
  // file exists.
  bool load_log();
  void save_log();
  // Loads unless the log was already read in this run.
  void ensure_loaded();

  std::int64_t logNum() const { return logNum_; }
  bool has_load() const { return has_load_; }
  const std::map<std::int64_t, LogEntry>& all_log() const { return all_log_; }
  const LogEntry* entry(std::int64_t number) const;

  static QString stamp(const QDateTime& t);

 private:
  class Text;
  struct Chunk;

  void append_fragment(std::int64_t number, const LogEntry& e);
  void rebuild_text();

  RecordStore& store_;
  Now now_;
  std::int64_t logNum_ = 0;
  std::map<std::int64_t, LogEntry> all_log_;
  bool has_load_ = false;
  std::vector<std::shared_ptr<Chunk>> chunks_;
};

}  // namespace wuxin
