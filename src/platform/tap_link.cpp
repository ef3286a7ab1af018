#include "platform/tap_link.h"

#include "world/signal_bus.h"

namespace wuxin {

TapLink::TapLink(SignalBus& bus, std::unique_ptr<TapPlugin> plugin, bool is_android)
    : is_android_(is_android) {
  if (is_android && plugin) {
    tap_ = std::move(plugin);
  } else {
    emit bus.show_info_dia(QStringLiteral("无法初始化Tap插件"), QStringLiteral("T4"));
  }
}

TapLink::~TapLink() = default;

// The flags change before the signal goes out, so a listener that re-reads them on the signal
// sees the new state.
void TapLink::start() {
  if (!tap_ || started_) return;
  started_ = true;
  TapPlugin* p = tap_.get();
  // Connected before the first call, so a plugin that answers at once is still heard.
  connect(p, &TapPlugin::tapInitSuccess, this, [this] {
    emit tapInitSuccess();
    emit showInfoLabel(QStringLiteral("TapTap插件启动成功"));
  });
  connect(p, &TapPlugin::tapInitFail, this, [this] {
    emit tapInitFail();
    emit showInfoLabel(QStringLiteral("TapTap插件启动失败"));
  });
  connect(p, &TapPlugin::loginFail, this, [this] { on_login_fail(); });
  connect(p, &TapPlugin::loginSuccess, this, [this](const QVariant&) {
    has_login_ = true;
    emit loginSuccess();
    emit showInfoLabel(QStringLiteral("登录成功"));
  });
  connect(p, &TapPlugin::hasLogin, this, [this](const QVariant& res) {
    has_login_ = true;
    emit hasLogin(res);
    emit showInfoLabel(QStringLiteral("TapTap已登录"));
  });
  connect(p, &TapPlugin::checkSuccess, this, [this] {
    has_checked_ = true;
    emit checkSuccess();
    emit showInfoLabel(QStringLiteral("实名认证通过"));
  });
  connect(p, &TapPlugin::checkedFail, this, [this] {
    has_checked_ = false;
    emit checkedFail();
    emit showInfoLabel(QStringLiteral("当前时间无法为当前用户提供服务\n感谢支持"));
  });
  p->checkLoginInfo();
}

void TapLink::login() {
  if (tap_) {
    tap_->loginByTap();
  } else {
    on_login_fail();
  }
}

void TapLink::toTap() {
  if (tap_) tap_->toTapTap();
}

void TapLink::on_login_fail() {
  has_login_ = false;
  emit loginFail();
  emit showInfoLabel(QStringLiteral("登录失败"));
}

}  // namespace wuxin
