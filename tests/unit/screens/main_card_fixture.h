#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include <QObject>
#include <QStringList>

#include "foundation/random.h"
#include "game/game.h"
#include "game/scene_router.h"
#include "platform/tap_plugin.h"
#include "screens/scene/event_card.h"
#include "screens/scene/found_event_card.h"
#include "screens/scene/main_card_area.h"
#include "support/fake_audio_port.h"
#include "support/temp_dir.h"
#include "world/events/daoju_event.h"
#include "world/global.h"
#include "world/log_game.h"
#include "world/signal_bus.h"

namespace wuxin::testing {

// Always the top of the range: every enemy roll of 刀锯狱 fails, so only the fixed reveals
// happen unless a test reveals an event itself.
class TopRandom final : public Random {
 public:
  std::int64_t range(std::int64_t lo, std::int64_t hi) override { return hi < lo ? lo : hi; }
  double real() override { return 0.5; }
};

// A fresh game on a fresh data directory with its main card area, the router it switches
// and a recording audio port; what the hub announces is written down.
struct MainCardFixture {
  static constexpr double frame = 1.0 / 60;

  TempDir dir;
  std::unique_ptr<Game> game;
  SceneRouter router;
  FakeAudioPort audio;
  std::unique_ptr<MainCardArea> area;
  QStringList notices;  // "type|info"
  QStringList dialogues;

  explicit MainCardFixture(std::unique_ptr<Random> random = std::make_unique<TopRandom>()) {
    GameOptions options;
    options.data_dir = dir.path();
    options.pass_phrase = "test-pass-phrase-0123456789a";
    options.random = std::move(random);
    game = std::make_unique<Game>(std::move(options));
    SignalBus& bus = game->signal_bus();
    QObject::connect(&bus, &SignalBus::show_info_dia, [this](const QString& i, const QString& t) {
      notices << t + QStringLiteral("|") + i;
    });
    QObject::connect(&bus, &SignalBus::show_dialogue,
                     [this](const QString& d, const QString& s) { dialogues << d + " " + s; });
  }
  ~MainCardFixture() { area.reset(); }

  Global& global() { return game->global(); }
  SignalBus& bus() { return game->signal_bus(); }

  // What the game scene does when it opens: a fresh area that loads the game.
  MainCardArea& open_scene() {
    area.reset();
    if (router.current() != SceneRouter::scene) router.show_scene();
    area = std::make_unique<MainCardArea>(*game, router, audio);
    area->start();
    return *area;
  }
  // A new game whose opening is over, as its dialogue leaves it.
  MainCardArea& new_game_past_opening() {
    open_scene();
    global().player_name = QStringLiteral("测试");
    global().first_load_game_over();
    emit bus().hide_cover_layer();
    return *area;
  }

  // Game time in displayed frames, as the window moves it.
  void run(double s) {
    const int n = static_cast<int>(std::lround(s / frame));
    for (int i = 0; i < n; ++i) game->clock().advance(seconds(frame));
  }
  // Explores the scene card for `ticks` whole intervals from a press of "▶".
  void explore_ticks(int ticks) {
    scene_card().explore();
    run(frame + 3.0 * ticks);
  }

  EventCard& scene_card() { return *area->stack_cards().at(0); }
  EventCard& top_card() { return *area->stack_cards().back(); }
  DaojuEvent& daojuyu() {
    return dynamic_cast<DaojuEvent&>(*global().get_event_by_name(DaojuEvent::own_name));
  }
  FoundEventCard& found(const QString& name) {
    FoundEventCard* c = area->found_card(name);
    if (!c) ADD_FAILURE() << "no found-event card for " << name.toStdString();
    return *c;
  }
  QStringList log_lines() const {
    QStringList out;
    for (const auto& [n, e] : game->log_game().read_all()) out << e.log_main;
    return out;
  }
};

}  // namespace wuxin::testing
