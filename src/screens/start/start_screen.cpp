#include "screens/start/start_screen.h"

#include "foundation/timer.h"
#include "game/scene_router.h"
#include "platform/tap_link.h"

namespace wuxin {

StartScreen::StartScreen(Clock& clock, TapLink& tap_link, SceneRouter& router, QObject* parent)
    : QObject(parent),
      clock_(clock),
      tap_link_(tap_link),
      router_(router),
      sequence_(std::make_unique<Timer>(clock, [this] { on_tick(); })) {
  connect(&tap_link_, &TapLink::showInfoLabel, this, &StartScreen::show_notice);
  connect(&tap_link_, &TapLink::loginSuccess, this, &StartScreen::apply_button_rule);
  connect(&tap_link_, &TapLink::checkSuccess, this, &StartScreen::apply_button_rule);
  // The account has no separate log-out callback; a failed login is how it is lost.
  connect(&tap_link_, &TapLink::loginFail, this, &StartScreen::apply_button_rule);
  // Answers that change the account without a signal of their own show at the next frame.
  connect(&tap_link_, &TapLink::hasLogin, this, &StartScreen::apply_at_next_frame);
  connect(&tap_link_, &TapLink::checkedFail, this, &StartScreen::apply_at_next_frame);
  sequence_->start(tick_interval, true);
}

StartScreen::~StartScreen() = default;

void StartScreen::on_tick() {
  ++tip_;
  if (tip_ >= last_tip) {
    tip_ = last_tip;
    sequence_.reset();  // safe inside its own callback
    apply_button_rule();
    show_button_ = true;
  }
  emit sequence_changed();
}

void StartScreen::apply_at_next_frame() {
  if (!show_button_ || every_frame_) return;  // the title's end applies the rule anyway
  every_frame_ = clock_.on_frame([this] {
    every_frame_.reset();  // safe inside its own callback
    apply_button_rule();
  });
}

void StartScreen::apply_button_rule() {
  const ButtonShow next = whitch_button_show(tap_link_.is_android(), tap_link_.tap() != nullptr,
                                             tap_link_.has_login(), tap_link_.has_checked());
  if (next == buttons_) return;
  buttons_ = next;
  emit buttons_changed();
}

void StartScreen::show_notice(const QString& text) {
  notice_ = text;
  ++notice_serial_;  // the same text twice still replays the fade
  emit notice_changed();
}

void StartScreen::start_game() {
  if (start_visible()) router_.show_scene();
}

void StartScreen::login() {
  if (login_visible()) tap_link_.login();
}

QString StartScreen::title() const { return QStringLiteral("五心"); }
QString StartScreen::subtitle() const { return QStringLiteral("贪 · 嗔 · 痴 · 慢 · 疑"); }
QString StartScreen::studio_caption() const { return QStringLiteral("墨砂工作室  出品"); }
QString StartScreen::studio_mark() const { return QStringLiteral("砂"); }
QString StartScreen::information() const {
  return QStringLiteral("单机作品，进度只存于本机\n一念一局，劳逸有度");
}
QString StartScreen::seal() const { return QStringLiteral("五心"); }
QString StartScreen::start_text() const { return QStringLiteral("开始游戏"); }
QString StartScreen::login_text() const { return QStringLiteral("TapTap登录"); }

}  // namespace wuxin
