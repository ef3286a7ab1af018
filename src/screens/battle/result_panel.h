#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <QObject>
#include <QString>

#include "battle/fight_outcome.h"
#include "foundation/clock.h"
#include "screens/battle/object_list_model.h"
#include "screens/battle/result_figures.h"

namespace wuxin {

class Ad;
class CardMain;
class Timer;

// A reward card offered after a win, with its choose button; in a replay, whether it was the
// one chosen.
class ResultChoice : public QObject {
  Q_OBJECT
  Q_PROPERTY(QObject* card READ card CONSTANT)
  Q_PROPERTY(QString button_name READ button_name CONSTANT)
  Q_PROPERTY(bool chosen READ chosen CONSTANT)
 public:
  ResultChoice(std::unique_ptr<CardMain> card, int index, bool chosen = false);
  ~ResultChoice() override;
  QObject* card() const;
  QString button_name() const { return QStringLiteral("choose_card_%1").arg(index_); }
  bool chosen() const { return chosen_; }

 private:
  std::unique_ptr<CardMain> card_;
  int index_;
  bool chosen_;
};

// The fight's result panel: on the first of player_win and player_lose it plays the end of
// the fight in steps on the clock (0 after 3 s, then 2, 2.5, 2.8, 3 a second apart), offers
// the reward cards, pays the spoils and counts the experience up one point per frame, or after
// a loss offers a revival for an ad coin and a retreat. Either way it leaves the battle.
//
// In a replay it only shows: the same steps at the same times, the cards that were offered with
// the one chosen, then the figures the live panel ended on, and a button that closes the
// replay. It pays, draws and saves nothing.
class ResultPanel : public QObject {
  Q_OBJECT
  Q_PROPERTY(bool shown READ shown NOTIFY panel_changed)
  Q_PROPERTY(bool won READ won NOTIFY panel_changed)
  Q_PROPERTY(double tip READ tip NOTIFY panel_changed)
  Q_PROPERTY(QString title READ title NOTIFY panel_changed)
  Q_PROPERTY(QString animation READ animation NOTIFY panel_changed)
  Q_PROPERTY(bool main_shown READ main_shown NOTIFY panel_changed)
  Q_PROPERTY(QString main_text READ main_text NOTIFY panel_changed)
  Q_PROPERTY(bool retreat_shown READ retreat_shown NOTIFY panel_changed)
  Q_PROPERTY(QString retreat_text READ retreat_text CONSTANT)
  Q_PROPERTY(QString prompt READ prompt NOTIFY panel_changed)
  Q_PROPERTY(bool choice_shown READ choice_shown NOTIFY panel_changed)
  Q_PROPERTY(bool can_choose READ can_choose CONSTANT)
  Q_PROPERTY(bool sheet_shown READ sheet_shown NOTIFY panel_changed)
  Q_PROPERTY(QObject* choices READ choices CONSTANT)
  Q_PROPERTY(QString choose_text READ choose_text CONSTANT)
  Q_PROPERTY(QString choice_caption READ choice_caption CONSTANT)
  Q_PROPERTY(QString exp_caption READ exp_caption CONSTANT)
  Q_PROPERTY(QString hp_caption READ hp_caption CONSTANT)
  Q_PROPERTY(bool figures_shown READ figures_shown NOTIFY panel_changed)
  Q_PROPERTY(QString summary READ summary NOTIFY panel_changed)
  Q_PROPERTY(int exp_value READ exp_value NOTIFY count_changed)
  Q_PROPERTY(int exp_max READ exp_max NOTIFY count_changed)
  Q_PROPERTY(QString exp_text READ exp_text NOTIFY count_changed)
  Q_PROPERTY(int hp_value READ hp_value NOTIFY count_changed)
  Q_PROPERTY(int hp_max READ hp_max NOTIFY count_changed)
  Q_PROPERTY(QString hp_text READ hp_text NOTIFY count_changed)
  Q_PROPERTY(QString level_text READ level_text NOTIFY count_changed)
 public:
  static constexpr double first_period = 3.0;
  static constexpr double step_period = 1.0;
  static inline const QString back_text = QStringLiteral("返回场景");
  static inline const QString revive_text = QStringLiteral("复活");
  static inline const QString watch_text = QStringLiteral("观看");
  static inline const QString replay_back_text = QStringLiteral("返回日志");
  static inline const QString revival_prompt = QStringLiteral(
      "战斗失败：\n是否使用一枚广告币复活？\n复活后血量将回满后返回至游戏主场景\n"
      "并将延长当前敌人进攻时间30秒");
  static inline const QString no_coin_prompt = QStringLiteral("广告币不足，是否观看广告？");

