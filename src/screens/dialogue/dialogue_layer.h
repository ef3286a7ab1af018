#pragma once

#include <memory>
#include <vector>

#include <QList>
#include <QObject>
#include <QString>

#include "dialogue/dia_var.h"
#include "screens/dialogue/game_dialogue_actions.h"

namespace wuxin {

class DialogueWindow;
class Game;
class NameEntry;

// The dialogue layer of the game scene: a window for each show_dialogue, and the name entry
// on input_name. Whatever goes wrong with a dialogue, it ends and the cover comes down, so the
// game is never left dimmed and paused behind a dead dialogue.
class DialogueLayer : public QObject {
  Q_OBJECT
  Q_PROPERTY(QList<QObject*> windows READ windows NOTIFY windows_changed)
  Q_PROPERTY(QObject* name_entry READ name_entry NOTIFY name_entry_changed)
  Q_PROPERTY(int layer_z READ layer_z CONSTANT)
  Q_PROPERTY(int window_z READ window_z CONSTANT)
  Q_PROPERTY(int name_entry_z READ name_entry_z CONSTANT)

 public:
  static constexpr int kLayerZ = 103;
  static constexpr int kWindowZ = 104;
  static constexpr int kNameEntryZ = 105;

  // Scripts are read from the program's resources unless set_script_root() says otherwise.
  DialogueLayer(Game& game, QObject* parent = nullptr);
  ~DialogueLayer() override;

  // The folder that holds "dialogue_res/..."; tests use the source tree.
  void set_script_root(const QString& root) { script_root_ = root; }
  // The scene was left: the layer stops answering and every open dialogue is dropped, so
  // nothing of it runs on under another screen.
  void detach();

  QList<QObject*> windows() const;
  DialogueWindow* window(int i) const;
  int window_count() const { return static_cast<int>(windows_.size()); }
  QObject* name_entry() const;
  NameEntry* name_entry_panel() const { return name_entry_.get(); }
  // The last fault of a dialogue ("file:line: what"), for the program's log and for tests.
  const QString& last_fault() const { return last_fault_; }
  int layer_z() const { return kLayerZ; }
  int window_z() const { return kWindowZ; }
  int name_entry_z() const { return kNameEntryZ; }

 signals:
  void windows_changed();
  void name_entry_changed();

 private:
  void show_dialogue(const QString& dialogue_res, const QString& start_point);
  void window_closed(DialogueWindow* window, const QString& fault);
  void open_name_entry();
  void name_accepted(const QString& name);
  void name_hidden();
  void retire_name_entry();
  void report_fault(const QString& what);

  Game& game_;
  // Until Game owns the dialogue variables they last as long as the game scene.
  DiaVar vars_;
  GameDialogueActions actions_;
  QString script_root_;
  std::vector<std::unique_ptr<DialogueWindow>> windows_;
  // An ended window or a used name entry lives on until the next dialogue: its view may
  // still be bound to it, and it may be the one whose signal is being delivered.
  std::vector<std::unique_ptr<DialogueWindow>> retired_windows_;
  std::unique_ptr<NameEntry> name_entry_;
  std::unique_ptr<NameEntry> retired_name_entry_;
  bool dialogue_waits_for_name_ = false;
  QString last_fault_;
};

}  // namespace wuxin
