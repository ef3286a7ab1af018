#pragma once

#include "platform/ad_plugin.h"

namespace wuxin::testing {

// A rewarded-video plugin that counts the videos asked for; a test answers by emitting its
// callbacks.
class FakeAdPlugin final : public AdPlugin {
 public:
  int videos_asked = 0;
  void ShowRewardVideoAd() override { ++videos_asked; }
};

}  // namespace wuxin::testing
