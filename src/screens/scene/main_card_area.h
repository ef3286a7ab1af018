#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <QList>
#include <QObject>
#include <QString>

#include "foundation/clock.h"
#include "screens/scene/card_host.h"
#include "world/event_base.h"

namespace wuxin {

class AudioPort;
class EventCard;
class FoundEventCard;
class Game;
class SceneRouter;

// The centre of the game scene: one card per entry of the main-event stack (the scene card
// at the bottom, opened events above it), the two rows of found-event cards (scenes above,
// the rest below), the scene's music and the events' short sounds, and the log button.
//
// Build it with the rest of the game scene, connect to it, then call start(). It stops by
// itself on any change of screen (a game scene replaced by another must destroy it, or call
// leave(), before the new one starts). It never touches the sound once left, so the next
// screen may set its music at once; only the start of a fight silences the scene on its way out.
class MainCardArea : public QObject, private CardHost {
  Q_OBJECT
  Q_PROPERTY(QList<QObject*> cards READ cards NOTIFY cards_changed)
  Q_PROPERTY(QObject* scene_card READ scene_card NOTIFY cards_changed)
  Q_PROPERTY(QList<QObject*> upper_row READ upper_row NOTIFY rows_changed)
  Q_PROPERTY(QList<QObject*> lower_row READ lower_row NOTIFY rows_changed)
  Q_PROPERTY(bool log_button_visible READ log_button_visible NOTIFY log_button_changed)
  Q_PROPERTY(QString log_button_text READ log_button_text CONSTANT)
  Q_PROPERTY(QString upper_caption READ upper_caption CONSTANT)
  Q_PROPERTY(QString lower_caption READ lower_caption CONSTANT)

 public:
  MainCardArea(Game& game, SceneRouter& router, AudioPort& audio, QObject* parent = nullptr);
  ~MainCardArea() override;

  // Loads the game, or begins a new one in 刀锯狱 (the opening dialogue is raised from here).
  void start();
  // A new game's opening waits while busy() says so, until begin_opening().
  void hold_opening_while(std::function<bool()> busy) { opening_held_ = std::move(busy); }
  void begin_opening();
  // Stops every card and listens to nothing more. For good.
  void leave();

  Q_INVOKABLE void press_log_button();

  // Stack order, the scene card first.
  QList<QObject*> cards() const;
  QObject* scene_card() const;
  QList<QObject*> upper_row() const;
  QList<QObject*> lower_row() const;
  bool log_button_visible() const { return log_button_visible_; }
  QString log_button_text() const { return QStringLiteral("日志"); }
  QString upper_caption() const { return QStringLiteral("场景"); }
  QString lower_caption() const { return QStringLiteral("所遇"); }

  // For tests and the game scene.
  const std::vector<std::unique_ptr<EventCard>>& stack_cards() const { return cards_; }
  const std::vector<std::unique_ptr<FoundEventCard>>& upper() const { return upper_; }
  const std::vector<std::unique_ptr<FoundEventCard>>& lower() const { return lower_; }
  // The found-event card of that event in either row, or null.
  FoundEventCard* found_card(const QString& event_name) const;
  const QString& music() const { return music_; }
  bool has_left() const { return left_; }
  // A dialogue or a panel holds the enemies' countdowns.
  bool enemies_paused() const { return enemies_paused_; }

 signals:
  void cards_changed();
  void rows_changed();
  void log_button_changed();
  // The log button was pressed: the game scene opens the log screen.
  void open_log_screen();

 private:
  void enemy_attacks(const std::shared_ptr<EnemyBase>& enemy, bool push) override;
  void player_attacks(const std::shared_ptr<EnemyBase>& enemy) override;
  void go_to_fight(const std::shared_ptr<EnemyBase>& enemy, const QString& start_by);
  CardHost& host() { return *this; }

  void on_change_main_event();
  void on_add_a_main_event();
  void on_remove_a_main_event();
  void on_change_name();
  void on_change_music_state();
  void on_play_temp_bgm(const QString& bgm_res);
  void on_one_shot_ended();
  void on_save_total_game();
  void set_log_button(bool visible);
  void add_card(const EventPtr& event, std::int64_t position);
  void rebuild_rows();
  void retire_rows();
  template <typename Card>
  void retire(std::unique_ptr<Card> card);

  Game& game_;
  SceneRouter& router_;
  AudioPort& audio_;
  std::vector<std::unique_ptr<EventCard>> cards_;
  std::vector<std::unique_ptr<FoundEventCard>> upper_, lower_;
  // Cards taken away while one of them may still be running its own handler, and while the
  // view may still hold them: each is deleted one whole frame later, out of every call.
  std::vector<std::unique_ptr<QObject>> retired_, retired_last_frame_;
  FrameSubscription sweep_;
  QString music_;
  bool log_button_visible_ = false;
  bool left_ = false;
  // Between pause_enemy and re_start_enemy (a dialogue or a panel is open), so that cards
  // built meanwhile do not count.
  bool enemies_paused_ = false;
  bool opening_due_ = false;  // a new game waits for its opening
  std::function<bool()> opening_held_;
};

}  // namespace wuxin
