#pragma once

#include <QObject>
#include <QVariant>

namespace wuxin {

// The store's account plugin as the game sees it: three calls out, seven callbacks back.
// Only the Android build has a real one; tests drive a fake that emits the callbacks.
class TapPlugin : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;
  ~TapPlugin() override = default;

  // Asks whether a login is stored; answers come later through the callbacks.
  virtual void checkLoginInfo() = 0;
  virtual void loginByTap() = 0;
  // Opens the game's page in the store app.
  virtual void toTapTap() = 0;

 signals:
  void tapInitSuccess();
  void hasLogin(const QVariant& res);
  void tapInitFail();
  void loginFail();
  void loginSuccess(const QVariant& res);
  void checkedFail();
  void checkSuccess();
};

}  // namespace wuxin
