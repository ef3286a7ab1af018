#pragma once

#include <functional>

#include <QString>
#include <QStringList>

#include "foundation/clock.h"
#include "screens/dialogue/dialogue_layer.h"
#include "screens/dialogue/dialogue_window.h"
#include "screens/dialogue/name_entry.h"

namespace wuxin::test {

// Plays the dialogues of a layer as a hasty player would: every line finished at once, the
// focused response taken unless `choose` says otherwise, `name` written into the name entry.
struct DialogueDriver {
  DialogueDriver(DialogueLayer& l, Clock& c) : layer(l), clock(c) {}

  DialogueLayer& layer;
  Clock& clock;
  QString name = QStringLiteral("沈拾");
  std::function<int(const DialogueWindow&)> choose;
  QStringList seen;  // "speaker: text" of each line, in order

  // True once no window is left; false if the dialogue is still going after max_steps.
  bool play(int max_steps = 5000) {
    const DialogueWindow* last = nullptr;
    QString last_line;
    for (int i = 0; i < max_steps; ++i) {
      if (NameEntry* entry = layer.name_entry_panel()) {
        entry->edit(name);
        entry->accept();
        continue;
      }
      if (layer.window_count() == 0) return true;
      DialogueWindow* w = layer.window(0);
      const QString line = w->speaker() + QStringLiteral(": ") + w->text();
      if (w->box_visible() && (w != last || line != last_line)) seen << line;
      last = w;
      last_line = line;
      if (w->typing()) {
        w->press_box();
      } else if (w->menu_visible()) {
        w->press_response(choose ? choose(*w) : w->focused_response());
      } else if (w->waiting()) {
        w->press_box();
      } else {
        clock.advance(millis(10));
      }
    }
    return false;
  }
};

}  // namespace wuxin::test
