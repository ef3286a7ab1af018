/*
 * Checks what the events have in common: the form of their records, how a record is read back, the
 * discovery notice, the ending and the countdown text. make_event() starts from the type's initial
 * data and lets a stored record override it, so tests write a raw record before they make the
 * event. The name is the exception, since it decides the file to write, and an event with a body
 * of its own does not take one from the record. Numbers are brought back to whole values, and
 * those too large to count on from are dropped.
 */
#include <gtest/gtest.h>

#include "unit/world/world_fixture.h"
#include "world/events/daoaoju_shop_event.h"
#include "world/events/daoaojufang_event.h"
#include "world/events/daoju_event.h"
#include "world/events/qiju1_event.h"
#include "world/events/start_event.h"
#include "world/events/xiaogong_event.h"

namespace wuxin {
namespace {

using EventRecordTest = testing::WorldFixture;

// The keys exactly as they stand on file, in writing order. The spelling "enevt_has_dia" is part
// of the format: changed on one side only, it would no longer match existing records.
const std::vector<std::string> record_keys = {
    "enevt_has_dia",   "event_type",        "event_dia",   "event_name",
    "event_pic",       "event_last_time",   "event_pro",   "event_state",
    "event_main",      "event_max_pro",     "event_refer", "show_event_refer",
    "is_first",        "event_include",     "event_sound", "event_is_first_find",
    "event_show_name", "event_type_chinese"};

// Lists the keys in stored order, which lets the test compare the order and not just the set of
// keys.
std::vector<std::string> keys_of(const Json& j) {
  std::vector<std::string> keys;
  for (const auto& [k, v] : j.items()) keys.push_back(k);
  return keys;
}

TEST_F(EventRecordTest, WritesTheEighteenKeysInOrderWithNullsWhereThereIsNoText) {
  make_event<XiaogongEvent>()->save_event();
  make_event<DaoaojuShopEvent>()->save_event();
  make_event<StartEvent>()->save_event();

  const Json enemy = record("小工.sav");
  EXPECT_EQ(keys_of(enemy), record_keys);
  EXPECT_TRUE(enemy["event_dia"].is_null());
  EXPECT_EQ(enemy["event_type_chinese"], "敌人");
  EXPECT_EQ(enemy["event_pro"], 200);
  // An event that includes nothing still writes all three containers, empty, rather than a null.
  EXPECT_EQ(enemy["event_include"],
            Json::parse(R"({"all_event":{},"show_event":[],"hide_event":[]})"));

  const Json shop = record("志公商店.sav");
  EXPECT_EQ(shop["event_dia"], "");  // an empty text is not a null
  EXPECT_TRUE(shop["event_main"].is_null());

  const Json memory = record("初始回忆.sav");
  EXPECT_TRUE(memory["event_type_chinese"].is_null());
  // The body can also be a plain number: this event stores 1 where the shop stores null.
  EXPECT_EQ(memory["event_main"], 1);
}

TEST_F(EventRecordTest, ARecordBeatsInitialDataAndRealsComeBackWhole) {
  // As an older save or another JSON writer leaves it: whole numbers as reals.
  write_raw("刀锯狱.sav",
            R"({"enevt_has_dia":true,"event_type":"scene","event_dia":null,"event_name":"刀锯狱",)"
            R"("event_pic":"p.png","event_last_time":3.0,"event_pro":249.0,"event_state":"wait",)"
            R"("event_main":null,"event_max_pro":100.7,"event_refer":"r","show_event_refer":false,)"
            R"("is_first":false,"event_include":{"all_event":{"1":{"0":"刀锯坊"}},)"
            R"("show_event":["刀锯坊"],"hide_event":[]},"event_sound":"s.wav",)"
            R"("event_is_first_find":false,"event_show_name":true,"event_type_chinese":"场景"})");
  const auto scene = make_event<DaojuEvent>();
  EXPECT_EQ(scene->event_pro, 249);
  // The fraction of 100.7 is cut off, not rounded up to 101.
  EXPECT_EQ(scene->event_max_pro, 100);
  EXPECT_EQ(scene->event_last_time, 3);
  // A null on file comes back as an absent text, which is kept apart from an empty one.
  EXPECT_FALSE(scene->event_dia.has_value());
  EXPECT_EQ(scene->event_pic, "p.png");
  EXPECT_FALSE(scene->is_first);
  EXPECT_TRUE(scene->event_show_name);
  EXPECT_EQ(scene->event_include.names, QStringList{"刀锯坊"});

  // Frozen enemy countdowns are negative reals on file.
  write_raw("小工.sav", R"({"event_name":"小工","event_pro":-100.0,"event_max_pro":-100.0})");
  const auto enemy = make_event<XiaogongEvent>();
  // This record holds only three keys, so a partial record is accepted, and the negative values
  // must pass as they are.
  EXPECT_EQ(enemy->event_pro, -100);
  EXPECT_EQ(enemy->event_max_pro, -100);
}

// A forged record could rename its event into another record's file, or carry numbers that
// overflow the next exploration step or countdown second.
TEST_F(EventRecordTest, ARecordCanNeitherRenameItsEventNorCarryNumbersPastCounting) {
  // The two whole numbers are the largest and smallest a signed 64-bit integer can hold, where one
  // more step up or down would overflow; 1e300 does not fit at all.
  write_raw("刀锯坊.sav", R"({"event_name":"enemy/小工","event_pro":9223372036854775807,)"
                          R"("event_max_pro":-9223372036854775808,"event_last_time":1e300})");
  const auto workshop = make_event<DaoaojufangEvent>();
  EXPECT_EQ(workshop->event_name, "刀锯坊");
  // A number outside the accepted range is replaced by 0, not cut to the nearest limit.
  EXPECT_EQ(workshop->event_pro, 0);
  EXPECT_EQ(workshop->event_max_pro, 0);
  // Saving shows which name picks the file: the event's own, so no record appears under the
  // enemy's path.
  workshop->save_event();
  EXPECT_FALSE(has_record("enemy/小工.sav"));
  EXPECT_EQ(record("刀锯坊.sav")["event_name"], "刀锯坊");

  // A very large count still inside the range is kept unchanged, so the check does not touch mere
  // high progress.
  write_raw("刀锯狱.sav", R"({"event_pro":9000000000000000})");
  EXPECT_EQ(make_event<DaojuEvent>()->event_pro, 9000000000000000);
}

TEST_F(EventRecordTest, EveryFieldSurvivesARestart) {
  const auto before = make_event<DaojuEvent>();
  before->event_pro = 37;
  before->is_first = false;
  before->event_show_name = true;
  before->event_include.add("刀锯坊");
  before->event_include.add("小工");
  before->save_event();
  // Taken before the restart as the measure: comparing the whole JSON covers every stored field,
  // also those the test did not set.
  const Json written = before->to_json();

  restart();
  EXPECT_EQ(make_event<DaojuEvent>()->to_json(), written);
}

TEST_F(EventRecordTest, AnEventWithABodyNeverTakesItFromTheRecord) {
  write_raw("天道棋壹.sav", R"({"event_name":"天道棋壹","event_main":{"curr":3},"event_pro":40})");
  const auto chess = make_event<Qiju1Event>();
  // The rest of the record is still used: only the body is passed over, and the next save writes
  // null in its place.
  EXPECT_EQ(chess->event_pro, 40);
  chess->save_event();
  EXPECT_TRUE(record("天道棋壹.sav")["event_main"].is_null());
}

TEST_F(EventRecordTest, DiscoveryNoticeSoundAndLogEntry) {
  struct Case {
    EventPtr event;
    QString notice;
    QString sound;
  };
  // The label in the notice depends on the event: the workshop is announced as an item, the chess
  // event as a scene and the shop by its own name.
  const std::vector<Case> cases = {
      {make_event<XiaogongEvent>(), "发现敌人 —— 小工", "art/sound/xiaogong.mp3"},
      {make_event<DaoaojufangEvent>(), "发现物品 —— 刀锯坊", "art/sound/wind.mp3"},
      {make_event<DaoaojuShopEvent>(), "发现志公商店 —— 志公商店", "art/sound/shop/shop1.mp3"},
      {make_event<Qiju1Event>(), "发现场景 —— 天道棋壹", Qiju1Event::welcome_sound},
  };
  for (const Case& c : cases) {
    // Emptied for each case, so that exactly one notice and one sound must come from this
    // on_event_find().
    notices.clear();
    sounds.clear();
    c.event->on_event_find();
    ASSERT_EQ(notices.size(), 1u) << c.notice.toStdString();
    EXPECT_EQ(notices[0].first, c.notice);
    EXPECT_EQ(notices[0].second, "find");
    EXPECT_EQ(sounds, QStringList{c.sound});
    // The log repeats the notice word for word but has its own type and tier.
    EXPECT_EQ(last_log().log_main, c.notice);
    EXPECT_EQ(last_log().log_type, "发现");
    EXPECT_EQ(last_log().log_tier, "T3");
  }
}

TEST_F(EventRecordTest, EndingAnEventMarksItsRecordOverAndRevealsIt) {
  const auto enemy = make_event<XiaogongEvent>();
  // No save_event() follows: the ending has to write the record itself.
  enemy->set_event_over();
  const Json r = record("小工.sav");
  EXPECT_EQ(r["event_state"], "over");
  EXPECT_EQ(r["show_event_refer"], true);

  // The workshop's ending also brings up the bottom bar.
  int bar_shown = 0;
  QObject::connect(global.get(), &Global::show_buttom_button, [&] { ++bar_shown; });
  const auto workshop = make_event<DaoaojufangEvent>();
  workshop->set_event_over();
  EXPECT_EQ(bar_shown, 1);
  EXPECT_EQ(record("刀锯坊.sav")["event_state"], "over");
}

TEST_F(EventRecordTest, WorkshopViewOpensItsDialogue) {
  make_event<DaoaojufangEvent>()->see_event_detail();
  ASSERT_EQ(dialogues.size(), 1u);
  EXPECT_EQ(dialogues[0].first, "dialogue_res/daoju.dialogue");
  EXPECT_EQ(dialogues[0].second, "find_daojufang");
}

TEST(CountdownTime, MinutesQuoteSecondsApostrophe) {
  // 65 seconds are 1 minute and 5 seconds. Neither part is padded, and the minutes are written
  // even when they are 0.
  EXPECT_EQ(countdown_time(65), "1\"5'");
  EXPECT_EQ(countdown_time(250), "4\"10'");
  EXPECT_EQ(countdown_time(59), "0\"59'");
  EXPECT_EQ(countdown_time(0), "0\"0'");
}

}  // namespace
}  // namespace wuxin
