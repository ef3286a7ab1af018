/*
 * Writes the revealed names in both file forms and reads them back, preferring the numbered table.
 * from_json picks the table with the largest count key and fetches positions 0 to count - 1, so
 * the order of names does not depend on how the object sorts its keys. The plain list is read only
 * when no usable table is found.
 */
#include "world/event_include.h"

#include <string>

namespace wuxin {

namespace {

QString text_of(const Json& v) {
  const auto t = as_text(v);
  return t ? QString::fromStdString(*t) : QString();
}

// Positions are decimal texts once on file, so they are parsed rather than compared.
const Json* find_position(const Json& table, std::int64_t position) {
  // The loop runs to the end, so if two keys parse to the same position the later one wins; null
  // means none did.
  const Json* found = nullptr;
  for (const auto& [key, value] : table.items()) {
    if (parse_whole_key(key) == position) found = &value;
  }
  return found;
}

}  // namespace

Json EventInclude::to_json() const {
  Json all = Json::object();
  Json show = Json::array();
  // Names A and B give {"2": {"0": "A", "1": "B"}}; with no names the table object stays empty.
  if (!names.isEmpty()) {
    Json inner = Json::object();
    for (qsizetype i = 0; i < names.size(); ++i) {
      inner[std::to_string(i)] = names[i].toStdString();
      show.push_back(names[i].toStdString());
    }
    all[std::to_string(names.size())] = std::move(inner);
  }
  Json j = Json::object();
  j["all_event"] = std::move(all);
  j["show_event"] = std::move(show);
  j["hide_event"] = Json::array();
  return j;
}

EventInclude EventInclude::from_json(const Json& value) {
  EventInclude include;
  if (!value.is_object()) return include;

  const auto all = value.find("all_event");
  if (all != value.end() && all->is_object()) {
    // Exactly one entry is written; should there be more, the largest count is the newest.
    std::int64_t count = -1;
    const Json* table = nullptr;
    for (const auto& [key, inner] : all->items()) {
      const auto n = parse_whole_key(key);
      if (n && inner.is_object() && *n >= count) {
        count = *n;
        table = &inner;
      }
    }
    if (table) {
      // Gaps are skipped: a count of 3 with position 1 missing gives two names, the last moved up.
      for (std::int64_t i = 0; i < count; ++i) {
        const Json* name = find_position(*table, i);
        if (name && name->is_string()) include.names.append(text_of(*name));
      }
      return include;
    }
  }

  const auto show = value.find("show_event");
  if (show != value.end() && show->is_array()) {
    for (const auto& name : *show)
      if (name.is_string()) include.names.append(text_of(name));
  }
  return include;
}

}  // namespace wuxin
