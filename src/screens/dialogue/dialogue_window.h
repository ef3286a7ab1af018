#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>

#include "dialogue/runner.h"
#include "foundation/timer.h"

namespace wuxin {

// One dialogue on screen: the typed-out line, the speaker caption and portrait, and the
// response menu with its keyboard focus. Everything runs on the game Clock; the view only
// draws these properties and forwards presses and keys.
class DialogueWindow : public QObject, private DialogueListener {
  Q_OBJECT
  Q_PROPERTY(bool open READ open NOTIFY changed)
  Q_PROPERTY(bool box_visible READ box_visible NOTIFY changed)
  Q_PROPERTY(bool box_has_focus READ box_has_focus NOTIFY changed)
  Q_PROPERTY(bool waiting READ waiting NOTIFY changed)
  Q_PROPERTY(QString speaker READ speaker NOTIFY changed)
  Q_PROPERTY(bool speaker_visible READ speaker_visible NOTIFY changed)
  Q_PROPERTY(bool speaker_right_to_left READ speaker_right_to_left NOTIFY changed)
  Q_PROPERTY(QString portrait READ portrait NOTIFY changed)
  Q_PROPERTY(QString text READ text NOTIFY changed)
  Q_PROPERTY(QString shown_text READ shown_text NOTIFY changed)
  Q_PROPERTY(bool typing READ typing NOTIFY changed)
  Q_PROPERTY(bool menu_visible READ menu_visible NOTIFY changed)
  Q_PROPERTY(QVariantList responses READ responses NOTIFY changed)
  Q_PROPERTY(int focused_response READ focused_response NOTIFY changed)
  // The caption's wave effect.
  Q_PROPERTY(double speaker_wave_amplitude READ speaker_wave_amplitude CONSTANT)
  Q_PROPERTY(double speaker_wave_frequency READ speaker_wave_frequency CONSTANT)

 public:
  static constexpr Micros kTypingInterval = millis(30);  // per character
  static constexpr Micros kActionHideDelay = millis(100);
  static constexpr double kDisallowedOpacity = 0.4;

  DialogueWindow(Clock& clock, DialogueActions& actions, DiaVar& vars, QObject* parent = nullptr);
  ~DialogueWindow() override;

  void start(ScriptPtr script, const QString& title);

  // A left press on the dialogue box: shows the rest of a line being typed, or goes on.
  Q_INVOKABLE void press_box();
  // The accept action: the focused response, or the box when it has the focus.
  Q_INVOKABLE void accept();
  Q_INVOKABLE void press_response(int index);
  // Pointing at an allowed response gives it the focus.
  Q_INVOKABLE void point_at_response(int index);
  // Up and previous; down and next. Left and right keep the focus where it is.
  Q_INVOKABLE void focus_previous();
  Q_INVOKABLE void focus_next();
  // The name entry accepted a name (the game's show_user_attr).
  Q_INVOKABLE void name_confirmed();

  bool open() const { return open_; }
  bool box_visible() const { return box_visible_; }
  bool box_has_focus() const { return box_has_focus_; }
  bool waiting() const { return waiting_; }
  QString speaker() const { return line_.speaker; }
  bool speaker_visible() const { return !line_.speaker.isEmpty(); }
  bool speaker_right_to_left() const { return portrait_ == u"other"; }
  // "player", "other", or empty for no portrait.
  QString portrait() const { return portrait_; }
  QString text() const { return line_.text; }
  QString shown_text() const;
  bool typing() const { return typing_timer_.is_active(); }
  bool menu_visible() const { return menu_visible_; }
  QVariantList responses() const;
  int focused_response() const { return focused_; }
  const QString& fault() const { return runner_.fault(); }
  double speaker_wave_amplitude() const { return 25; }
  double speaker_wave_frequency() const { return 2; }

 signals:
  void changed();
  // The dialogue is over: the view removes the window. fault is empty for a normal end.
  void closed(const QString& fault);

 private:
  void line_delivered(const DialogueLine& line) override;
  void action_started(ActionKind kind) override;
  void dialogue_ended(const QString& fault) override;

  void type_one();
  void typing_finished();
  void hide_if_still_pending();
  bool allowed(int index) const;
  int step_focus(int from, int direction) const;

  DialogueActions& actions_;
  DialogueRunner runner_;
  Timer typing_timer_;
  Timer hide_timer_;
  DialogueLine line_;
  qsizetype typed_ = 0;
  qsizetype length_ = 0;
  QString portrait_;
  int focused_ = -1;
  bool open_ = true;
  bool box_visible_ = false;
  bool box_has_focus_ = false;
  bool waiting_ = false;
  bool hide_pending_ = false;
  bool menu_visible_ = false;
};

}  // namespace wuxin
