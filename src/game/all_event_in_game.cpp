/*
 * Turns an event's name into a ready event object through a fixed table of names and constructor
 * functions. getEventByName() finds the row, constructs the event, loads its data, gives the shop
 * its stock and last runs the attached hook, so the hook sees an event whose data is set.
 * event_names() reads the same table, so the two cannot disagree.
 */
#include "game/all_event_in_game.h"

#include <array>
#include <memory>

#include <QDebug>

#include "goods/shop_base.h"
#include "world/events/chenfeiji_event.h"
#include "world/events/daoaoju_shop_event.h"
#include "world/events/daoaojufang_event.h"
#include "world/events/daoju_event.h"
#include "world/events/fangmuchun_event.h"
#include "world/events/fengpopo_event.h"
#include "world/events/qiju1_event.h"
#include "world/events/start_event.h"
#include "world/events/xiaogong_event.h"
#include "world/events/youyunge_event.h"
#include "world/events/zengyimin_event.h"

namespace wuxin {

namespace {

struct Entry {
  // A reference to the class's static name, not a copy, so the string must outlive the table.
  const QString& name;
  EventPtr (*make)(const WorldContext&);
};

template <typename T>
EventPtr make(const WorldContext& ctx) {
  return std::make_shared<T>(ctx);
}

// The row count is part of the type: adding or dropping an event without changing it does not
// compile. Row order is also the order of event_names().
const std::array<Entry, 11>& table() {
  static const std::array<Entry, 11> entries{{
      {StartEvent::own_name, &make<StartEvent>},
      {YouyungeEvent::own_name, &make<YouyungeEvent>},
      {Fangmuchun_Event::own_name, &make<Fangmuchun_Event>},
      {DaojuEvent::own_name, &make<DaojuEvent>},
      {DaoaojufangEvent::own_name, &make<DaoaojufangEvent>},
      {XiaogongEvent::own_name, &make<XiaogongEvent>},
      {ChenfeijiEvent::own_name, &make<ChenfeijiEvent>},
      {Qiju1Event::own_name, &make<Qiju1Event>},
      {DaoaojuShopEvent::own_name, &make<DaoaojuShopEvent>},
      {zengyiminEvent::own_name, &make<zengyiminEvent>},
      {FengpopoEvent::own_name, &make<FengpopoEvent>},
  }};
  return entries;
}

}  // namespace

EventPtr AllEventInGame::getEventByName(const QString& name) {
  for (const Entry& e : table()) {
    if (e.name != name) continue;
    EventPtr event = e.make(ctx_);
    event->init_event_data();
    // The shop's body: its stock, which renews itself at each reopening.
    if (auto* shop = dynamic_cast<DaoaojuShopEvent*>(event.get()))
      shop->set_stock(std::make_shared<ShopBase>(1, ctx_.records, ctx_.random));
    // Empty until set_body_maker() is called; events made before then get no body from it.
    if (attach_) attach_(event);
    return event;
  }
  qWarning() << "not an event of the game:" << name;
  return nullptr;
}

QStringList AllEventInGame::event_names() {
  QStringList names;
  for (const Entry& e : table()) names.append(e.name);
  return names;
}

}  // namespace wuxin