  struct Services {
    FightInfo& fight;
    PlayerInfo& player;
    Global& global;
    Random& random;
    FightPurse purse;
    Ad& ad;
    Clock& clock;
    std::function<void()> leave;  // back to a fresh game scene
    // What the panel shows, once it shows the figures and again when the count is over; a
    // loss's once its question is asked.
    std::function<void(const ResultFigures&)> figures_shown = {};
  };
  explicit ResultPanel(Services services, QObject* parent = nullptr);
  // A replay's panel: it shows `recorded` (nothing when the fight kept no figures); leave
  // closes the replay.
  ResultPanel(FightInfo& fight, Clock& clock, std::optional<ResultFigures> recorded,
              std::function<void()> leave, QObject* parent = nullptr);
  ~ResultPanel() override;
  // The screen is going: nothing more happens.
  void retire();

  bool shown() const { return shown_; }
  bool won() const { return won_; }
  double tip() const { return tip_; }
  QString title() const;
  const QString& animation() const { return animation_; }
  bool main_shown() const { return main_shown_; }
  const QString& main_text() const { return main_text_; }
  bool retreat_shown() const { return retreat_shown_; }
  QString retreat_text() const { return QStringLiteral("撤退"); }
  const QString& prompt() const { return prompt_; }
  bool choice_shown() const { return choice_shown_; }
  bool can_choose() const { return static_cast<bool>(live_); }
  // The sheet under what the panel lists, once the title has moved up; a replay has one only
  // for the figures of a win.
  bool sheet_shown() const { return tip_ >= 2 && (live_ || (won_ && recorded_ && recorded_->won)); }
  bool replaying() const { return !live_; }
  QObject* choices() { return &choice_model_; }
  const std::vector<std::unique_ptr<ResultChoice>>& choice_list() const { return choice_list_; }
  QString choose_text() const { return QStringLiteral("选择"); }
  QString choice_caption() const { return QStringLiteral("择一张卡牌收入囊中"); }
  QString exp_caption() const { return QStringLiteral("经验"); }
  QString hp_caption() const { return QStringLiteral("HP"); }
  bool figures_shown() const { return figures_shown_; }
  const QString& summary() const { return summary_; }
  int exp_value() const { return static_cast<int>(shown_figures_.exp); }
  int exp_max() const { return static_cast<int>(shown_figures_.exp_max); }
  QString exp_text() const { return shown_figures_.exp_text(); }
  int hp_value() const { return static_cast<int>(shown_figures_.hp); }
  int hp_max() const { return static_cast<int>(shown_figures_.hp_max); }
  QString hp_text() const { return shown_figures_.hp_text(); }
  QString level_text() const { return shown_figures_.level_text(); }
  // What the panel shows now.
  const ResultFigures& figures() const { return shown_figures_; }
  bool counting() const { return static_cast<bool>(count_); }

  Q_INVOKABLE void choose_card(int index);
  Q_INVOKABLE void press_main();
  Q_INVOKABLE void press_retreat();

 signals:
  void panel_changed();
  void count_changed();

 private:
  void on_end(bool won);
  void tick();
  void show_choice();
  void show_figures();
  void count_step();
  void read_figures();
  void leave();
  void tell_figures();

  FightInfo& fight_;
  Clock& clock_;
  std::function<void()> leave_;
  std::optional<Services> live_;           // none in a replay
  std::unique_ptr<FightOutcome> outcome_;  // the live fight's
  std::optional<ResultFigures> recorded_;  // a replay's
  std::unique_ptr<Timer> timer_;
  FrameSubscription count_;
  bool count_started_ = false;
  bool shown_ = false;
  bool won_ = false;
  bool left_ = false;
  double tip_ = -1;
  QString animation_;
  bool main_shown_ = false;
  QString main_text_;
  bool retreat_shown_ = false;
  QString prompt_;
  bool choice_shown_ = false;
  std::vector<std::unique_ptr<ResultChoice>> choice_list_;
  ObjectListModel choice_model_;
  bool figures_shown_ = false;
  QString summary_;
  ResultFigures shown_figures_;
};

}  // namespace wuxin
