#include "world/log_game.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <system_error>

#include <simdjson.h>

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

// Entries are numbered one by one from 0; a number past what a JSON real holds exactly was
// never written by the game, and one near the 64-bit limit would overflow the next number.
constexpr std::int64_t max_entry_number = std::int64_t{1} << 53;

// JSON string escaping by hand: the fragments are rebuilt for every entry when a long log is
// loaded, and a JSON tree per entry costs several times more.
void append_json_string(std::string& out, const QString& text) {
  static constexpr char hex[] = "0123456789abcdef";
  const QByteArray utf8 = text.toUtf8();
  out.push_back('"');
  for (const char c : utf8) {
    const auto u = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out.push_back('\\');
      out.push_back(c);
    } else if (c == '\n') {
      out += "\\n";
    } else if (u < 0x20) {
      out += "\\u00";
      out.push_back(hex[u >> 4]);
      out.push_back(hex[u & 0xF]);
    } else {
      out.push_back(c);
    }
  }
  out.push_back('"');
}

std::string entry_fragment(std::int64_t number, const LogEntry& e) {
  std::string out;
  out.reserve(64 + static_cast<std::size_t>(e.log_main.size()) * 3);
  out.push_back('"');
  out += std::to_string(number);
  out += "\":{\"log_main\":";
  append_json_string(out, e.log_main);
  out += ",\"log_type\":";
  append_json_string(out, e.log_type);
  out += ",\"log_tier\":";
  append_json_string(out, e.log_tier);
  out += ",\"real_time\":";
  append_json_string(out, e.real_time);
  out += ",\"game_time\":";
  append_json_string(out, e.game_time);
  if (e.fight) {
    out += ",\"fight\":";
    out += std::to_string(*e.fight);
  }
  out.push_back('}');
  return out;
}

QString utf8(std::string_view v) {
  return QString::fromUtf8(v.data(), static_cast<qsizetype>(v.size()));
}

// A record id as any JSON number holding a whole value; anything else names no record.
std::optional<std::int64_t> fight_id(simdjson::dom::element v) {
  std::int64_t i = 0;
  if (v.get(i) == simdjson::SUCCESS) return i;
  double d = 0;
  if (v.get(d) == simdjson::SUCCESS && std::trunc(d) == d && std::abs(d) <= 9.0e15)
    return static_cast<std::int64_t>(d);
  return std::nullopt;
}

// The log can hold many thousands of entries, so it is read with a fast parser straight into
// entries instead of through a JSON tree. Later keys win, as in every record. Returns the
// parser's error when the text is no JSON object: the log is then damaged, unless the parser
// only ran out of memory.
simdjson::error_code parse_log(const std::string& text, std::map<std::int64_t, LogEntry>& out) {
  simdjson::dom::parser parser;
  if (const auto e = parser.allocate(text.size() + 1, max_record_depth); e != simdjson::SUCCESS)
    return e;
  const simdjson::padded_string padded(text);
  simdjson::dom::object top;
  if (const auto e = parser.parse(padded).get(top); e != simdjson::SUCCESS) return e;
  for (const auto field : top) {
    const auto number = parse_whole_key(field.key);
    simdjson::dom::object obj;
    if (!number || *number < 0 || *number > max_entry_number ||
        field.value.get(obj) != simdjson::SUCCESS)
      continue;
    LogEntry e;
    std::string_view real_time;
    for (const auto f : obj) {
      if (f.key == "fight") {
        e.fight = fight_id(f.value);
        continue;
      }
      std::string_view v;
      if (f.value.get(v) != simdjson::SUCCESS) continue;
      if (f.key == "log_main")
        e.log_main = utf8(v);
      else if (f.key == "log_type")
        e.log_type = utf8(v);
      else if (f.key == "log_tier")
        e.log_tier = utf8(v);
      else if (f.key == "real_time")
        e.real_time = utf8(real_time = v);
      // The two stamps are nearly always the same text: share it.
      else if (f.key == "game_time")
        e.game_time = v == real_time ? e.real_time : utf8(v);
    }
    out[*number] = std::move(e);
  }
  return simdjson::SUCCESS;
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
  // A damaged log is set aside like every other record and a new one begins; one that cannot
  // be read now is left alone by the store, and the entries of this run stay in memory.
  const TextRead read = store_.read_text(file_name);
  if (read.found()) {
    if (const auto e = parse_log(read.text, all_log_); e != simdjson::SUCCESS) {
      all_log_.clear();
      if (e == simdjson::MEMALLOC)
        store_.report_unreadable(file_name, std::make_error_code(std::errc::not_enough_memory));
      else
        store_.report_damaged(file_name, simdjson::error_message(e));
    }
  }
  if (!all_log_.empty()) logNum_ = all_log_.rbegin()->first + 1;
  rebuild_text();
  return read.status != ReadStatus::missing;
}

void LogGame::add_log(const QString& log_main, const QString& log_type, const QString& log_tier,
                      std::optional<std::int64_t> fight) {
  ensure_loaded();
  const QString now = stamp(now_());
  const std::int64_t number = logNum_++;
  const LogEntry& e = all_log_[number] = LogEntry{log_main, log_type, log_tier, now, now, fight};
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
  fragment += entry_fragment(number, e);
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
