#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include <QString>

#include "world/event_include.h"
#include "world/world_context.h"

namespace wuxin {

// Countdown time as the cards show it: whole minutes, ", the seconds without a leading zero, '.
QString countdown_time(std::int64_t seconds);

// Everything the player meets in the world. One shared object per event for the whole run;
// the fields are the event record's keys, in record order.
class Event_Base {
 public:
  Event_Base(const WorldContext& ctx, QString name);
  Event_Base(const Event_Base&) = delete;
  Event_Base& operator=(const Event_Base&) = delete;
  virtual ~Event_Base();

  bool enevt_has_dia = false;
  QString event_type;                // "scene", "enemy", "article", "shop", "character"
  std::optional<QString> event_dia;  // dialogue script
  QString event_name;
  QString event_pic;
  std::int64_t event_last_time = 0;  // seconds per exploration tick; -1 when not explored
  std::int64_t event_pro = 0;
  QString event_state;                     // "wait", then "over"
  std::optional<std::int64_t> event_main;  // a plain number for events without a body
  std::int64_t event_max_pro = 0;
  QString event_refer;
  bool show_event_refer = false;
  bool is_first = true;
  EventInclude event_include;
  QString event_sound;
  bool event_is_first_find = false;
  bool event_show_name = false;
  std::optional<QString> event_type_chinese;

  static constexpr const char* state_wait = "wait";
  static constexpr const char* state_over = "over";
  bool is_over() const { return event_state == QLatin1String(state_over); }
  static std::string record_path(const QString& name) { return name.toStdString() + ".sav"; }

  // Reads the record, or sets the initial data when there is none. Called once, by the factory.
  virtual void init_event_data();

  virtual void start_event() {}
  virtual void save_event();
  virtual bool load_event(const QString& name_of_event);
  virtual void change_to_main_event() {}
  virtual void set_event_over();
  virtual void add_rate() {}
  virtual void stop_event() {}
  virtual void on_event_find();
  virtual void on_event_in_main();
  virtual void see_event_detail() {}

  Json to_json() const;
  void apply_json(const Json& record);

 protected:
  // The event's data for a new game.
  virtual void set_initial_data() = 0;
  // Events whose body is rebuilt on creation write null in its place and never read it back.
  virtual bool has_body() const { return false; }

  void announce_find(const QString& sound);
  void log_explore_start();
  void log_explore_end(std::int64_t gain);
  void show_notice(const QString& info, const QString& type);

  WorldContext ctx_;
};

using EventPtr = std::shared_ptr<Event_Base>;

}  // namespace wuxin
