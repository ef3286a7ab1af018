#pragma once

namespace wuxin {

struct ButtonShow {
  bool start = false;
  bool login = false;
  friend bool operator==(const ButtonShow&, const ButtonShow&) = default;
};

// Which of the start screen's two buttons the player gets. Off Android without a store plugin
// the way in is open; otherwise the store account decides, even when its plugin is missing.
constexpr ButtonShow whitch_button_show(bool is_android, bool has_plugin, bool has_login,
                                        bool has_checked) {
  if (!is_android && !has_plugin) return {true, false};
  if (has_login && has_checked) return {true, false};
  if (has_login) return {false, false};  // waiting for, or refused by, the real-name check
  return {false, true};
}

}  // namespace wuxin
