#include "world/log_game.h"

#include <algorithm>
#include <cstring>

#include "foundation/record_store.h"

namespace wuxin {

// A block of serialized text that is only ever appended to within its capacity, so the bytes a
// snapshot has seen never change while the writer thread reads them.
struct LogGame::Chunk {
  explicit Chunk(std::size_t cap) : data(new char[cap]), capacity(cap) {}
  std::unique_ptr<char[]> data;
  std::size_t capacity;
  std::size_t size = 0;  // touched by the main thread only; snapshots copy it
};

class LogGame::Text final : public RecordText {
 public:
  std::vector<std::pair<std::shared_ptr<const Chunk>, std::size_t>> parts;
  std::size_t total = 0;

  std::string text() const override {
    std::string out;
    out.reserve(total + 2);
    out.push_back('{');
    for (const auto& [chunk, len] : parts) out.append(chunk->data.get(), len);
    out.push_back('}');
    return out;
  }
};

namespace {

constexpr std::size_t chunk_capacity = 256 * 1024;

Json entry_json(const LogEntry& e) {
  Json j = Json::object();
  j["log_main"] = e.log_main.toStdString();
  j["log_type"] = e.log_type.toStdString();
  j["log_tier"] = e.log_tier.toStdString();
  j["real_time"] = e.real_time.toStdString();
  j["game_time"] = e.game_time.toStdString();
  return j;
}

QString text_field(const Json& obj, const char* key) {
  return QString::fromStdString(get_text(obj, key, std::string()));
}

}  // namespace

LogGame::LogGame(RecordStore& store, Now now) : store_(store), now_(std::move(now)) {
  if (!now_) now_ = [] { return QDateTime::currentDateTime(); };
}

LogGame::~LogGame() = default;

QString LogGame::stamp(const QDateTime& t) {
  return t.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

const LogEntry* LogGame::entry(std::int64_t number) const {
  const auto it = all_log_.find(number);
  return it == all_log_.end() ? nullptr : &it->second;
}

void LogGame::ensure_loaded() {
  if (!has_load_) load_log();
}

bool LogGame::load_log() {
  has_load_ = true;
  all_log_.clear();
  logNum_ = 0;
  const RecordRead read = store_.read(file_name, OnDamage::treat_as_empty);
  if (read.found() && read.value.is_object()) {
    for (const auto& [key, value] : read.value.items()) {
      const auto number = parse_whole_key(key);
      if (!number || *number < 0 || !value.is_object()) continue;
      all_log_[*number] = LogEntry{text_field(value, "log_main"), text_field(value, "log_type"),
                                   text_field(value, "log_tier"), text_field(value, "real_time"),
                                   text_field(value, "game_time")};
    }
    if (!all_log_.empty()) logNum_ = all_log_.rbegin()->first + 1;
  }
  rebuild_text();
  return read.status != ReadStatus::missing;
}

void LogGame::add_log(const QString& log_main, const QString& log_type, const QString& log_tier) {
  ensure_loaded();
  const QString now = stamp(now_());
  const std::int64_t number = logNum_++;
  const LogEntry& e = all_log_[number] = LogEntry{log_main, log_type, log_tier, now, now};
  append_fragment(number, e);
  save_log();
}

void LogGame::save_log() {
  auto text = std::make_shared<Text>();
  for (const auto& c : chunks_) {
    text->parts.emplace_back(c, c->size);
    text->total += c->size;
  }
  store_.write_text(file_name, std::move(text));
}

void LogGame::append_fragment(std::int64_t number, const LogEntry& e) {
  const bool first = chunks_.empty() || (chunks_.size() == 1 && chunks_.front()->size == 0);
  std::string fragment = first ? std::string() : std::string(",");
  fragment += Json(std::to_string(number)).dump();
  fragment += ':';
  fragment += dump_record(entry_json(e));
  if (chunks_.empty() || chunks_.back()->capacity - chunks_.back()->size < fragment.size())
    chunks_.push_back(std::make_shared<Chunk>(std::max(chunk_capacity, fragment.size())));
  Chunk& c = *chunks_.back();
  std::memcpy(c.data.get() + c.size, fragment.data(), fragment.size());
  c.size += fragment.size();
}

void LogGame::rebuild_text() {
  // Snapshots already handed to the writer keep their own chunks alive.
  chunks_.clear();
  for (const auto& [number, e] : all_log_) append_fragment(number, e);
}

}  // namespace wuxin
