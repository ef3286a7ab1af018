/*
 * Copies name, faction and gold into display fields, all in refresh(), which every trigger leads
 * to. One changed signal covers the whole set.
 */
#include "screens/scene/attribute_panel.h"

#include "world/global.h"
#include "world/signal_bus.h"

namespace wuxin {

namespace {
// A missing text and an empty one count alike as absent.
bool present(const std::optional<QString>& text) { return text && !text->isEmpty(); }
}  // namespace

AttributePanel::AttributePanel(Global& global, SignalBus& bus, QObject* parent)
    : QObject(parent), global_(global), bus_(bus) {
  connect(&bus_, &SignalBus::show_user_attr, this, &AttributePanel::refresh);
  connect(&global_, &Global::game_load_over, this, &AttributePanel::refresh);
  refresh();
}

void AttributePanel::set_gold_source(GoldSource source) {
  gold_ = std::move(source);
  refresh();
}

// Cuts only the links from the bus and the global state; direct calls to refresh() still work.
void AttributePanel::detach() {
  disconnect(&bus_, nullptr, this, nullptr);
  disconnect(&global_, nullptr, this, nullptr);
}

void AttributePanel::refresh() {
  name_visible_ = present(global_.player_name);
  if (name_visible_) name_text_ = *global_.player_name;
  force_visible_ = present(global_.force);
  if (force_visible_) force_text_ = *global_.force;
  // Gold alone never opens the panel.
  panel_visible_ = gold_visible_ = name_visible_ || force_visible_;
  gold_text_ = QString::number(gold_ ? gold_() : 0);
  emit changed();
}

}  // namespace wuxin
