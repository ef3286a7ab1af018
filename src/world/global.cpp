#include "world/global.h"

#include <algorithm>
#include <string>

#include <QDebug>
#include <QStringList>

#include "dialogue/player_name.h"
#include "foundation/record_store.h"
#include "world/event_factory.h"
#include "world/log_game.h"
#include "world/signal_bus.h"

namespace wuxin {

namespace {

Json text_or_null(const std::optional<QString>& s) {
  return s ? Json(s->toStdString()) : Json(nullptr);
}

std::optional<QString> text_or_none(const Json& obj, const char* key,
                                    const std::optional<QString>& fallback) {
  const auto it = obj.find(key);
  if (it == obj.end()) return fallback;
  if (it->is_null()) return std::nullopt;
  if (it->is_string()) return QString::fromStdString(it->get<std::string>());
  return fallback;
}

}  // namespace

Global::Global(RecordStore& records, SignalBus& bus, LogGame& log, Random& random, Clock& clock,
               QObject* parent)
    : QObject(parent), ctx_{records, bus, log, random, *this, clock} {}

Global::~Global() = default;

EventPtr Global::get_event_by_name(const QString& name) {
  for (const auto& e : all_event_dir_)
    if (e->event_name == name) return e;
  if (!all_event_in_game_) {
    qWarning() << "no event factory for" << name;
    return nullptr;
  }
  EventPtr event = all_event_in_game_->getEventByName(name);
  if (event && !is_event_over(name)) all_event_dir_.push_back(event);
  return event;
}

bool Global::is_event_over(const QString& name) const {
  return std::any_of(over_event_.begin(), over_event_.end(),
                     [&](const auto& entry) { return entry.second == name; });
}

std::int64_t Global::add_main_event(const EventPtr& event) {
  main_event_.push_back(event);
  if (main_event_.size() > 1) emit ctx_.bus.add_a_main_event();
  return event_num();
}

void Global::remove_main_event() {
  if (main_event_.empty()) {
    qWarning("remove_main_event on an empty stack");
    return;
  }
  main_event_.pop_back();
  emit ctx_.bus.remove_a_main_event();
}

void Global::change_main_event(const QString& name) {
  EventPtr scene = get_event_by_name(name);
  if (!scene) {
    qWarning() << "change_main_event: no event" << name;
    return;
  }
  main_event_.clear();
  add_main_event(scene);
  scene->change_to_main_event();
  emit ctx_.bus.change_main_event();
  save_game();
  ctx_.log.add_log(QStringLiteral("进入场景——%1.").arg(name), QStringLiteral("入景"),
                   QStringLiteral("T2"));
}

void Global::set_event_over() {
  if (main_event_.size() < 2) {
    qWarning("set_event_over needs a found event on top of the scene");
    return;
  }
  const EventPtr top = main_event_.back();  // kept alive while it leaves the registry
  top->set_event_over();
  over_event_[over_event_num_++] = top->event_name;
  unregister(top->event_name);
  remove_main_event();
  save_game();
}

void Global::unregister(const QString& name) {
  std::erase_if(all_event_dir_, [&](const EventPtr& e) { return e->event_name == name; });
}

void Global::save_game() {
  if (is_first_load_game) return;
  for (const auto& e : all_event_dir_) e->save_event();
  ctx_.records.write(file_name, to_json());
}

Json Global::to_json() const {
  Json names = Json::array();
  for (const auto& e : all_event_dir_) names.push_back(e->event_name.toStdString());
  Json over = Json::object();
  for (const auto& [number, name] : over_event_) over[std::to_string(number)] = name.toStdString();

  Json j = Json::object();
  j["is_show_buttom_button"] = is_show_buttom_button;
  j["player_name"] = text_or_null(player_name);
  j["is_first_load_game"] = is_first_load_game;
  j["money_num"] = money_num;
  j["force"] = text_or_null(force);
  j["all_event_dir"] = std::move(names);
  j["main_event"] =
      main_event_.empty() ? Json(nullptr) : Json(main_event_.front()->event_name.toStdString());
  j["over_event"] = std::move(over);
  j["over_event_num"] = over_event_num_;
  j["check_fuzhuan"] = check_fuzhuan;
  j["open_music"] = open_music;
  j["check_ad"] = check_ad;
  j["battle_speed"] = battle_speed;
  return j;
}

void Global::apply_json(const Json& r) {
  player_name = text_or_none(r, "player_name", player_name);
  // A forged or older save is held to the rules of the name entry: no overrides that
  // reorder every line the name appears in, nothing invisible, nothing too long to show.
  if (player_name) player_name = stored_player_name(*player_name);
  is_first_load_game = get_bool(r, "is_first_load_game", is_first_load_game);
  money_num = get_whole(r, "money_num", money_num);
  force = text_or_none(r, "force", force);
  is_show_buttom_button = get_bool(r, "is_show_buttom_button", is_show_buttom_button);
  if (const auto it = r.find("over_event"); it != r.end() && it->is_object()) {
    over_event_.clear();
    for (const auto& [key, name] : it->items()) {
      const auto number = parse_whole_key(key);
      if (number && *number >= 0 && *number < max_count && name.is_string())
        over_event_[*number] = QString::fromStdString(name.get<std::string>());
    }
  }
  // The next finishing number lies past every one on file, so no finished event is written
  // over, and far enough from the 64-bit limit to count on.
  over_event_num_ = get_count(r, "over_event_num", over_event_num_);
  if (!over_event_.empty())
    over_event_num_ = std::max(over_event_num_, over_event_.rbegin()->first + 1);
  check_fuzhuan = get_bool(r, "check_fuzhuan", check_fuzhuan);
  open_music = get_bool(r, "open_music", open_music);
  check_ad = get_bool(r, "check_ad", check_ad);
  // An older save has no speed; one this build cannot show falls back to the normal pace.
  battle_speed = get_whole(r, "battle_speed", 1);
  if (battle_speed < 1 || battle_speed > max_battle_speed) battle_speed = 1;
}

bool Global::load_game() {
  const RecordRead read = ctx_.records.read(file_name);
  // A damaged save has been set aside by the store (and the player told): start afresh.
  if (!read.found() || !read.value.is_object()) return false;
  ctx_.log.add_log(QStringLiteral("游戏继续."), QStringLiteral("系统"), QStringLiteral("T9"));

  const Json& r = read.value;
  apply_json(r);
  QStringList names;
  if (const auto it = r.find("all_event_dir"); it != r.end() && it->is_array())
    for (const auto& n : *it)
      if (n.is_string()) names.append(QString::fromStdString(n.get<std::string>()));
  // Names this build does not know (a later version may rename an event) are left out; a
  // stored scene that is none comes back as 刀锯狱, which every game has.
  for (const auto& name : names) get_event_by_name(name);
  const QString stored = QString::fromStdString(get_text(r, "main_event", {}));
  const EventPtr scene = stored.isEmpty() ? nullptr : get_event_by_name(stored);
  const bool usable = scene && scene->event_type == QLatin1String("scene");
  if (!usable && !stored.isEmpty()) qWarning() << "stored scene" << stored << "unknown: 刀锯狱";
  change_main_event(usable ? stored : QStringLiteral("刀锯狱"));
  emit game_load_over();
  return true;
}

void Global::show_main_card_name() {
  if (main_event_.empty()) return;
  main_event_.back()->event_show_name = true;
  emit change_name();
}

void Global::first_load_game_over() {
  is_first_load_game = false;
  emit ctx_.bus.show_log_button();
  save_game();
}

}  // namespace wuxin
