#pragma once

#include <functional>
#include <memory>

#include <QObject>

#include "platform/ad_plugin.h"

namespace wuxin {

class SignalBus;

// Wraps the rewarded-video plugin. The one reward of an ad is one ad coin, handed out through
// grant_ad_coin (the goods sit above this layer). Without a plugin on desktop each request
// grants the coin at once; callers never wait: they hear of the coin through the goods.
class Ad : public QObject {
  Q_OBJECT
 public:
  Ad(SignalBus& bus, std::unique_ptr<AdPlugin> plugin, bool is_android,
     std::function<void()> grant_ad_coin);
  ~Ad() override;

  // Listens to the plugin's callbacks. Does nothing without one.
  void start();

  void ShowRewardAD();

  AdPlugin* ad() const { return ad_.get(); }

 signals:
  void reward_get();
  void reward_failed();
  void reward_closed();
  void reward_skip();
  void reward_complete();

 private:
  void notice(const QString& info, const QString& type);

  SignalBus& bus_;
  std::unique_ptr<AdPlugin> ad_;
  bool is_android_ = false;
  bool started_ = false;
  std::function<void()> grant_ad_coin_;
};

}  // namespace wuxin
