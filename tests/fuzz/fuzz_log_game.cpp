// links: wuxin_screens
// mutations: 1000
// The game log read from an authentic file of any content: an old single-file GameLog.sav (the
// input as it is), or, when the input starts with "@0 ", "@3 " or "@s ", the last segment
// log/0.sav, a later one log/3.sav behind two full segments, or the summary beside those.
// What it reads must number the next entry past every entry read, survive its own write and
// read back the same, tally what the segments hold once they are read, and the log screen must
// list it in time whatever numbers the entries carry.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "record_owner_harness.h"
#include "screens/scene/log_screen.h"
#include "world/log_game.h"

namespace {

using namespace wuxin;

QDateTime fixed_now() { return QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7)); }

std::string full_segment(std::int64_t segment) {
  std::string text = "{";
  for (std::int64_t i = 0; i < LogGame::entries_per_segment; ++i) {
    const std::int64_t n = segment * LogGame::entries_per_segment + i;
    if (i > 0) text += ",";
    text += "\"" + std::to_string(n) + R"(":{"log_main":"a","log_type":"基本","log_tier":"T1"})";
  }
  return text + "}";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string rel = LogGame::file_name;
  bool behind_full_segments = false;
  if (text.starts_with("@0 ")) {
    rel = LogGame::segment_path(0);
  } else if (text.starts_with("@3 ")) {
    rel = LogGame::segment_path(3);
    behind_full_segments = true;
  } else if (text.starts_with("@s ")) {
    rel = LogGame::summary_path();
    behind_full_segments = true;
  }
  if (rel != LogGame::file_name) text.remove_prefix(3);
  fuzz::GameWithRecord run(rel, text);
  RecordStore& store = run.game().records();
  if (behind_full_segments) {
    store.write_text(LogGame::segment_path(0), full_segment(0));
    store.write_text(LogGame::segment_path(1), full_segment(1));
  }

  LogGame log(store, fixed_now);
  log.load_log();
  const auto read = log.read_all();
  for (const auto& [number, entry] : read) fuzz::check(number >= 0 && number < log.logNum());
  std::int64_t tallied = 0;
  for (const auto& [segment, tally] : log.tallies()) tallied += tally.entries();
  fuzz::check(tallied == static_cast<std::int64_t>(read.size()));

  const std::int64_t next = log.logNum();
  log.add_log(QStringLiteral("游戏继续."), QStringLiteral("系统"), QStringLiteral("T9"));
  fuzz::check(log.logNum() > next && log.entry(next).has_value());

  LogGame again(store, fixed_now);
  again.load_log();
  const auto all = log.read_all();
  fuzz::check(again.read_all() == all);
  fuzz::check(again.logNum() == log.logNum());

  LogScreen screen(log);
  screen.set_viewport_height(2000);
  screen.show();
  fuzz::check(screen.entries().count() == static_cast<int>(all.size()));
  if (!all.empty()) {
    fuzz::check(screen.entries().at(0) == all.rbegin()->second);
    fuzz::check(screen.entries().at(screen.entries().count() - 1) == all.begin()->second);
  }
  for (const QString& tier : screen.tiers()) screen.press_tier(tier);
  for (const QString& type : screen.types()) screen.press_type(type);
  screen.drag_press(0);
  screen.drag_move(-1e9);
  screen.hide();
  return 0;
}
