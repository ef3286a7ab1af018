/*
 * Passes the ad plugin's callbacks on as signals and notices, and hands out the coin. With a
 * plugin, start() must have run before ShowRewardAD, or no callback is heard and no coin is
 * granted.
 */
#include "platform/ad.h"

#include "world/signal_bus.h"

namespace wuxin {

namespace {

const QString t4 = QStringLiteral("T4");
const QString no_plugin = QStringLiteral("无法初始化广告插件");

}  // namespace

Ad::Ad(SignalBus& bus, std::unique_ptr<AdPlugin> plugin, bool is_android,
       std::function<void()> grant_ad_coin)
    : bus_(bus), is_android_(is_android), grant_ad_coin_(std::move(grant_ad_coin)) {
  if (is_android && plugin) {
    ad_ = std::move(plugin);
  } else {
    // A plugin given on another platform is not kept. This notice goes out during construction, so
    // it reaches only listeners already connected to the bus.
    notice(no_plugin, t4);
  }
}

Ad::~Ad() = default;

void Ad::start() {
  if (!ad_ || started_) return;
  // A second set of connections would grant two coins for one ad.
  started_ = true;
  AdPlugin* p = ad_.get();
  connect(p, &AdPlugin::adReady, this, [this] { notice(QStringLiteral("广告插件已就绪"), t4); });
  connect(p, &AdPlugin::RewardGet, this, [this] {
    emit reward_get();
    notice(QStringLiteral("广告已获取"), t4);
  });
  connect(p, &AdPlugin::RewardSkip, this, [this] {
    emit reward_skip();
    notice(QStringLiteral("广告被跳过"), t4);
  });
  connect(p, &AdPlugin::RewardClosed, this, [this] {
    emit reward_closed();
    notice(QStringLiteral("广告已关闭"), t4);
  });
  // The failure is told before it is signalled, unlike the other outcomes.
  connect(p, &AdPlugin::RewardFailed, this, [this] {
    notice(QStringLiteral("广告加载失败！"), t4);
    emit reward_failed();
  });
  connect(p, &AdPlugin::RewardComplete, this, [this] {
    emit reward_complete();
    notice(QStringLiteral("广告已播放完成"), t4);
    // Only completion pays; RewardGet, despite its name, grants nothing here.
    if (grant_ad_coin_) grant_ad_coin_();
  });
}

void Ad::ShowRewardAD() {
  if (ad_) {
    notice(QStringLiteral("正在加载广告"), t4);
    ad_->ShowRewardVideoAd();
  } else if (!is_android_) {
    if (grant_ad_coin_) grant_ad_coin_();
    notice(QStringLiteral("非安卓系统已添加广告币"), QStringLiteral("base"));
  } else {
    // On Android a missing plugin brings a notice and no coin.
    notice(no_plugin, t4);
  }
}

void Ad::notice(const QString& info, const QString& type) { emit bus_.show_info_dia(info, type); }

}  // namespace wuxin
