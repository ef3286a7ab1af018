#include "world/log_game.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <iterator>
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

constexpr std::size_t chunk_capacity = 64 * 1024;
// Segments read for the log screen that stay in memory: the page on screen and its neighbours.
constexpr std::size_t cached_pages = 3;

// Entries are numbered one by one from 0; a number past what a JSON real holds exactly was
// never written by the game, and one near the 64-bit limit would overflow the next number.
constexpr std::int64_t max_entry_number = std::int64_t{1} << 53;

// JSON string escaping by hand: the fragments are rebuilt for every entry of the last segment
// when the log is loaded, and a JSON tree per entry costs several times more.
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

// A whole segment's text, for the conversion, which writes each segment once.
std::string segment_text(const std::map<std::int64_t, LogEntry>::const_iterator from,
                         const std::map<std::int64_t, LogEntry>::const_iterator to) {
  std::string out = "{";
  for (auto it = from; it != to; ++it) {
    if (it != from) out.push_back(',');
    out += entry_fragment(it->first, it->second);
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

std::string utf8_of(const QString& s) { return s.toStdString(); }

// The log is read with a fast parser straight into entries instead of through a JSON tree.
// Later keys win, as in every record; numbers outside [first, last] are left out. Returns the
// parser's error when the text is no JSON object: the file is then damaged, unless the parser
// only ran out of memory.
simdjson::error_code parse_log(const std::string& text, std::int64_t first, std::int64_t last,
                               std::map<std::int64_t, LogEntry>& out) {
  simdjson::dom::parser parser;
  if (const auto e = parser.allocate(text.size() + 1, max_record_depth); e != simdjson::SUCCESS)
    return e;
  const simdjson::padded_string padded(text);
  simdjson::dom::object top;
  if (const auto e = parser.parse(padded).get(top); e != simdjson::SUCCESS) return e;
  for (const auto field : top) {
    const auto number = parse_whole_key(field.key);
    simdjson::dom::object obj;
    if (!number || *number < first || *number > last || field.value.get(obj) != simdjson::SUCCESS)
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

std::int64_t first_of(std::int64_t segment) { return segment * LogGame::entries_per_segment; }
std::int64_t last_of(std::int64_t segment) {
  return std::min(max_entry_number, first_of(segment) + LogGame::entries_per_segment - 1);
}
constexpr std::int64_t last_segment = max_entry_number / LogGame::entries_per_segment;

// "log/<n>.sav" with n written as the game writes it (no sign, no leading zero): any other
// spelling is no segment, so two names never hold the same entries.
std::optional<std::int64_t> segment_of_name(std::string_view name) {
  if (!name.ends_with(".sav")) return std::nullopt;
  name.remove_suffix(4);
  if (name.empty() || (name.size() > 1 && name.front() == '0')) return std::nullopt;
  std::int64_t n = 0;
  const auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), n);
  if (ec != std::errc() || end != name.data() + name.size() || n < 0 || n > last_segment)
    return std::nullopt;
  return n;
}

constexpr char summary_name[] = "summary.sav";

// The summary: {"segments": {"<n>": [[tier, type, count], ...], ...}}, closed segments only.
std::string summary_text(const std::map<std::int64_t, LogTally>& tallies) {
  Json segments = Json::object();
  for (const auto& [segment, tally] : tallies) {
    Json kinds = Json::array();
    for (const auto& [kind, count] : tally.counts)
      kinds.push_back(Json::array({utf8_of(kind.first), utf8_of(kind.second), count}));
    segments[std::to_string(segment)] = std::move(kinds);
  }
  return dump_record(Json{{"segments", std::move(segments)}});
}

std::map<std::int64_t, LogTally> parse_summary(const Json& value) {
  std::map<std::int64_t, LogTally> out;
  if (!value.is_object()) return out;
  const auto segments = value.find("segments");
  if (segments == value.end() || !segments->is_object()) return out;
  for (const auto& [key, kinds] : segments->items()) {
    const auto segment = parse_whole_key(key);
    if (!segment || *segment < 0 || *segment > last_segment || !kinds.is_array()) continue;
    LogTally tally;
    bool whole = true;
    for (const Json& k : kinds) {
      const auto count = k.is_array() && k.size() == 3 ? as_whole(k[2]) : std::nullopt;
      if (!count || !k[0].is_string() || !k[1].is_string() || *count <= 0 ||
          *count > LogGame::entries_per_segment) {
        whole = false;
        break;
      }
      tally.counts[{QString::fromStdString(k[0].get<std::string>()),
                    QString::fromStdString(k[1].get<std::string>())}] += *count;
    }
    if (whole && tally.entries() <= LogGame::entries_per_segment) out[*segment] = tally;
  }
  return out;
}

}  // namespace

std::int64_t LogTally::entries() const {
  std::int64_t n = 0;
  for (const auto& [kind, count] : counts) n += count;
  return n;
}

LogGame::LogGame(RecordStore& store, Now now) : store_(store), now_(std::move(now)) {
  if (!now_) now_ = [] { return QDateTime::currentDateTime(); };
}

LogGame::~LogGame() = default;

QString LogGame::stamp(const QDateTime& t) {
  return t.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

std::string LogGame::segment_path(std::int64_t segment) {
  return std::string(folder) + "/" + std::to_string(segment) + ".sav";
}

std::string LogGame::summary_path() { return std::string(folder) + "/" + summary_name; }

bool LogGame::is_log_path(std::string_view rel) {
  const std::string_view prefix = "log/";
  if (!rel.starts_with(prefix)) return false;
  rel.remove_prefix(prefix.size());
  return rel == summary_name || segment_of_name(rel).has_value();
}

void LogGame::ensure_loaded() {
  if (!has_load_) load_log();
}

bool LogGame::load_log() {
  has_load_ = true;
  logNum_ = 0;
  hold_writes_ = false;
  open_ = 0;
  open_entries_.clear();
  open_tally_.reset();
  closed_.clear();
  summary_read_ = false;
  summary_dirty_ = false;
  cache_.clear();

  const bool converted = convert_old_log();
  const auto listed = store_.list(folder);
  if (!listed) {
    // The log's folder cannot be looked at: whatever is in it is kept as it is.
    hold_writes_ = true;
    rebuild_text();
    return converted;
  }
  std::vector<std::int64_t> segments;
  for (const std::string& name : *listed)
    if (const auto s = segment_of_name(name)) segments.push_back(*s);
  std::sort(segments.begin(), segments.end());
  if (segments.empty()) {
    rebuild_text();
    return converted;
  }
  for (auto it = segments.begin(); it + 1 != segments.end(); ++it) closed_[*it] = {};

  // The last segment: its entries go on; one that cannot be read is left as it is and the
  // numbering goes on past it, so no number it may hold is given twice.
  const std::int64_t last = segments.back();
  const std::string rel = segment_path(last);
  const TextRead read = store_.read_text(rel);
  simdjson::error_code parsed = simdjson::SUCCESS;
  if (read.found()) parsed = parse_log(read.text, first_of(last), last_of(last), open_entries_);
  if (read.found() && parsed == simdjson::SUCCESS) {
    open_ = last;
    logNum_ = open_entries_.empty() ? first_of(last) : open_entries_.rbegin()->first + 1;
    adopt_text(read.text);
    return true;
  }
  open_entries_.clear();
  if (read.found() && parsed == simdjson::MEMALLOC)
    store_.report_unreadable(rel, std::make_error_code(std::errc::not_enough_memory));
  else if (read.found())
    store_.report_damaged(rel, simdjson::error_message(parsed));
  if (store_.is_kept(rel) || read.status == ReadStatus::unreadable) closed_[last].held_back = true;
  open_ = std::min(last + 1, last_segment);
  logNum_ = first_of(open_);
  rebuild_text();
  return true;
}

// Moves an old single-file log into segments. The old file goes only once every segment is on
// disk; until then each start converts again, leaving alone the segments already written (they
// hold the same entries, and maybe later ones).
bool LogGame::convert_old_log() {
  if (!store_.exists(file_name)) return false;
  const TextRead read = store_.read_text(file_name);
  if (read.status == ReadStatus::unreadable) {
    // Its entries may come back later: nothing may be numbered over them meanwhile.
    hold_writes_ = true;
    return true;
  }
  if (!read.found()) return true;  // damaged: set aside and told by the store
  std::map<std::int64_t, LogEntry> all;
  if (const auto e = parse_log(read.text, 0, max_entry_number, all); e != simdjson::SUCCESS) {
    if (e == simdjson::MEMALLOC) {
      store_.report_unreadable(file_name, std::make_error_code(std::errc::not_enough_memory));
      hold_writes_ = true;
    } else {
      store_.report_damaged(file_name, simdjson::error_message(e));
    }
    return true;
  }
  const auto listed = store_.list(folder);
  if (!listed) {
    hold_writes_ = true;
    return true;
  }
  std::map<std::int64_t, LogTally> tallies;
  for (auto it = all.begin(); it != all.end();) {
    const std::int64_t segment = segment_of(it->first);
    const auto end = all.lower_bound(first_of(segment + 1));
    const std::string name = std::to_string(segment) + ".sav";
    if (std::find(listed->begin(), listed->end(), name) == listed->end())
      store_.write_text(segment_path(segment), segment_text(it, end));
    LogTally& t = tallies[segment];
    for (auto e = it; e != end; ++e) t.add(e->second);
    it = end;
  }
  // The last segment is the open one and not summed up. A conversion done again leaves the
  // summary to be made from the segments: those already there may hold more than the old file.
  if (!tallies.empty()) tallies.erase(std::prev(tallies.end()));
  if (std::none_of(listed->begin(), listed->end(),
                   [](const std::string& n) { return segment_of_name(n).has_value(); }))
    store_.write_text(summary_path(), summary_text(tallies));
  store_.flush();
  if (store_.writes_failing()) return true;  // the old file stays for the next start
  store_.remove(file_name);
  store_.flush();
  return true;
}

void LogGame::add_log(const QString& log_main, const QString& log_type, const QString& log_tier,
                      std::optional<std::int64_t> fight) {
  ensure_loaded();
  const QString now = stamp(now_());
  const std::int64_t number = logNum_++;
  if (segment_of(number) != open_) close_open_segment();
  const LogEntry& e = open_entries_[number] =
      LogEntry{log_main, log_type, log_tier, now, now, fight};
  if (open_tally_) open_tally_->add(e);
  append_fragment(number, e);
  save_log();
}

// The open segment is full: it is on its way to disk whole (saved after its last entry) and
// from now on is read back like any closed one.
void LogGame::close_open_segment() {
  if (!open_entries_.empty()) {
    read_summary();
    closed_[open_] = Closed{open_tally(), false};
    summary_dirty_ = true;
  }
  open_ = segment_of(logNum_ - 1);
  open_entries_.clear();
  open_tally_ = LogTally{};
  rebuild_text();
}

void LogGame::save_log() {
  if (hold_writes_) return;
  if (!open_entries_.empty()) {
    auto text = std::make_shared<Text>();
    for (const auto& c : chunks_) {
      text->parts.emplace_back(c, c->size);
      text->total += c->size;
    }
    store_.write_text(segment_path(open_), std::move(text));
  }
  if (summary_dirty_) write_summary();
}

// Summed up when first asked for, so a start does not pay for it.
const LogTally& LogGame::open_tally() {
  if (!open_tally_) {
    open_tally_.emplace();
    for (const auto& [number, e] : open_entries_) open_tally_->add(e);
  }
  return *open_tally_;
}

void LogGame::read_summary() {
  if (summary_read_) return;
  summary_read_ = true;
  // A cache: damaged, it is made again from the segments, and nobody needs to be told.
  const RecordRead read = store_.read(summary_path(), OnDamage::treat_as_empty);
  if (!read.found()) return;
  for (auto& [segment, tally] : parse_summary(read.value)) {
    const auto it = closed_.find(segment);
    if (it != closed_.end() && !it->second.tally) it->second.tally = std::move(tally);
  }
}

void LogGame::write_summary() {
  read_summary();  // or the segments it covers and this run did not read would drop out
  summary_dirty_ = false;
  if (hold_writes_) return;
  std::map<std::int64_t, LogTally> tallies;
  for (const auto& [segment, c] : closed_)
    if (c.tally && !c.held_back) tallies[segment] = *c.tally;
  store_.write_text(summary_path(), summary_text(tallies));
}

std::vector<std::pair<std::int64_t, LogTally>> LogGame::tallies() {
  ensure_loaded();
  read_summary();
  std::vector<std::int64_t> unknown;
  for (const auto& [segment, c] : closed_)
    if (!c.tally && !c.held_back) unknown.push_back(segment);
  for (const std::int64_t segment : unknown) read_segment(segment);  // sums it up
  std::vector<std::pair<std::int64_t, LogTally>> out;
  for (const auto& [segment, c] : closed_)
    if (c.tally && !c.held_back && c.tally->entries() > 0) out.emplace_back(segment, *c.tally);
  if (!open_entries_.empty()) out.emplace_back(open_, open_tally());
  if (summary_dirty_) write_summary();
  return out;
}

std::shared_ptr<const LogPage> LogGame::page(std::int64_t segment) {
  ensure_loaded();
  if (segment == open_) {
    auto p = std::make_shared<LogPage>();
    p->entries.assign(open_entries_.begin(), open_entries_.end());
    return p;
  }
  const auto it = closed_.find(segment);
  if (it == closed_.end() || it->second.held_back) return std::make_shared<LogPage>();
  for (auto c = cache_.begin(); c != cache_.end(); ++c) {
    if (c->first != segment) continue;
    std::rotate(c, c + 1, cache_.end());
    return cache_.back().second;
  }
  auto p = read_segment(segment);
  if (summary_dirty_) write_summary();
  return p;
}

// Reads one closed segment and sums it up. A damaged one is set aside and told, and the log
// goes on without it; one that cannot be read now is left alone for this run.
std::shared_ptr<const LogPage> LogGame::read_segment(std::int64_t segment) {
  const std::string rel = segment_path(segment);
  const TextRead read = store_.read_text(rel);
  std::map<std::int64_t, LogEntry> entries;
  simdjson::error_code parsed = simdjson::SUCCESS;
  if (read.found()) parsed = parse_log(read.text, first_of(segment), last_of(segment), entries);
  if (read.found() && parsed == simdjson::MEMALLOC) {
    store_.report_unreadable(rel, std::make_error_code(std::errc::not_enough_memory));
  } else if (read.found() && parsed != simdjson::SUCCESS) {
    store_.report_damaged(rel, simdjson::error_message(parsed));
  }
  Closed& c = closed_[segment];
  if (!read.found() || parsed != simdjson::SUCCESS) {
    if (read.status == ReadStatus::unreadable || store_.is_kept(rel)) {
      c.held_back = true;
    } else {
      closed_.erase(segment);  // set aside, or gone
      summary_dirty_ = true;
    }
    return std::make_shared<LogPage>();
  }
  auto p = std::make_shared<LogPage>();
  p->entries.reserve(entries.size());
  LogTally tally;
  for (auto& [number, e] : entries) {
    tally.add(e);
    p->entries.emplace_back(number, std::move(e));
  }
  if (c.tally != tally) {
    c.tally = std::move(tally);
    summary_dirty_ = true;
  }
  cache_.emplace_back(segment, p);
  if (cache_.size() > cached_pages) cache_.erase(cache_.begin());
  return p;
}

void LogGame::drop_pages() { cache_.clear(); }

std::optional<LogEntry> LogGame::entry(std::int64_t number) {
  ensure_loaded();
  if (number < 0) return std::nullopt;
  if (segment_of(number) == open_) {
    const auto it = open_entries_.find(number);
    if (it == open_entries_.end()) return std::nullopt;
    return it->second;
  }
  const auto p = page(segment_of(number));
  const auto it = std::lower_bound(p->entries.begin(), p->entries.end(), number,
                                   [](const auto& e, std::int64_t n) { return e.first < n; });
  if (it == p->entries.end() || it->first != number) return std::nullopt;
  return it->second;
}

std::map<std::int64_t, LogEntry> LogGame::read_all() {
  ensure_loaded();
  std::map<std::int64_t, LogEntry> out;
  std::vector<std::int64_t> segments;
  for (const auto& [segment, c] : closed_) segments.push_back(segment);
  segments.push_back(open_);
  for (const std::int64_t s : segments) {
    const auto p = page(s);
    for (const auto& [number, e] : p->entries) out.emplace(number, e);
  }
  return out;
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

// The text of the last segment as it was read, so its entries need not be written out again:
// it parsed as one JSON object, and what lies between its braces is kept as the first chunk.
// Whatever else it holds (numbers of no segment, keys written twice) reads back as it did.
void LogGame::adopt_text(const std::string& text) {
  chunks_.clear();
  const auto is_space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  std::size_t from = text.find('{') + 1;
  std::size_t to = text.rfind('}');
  while (from < to && is_space(text[from])) ++from;
  while (to > from && is_space(text[to - 1])) --to;
  if (from >= to) return;
  auto c = std::make_shared<Chunk>(std::max(chunk_capacity, to - from));
  std::memcpy(c->data.get(), text.data() + from, to - from);
  c->size = to - from;
  chunks_.push_back(std::move(c));
}

void LogGame::rebuild_text() {
  // Snapshots already handed to the writer keep their own chunks alive.
  chunks_.clear();
  for (const auto& [number, e] : open_entries_) append_fragment(number, e);
}

}  // namespace wuxin
