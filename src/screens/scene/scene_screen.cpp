#include "screens/scene/scene_screen.h"

#include <utility>

#include "battle/fight_records.h"
#include "game/game.h"
#include "game/play_stats_hooks.h"
#include "game/scene_router.h"
#include "goods/goods_info.h"
#include "platform/get_time.h"
#include "screens/battle/battle_screen.h"
#include "screens/furnace/card_furnace.h"
#include "screens/panels/bag_panel.h"
#include "screens/panels/past_panel.h"
#include "screens/panels/settings_panel.h"
#include "screens/panels/shop_panel.h"
#include "screens/panels/xiulian_panel.h"
#include "screens/scene/main_card_area.h"
#include "world/global.h"
#include "world/signal_bus.h"

namespace wuxin {

SceneScreen::SceneScreen(Game& game, SceneRouter& router, QObject* parent)
    : QObject(parent),
      game_(game),
      router_(router),
      save_timer_(game.clock(), [this] { emit game_.global().save_total_game(); }) {
  SignalBus& bus = game.signal_bus();
  Global& global = game.global();
  // First, so that the device's date is known before the world loads and sees the day.
  get_time_ =
      std::make_unique<GetTime>(game.clock(), global, game.time_service_url(), game.device_clock());
  cover_ = std::make_unique<Cover>(game);
  connect(cover_.get(), &Cover::layer_changed, this, &SceneScreen::cover_z_changed);
  // After the cover, so the veil is up before a window opens, and before anything can load
  // the game: a new game opens its first dialogue while loading.
  dialogue_layer_ = std::make_unique<DialogueLayer>(game);
  // The panel listens before anything loads the game, since the load announces itself.
  attribute_panel_ = std::make_unique<AttributePanel>(global, bus);
  GoodsInfo& goods = game.goods_info();
  attribute_panel_->set_gold_source([&goods] { return goods.gold_coin; });
  connect(&goods, &GoodsInfo::gold_coin_change, attribute_panel_.get(), &AttributePanel::refresh);
  log_screen_ = std::make_unique<LogScreen>(game.log_game(), &game.fight_records());
  connect(log_screen_.get(), &LogScreen::replay_requested, this, &SceneScreen::open_replay);
  panel_area_ = std::make_unique<PanelArea>(game.clock());
  panel_area_->add_panel(QStringLiteral("商店"), QStringLiteral("ShopPanel.qml"), [&game] {
    return std::make_unique<ShopPanel>(game.goods_info(), game.ad(), game.signal_bus());
  });
  panel_area_->add_panel(QStringLiteral("背包"), QStringLiteral("BagPanel.qml"), [&game] {
    return std::make_unique<BagPanel>(game.clock(), game.player_info(), game.goods_info(),
                                      game.signal_bus());
  });
  panel_area_->add_panel(QStringLiteral("修行"), QStringLiteral("XiulianPanel.qml"),
                         [&game] { return std::make_unique<XiulianPanel>(game); });
  panel_area_->add_panel(QStringLiteral("过往"), QStringLiteral("PastPanel.qml"),
                         [&game] { return std::make_unique<PastPanel>(game); });
  panel_area_->add_panel(QStringLiteral("问道"), QStringLiteral("SettingsPanel.qml"),
                         [this] { return std::make_unique<SettingsPanel>(game_, *get_time_); });
  bottom_bar_ = std::make_unique<BottomBar>(global, bus, *panel_area_, *log_screen_);
  // Last, once every listener is connected: starting the card area loads the game (or opens a
  // new one with its first dialogue), which the parts above answer.
  main_card_area_ = std::make_unique<MainCardArea>(game, router, game.audio());
  connect(main_card_area_.get(), &MainCardArea::open_log_screen, log_screen_.get(),
          &LogScreen::show);
  // A notice raised while the game loads (a damaged or unreadable save) is read before a new
  // game's opening covers the scene.
  main_card_area_->hold_opening_while([this] { return cover_->notice_on_show(); });
  connect(cover_.get(), &Cover::notice_over, main_card_area_.get(), &MainCardArea::begin_opening);

  // Any change of screen retires this scene, a fresh game scene included: the host keeps it
  // alive a little longer, and it must not keep saving or answering in the meantime.
  connect(&router_, &SceneRouter::current_changed, this, &SceneScreen::leave);
  connect(&bus, &SignalBus::show_kapai_ronglu, this, &SceneScreen::open_furnace);
  save_timer_.start(save_interval, true);
  play_time_ = count_play_time(game);
  main_card_area_->start();
}

SceneScreen::~SceneScreen() { leave(); }

QObject* SceneScreen::furnace() const { return furnace_.get(); }

void SceneScreen::open_furnace() {
  if (furnace_) return;
  furnace_ = std::make_unique<CardFurnace>(game_);
  connect(furnace_.get(), &CardFurnace::closed, this, &SceneScreen::close_furnace);
  emit furnace_changed();
}

void SceneScreen::close_furnace() {
  if (!furnace_) return;
  // Later, so the view that still binds to it and the close button's handler let go first.
  furnace_.release()->deleteLater();
  emit furnace_changed();
}

QObject* SceneScreen::replay_object() const { return replay_.get(); }

void SceneScreen::open_replay(qint64 fight) {
  if (!active_ || replay_) return;
  const FightRecord* record = game_.fight_records().find(fight);
  if (!record) return;
  // No enemy may attack while the player watches, and watching is not playing.
  replay_holds_enemies_ = !main_card_area_->enemies_paused();
  if (replay_holds_enemies_) emit game_.signal_bus().pause_enemy();
  play_time_.reset();
  replay_ = std::make_unique<BattleScreen>(game_, *record, [this] { close_replay(); });
  emit replay_changed();
}

void SceneScreen::close_replay() {
  if (!replay_) return;
  // Later, so the view that still binds to it and the button's handler let go first.
  replay_.release()->deleteLater();
  emit replay_changed();
  if (!active_) return;
  if (std::exchange(replay_holds_enemies_, false)) emit game_.signal_bus().re_start_enemy();
  play_time_ = count_play_time(game_);
}

QObject* SceneScreen::main_card_area() const { return main_card_area_.get(); }

QString SceneScreen::title() const {
  const auto& stack = game_.global().main_event();
  return stack.empty() ? QStringLiteral("刀锯狱") : stack.front()->event_name;
}

void SceneScreen::leave() {
  if (!active_) return;
  active_ = false;
  if (replay_) replay_->retire();
  save_timer_.stop();
  play_time_.reset();
  get_time_->stop();
  panel_area_->stop();
  cover_->detach();
  attribute_panel_->detach();
  disconnect(&game_.goods_info(), nullptr, attribute_panel_.get(), nullptr);
  bottom_bar_->detach();
  dialogue_layer_->detach();
  main_card_area_->leave();
  disconnect(&router_, nullptr, this, nullptr);
  disconnect(&game_.signal_bus(), &SignalBus::show_kapai_ronglu, this, nullptr);
  // Whatever waits in the write window goes to disk now: the scene's periodic save stops
  // here, and a fight may follow.
  game_.records().write_now();
}

}  // namespace wuxin
