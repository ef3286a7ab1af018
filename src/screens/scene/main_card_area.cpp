/*
 * Shows the main-event stack as cards and the events found in the current scene as two rows,
 * driven by signals from the bus, the global state, the audio port and the router. A new scene
 * replaces the music, the stack cards and the rows, while a push or pop changes the top card and
 * then rebuilds the rows. Cards report attacks through the host interface, and a fight ends this
 * object's work through leave(). Cards taken away go through a delayed deletion, because the call
 * that removes them may come from one of their own handlers.
 */
#include "screens/scene/main_card_area.h"

#include <algorithm>

#include "battle/fight_info.h"
#include "game/game.h"
#include "game/scene_router.h"
#include "platform/audio_port.h"
#include "screens/scene/event_card.h"
#include "screens/scene/found_event_card.h"
#include "world/global.h"
#include "world/log_game.h"
#include "world/signal_bus.h"

namespace wuxin {

MainCardArea::MainCardArea(Game& game, SceneRouter& router, AudioPort& audio, QObject* parent)
    : QObject(parent), game_(game), router_(router), audio_(audio) {
  SignalBus& bus = game_.signal_bus();
  Global& global = game_.global();
  connect(&bus, &SignalBus::change_main_event, this, &MainCardArea::on_change_main_event);
  connect(&bus, &SignalBus::play_temp_bgm, this, &MainCardArea::on_play_temp_bgm);
  connect(&bus, &SignalBus::add_a_main_event, this, &MainCardArea::on_add_a_main_event);
  connect(&bus, &SignalBus::remove_a_main_event, this, &MainCardArea::on_remove_a_main_event);
  connect(&bus, &SignalBus::restart_main_card_has_event, this, &MainCardArea::rebuild_rows);
  connect(&bus, &SignalBus::show_log_button, this, [this] { set_log_button(true); });
  connect(&bus, &SignalBus::pause_enemy, this, [this] { enemies_paused_ = true; });
  connect(&bus, &SignalBus::re_start_enemy, this, [this] { enemies_paused_ = false; });
  connect(&global, &Global::change_name, this, &MainCardArea::on_change_name);
  connect(&global, &Global::change_music_state, this, &MainCardArea::on_change_music_state);
  connect(&global, &Global::save_total_game, this, &MainCardArea::on_save_total_game);
  connect(&audio_, &AudioPort::one_shot_ended, this, &MainCardArea::on_one_shot_ended);
  // Any change of screen replaces this one; nothing of it may run under the next.
  connect(&router_, &SceneRouter::current_changed, this, [this] {
    if (router_.current() != SceneRouter::scene) leave();
  });
}

MainCardArea::~MainCardArea() {
  leave();
  // The frame callback uses both retired lists through this, so the subscription ends before they
  // are emptied.
  sweep_.reset();
  cards_.clear();
  upper_.clear();
  lower_.clear();
  retired_.clear();
  retired_last_frame_.clear();
}

void MainCardArea::start() {
  Global& global = game_.global();
  global.load_game();
  // Tested after loading: if the load led to a change of screen, no opening may start here.
  if (left_ || !global.is_first_load_game) return;
  // Set before the hold is asked, because begin_opening() does nothing unless an opening is due. A
  // held opening thus stays due until someone calls begin_opening().
  opening_due_ = true;
  if (opening_held_ && opening_held_()) return;
  begin_opening();
}

void MainCardArea::begin_opening() {
  if (left_ || !opening_due_) return;
  // Cleared first, so a second call, or one made from inside the steps below, does not open the
  // game twice.
  opening_due_ = false;
  game_.log_game().add_log(QStringLiteral("游戏开始."), QStringLiteral("系统"),
                           QStringLiteral("T9"));
  game_.global().change_main_event(QStringLiteral("刀锯狱"));
}

void MainCardArea::leave() {
  if (left_) return;
  // Set before anything else, so a nested call returns at once and the attack handlers already
  // refuse.
  left_ = true;
  // A null signal and a null slot drop every connection from that sender to this object, including
  // the lambdas, which were connected with this as their context.
  disconnect(&game_.signal_bus(), nullptr, this, nullptr);
  disconnect(&game_.global(), nullptr, this, nullptr);
  disconnect(&audio_, nullptr, this, nullptr);
  disconnect(&router_, nullptr, this, nullptr);
  // The cards stay on show, inert, until the view goes.
  for (auto& c : cards_) c->retire();
  for (auto& c : upper_) c->retire();
  for (auto& c : lower_) c->retire();
}

// Silences a card at once and deletes it on the second frame callback after that. A card retired
// before frame 10 moves to retired_last_frame_ in frame 10 and is destroyed by the clear() in
// frame 11. The row or stack slot it came from is left null, so the caller must remove that slot.
template <typename Card>
void MainCardArea::retire(std::unique_ptr<Card> card) {
  if (!card) return;
  card->retire();
  retired_.push_back(std::move(card));
  // One subscription serves every waiting card; a card added while it runs is picked up by the
  // next frame.
  if (sweep_) return;
  sweep_ = game_.clock().on_frame([this] {
    // Clearing comes before the swap: it deletes the older batch and leaves an empty list to
    // become the new retired_.
    retired_last_frame_.clear();
    retired_last_frame_.swap(retired_);
    if (retired_last_frame_.empty()) sweep_.reset();  // safe inside its own callback
  });
}

void MainCardArea::enemy_attacks(const std::shared_ptr<EnemyBase>& enemy, bool push) {
  if (left_) return;
  // The push comes while this area still listens; go_to_fight() cuts the connections.
  if (push) game_.global().add_main_event(enemy);
  go_to_fight(enemy, QStringLiteral("enemy"));
}

void MainCardArea::player_attacks(const std::shared_ptr<EnemyBase>& enemy) {
  if (!left_) go_to_fight(enemy, QStringLiteral("player"));
}

void MainCardArea::go_to_fight(const std::shared_ptr<EnemyBase>& enemy, const QString& start_by) {
  // From the reset state: nothing of the last fight carries into this one.
  game_.fight_info().begin_fight(enemy, start_by);
  // Leaving first means that neither the end of the short sound nor the router's change of screen
  // can call back into this object. Otherwise on_one_shot_ended() could start the scene music
  // again on the way to the battle.
  leave();
  audio_.stop_once();
  audio_.stop_music();
  router_.show_battle();
}

void MainCardArea::on_change_main_event() {
  Global& global = game_.global();
  const EventPtr scene = global.main_event().empty() ? nullptr : global.main_event().front();
  // With an empty stack the old cards and music stay as they are.
  if (!scene) return;
  set_log_button(!global.is_first_load_game);
  // Remembered even while music is off, so that on_change_music_state() has something to play when
  // it is switched on.
  music_ = scene->event_sound;
  if (global.open_music) audio_.play_music(music_);
  while (!cards_.empty()) {
    retire(std::move(cards_.back()));
    cards_.pop_back();
  }
  rebuild_rows();
  add_card(scene, 0);
  // Runs last, so whatever the event sets off finds its card and the rows already in place.
  scene->on_event_in_main();
}

void MainCardArea::on_add_a_main_event() {
  Global& global = game_.global();
  // The position counts from the scene card at 0: with event_num() at 3, the new top card gets 2.
  if (const EventPtr top = global.top_event()) add_card(top, global.event_num() - 1);
  rebuild_rows();
}

void MainCardArea::on_remove_a_main_event() {
  // The scene card at the bottom is not removed here; it goes when on_change_main_event() brings
  // in another scene.
  if (cards_.size() > 1) {
    retire(std::move(cards_.back()));
    cards_.pop_back();
    emit cards_changed();
  }
  rebuild_rows();
}

void MainCardArea::add_card(const EventPtr& event, std::int64_t position) {
  auto card = std::make_unique<EventCard>(game_, host(), this);
  EventCard* raw = card.get();
  // Stored before it is given its event, so code that runs during set_work_card() already sees it
  // in cards_. The raw pointer stays valid if the vector grows, since the card itself does not
  // move.
  cards_.push_back(std::move(card));
  raw->set_work_card(event, position);
  emit cards_changed();
}

void MainCardArea::on_change_name() {
  // Only the top card of the stack is redrawn.
  if (!cards_.empty()) cards_.back()->refresh_face();
}

void MainCardArea::on_change_music_state() {
  if (game_.global().open_music) {
    audio_.play_music(music_);
  } else {
    audio_.stop_music();
    audio_.stop_once();
  }
}

void MainCardArea::on_play_temp_bgm(const QString& bgm_res) {
  if (!game_.global().open_music) return;
  audio_.play_once(bgm_res);
  // The scene music stays paused until on_one_shot_ended() starts it again.
  audio_.pause_music();
}

// The scene's music comes back from its beginning after a short sound.
void MainCardArea::on_one_shot_ended() {
  // Music may have been switched off while the short sound played, so the setting is read again.
  if (game_.global().open_music && !music_.isEmpty()) audio_.play_music(music_);
}

void MainCardArea::on_save_total_game() {
  std::vector<Event_Base*> saved;
  auto save = [&saved](const EventPtr& e) {
    // Events are compared by address, so one shown by several cards is saved once; cards without
    // an event are skipped.
    if (!e || std::find(saved.begin(), saved.end(), e.get()) != saved.end()) return;
    saved.push_back(e.get());
    e->save_event();
  };
  for (const auto& c : cards_) save(c->event());
  for (const auto& c : upper_) save(c->event());
  for (const auto& c : lower_) save(c->event());
}

void MainCardArea::set_log_button(bool visible) {
  if (log_button_visible_ == visible) return;
  log_button_visible_ = visible;
  emit log_button_changed();
}

void MainCardArea::press_log_button() {
  if (!left_ && log_button_visible_) emit open_log_screen();
}

void MainCardArea::retire_rows() {
  for (auto& c : upper_) retire(std::move(c));
  for (auto& c : lower_) retire(std::move(c));
  // The loops above moved the cards out and left null pointers, which must not stay in the rows.
  upper_.clear();
  lower_.clear();
}

// Builds both rows afresh from the names the scene card's event includes. A name gets no card if
// its event is over, cannot be found, or is already open on the stack, where it has a card of its
// own. With an empty stack the rows simply end up empty.
void MainCardArea::rebuild_rows() {
  retire_rows();
  Global& global = game_.global();
  if (!global.main_event().empty()) {
    const EventPtr scene = global.main_event().front();
    const QStringList names = scene->event_include.names;  // a card may reveal more meanwhile
    for (const QString& name : names) {
      if (global.is_event_over(name)) continue;
      const EventPtr e = global.get_event_by_name(name);
      if (!e || e->is_over()) continue;
      const auto& stack = global.main_event();
      if (std::find(stack.begin(), stack.end(), e) != stack.end()) continue;
      auto card = std::make_unique<FoundEventCard>(game_, host(), this);
      FoundEventCard* raw = card.get();
      (e->event_type == u"scene" ? upper_ : lower_).push_back(std::move(card));
      // The pause flag goes in with the event, so an enemy card built while a dialogue is open
      // starts out paused.
      raw->set_work_card(e, enemies_paused_);
    }
  }
  emit rows_changed();
}

QList<QObject*> MainCardArea::cards() const {
  QList<QObject*> out;
  for (const auto& c : cards_) out << c.get();
  return out;
}

QObject* MainCardArea::scene_card() const {
  return cards_.empty() ? nullptr : cards_.front().get();
}

QList<QObject*> MainCardArea::upper_row() const {
  QList<QObject*> out;
  for (const auto& c : upper_) out << c.get();
  return out;
}

QList<QObject*> MainCardArea::lower_row() const {
  QList<QObject*> out;
  for (const auto& c : lower_) out << c.get();
  return out;
}

FoundEventCard* MainCardArea::found_card(const QString& event_name) const {
  for (const auto* row : {&upper_, &lower_})
    for (const auto& c : *row)
      if (c->event() && c->event()->event_name == event_name) return c.get();
  return nullptr;
}

}  // namespace wuxin
