#pragma once

#include <functional>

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
  // Gives a new event the body that lives above the world (the chess board), once it is ready.
  void set_body_maker(std::function<void(const EventPtr&)> attach) { attach_ = std::move(attach); }

  static QStringList event_names();

 private:
  WorldContext ctx_;
  std::function<void(const EventPtr&)> attach_;
};

}  // namespace wuxin
