/*
 * Checks single world events: the chess scene, the shop, four enemies and the scene 游云阁. Time
 * moves by hand, one call for each tick or second, so every count can be followed exactly. Results
 * are read from the object and from its record, because some steps write at once while others
 * leave the file alone. The chess board and the shop's stock are replaced by fakes that count the
 * calls they get, and restart() followed by a new make_event() shows what comes back from file.
 */
#include <gtest/gtest.h>

#include "unit/world/world_fixture.h"
#include "world/events/chenfeiji_event.h"
#include "world/events/daoaoju_shop_event.h"
#include "world/events/fengpopo_event.h"
#include "world/events/qiju1_event.h"
#include "world/events/xiaogong_event.h"
#include "world/events/youyunge_event.h"
#include "world/events/zengyimin_event.h"

namespace wuxin {
namespace {

using CatalogueTest = testing::WorldFixture;

// A chess board under the test's control: new_day is the answer get_date() gives, and steps counts
// the ticks passed on to the board. It never reports itself complete, so the exploration is not
// ended from this side.
struct FakeBoard final : QijuBoard {
  bool new_day = false;
  int steps = 0;
  bool get_date() override { return new_day; }
  void make_current() override {}
  void on_rate_add() override { ++steps; }
  bool complete() const override { return false; }
};

// Counts the renewals, to show that the shop asks for new stock once in a cycle and at the right
// moment.
struct FakeStock final : ShopStock {
  int renewed = 0;
  void renew_stock() override { ++renewed; }
};

TEST_F(CatalogueTest, ChessTickSpendsStaminaStepsTheBoardAndLogsTheTicks) {
  const auto chess = make_event<Qiju1Event>();
  auto board = std::make_shared<FakeBoard>();
  chess->set_board(board);
  EXPECT_FALSE(has_record("天道棋壹.sav"));  // same day: nothing to refill

  chess->start_event();
  for (int i = 0; i < 7; ++i) chess->add_rate();
  chess->stop_event();

  EXPECT_EQ(chess->event_pro, 93);
  EXPECT_EQ(board->steps, 7);
  EXPECT_EQ(notices.back(),
            std::make_pair(QString("天道棋壹探索进度 + 1 , 体力 - 1"), QString("base")));
  EXPECT_EQ(record("天道棋壹.sav")["event_pro"], 93);
  // The log gives the seven ticks as a gain, although event_pro is stamina here and ran down from
  // 100 to 93.
  EXPECT_EQ(last_log().log_main, "天道棋壹——探索结束。\n探索进度 + 7");

  // A new day refills the stamina as the body is attached, and says so on file.
  board->new_day = true;
  chess->set_board(board);
  EXPECT_EQ(chess->event_pro, 100);
  EXPECT_EQ(record("天道棋壹.sav")["event_pro"], 100);
}

TEST_F(CatalogueTest, ChessShownOnTheMainCardPlaysItsWelcomeAndShowsItsName) {
  const auto chess = make_event<Qiju1Event>();
  // The name stays hidden until the event is first shown on the main card; on_event_in_main() then
  // reveals it and emits change_name once.
  EXPECT_FALSE(chess->event_show_name);
  int renamed = 0;
  QObject::connect(global.get(), &Global::change_name, [&] { ++renamed; });
  global->add_main_event(chess);
  chess->on_event_in_main();
  EXPECT_EQ(sounds, QStringList{Qiju1Event::welcome_sound});
  EXPECT_TRUE(chess->event_show_name);
  EXPECT_EQ(renamed, 1);
}

TEST_F(CatalogueTest, ShopClosesAfterItsOpenTimeAndReopensWithANewStock) {
  const auto shop = make_event<DaoaojuShopEvent>();
  auto stock = std::make_shared<FakeStock>();
  shop->set_stock(stock);
  EXPECT_TRUE(shop->is_open());
  EXPECT_EQ(shop->event_pro, 250);

  // 61 seconds are 1 minute and 1 second, shown without padding as 1"1'.
  shop->event_pro = 61;
  EXPECT_EQ(shop->time_text(), "1\"1'后补货");
  // Sixty ticks bring 61 down to 1 with the shop still open; the next one reaches the end and
  // closes it.
  for (int i = 0; i < 60; ++i) ASSERT_EQ(shop->shop_tick(), DaoaojuShopEvent::Tick::ticked);
  EXPECT_EQ(shop->time_text(), "0\"1'后补货");
  EXPECT_EQ(shop->shop_tick(), DaoaojuShopEvent::Tick::closed);
  EXPECT_FALSE(shop->is_open());
  // A maximum of 0 goes with the closed state, while event_pro climbs from -250 towards 0. The
  // text shows the distance left: 250 seconds are 4 minutes and 10 seconds.
  EXPECT_EQ(shop->event_max_pro, 0);
  EXPECT_EQ(shop->event_pro, -250);
  EXPECT_EQ(shop->time_text(), "4\"10'后营业");

  // 249 ticks lead from -250 to -1. Only the 250th reopens the shop, and the stock is renewed
  // then, not at closing time.
  for (int i = 0; i < 249; ++i) ASSERT_EQ(shop->shop_tick(), DaoaojuShopEvent::Tick::ticked);
  EXPECT_EQ(stock->renewed, 0);
  EXPECT_EQ(shop->shop_tick(), DaoaojuShopEvent::Tick::reopened);
  EXPECT_EQ(stock->renewed, 1);
  EXPECT_EQ(shop->event_max_pro, 250);
  EXPECT_EQ(shop->event_pro, 250);
  // The cycle leaves the writing to the card's periodic save.
  EXPECT_FALSE(has_record("志公商店.sav"));
}

TEST_F(CatalogueTest, EnemiesStartFromTheirOwnCountdownAndPicture) {
  struct Case {
    std::shared_ptr<EnemyBase> enemy;
    std::int64_t countdown;
    QString pic;
    QString refer;
  };
  const std::vector<Case> cases = {
      {make_event<XiaogongEvent>(), 200, "art/pic/enemy/xiaogong.png", "我只是一个小工啊……"},
      {make_event<ChenfeijiEvent>(), 250, "art/pic/enemy/chenfeiji.png",
       "八两就是一斤，一斤就是八两!"},
      {make_event<zengyiminEvent>(), 250, "art/pic/enemy/cengyimin.png",
       "这块木头用在这里太可惜了……"},
      {make_event<FengpopoEvent>(), 250, "art/pic/enemy/fengpopo.png",
       "乖宝宝，来婆婆这里有糖吃。"},
  };
  for (const Case& c : cases) {
    const EnemyBase& e = *c.enemy;
    SCOPED_TRACE(e.event_name.toStdString());
    // A fresh countdown starts full, so the value and its maximum are the same.
    EXPECT_EQ(e.event_pro, c.countdown);
    EXPECT_EQ(e.event_max_pro, c.countdown);
    EXPECT_EQ(e.event_pic, c.pic);
    EXPECT_EQ(e.event_refer, c.refer);
    EXPECT_EQ(e.event_type, "enemy");
    EXPECT_EQ(e.event_last_time, -1);
    EXPECT_EQ(e.event_state, "wait");
    EXPECT_TRUE(e.is_first && e.event_is_first_find && e.event_show_name);
    EXPECT_FALSE(e.show_event_refer);
    EXPECT_EQ(e.class_info(), "enemy");
  }
}

TEST_F(CatalogueTest, EnemyCountdownAttacksAtZeroAndAgainTenSecondsAfter) {
  const auto enemy = make_event<XiaogongEvent>();
  ASSERT_TRUE(enemy->arm_countdown());
  // From 200, 199 seconds leave 1, with no attack reported and each second already on file.
  for (int i = 0; i < 199; ++i) ASSERT_FALSE(enemy->countdown_second()) << i;
  EXPECT_EQ(record("小工.sav")["event_pro"], 1);
  EXPECT_TRUE(enemy->countdown_second());
  // The attack puts ten seconds back in memory only. The record keeps 0, which is how a restarted
  // game recognises a countdown that had run out.
  EXPECT_EQ(enemy->event_pro, 10);
  EXPECT_EQ(record("小工.sav")["event_pro"], 0);  // the written value stays as it ran out

  // After a restart the ran-out countdown is armed with the same ten seconds.
  restart();
  const auto again = make_event<XiaogongEvent>();
  EXPECT_EQ(again->event_pro, 0);
  EXPECT_TRUE(again->arm_countdown());
  EXPECT_EQ(again->event_pro, 10);

  // Frozen: no countdown at all.
  again->event_pro = again->event_max_pro = EnemyBase::frozen;
  EXPECT_FALSE(again->arm_countdown());
  EXPECT_EQ(again->event_pro, EnemyBase::frozen);
}

TEST_F(CatalogueTest, RevivalDelaysARunningCountdownOnlyButAlwaysSaves) {
  const auto enemy = make_event<ChenfeijiEvent>();
  enemy->event_pro = 10;
  enemy->set_pro_by_fuhuo();
  // The revival adds 30 seconds to a running countdown: 10 + 30.
  EXPECT_EQ(enemy->event_pro, 40);

  // These values are set in memory only, so finding them on file below proves that
  // set_pro_by_fuhuo() saves even when it changes nothing.
  enemy->event_pro = enemy->event_max_pro = EnemyBase::frozen;
  enemy->set_pro_by_fuhuo();
  EXPECT_EQ(enemy->event_pro, EnemyBase::frozen);
  EXPECT_EQ(record("陈肥己.sav")["event_pro"], EnemyBase::frozen);
}

TEST_F(CatalogueTest, YouyungeTicksQuietly) {
  const auto scene = make_event<YouyungeEvent>();
  EXPECT_EQ(scene->event_include.names, QStringList{"方沐春"});
  // One tick adds progress and saves it, but gives no notice and draws no random number, unlike a
  // tick of 刀锯狱.
  scene->add_rate();
  EXPECT_EQ(scene->event_pro, 1);
  EXPECT_EQ(record("游云阁.sav")["event_pro"], 1);
  EXPECT_TRUE(notices.empty());
  EXPECT_EQ(random.asked().size(), 0u);
}

}  // namespace
}  // namespace wuxin
