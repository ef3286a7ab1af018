#pragma once

#include <memory>

#include <QObject>
#include <QString>
#include <QVariant>

#include "platform/tap_plugin.h"

namespace wuxin {

class SignalBus;

// Wraps the store account plugin: keeps whether the player is logged in and has passed the
// real-name check, and turns each plugin callback into a signal and a short status text.
// Without a plugin (every desktop build) a login always fails.
class TapLink : public QObject {
  Q_OBJECT
 public:
  TapLink(SignalBus& bus, std::unique_ptr<TapPlugin> plugin, bool is_android);
  ~TapLink() override;

  // Asks the plugin for a stored login and listens to its callbacks. Does nothing without one.
  void start();

  void login();
  void toTap();

  TapPlugin* tap() const { return tap_.get(); }
  bool has_login() const { return has_login_; }
  bool has_checked() const { return has_checked_; }
  bool is_android() const { return is_android_; }

 signals:
  void tapInitSuccess();
  void tapInitFail();
  void hasLogin(const QVariant& res);
  void loginFail();
  void loginSuccess();
  void checkSuccess();
  void checkedFail();
  void showInfoLabel(const QString& text);

 private:
  void on_login_fail();

  std::unique_ptr<TapPlugin> tap_;
  bool has_login_ = false;
  bool has_checked_ = false;
  bool is_android_ = false;
  bool started_ = false;
};

}  // namespace wuxin
