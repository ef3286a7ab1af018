/*
 * Exercises the start screen from its timed reveal to the step into the game. Two things decide
 * which button shows: the half-second sequence, which opens the button box at two seconds, and the
 * account state that TapLink gathers from the plugin's signals. The fixture builds a Clock, a
 * TapLink for one kind of device and a SceneRouter, and the tests emit the plugin's signals by
 * hand and move the clock themselves. Entering the game is seen as the router leaving
 * SceneRouter::start.
 */
#include "screens/start/start_screen.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/clock.h"
#include "game/scene_router.h"
#include "platform/tap_link.h"
#include "support/fake_tap_plugin.h"
#include "world/signal_bus.h"

namespace wuxin {
namespace {

using testing::FakeTapPlugin;

enum class Device { desktop, android_with_plugin, android_without_plugin };

// The screen is declared last and so destroyed first, before the clock, link and router it was
// built on. open() has to run before any_button(), since screen is null until then.
struct StartFixture {
  Clock clock;
  SignalBus bus;
  // Borrowed from tap, which owns the plugin. It stays null unless the device is
  // android_with_plugin, so only those tests may emit through it.
  FakeTapPlugin* plugin = nullptr;
  std::unique_ptr<TapLink> tap;
  SceneRouter router;
  std::unique_ptr<StartScreen> screen;

