#pragma once

#include <QString>
#include <QStringList>

#include "world/event_factory.h"
#include "world/world_context.h"

namespace wuxin {

// The table of the game's eleven events. Only the class asked for is constructed.
class AllEventInGame final : public EventFactory {
 public:
  explicit AllEventInGame(const WorldContext& ctx) : ctx_(ctx) {}

  // A new event of that name with its record read or its initial data set; null (and a
  // warning) for a name that is not one of the game's events.
  EventPtr getEventByName(const QString& name) override;

  static QStringList event_names();

 private:
  WorldContext ctx_;
};

}  // namespace wuxin
