/*
 * Checks how the TapTap link turns plugin callbacks into its own signals, status texts and two
 * state flags, one for login and one for the identity check. A plugin is used on Android only;
 * without a usable one, creation gives a notice and each login fails at once. start() connects the
 * callbacks and then asks the plugin for a stored login, so nothing is heard before it. Each
 * callback updates its flag first, then gives its signal and then its text.
 */
#include "platform/tap_link.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <QPointer>

#include "support/fake_tap_plugin.h"
#include "world/signal_bus.h"

namespace wuxin {
namespace {

using testing::FakeTapPlugin;

// Everything the link emits, in order, as "signal" or "text:<status text>".
class Recorder {
 public:
  // Hears what the link emits from now on. Tests that need a certain starting state set it up
  // first and attach the recorder afterwards.
  explicit Recorder(TapLink& link) {
    auto rec = [this](const char* name) { return [this, name] { events.emplace_back(name); }; };
    QObject::connect(&link, &TapLink::tapInitSuccess, &ctx_, rec("tapInitSuccess"));
    QObject::connect(&link, &TapLink::tapInitFail, &ctx_, rec("tapInitFail"));
    // The value passed with the signal is written down too, which shows that the link hands it on.
    QObject::connect(&link, &TapLink::hasLogin, &ctx_, [this](const QVariant& res) {
      events.push_back("hasLogin:" + res.toString().toStdString());
    });
    QObject::connect(&link, &TapLink::loginFail, &ctx_, rec("loginFail"));
    QObject::connect(&link, &TapLink::loginSuccess, &ctx_, rec("loginSuccess"));
    QObject::connect(&link, &TapLink::checkSuccess, &ctx_, rec("checkSuccess"));
    QObject::connect(&link, &TapLink::checkedFail, &ctx_, rec("checkedFail"));
    QObject::connect(&link, &TapLink::showInfoLabel, &ctx_,
                     [this](const QString& t) { events.push_back("text:" + t.toStdString()); });
  }
  std::vector<std::string> events;

