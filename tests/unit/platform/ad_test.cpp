/*
 * Drives the rewarded-ad wrapper with a fake plugin and compares what comes out, in exact order. A
 * request without a plugin grants a coin at once on desktop and gives just a notice on Android.
 * With a plugin, the request is passed on and the coin waits for the completion callback. The
 * first tests use the wrapper alone with a recording grant function; the GameAds tests follow the
 * coin into the goods and their saved record.
 */
#include "platform/ad.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/game.h"
#include "goods/goods_info.h"
#include "platform/tap_plugin.h"
#include "support/fake_ad_plugin.h"
#include "support/temp_dir.h"
#include "world/signal_bus.h"

namespace wuxin {
namespace {

using testing::FakeAdPlugin;

// Everything that comes out of the wrapper, in order: its signals by name, notices as
// "info|type" and granted coins as "coin".
struct Recorder {
  // Make the recorder before the Ad, so that a notice given while the Ad is created is not missed.
  // Connections go through ctx and end when it is destroyed.
  explicit Recorder(SignalBus& bus) {
    QObject::connect(&bus, &SignalBus::show_info_dia, &ctx,
                     [this](const QString& info, const QString& type) {
                       seen.push_back(info.toStdString() + "|" + type.toStdString());
                     });
  }
  void listen(Ad& ad) {
    // Builds a slot for each signal. Only the name pointer is kept, so names must be string
    // literals.
    auto rec = [this](const char* name) { return [this, name] { seen.emplace_back(name); }; };
    QObject::connect(&ad, &Ad::reward_get, &ctx, rec("reward_get"));
    QObject::connect(&ad, &Ad::reward_failed, &ctx, rec("reward_failed"));
    QObject::connect(&ad, &Ad::reward_closed, &ctx, rec("reward_closed"));
    QObject::connect(&ad, &Ad::reward_skip, &ctx, rec("reward_skip"));
    QObject::connect(&ad, &Ad::reward_complete, &ctx, rec("reward_complete"));
  }
  // The function holds a pointer to this recorder, which must stay in place and outlive the Ad
  // that calls it.
  std::function<void()> grant() {
    return [this] { seen.emplace_back("coin"); };
  }
  QObject ctx;
  std::vector<std::string> seen;
};

using Seen = std::vector<std::string>;

TEST(AdWithoutPlugin, DesktopGrantsOneCoinPerRequestAtOnce) {
  SignalBus bus;
  Recorder rec(bus);
  Ad ad(bus, std::make_unique<FakeAdPlugin>(), false, rec.grant());
  EXPECT_EQ(ad.ad(), nullptr) << "a plugin offered on desktop is not used";
  ad.start();
  ad.ShowRewardAD();
  ad.ShowRewardAD();
  // The missing plugin is reported once, then each request gives its coin first and its notice
  // second.
  EXPECT_EQ(rec.seen, (Seen{"无法初始化广告插件|T4", "coin", "非安卓系统已添加广告币|base", "coin",
                            "非安卓系统已添加广告币|base"}));
}

TEST(AdWithoutPlugin, AndroidWithoutPluginOnlySaysSo) {
  SignalBus bus;
  Recorder rec(bus);
  Ad ad(bus, nullptr, true, rec.grant());
  ad.start();
  ad.ShowRewardAD();
  // One notice comes from setting up and one from the request; no coin is granted.
  EXPECT_EQ(rec.seen, (Seen{"无法初始化广告插件|T4", "无法初始化广告插件|T4"}));
}

// Member order matters: the ad goes first on destruction, then the recorder its grant function
// points to, then the bus. The plugin pointer is valid as long as the ad lives.
struct WithPlugin {
  SignalBus bus;
  Recorder rec{bus};
  FakeAdPlugin* plugin;
  std::unique_ptr<Ad> ad;
  WithPlugin() {
    auto p = std::make_unique<FakeAdPlugin>();
    plugin = p.get();
    ad = std::make_unique<Ad>(bus, std::move(p), true, rec.grant());
    rec.listen(*ad);
    ad->start();
    // A second connection would make each callback appear twice in seen and break the exact
    // comparisons below.
    ad->start();  // connected once however often started
  }
};

TEST(AdWithPlugin, ARequestSaysItIsLoadingAndAsksThePluginForOneVideo) {
  WithPlugin w;
  EXPECT_TRUE(w.rec.seen.empty()) << "a plugin that is there needs no word at creation";
  w.ad->ShowRewardAD();
  w.ad->ShowRewardAD();  // a request while one plays goes through just the same
  // Two requests reach the plugin as two, since the wrapper neither merges nor refuses them.
  EXPECT_EQ(w.plugin->videos_asked, 2);
  EXPECT_EQ(w.rec.seen, (Seen{"正在加载广告|T4", "正在加载广告|T4"}));
}

TEST(AdWithPlugin, EachCallbackGivesItsSignalAndNoticeInOrderAndOnlyCompletionACoin) {
  struct Case {
    const char* name;
    void (AdPlugin::*callback)();
    Seen seen;
  };
  // The order within each list is part of the check. RewardFailed gives its notice before its
  // signal, while the other signals come before their notices. The coin comes last.
  const std::vector<Case> cases = {
      {"adReady", &AdPlugin::adReady, {"广告插件已就绪|T4"}},
      {"RewardGet", &AdPlugin::RewardGet, {"reward_get", "广告已获取|T4"}},
      {"RewardSkip", &AdPlugin::RewardSkip, {"reward_skip", "广告被跳过|T4"}},
      {"RewardClosed", &AdPlugin::RewardClosed, {"reward_closed", "广告已关闭|T4"}},
      {"RewardFailed", &AdPlugin::RewardFailed, {"广告加载失败！|T4", "reward_failed"}},
      {"RewardComplete",
       &AdPlugin::RewardComplete,
       {"reward_complete", "广告已播放完成|T4", "coin"}},
  };
  for (const Case& c : cases) {
    // A new wrapper for each callback, so seen holds the output of that one alone.
    WithPlugin w;
    // The parentheses are needed because a call binds tighter than the member pointer operator.
    // The emit macro expands to nothing, so this is a plain call of the signal.
    emit(w.plugin->*c.callback)();
    EXPECT_EQ(w.rec.seen, c.seen) << c.name;
  }
}

// The Game hands ad coins to the goods: counted, signalled and on file.
struct GameAds : ::testing::Test {
  // Declared before the game, so the directory is removed after the game has closed its records.
  testing::TempDir dir;
  FakeAdPlugin* plugin = nullptr;
  std::unique_ptr<Game> game;
  int coin_changes = 0;

