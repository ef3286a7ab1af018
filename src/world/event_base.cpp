/*
 * Turns an event's fields into a JSON record and back, and sends its sounds, notices and log lines
 * out through the world context. init_event_data tries the record named after the event and falls
 * back to the subclass's set_initial_data when there is none. The readers take the field's present
 * value as fallback, so a missing or mistyped entry leaves text and number fields as they were.
 * set_event_over saves by itself; code that changes other fields calls save_event.
 */
#include "world/event_base.h"

#include <cmath>

#include "foundation/record_store.h"
#include "world/log_game.h"
#include "world/signal_bus.h"

namespace wuxin {

namespace {

std::string utf8(const QString& s) { return s.toStdString(); }

// None is written as null and an empty text as "", so text_or_none can tell the two apart on
// reading.
Json text_or_null(const std::optional<QString>& s) { return s ? Json(utf8(*s)) : Json(nullptr); }

// Whole-number fields keep the whole part of whatever number comes back.
std::int64_t whole_part(const Json& obj, const char* key, std::int64_t fallback) {
  const auto it = obj.find(key);
  if (it == obj.end()) return fallback;
  // Well inside what a real holds exactly, and far enough from the 64-bit limit that the
  // countdowns and the progress can count on from there.
  constexpr std::int64_t limit = 9'000'000'000'000'000;
  if (it->is_number_integer()) {
    // Unsigned values are compared in their own type first. Read as signed, 18446744073709551615
    // would become -1 and pass both limits.
    if (it->is_number_unsigned())
      return it->get<std::uint64_t>() > limit ? fallback : it->get<std::int64_t>();
    const auto v = it->get<std::int64_t>();
    return v > limit || v < -limit ? fallback : v;
  }
  if (!it->is_number_float()) return fallback;
  // Truncation goes toward zero: 3.9 gives 3 and -3.9 gives -3.
  const double d = std::trunc(it->get<double>());
  // The range is checked before the cast because converting a double that the integer type cannot
  // hold is undefined behaviour.
  if (!std::isfinite(d) || d > static_cast<double>(limit) || d < -static_cast<double>(limit))
    return fallback;
  return static_cast<std::int64_t>(d);
}

QString text(const Json& obj, const char* key, const QString& fallback) {
  const auto it = obj.find(key);
  if (it == obj.end() || !it->is_string()) return fallback;
  return QString::fromStdString(it->get<std::string>());
}

std::optional<QString> text_or_none(const Json& obj, const char* key,
                                    const std::optional<QString>& fallback) {
  // A missing key keeps the fallback, while an explicit null clears the value; a type other than
  // text counts as missing.
  const auto it = obj.find(key);
  if (it == obj.end()) return fallback;
  if (it->is_null()) return std::nullopt;
  if (it->is_string()) return QString::fromStdString(it->get<std::string>());
  return fallback;
}

}  // namespace

QString countdown_time(std::int64_t seconds) {
  // Time below zero shows as 0"0'. For example, 125 seconds gives 2"5'.
  if (seconds < 0) seconds = 0;
  return QStringLiteral("%1\"%2'").arg(seconds / 60).arg(seconds % 60);
}

Event_Base::Event_Base(const WorldContext& ctx, QString name)
    : event_name(std::move(name)), ctx_(ctx) {}

Event_Base::~Event_Base() = default;

// Calls virtual methods that the subclass supplies, so it must run on a finished object and not
// from a constructor. A record is applied over the member defaults, not over set_initial_data, so
// a key it lacks ends up with the default from the class definition.
void Event_Base::init_event_data() {
  if (!load_event(event_name)) set_initial_data();
}

Json Event_Base::to_json() const {
  Json j = Json::object();
  j["enevt_has_dia"] = enevt_has_dia;
  j["event_type"] = utf8(event_type);
  j["event_dia"] = text_or_null(event_dia);
  j["event_name"] = utf8(event_name);
  j["event_pic"] = utf8(event_pic);
  j["event_last_time"] = event_last_time;
  j["event_pro"] = event_pro;
  j["event_state"] = utf8(event_state);
  // Null stands both for a body and for an absent number; on reading, has_body decides whether the
  // null is used at all.
  j["event_main"] = (!has_body() && event_main) ? Json(*event_main) : Json(nullptr);
  j["event_max_pro"] = event_max_pro;
  j["event_refer"] = utf8(event_refer);
  j["show_event_refer"] = show_event_refer;
  j["is_first"] = is_first;
  j["event_include"] = event_include.to_json();
  j["event_sound"] = utf8(event_sound);
  j["event_is_first_find"] = event_is_first_find;
  j["event_show_name"] = event_show_name;
  j["event_type_chinese"] = text_or_null(event_type_chinese);
  return j;
}

void Event_Base::apply_json(const Json& r) {
  enevt_has_dia = get_bool(r, "enevt_has_dia", enevt_has_dia);
  event_type = text(r, "event_type", event_type);
  event_dia = text_or_none(r, "event_dia", event_dia);
  // The name is the event's identity: it names the file the record is written to, so a
  // record that says otherwise must not move the event into another's file.
  event_pic = text(r, "event_pic", event_pic);
  event_last_time = whole_part(r, "event_last_time", event_last_time);
  event_pro = whole_part(r, "event_pro", event_pro);
  event_state = text(r, "event_state", event_state);
  if (!has_body()) {
    // Null clears the number, a number is cut to its whole part (0 when out of range), and other
    // types leave the present value alone.
    const auto it = r.find("event_main");
    if (it != r.end() && it->is_null())
      event_main.reset();
    else if (it != r.end() && it->is_number())
      event_main = whole_part(r, "event_main", 0);
  }
  event_max_pro = whole_part(r, "event_max_pro", event_max_pro);
  event_refer = text(r, "event_refer", event_refer);
  show_event_refer = get_bool(r, "show_event_refer", show_event_refer);
  is_first = get_bool(r, "is_first", is_first);
  // A present entry replaces the whole list, and one that is not an object gives an empty list.
  if (const auto it = r.find("event_include"); it != r.end())
    event_include = EventInclude::from_json(*it);
  event_sound = text(r, "event_sound", event_sound);
  event_is_first_find = get_bool(r, "event_is_first_find", event_is_first_find);
  event_show_name = get_bool(r, "event_show_name", event_show_name);
  event_type_chinese = text_or_none(r, "event_type_chinese", event_type_chinese);
}

void Event_Base::save_event() { ctx_.records.write(record_path(event_name), to_json()); }

bool Event_Base::load_event(const QString& name_of_event) {
  const RecordRead read = ctx_.records.read(record_path(name_of_event));
  // Returns before a field is touched, so the caller can still fill in the initial data.
  if (!read.found() || !read.value.is_object()) return false;
  apply_json(read.value);
  return true;
}

// Ending an event also reveals its description. Both changes are made before the save, so the
// record never holds one without the other.
void Event_Base::set_event_over() {
  event_state = QLatin1String(state_over);
  show_event_refer = true;
  save_event();
}

void Event_Base::on_event_find() { announce_find(event_sound); }

void Event_Base::on_event_in_main() { emit ctx_.bus.play_temp_bgm(event_sound); }

void Event_Base::announce_find(const QString& sound) {
  emit ctx_.bus.play_temp_bgm(sound);
  // Both texts go in through one arg call, so a percent sign in the first is not taken for a
  // placeholder. An enemy 陈肥己 gives "发现敌人 —— 陈肥己"; without a type word that place stays empty.
  const QString info =
      QStringLiteral("发现%1 —— %2").arg(event_type_chinese.value_or(QString()), event_name);
  show_notice(info, QStringLiteral("find"));
  ctx_.log.add_log(info, QStringLiteral("发现"), QStringLiteral("T3"));
}

void Event_Base::log_explore_start() {
  ctx_.log.add_log(QStringLiteral("开始探索 ： %1").arg(event_name), QStringLiteral("基本"),
                   QStringLiteral("T1"));
}

void Event_Base::log_explore_end(std::int64_t gain) {
  ctx_.log.add_log(
      QStringLiteral("%1——探索结束。\n探索进度 + %2").arg(event_name, QString::number(gain)),
      QStringLiteral("基本"), QStringLiteral("T1"));
}

void Event_Base::show_notice(const QString& info, const QString& type) {
  emit ctx_.bus.show_info_dia(info, type);
}

}  // namespace wuxin
