/*
 * Opens dialogue windows and the name entry when the signal bus asks for them, and clears them
 * away when they end. show_dialogue loads a script and starts a window on it; the window's closed
 * signal leads to window_closed, which moves it to the retired list instead of deleting it. A name
 * request raised while windows are open sets dialogue_waits_for_name_, which keeps the entry
 * coming back until name_accepted resumes those windows. All windows share vars_ and actions_.
 */
#include "screens/dialogue/dialogue_layer.h"

#include <algorithm>

#include <QDebug>
#include <QDir>

#include "dialogue/script_parser.h"
#include "game/game.h"
#include "screens/dialogue/dialogue_window.h"
#include "screens/dialogue/name_entry.h"
#include "world/global.h"
#include "world/log_game.h"
#include "world/signal_bus.h"

namespace wuxin {

DialogueLayer::DialogueLayer(Game& game, QObject* parent)
    : QObject(parent),
      game_(game),
      actions_(game.global(), game.signal_bus()),
      script_root_(game.dialogue_root()) {
  SignalBus& bus = game_.signal_bus();
  connect(&bus, &SignalBus::show_dialogue, this, &DialogueLayer::show_dialogue);
  connect(&bus, &SignalBus::input_name, this, &DialogueLayer::open_name_entry);
}

DialogueLayer::~DialogueLayer() { detach(); }

// A window may be dropped from inside its own dialogue's action; the runner is made for that.
void DialogueLayer::detach() {
  disconnect(&game_.signal_bus(), nullptr, this, nullptr);
  dialogue_waits_for_name_ = false;
  if (name_entry_) {
    // The flag was raised by open_name_entry, and with the entry gone no accepted or hidden signal
    // will lower it.
    game_.global().is_input_name = false;
    retire_name_entry();
  }
  if (windows_.empty() && retired_windows_.empty()) return;
  // The list is emptied and announced before the windows are destroyed, so a view reading it again
  // finds none that are about to go.
  auto dropped = std::move(windows_);
  windows_.clear();
  emit windows_changed();
  dropped.clear();
  retired_windows_.clear();
}

QList<QObject*> DialogueLayer::windows() const {
  QList<QObject*> out;
  for (const auto& w : windows_) out.append(w.get());
  return out;
}

DialogueWindow* DialogueLayer::window(int i) const {
  return i >= 0 && i < window_count() ? windows_[static_cast<std::size_t>(i)].get() : nullptr;
}

QObject* DialogueLayer::name_entry() const { return name_entry_.get(); }

void DialogueLayer::show_dialogue(const QString& dialogue_res, const QString& start_point) {
  retired_windows_.clear();
  emit game_.signal_bus().pause_enemy();

  const ParseResult parsed =
      load_dialogue_script(QDir(script_root_).filePath(dialogue_res), dialogue_res);
  // No window exists yet on this path, so the cover has to be taken down here.
  if (!parsed.ok()) {
    report_fault(parsed.error_text());
    emit game_.signal_bus().hide_cover_layer();
    return;
  }

  auto owned = std::make_unique<DialogueWindow>(game_.clock(), actions_, vars_, this);
  DialogueWindow* w = owned.get();
  connect(w, &DialogueWindow::closed, this,
          [this, w](const QString& fault) { window_closed(w, fault); });
  windows_.push_back(std::move(owned));
  emit windows_changed();
  // Started last, when the window is connected and listed: if it ends at once, window_closed must
  // be able to find it.
  w->start(parsed.script, start_point);  // may end at once, on a missing title
}

// The runner has already taken the cover down if the dialogue ended on a fault.
void DialogueLayer::window_closed(DialogueWindow* window, const QString& fault) {
  const auto it = std::find_if(windows_.begin(), windows_.end(),
                               [window](const auto& w) { return w.get() == window; });
  if (it == windows_.end()) return;
  // The window is still delivering its closed signal here, so it is kept alive; erase then removes
  // only the emptied pointer.
  retired_windows_.push_back(std::move(*it));
  windows_.erase(it);
  if (!fault.isEmpty()) report_fault(fault);
  emit windows_changed();
}

void DialogueLayer::open_name_entry() {
  // Noted before the early return, so a dialogue that asks while the entry is already open is
  // still remembered. Once set, the flag survives reopening.
  dialogue_waits_for_name_ = dialogue_waits_for_name_ || !windows_.empty();
  if (name_entry_) return;
  game_.global().is_input_name = true;
  name_entry_ = std::make_unique<NameEntry>(this);
  connect(name_entry_.get(), &NameEntry::accepted, this, &DialogueLayer::name_accepted);
  connect(name_entry_.get(), &NameEntry::hidden, this, &DialogueLayer::name_hidden);
  emit name_entry_changed();
}

// The name is stored and the old entry retired before any dialogue resumes: a resumed script can
// read the name, and can ask for another without running into the early return in open_name_entry.
void DialogueLayer::name_accepted(const QString& name) {
  Global& global = game_.global();
  global.player_name = name;
  global.is_input_name = false;
  dialogue_waits_for_name_ = false;
  retire_name_entry();
  emit game_.signal_bus().show_user_attr();
  game_.log_game().add_log(QStringLiteral("设定姓名——%1.").arg(name), QStringLiteral("设置"),
                           QStringLiteral("T8"));

  // The waiting dialogue goes on; it may end, and so change the list, while it does.
  QList<DialogueWindow*> waiting;
  for (const auto& w : windows_) waiting.append(w.get());
  for (DialogueWindow* w : waiting) {
    // The pointer is only compared until it is found in the list, since an earlier window's script
    // may have closed this one.
    const bool still_open = std::any_of(windows_.begin(), windows_.end(),
                                        [w](const auto& owned) { return owned.get() == w; });
    if (still_open) w->name_confirmed();
  }
}

// A dialogue that asked for a name waits for one, so the panel comes back until it gets it.
void DialogueLayer::name_hidden() {
  game_.global().is_input_name = false;
  retire_name_entry();
  if (dialogue_waits_for_name_ && !windows_.empty()) open_name_entry();
}

// The entry whose signal is running moves into the retired slot and stays alive; what gets deleted
// is the one retired before it.
void DialogueLayer::retire_name_entry() {
  retired_name_entry_ = std::move(name_entry_);
  emit name_entry_changed();
}

// The details go to last_fault_ and the warning, while the game's own log gets a general line.
void DialogueLayer::report_fault(const QString& what) {
  last_fault_ = what;
  qWarning().noquote() << "dialogue ended on a fault:" << what;
  game_.log_game().add_log(QStringLiteral("对话意外中断."), QStringLiteral("系统"),
                           QStringLiteral("T9"));
}

}  // namespace wuxin
