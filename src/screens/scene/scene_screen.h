#pragma once

#include <memory>

#include <QObject>
#include <QString>

#include "foundation/timer.h"
#include "screens/dialogue/dialogue_layer.h"
#include "screens/scene/attribute_panel.h"
#include "screens/scene/bottom_bar.h"
#include "screens/scene/cover.h"
#include "screens/scene/log_screen.h"
#include "screens/scene/panel_area.h"

namespace wuxin {

class BattleScreen;
class CardFurnace;
class Game;
class GetTime;
class MainCardArea;
class SceneRouter;

// The game scene: the main card area, the attribute panel, the bottom bar with its panel area,
// the log screen, and above them the cover and the dialogue layer. Rebuilt from the game state
// every time it opens; once the router moves to another screen it stops answering and saving.
// A fight's replay, asked for on the log screen, plays over everything; meanwhile the enemies
// wait and no play time is counted, and closing it leaves the scene as it was.
class SceneScreen : public QObject {
  Q_OBJECT
  Q_PROPERTY(QString title READ title CONSTANT)
  Q_PROPERTY(QObject* cover READ cover_object CONSTANT)
  Q_PROPERTY(QObject* attribute_panel READ attribute_panel_object CONSTANT)
  Q_PROPERTY(QObject* bottom_bar READ bottom_bar_object CONSTANT)
  Q_PROPERTY(QObject* panel_area READ panel_area_object CONSTANT)
  Q_PROPERTY(QObject* log_screen READ log_screen_object CONSTANT)
  // Filled in by the parts that are still being written; null until then.
  Q_PROPERTY(QObject* main_card_area READ main_card_area CONSTANT)
  Q_PROPERTY(QObject* dialogue_layer READ dialogue_layer CONSTANT)
  // The card furnace while it is open, else null.
  Q_PROPERTY(QObject* furnace READ furnace NOTIFY furnace_changed)
  // The replay of a fight while it plays, else null: a BattleScreen.
  Q_PROPERTY(QObject* replay READ replay_object NOTIFY replay_changed)
  // Stacking of the layers, lowest first.
  Q_PROPERTY(int main_screen_z READ main_screen_z CONSTANT)
  Q_PROPERTY(int attribute_panel_z READ attribute_panel_z CONSTANT)
  Q_PROPERTY(int bottom_bar_z READ bottom_bar_z CONSTANT)
  Q_PROPERTY(int log_screen_z READ log_screen_z CONSTANT)
  Q_PROPERTY(int furnace_z READ furnace_z CONSTANT)
  Q_PROPERTY(int dimming_z READ dimming_z CONSTANT)
  Q_PROPERTY(int cover_z READ cover_z NOTIFY cover_z_changed)
  Q_PROPERTY(int dialogue_layer_z READ dialogue_layer_z CONSTANT)
  Q_PROPERTY(int dialogue_window_z READ dialogue_window_z CONSTANT)
  Q_PROPERTY(int name_entry_z READ name_entry_z CONSTANT)
  Q_PROPERTY(int replay_z READ replay_z CONSTANT)
 public:
  static constexpr Micros save_interval = millis(1800);

  SceneScreen(Game& game, SceneRouter& router, QObject* parent = nullptr);
  ~SceneScreen() override;

  QString title() const;
  Cover& cover() { return *cover_; }
  AttributePanel& attribute_panel() { return *attribute_panel_; }
  BottomBar& bottom_bar() { return *bottom_bar_; }
  PanelArea& panel_area() { return *panel_area_; }
  LogScreen& log_screen() { return *log_screen_; }
  GetTime& get_time() { return *get_time_; }
  QObject* main_card_area() const;
  QObject* dialogue_layer() const { return dialogue_layer_.get(); }
  QObject* furnace() const;
  CardFurnace* card_furnace() const { return furnace_.get(); }
  BattleScreen* replay() const { return replay_.get(); }
  // The replay of that kept fight; nothing while one plays or when the record is gone.
  void open_replay(qint64 fight);

  int main_screen_z() const { return 0; }
  int attribute_panel_z() const { return 10; }
  int bottom_bar_z() const { return 20; }
  int log_screen_z() const { return 30; }
  int furnace_z() const { return 40; }
  // The dimming panel stays under the dialogue even while the cover's notice line is above
  // it, so a notice arriving mid-dialogue never blocks the dialogue.
  int dimming_z() const { return Cover::dialogue_layer; }
  int cover_z() const { return cover_->layer(); }
  int dialogue_layer_z() const { return 103; }
  int dialogue_window_z() const { return 104; }
  int name_entry_z() const { return 105; }
  int replay_z() const { return 110; }

  // Whether the scene still answers the game; false once another screen took over.
  bool active() const { return active_; }

 signals:
  void cover_z_changed();
  void furnace_changed();
  void replay_changed();

 private:
  QObject* cover_object() { return cover_.get(); }
  QObject* attribute_panel_object() { return attribute_panel_.get(); }
  QObject* bottom_bar_object() { return bottom_bar_.get(); }
  QObject* panel_area_object() { return panel_area_.get(); }
  QObject* log_screen_object() { return log_screen_.get(); }
  void leave();
  void open_furnace();
  void close_furnace();
  QObject* replay_object() const;
  void close_replay();

  Game& game_;
  SceneRouter& router_;
  std::unique_ptr<GetTime> get_time_;
  std::unique_ptr<Cover> cover_;
  std::unique_ptr<AttributePanel> attribute_panel_;
  std::unique_ptr<LogScreen> log_screen_;
  std::unique_ptr<PanelArea> panel_area_;
  std::unique_ptr<MainCardArea> main_card_area_;
  std::unique_ptr<BottomBar> bottom_bar_;
  std::unique_ptr<DialogueLayer> dialogue_layer_;
  std::unique_ptr<CardFurnace> furnace_;
  std::unique_ptr<BattleScreen> replay_;
  bool replay_holds_enemies_ = false;
  Timer save_timer_;
  FrameSubscription play_time_;
  bool active_ = true;
};

}  // namespace wuxin