  explicit StartFixture(Device d) {
    std::unique_ptr<FakeTapPlugin> p;
    if (d == Device::android_with_plugin) {
      p = std::make_unique<FakeTapPlugin>();
      plugin = p.get();
    }
    tap = std::make_unique<TapLink>(bus, std::move(p), d != Device::desktop);
    tap->start();
  }
  StartScreen& open() {
    screen = std::make_unique<StartScreen>(clock, *tap, router);
    return *screen;
  }
  // Takes an absolute time and advances by the difference: from 1.5, a call with 1.999 moves the
  // clock by 0.499. Times therefore have to rise within a test.
  void advance_to(double s) { clock.advance(seconds(s) - clock.now()); }
  // Whether any button of the box is in front of the player.
  bool any_button() const { return screen->start_visible() || screen->login_visible(); }
};

TEST(ButtonRule, TheAccountDecidesExceptOffAndroidWithoutPlugin) {
  struct Case {
    bool android, plugin, login, checked;
    ButtonShow want;
  };
  // Each pair is the start button, then the login button.
  const ButtonShow start{true, false}, login{false, true}, none{false, false};
  // Off Android without a plugin the account is ignored. Otherwise no login gives the login
  // button, even if checked is set; a login without the check gives no button; and both together
  // give start. A plugin makes the account count off Android too.
  const std::vector<Case> cases = {
      {false, false, false, false, start}, {false, false, true, false, start},
      {false, true, false, false, login},  {false, true, true, false, none},
      {false, true, true, true, start},    {true, false, false, false, login},
      {true, false, false, true, login},   {true, true, false, false, login},
      {true, true, true, false, none},     {true, true, true, true, start},
      {true, false, true, true, start},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(whitch_button_show(c.android, c.plugin, c.login, c.checked), c.want)
        << c.android << c.plugin << c.login << c.checked;
  }
}

TEST(StartScreenTimeline, EachHalfSecondRevealsTheNextStepAndTheTimerGoes) {
  StartFixture f(Device::desktop);
  StartScreen& s = f.open();
  struct Step {
    double at;
    int tip;
    bool title, studio, information, second_logo, box, start;
  };
  // The times sit on each tick and just before some of them, so a step that comes early is caught
  // as well as one that comes late. At 2.0 the studio line goes away as the second logo and the
  // box appear.
  const std::vector<Step> steps = {
      {0.0, 0, false, false, false, false, false, false},
      {0.499, 0, false, false, false, false, false, false},
      {0.5, 1, true, false, false, false, false, false},
      {1.0, 2, true, true, false, false, false, false},
      {1.5, 3, true, true, true, false, false, false},
      {1.999, 3, true, true, true, false, false, false},
      {2.0, 4, true, false, true, true, true, true},
      {60.0, 4, true, false, true, true, true, true},
  };
  for (const auto& st : steps) {
    f.advance_to(st.at);
    EXPECT_EQ(s.tip(), st.tip) << st.at;
    EXPECT_EQ(s.title_visible(), st.title) << st.at;
    EXPECT_EQ(s.studio_visible(), st.studio) << st.at;
    EXPECT_EQ(s.information_visible(), st.information) << st.at;
    EXPECT_EQ(s.second_logo_visible(), st.second_logo) << st.at;
    EXPECT_EQ(s.button_box_visible(), st.box) << st.at;
    EXPECT_EQ(s.show_button(), st.box) << st.at;
    EXPECT_EQ(s.start_visible(), st.start) << st.at;
    EXPECT_FALSE(s.login_visible()) << st.at;
  }
  EXPECT_EQ(f.clock.active_timer_count(), 0u);
}

TEST(StartScreenTimeline, OneLongAdvanceStillStopsAtTheFourthTick) {
  StartFixture f(Device::desktop);
  StartScreen& s = f.open();
  int changes = 0;
  QObject::connect(&s, &StartScreen::sequence_changed, [&] { ++changes; });
  // Ten seconds hold twenty half-second periods, but only four may count. Four separate signals
  // show that one long advance still goes through each step.
  f.advance_to(10.0);
  EXPECT_EQ(s.tip(), 4);
  EXPECT_EQ(changes, 4);
  EXPECT_TRUE(s.start_visible());
}

TEST(StartScreenTimeline, NoButtonBeforeTwoSecondsWhateverTheAccountSays) {
  for (const bool ready : {false, true}) {
    StartFixture f(Device::android_with_plugin);
    StartScreen& s = f.open();
    if (ready) {
      // The account is settled before the sequence has run, so at 1.999 only the timeline can be
      // holding the start button back.
      emit f.plugin->loginSuccess(QVariant());
      emit f.plugin->checkSuccess();
    }
    f.advance_to(1.999);
    EXPECT_FALSE(f.any_button()) << ready;
    f.advance_to(2.0);
    EXPECT_EQ(s.start_visible(), ready);
    EXPECT_EQ(s.login_visible(), !ready);
  }
}

TEST(StartScreenAccount, LoginWhileTheCheckIsPendingShowsNoButtonUntilTheCheckPasses) {
  StartFixture f(Device::android_with_plugin);
  StartScreen& s = f.open();
  f.advance_to(2.0);
  ASSERT_TRUE(s.login_visible());
  s.login();
  EXPECT_EQ(f.plugin->login_calls, 1);

  emit f.plugin->loginSuccess(QVariant());  // no frame: the signal itself re-applies the rule
  EXPECT_FALSE(f.any_button());
  f.advance_to(30.0);
  EXPECT_FALSE(f.any_button());
  // start_game() has to refuse by itself while the check is pending, whatever is on show, so the
  // router stays at start.
  s.start_game();
  EXPECT_EQ(f.router.current(), SceneRouter::start);

  emit f.plugin->checkSuccess();
  EXPECT_TRUE(s.start_visible());
  EXPECT_FALSE(s.login_visible());
  s.start_game();
  EXPECT_EQ(f.router.current(), SceneRouter::scene);
}

TEST(StartScreenAccount, AStoredLoginIsNoticedAtTheNextFrame) {
  StartFixture f(Device::android_with_plugin);
  StartScreen& s = f.open();
  f.advance_to(2.0);
  EXPECT_FALSE(f.clock.wants_frames()) << "the screen at rest draws nothing";
  int changes = 0;
  QObject::connect(&s, &StartScreen::buttons_changed, [&] { ++changes; });
  // A stored login changes the account without a signal the screen reacts to. It only makes the
  // clock want a frame, and the rule is applied again when that frame comes, so the login button
  // is still up until then.
  emit f.plugin->hasLogin(QStringLiteral("stored"));
  EXPECT_TRUE(s.login_visible()) << "no signal re-applies the rule for a stored login";
  EXPECT_TRUE(f.clock.wants_frames());
  f.clock.advance(seconds(1.0 / 60));
  EXPECT_FALSE(s.login_visible());
  EXPECT_EQ(changes, 1);
  EXPECT_FALSE(f.clock.wants_frames()) << "one frame was enough";
  f.clock.advance(seconds(1.0 / 60));
  EXPECT_EQ(changes, 1) << "an unchanged rule is not announced every frame";
}

TEST(StartScreenAccount, AFailedCheckOrLoginKeepsTheGameClosed) {
  StartFixture f(Device::android_with_plugin);
  StartScreen& s = f.open();
  f.advance_to(2.0);
  emit f.plugin->loginSuccess(QVariant());
  emit f.plugin->checkedFail();
  // Lets a frame pass after the failed check, to show that applying the rule again still gives no
  // button: the player is logged in but not checked. The failed login that follows brings the
  // login button back.
  f.clock.advance(seconds(0.1));
  EXPECT_FALSE(f.any_button());
  EXPECT_EQ(s.notice(), QStringLiteral("当前时间无法为当前用户提供服务\n感谢支持"));
  emit f.plugin->loginFail();
  EXPECT_TRUE(s.login_visible());
  EXPECT_FALSE(s.start_visible());
}

TEST(StartScreenAccount, AndroidWithoutPluginFailsEveryLoginOnTheNoticeLine) {
  StartFixture f(Device::android_without_plugin);
  StartScreen& s = f.open();
  f.advance_to(2.0);
  ASSERT_TRUE(s.login_visible());
  std::vector<int> serials;
  // Records the serial at each signal. The text is the same both times, so only the serial, 1 and
  // then 2, tells the second failure from the first.
  QObject::connect(&s, &StartScreen::notice_changed, [&] { serials.push_back(s.notice_serial()); });
  s.login();
  s.login();
  EXPECT_EQ(s.notice(), QStringLiteral("登录失败"));
  EXPECT_EQ(serials, (std::vector<int>{1, 2})) << "the same text again restarts the fade";
  EXPECT_TRUE(s.login_visible());
  s.start_game();
  EXPECT_EQ(f.router.current(), SceneRouter::start);
}

TEST(StartScreenAccount, DesktopNeverAsksForALogin) {
  StartFixture f(Device::desktop);
  StartScreen& s = f.open();
  f.advance_to(2.0);
  // On desktop a login request leaves no notice, unlike Android without the plugin, and the game
  // can be started without one.
  s.login();
  EXPECT_TRUE(s.notice().isEmpty());
  s.start_game();
  EXPECT_EQ(f.router.current(), SceneRouter::scene);
}

}  // namespace
}  // namespace wuxin
