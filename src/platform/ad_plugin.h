#pragma once

#include <QObject>

namespace wuxin {

// The rewarded-video plugin as the game sees it: one call out, six callbacks back. Only the
// Android build has a real one; tests drive a fake that emits the callbacks.
class AdPlugin : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;
  ~AdPlugin() override = default;

  // Loads and plays one rewarded video; the outcome comes back through the callbacks.
  virtual void ShowRewardVideoAd() = 0;

 signals:
  void adReady();
  void RewardGet();
  void RewardClosed();
  void RewardFailed();
  void RewardSkip();
  void RewardComplete();
};

}  // namespace wuxin
