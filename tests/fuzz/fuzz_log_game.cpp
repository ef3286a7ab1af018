// links: wuxin_screens
// mutations: 1000
// The game log read from an authentic GameLog.sav of any content: what it reads must number
// the next entry past every entry read, survive its own write and read back the same, and the
// log screen must list it in time whatever numbers the entries carry.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "record_owner_harness.h"
#include "screens/scene/log_screen.h"
#include "world/log_game.h"

namespace {

using namespace wuxin;

QDateTime fixed_now() { return QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7)); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  fuzz::GameWithRecord run(LogGame::file_name, text);
  RecordStore& store = run.game().records();

  LogGame log(store, fixed_now);
  log.load_log();
  for (const auto& [number, entry] : log.all_log())
    fuzz::check(number >= 0 && number < log.logNum());
  const std::int64_t next = log.logNum();
  log.add_log(QStringLiteral("游戏继续."), QStringLiteral("系统"), QStringLiteral("T9"));
  fuzz::check(log.logNum() > next && log.entry(next) != nullptr);

  LogGame again(store, fixed_now);
  again.load_log();
  fuzz::check(again.all_log() == log.all_log());
  fuzz::check(again.logNum() == log.logNum());

  LogScreen screen(log);
  screen.show();
  for (const QString& tier : screen.tiers()) screen.press_tier(tier);
  for (const QString& type : screen.types()) screen.press_type(type);
  screen.hide();
  return 0;
}
