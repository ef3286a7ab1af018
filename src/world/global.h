#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include <QObject>
#include <QString>

#include "world/event_base.h"
#include "world/world_context.h"

namespace wuxin {

class EventFactory;

// The game-wide world state: the event registry, the main-event stack (the current scene at
// the bottom, opened events above it), the finished events, the player's name and force, the
// four settings, and the global save.
class Global : public QObject {
  Q_OBJECT
 public:
  static constexpr const char* file_name = "GlobalGameData.sav";

  Global(RecordStore& records, SignalBus& bus, LogGame& log, Random& random, Clock& clock,
         QObject* parent = nullptr);
  ~Global() override;

  // The services handed to every event; this Global is its `global`.
  const WorldContext& context() const { return ctx_; }
  void set_event_factory(EventFactory* factory) { all_event_in_game_ = factory; }

  std::optional<QString> player_name;
  bool is_first_load_game = true;
  std::int64_t money_num = 0;
  std::optional<QString> force;
  bool check_fuzhuan = true;
  bool check_ad = true;
  bool open_music = true;
  // How many times as fast the battle screen runs its waits and animations: 1, 2 or 3.
  std::int64_t battle_speed = 1;
  static constexpr std::int64_t max_battle_speed = 3;
  bool is_show_buttom_button = false;
  QString internet_date;       // "yyyy-MM-dd" from the time service; empty until it answers
  bool is_input_name = false;  // the name entry is open; not saved

  // Registry, in the order events were registered.
  const std::vector<EventPtr>& all_event_dir() const { return all_event_dir_; }
  // Stack positions 0 .. event_num() - 1.
  const std::vector<EventPtr>& main_event() const { return main_event_; }
  std::int64_t event_num() const { return static_cast<std::int64_t>(main_event_.size()); }
  EventPtr top_event() const { return main_event_.empty() ? nullptr : main_event_.back(); }
  const std::map<std::int64_t, QString>& over_event() const { return over_event_; }
  std::int64_t over_event_num() const { return over_event_num_; }

  // The registered event of that name, created and registered when there is none yet. A
  // finished event is never registered again: it comes fresh from its record each time.
  EventPtr get_event_by_name(const QString& name);
  bool is_event_over(const QString& name) const;
  std::int64_t add_main_event(const EventPtr& event);
  void remove_main_event();
  void change_main_event(const QString& name);
  // Ends the event on top of the stack (never the scene beneath it).
  void set_event_over();
  void save_game();
  // Restores a saved game; false (and nothing changed) when there is none: a new game.
  bool load_game();
  void show_main_card_name();
  void first_load_game_over();
  void set_force(const QString& force_name) { force = force_name; }

 signals:
  void change_music_state();
  // internet_date has a new value.
  void internet_date_changed();
  void game_load_over();
  void save_total_game();
  void change_name();
  void show_buttom_button();

 private:
  Json to_json() const;
  void apply_json(const Json& record);
  void unregister(const QString& name);

  WorldContext ctx_;
  EventFactory* all_event_in_game_ = nullptr;
  std::vector<EventPtr> all_event_dir_;
  std::vector<EventPtr> main_event_;
  std::map<std::int64_t, QString> over_event_;
  std::int64_t over_event_num_ = 0;
};

}  // namespace wuxin