 private:
  // Declared after events, so it is destroyed first and the connections end while the vector still
  // exists.
  QObject ctx_;
};

// Collects the bus notices as "info|type". It must exist before the link if the notice given at
// creation is to be seen.
struct Notices {
  explicit Notices(SignalBus& bus) {
    QObject::connect(&bus, &SignalBus::show_info_dia, &ctx,
                     [this](const QString& info, const QString& type) {
                       seen.push_back(info.toStdString() + "|" + type.toStdString());
                     });
  }
  QObject ctx;
  std::vector<std::string> seen;
};

TEST(TapLinkWithoutPlugin, DesktopTellsThePluginIsMissingAndEveryLoginFails) {
  SignalBus bus;
  Notices notices(bus);
  TapLink link(bus, nullptr, false);
  // The notice comes from the constructor, since start() has not been called yet.
  EXPECT_EQ(notices.seen, std::vector<std::string>{"无法初始化Tap插件|T4"});
  EXPECT_EQ(link.tap(), nullptr);

  Recorder rec(link);
  // Without a plugin, start() and toTap() do nothing that a listener could hear.
  link.start();
  link.toTap();
  EXPECT_TRUE(rec.events.empty());
  link.login();
  // The second login fails just like the first, with the signal before the text.
  link.login();
  EXPECT_EQ(rec.events,
            (std::vector<std::string>{"loginFail", "text:登录失败", "loginFail", "text:登录失败"}));
  EXPECT_FALSE(link.has_login());
  EXPECT_FALSE(link.has_checked());
}

TEST(TapLinkWithoutPlugin, AndroidWithoutPluginAndDesktopWithOneAreBothUnusable) {
  for (const bool android : {true, false}) {
    SignalBus bus;
    Notices notices(bus);
    // Android gets no plugin and desktop gets one, the two combinations the link cannot use.
    auto plugin = android ? nullptr : std::make_unique<FakeTapPlugin>();
    // A QPointer turns null when its object is deleted. On Android it is null from the start, so
    // the check below has meaning for the desktop round.
    QPointer<FakeTapPlugin> offered = plugin.get();
    TapLink link(bus, std::move(plugin), android);
    EXPECT_EQ(notices.seen.size(), 1u) << android;
    EXPECT_EQ(link.tap(), nullptr) << android;
    EXPECT_TRUE(offered.isNull()) << "a plugin refused on desktop is not kept";
    EXPECT_EQ(link.is_android(), android);
    Recorder rec(link);
    link.login();
    EXPECT_EQ(rec.events, (std::vector<std::string>{"loginFail", "text:登录失败"})) << android;
  }
}

// A link with a working plugin that has not been started yet. The plugin pointer stays valid while
// the link lives, and the bus is declared first so that it outlives the link.
struct Started {
  SignalBus bus;
  FakeTapPlugin* plugin;
  std::unique_ptr<TapLink> link;
  explicit Started(std::function<void(FakeTapPlugin&)> on_check = {}) {
    auto p = std::make_unique<FakeTapPlugin>();
    plugin = p.get();
    // Installed before the plugin is handed over, so the answer is ready whenever start() makes
    // its check.
    plugin->on_check = std::move(on_check);
    link = std::make_unique<TapLink>(bus, std::move(p), true);
  }
};

TEST(TapLinkWithPlugin, StartChecksTheStoredLoginOnceAndCallsGoToThePlugin) {
  Started s;
  Notices notices(s.bus);
  EXPECT_EQ(s.link->tap(), s.plugin);
  // Creating the link does not check the login yet.
  EXPECT_EQ(s.plugin->check_calls, 0);
  s.link->start();
  // A second start neither checks again nor connects again.
  s.link->start();
  EXPECT_EQ(s.plugin->check_calls, 1);
  s.link->login();
  s.link->toTap();
  EXPECT_EQ(s.plugin->login_calls, 1);
  EXPECT_EQ(s.plugin->store_page_calls, 1);
  EXPECT_TRUE(notices.seen.empty());
}

TEST(TapLinkWithPlugin, AnAnswerGivenDuringTheStartUpCheckIsHeard) {
  // This plugin answers inside the check call itself. The answer is heard only if start() connects
  // the callbacks before it makes the check.
  Started s([](FakeTapPlugin& p) { emit p.hasLogin(QStringLiteral("stored")); });
  Recorder rec(*s.link);
  s.link->start();
  EXPECT_EQ(rec.events, (std::vector<std::string>{"hasLogin:stored", "text:TapTap已登录"}));
  EXPECT_TRUE(s.link->has_login());
}

// One row of the table: the two flags before the callback, the callback itself, the expected
// events, and the flags after it.
struct CallbackCase {
  const char* name;
  bool login_before, checked_before;
  std::function<void(FakeTapPlugin&)> fire;
  std::vector<std::string> events;
  bool login_after, checked_after;
};

TEST(TapLinkWithPlugin, EachCallbackGivesItsSignalThenItsTextAndItsStateChange) {
  // The init callbacks change neither flag, the login callbacks change the login flag alone, and
  // the check callbacks change the check flag alone. After a failed login, for example, true and
  // true become false and true.
  const std::vector<CallbackCase> cases = {
      {"init ok",
       false,
       false,
       [](FakeTapPlugin& p) { emit p.tapInitSuccess(); },
       {"tapInitSuccess", "text:TapTap插件启动成功"},
       false,
       false},
      {"init failed",
       true,
       true,
       [](FakeTapPlugin& p) { emit p.tapInitFail(); },
       {"tapInitFail", "text:TapTap插件启动失败"},
       true,
       true},
      {"login failed",
       true,
       true,
       [](FakeTapPlugin& p) { emit p.loginFail(); },
       {"loginFail", "text:登录失败"},
       false,
       true},
      {"login ok",
       false,
       false,
       [](FakeTapPlugin& p) { emit p.loginSuccess(QStringLiteral("r")); },
       {"loginSuccess", "text:登录成功"},
       true,
       false},
      {"stored login",
       false,
       true,
       [](FakeTapPlugin& p) { emit p.hasLogin(QStringLiteral("r")); },
       {"hasLogin:r", "text:TapTap已登录"},
       true,
       true},
      {"check ok",
       true,
       false,
       [](FakeTapPlugin& p) { emit p.checkSuccess(); },
       {"checkSuccess", "text:实名认证通过"},
       true,
       true},
      {"check failed",
       true,
       true,
       [](FakeTapPlugin& p) { emit p.checkedFail(); },
       {"checkedFail", "text:当前时间无法为当前用户提供服务\n感谢支持"},
       true,
       false},
  };
  for (const auto& c : cases) {
    Started s;
    s.link->start();
    // A new link starts with both flags false, so only a true needs setting, and it is set through
    // the plugin as in real use.
    if (c.login_before) emit s.plugin->loginSuccess(QVariant());
    if (c.checked_before) emit s.plugin->checkSuccess();
    // Attached after the flags are set, so the events of the preparation stay out of the
    // comparison.
    Recorder rec(*s.link);
    c.fire(*s.plugin);
    EXPECT_EQ(rec.events, c.events) << c.name;
    EXPECT_EQ(s.link->has_login(), c.login_after) << c.name;
    EXPECT_EQ(s.link->has_checked(), c.checked_after) << c.name;
  }
}

TEST(TapLinkWithPlugin, ListenersReadTheNewStateOnTheSignal) {
  Started s;
  // Needed first, because callbacks are not heard before the start.
  s.link->start();
  std::vector<bool> seen;
  QObject ctx;
  QObject::connect(s.link.get(), &TapLink::loginSuccess, &ctx,
                   [&] { seen.push_back(s.link->has_login()); });
  QObject::connect(s.link.get(), &TapLink::checkSuccess, &ctx,
                   [&] { seen.push_back(s.link->has_checked()); });
  emit s.plugin->loginSuccess(QVariant());
  emit s.plugin->checkSuccess();
  // Each listener reads its flag while the signal is being delivered. If the link set the flag
  // after emitting, these would be false.
  EXPECT_EQ(seen, (std::vector<bool>{true, true}));
}

TEST(TapLinkWithPlugin, CallbacksBeforeStartAreNotHeard) {
  Started s;
  Recorder rec(*s.link);
  // The recorder is attached, but the link has not connected to the plugin yet, so the login gives
  // no event and leaves the flag false.
  emit s.plugin->loginSuccess(QVariant());
  EXPECT_TRUE(rec.events.empty());
  EXPECT_FALSE(s.link->has_login());
}

}  // namespace
}  // namespace wuxin
