#pragma once

#include <QString>

#include "world/event_base.h"

namespace wuxin {

// Turns an event name into a ready event (record read, or initial data set). The world knows
// only this interface; the table of event classes lives above it.
class EventFactory {
 public:
  virtual ~EventFactory() = default;
  // Null for a name that is not an event of the game.
  virtual EventPtr getEventByName(const QString& name) = 0;
};

}  // namespace wuxin
