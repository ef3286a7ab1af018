#pragma once

#include <QString>
#include <QStringList>

#include "foundation/json_record.h"

namespace wuxin {

// The events revealed inside a scene, in the order of revealing. On file the list is kept
// twice, as a numbered table under its count ("all_event") and as a plain list ("show_event"),
// beside an always empty "hide_event".
struct EventInclude {
  QStringList names;

  bool empty() const { return names.isEmpty(); }
  bool contains(const QString& name) const { return names.contains(name); }
  // The name at a position of the numbered table, or a null text past its end.
  QString at(qsizetype position) const { return names.value(position); }
  void add(const QString& name) { names.append(name); }

  Json to_json() const;
  // Accepts the table's keys as numbers or decimal texts and takes the count from its key;
  // without a numbered table the plain list is used.
  static EventInclude from_json(const Json& value);

  friend bool operator==(const EventInclude&, const EventInclude&) = default;
};

}  // namespace wuxin