  void start(bool android) {
    GameOptions options;
    options.data_dir = dir.path();
    options.is_android = android;
    auto p = std::make_unique<FakeAdPlugin>();
    plugin = p.get();
    options.ad_plugin = std::move(p);
    game = std::make_unique<Game>(std::move(options));
    // Connected once the game stands, so changes made while it was built are not counted.
    QObject::connect(&game->goods_info(), &GoodsInfo::ad_coin_change, [this] { ++coin_changes; });
  }
  Json saved() { return game->records().read(GoodsInfo::file_name).value; }
};

TEST_F(GameAds, OnDesktopARequestIsACoinInTheGoodsAtOnce) {
  // A plugin is offered here too, but on desktop the request still pays at once.
  start(false);
  game->ad().ShowRewardAD();
  EXPECT_EQ(game->goods_info().ad_coin, 1);
  EXPECT_EQ(coin_changes, 1);
  EXPECT_EQ(saved()["ad_coin"], 1);
}

TEST_F(GameAds, OnAndroidOnlyEachCompletedVideoIsACoin) {
  start(true);
  ASSERT_EQ(game->ad().ad(), plugin);
  // Neither the request nor the five callbacks after it pay anything.
  game->ad().ShowRewardAD();
  emit plugin->adReady();
  emit plugin->RewardGet();
  emit plugin->RewardSkip();
  emit plugin->RewardClosed();
  emit plugin->RewardFailed();
  EXPECT_EQ(game->goods_info().ad_coin, 0);
  EXPECT_EQ(coin_changes, 0);
  // Coins follow completions and not requests: one request and two completions make 2 coins and
  // two change signals.
  emit plugin->RewardComplete();
  emit plugin->RewardComplete();
  EXPECT_EQ(game->goods_info().ad_coin, 2);
  EXPECT_EQ(coin_changes, 2);
  EXPECT_EQ(saved()["ad_coin"], 2);
}

}  // namespace
}  // namespace wuxin
