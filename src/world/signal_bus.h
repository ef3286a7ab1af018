#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

namespace wuxin {

// The game-wide hub through which parts that do not know each other announce things. It holds
// no state; every signal is delivered synchronously, in connection order. Connect with a
// context object so that a listener that goes away is disconnected with it.
class SignalBus : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;

 signals:
  // Dialogues
  void show_dialogue(const QString& dialogue_res, const QString& start_point);
  void end_dialogue();
  void player_stop();
  void input_name();
  void show_user_attr();
  void hide_cover_layer();

  // Main card area and its stack
  void change_main_event();
  void add_a_main_event();
  void remove_a_main_event();
  void play_temp_bgm(const QString& bgm_res);
  void pause_main_card();
  void restart_main_card();
  void restart_main_card_has_event();
  // One exploration step of the event on the main card.
  void explore_tick();

  // Notices and rewards. card_res is a card identifier, or empty for none.
  void show_info_dia(const QString& info, const QString& type);
  void get_something_info(const QString& info, const QString& card_res);
  void get_something_from_saodang(const QStringList& enemys);
  void show_log_button();

  // Enemy countdowns; not counted: one re_start_enemy undoes any number of pause_enemy.
  void pause_enemy();
  void re_start_enemy();

  // Panels
  void reset_xiulian_info();
  void show_kapai_ronglu();
  void hide_kapai_ronglu();
};

}  // namespace wuxin
