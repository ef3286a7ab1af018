#pragma once

#include <functional>

#include "platform/tap_plugin.h"

namespace wuxin::testing {

// A store plugin that counts the calls made to it; a test answers by emitting its callbacks.
// on_check runs inside checkLoginInfo(), for plugins that answer at once.
class FakeTapPlugin final : public TapPlugin {
 public:
  int check_calls = 0;
  int login_calls = 0;
  int store_page_calls = 0;
  std::function<void(FakeTapPlugin&)> on_check;

  void checkLoginInfo() override {
    ++check_calls;
    if (on_check) on_check(*this);
  }
  void loginByTap() override { ++login_calls; }
  void toTapTap() override { ++store_page_calls; }
};

}  // namespace wuxin::testing
