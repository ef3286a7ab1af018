// links: wuxin_game
// mutations: 1000
// An event record read from an authentic <event name>.sav of any content. The first byte picks
// one of the game's eleven events; the rest is its record. The event keeps its own name (it
// decides which file the record is written to), explores, counts down, takes talismans and is
// saved, and what it saved reads back the same.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "game/all_event_in_game.h"
#include "record_owner_harness.h"
#include "world/global.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace wuxin;
  if (size == 0) return 0;
  const QStringList names = AllEventInGame::event_names();
  const QString name = names[data[0] % names.size()];
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  fuzz::GameWithRecord run(Event_Base::record_path(name), text);
  Game& game = run.game();
  Global& global = game.global();

  const EventPtr event = global.get_event_by_name(name);
  fuzz::check(event && event->event_name == name);
  (void)countdown_time(event->event_pro);
  global.change_main_event(QStringLiteral("刀锯狱"));
  if (event->event_name != QLatin1String("刀锯狱")) global.add_main_event(event);
  event->on_event_find();
  event->on_event_in_main();
  event->start_event();
  for (int i = 0; i < 3; ++i) event->add_rate();
  event->stop_event();
  event->see_event_detail();
  if (const auto enemy = std::dynamic_pointer_cast<EnemyBase>(event)) {
    enemy->arm_countdown();
    for (int i = 0; i < 3; ++i) enemy->countdown_second();
    enemy->set_pro_by_fuhuo();
    enemy->use_fu(EnemyFu::qusan);
    enemy->use_fu(EnemyFu::tancha);
  }
  event->save_event();

  const Json saved = event->to_json();
  const EventPtr again = AllEventInGame(global.context()).getEventByName(name);
  fuzz::check(again && again->to_json() == saved);
  return 0;
}
