// links: wuxin_screens
// mutations: 1000
// The global save read from an authentic GlobalGameData.sav of any content: a continued game
// always stands on one scene, finishing an event never overwrites an earlier finished one,
// and what is saved then reads back the same.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "record_owner_harness.h"
#include "screens/scene/attribute_panel.h"
#include "world/global.h"
#include "world/signal_bus.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace wuxin;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  fuzz::GameWithRecord run(Global::file_name, text);
  Game& game = run.game();
  Global& global = game.global();
  if (!global.load_game()) return 0;

  fuzz::check(global.event_num() == 1);
  fuzz::check(global.main_event()[0]->event_type == QLatin1String("scene"));
  for (const auto& e : global.all_event_dir()) fuzz::check(e != nullptr);
  AttributePanel panel(global, game.signal_bus());

  // Winning against an opened enemy finishes it under the next number.
  const auto finished = global.over_event();
  global.add_main_event(global.get_event_by_name(QStringLiteral("小工")));
  global.set_event_over();
  fuzz::check(global.over_event().size() == finished.size() + 1);
  for (const auto& [number, name] : finished) fuzz::check(global.over_event().at(number) == name);

  // Nothing is saved while the opening is not over.
  if (global.is_first_load_game) return 0;
  const auto over = global.over_event();
  const auto name = global.player_name;
  const auto scene = global.main_event()[0]->event_name;
  fuzz::check(global.load_game());
  fuzz::check(global.over_event() == over);
  fuzz::check(global.player_name == name);
  fuzz::check(global.main_event()[0]->event_name == scene);
  return 0;
}
