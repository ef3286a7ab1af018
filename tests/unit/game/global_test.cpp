/*
 * Drives Global together with the game's real event table and checks the event stack, the registry
 * of known events, the list of finished ones and the records written for them. start_new_game()
 * plays the opening, first_load_game_over() ends it and permits the global save, and restart()
 * followed by load_game() shows what survives on disk. Tests that need an odd or old save write
 * its JSON directly with write_raw(). Signals are counted in plain integers, so a test can tell
 * one emission from none or two.
 */
#include <gtest/gtest.h>

#include "battle/fight_info.h"
#include "game/all_event_in_game.h"
#include "game/game.h"
#include "platform/tap_plugin.h"
#include "unit/world/world_fixture.h"
#include "world/events/daoju_event.h"

namespace wuxin {
namespace {

// The world with the game's own event table, as the Game wires it.
struct GlobalTest : testing::WorldFixture {
  std::unique_ptr<AllEventInGame> factory;
  // Counts across restarts, as restart() does not set it back to zero.
  int loads_over = 0;

  GlobalTest() { attach(); }
  // The table was built on the context of the old world, so it goes first. Afterwards the
  // restarted world needs a new table and a new connection, or lookups and loads_over would not
  // work.
  void restart() override {
    factory.reset();
    WorldFixture::restart();
    attach();
  }
  void attach() {
    factory = std::make_unique<AllEventInGame>(ctx());
    global->set_event_factory(factory.get());
    QObject::connect(global.get(), &Global::game_load_over, [this] { ++loads_over; });
  }

  // What the main card area does on a new game.
  void start_new_game() {
    // load_game() returns false while there is no finished opening to continue. A failure here
    // leaves only this helper, and the calling test goes on.
    ASSERT_FALSE(global->load_game());
    log->add_log("游戏开始.", "系统", "T9");
    global->change_main_event("刀锯狱");
  }
  // Takes the bottom of the stack. The cast is to a reference, so an event of another type throws
  // std::bad_cast instead of giving a null pointer.
  DaojuEvent& scene() { return dynamic_cast<DaojuEvent&>(*global->main_event().at(0)); }
  // Keeps the order of all_event_dir, and the tests compare that order too.
  QStringList registry() const {
    QStringList names;
    for (const auto& e : global->all_event_dir()) names << e->event_name;
    return names;
  }
};

TEST_F(GlobalTest, FactoryMakesEachOfTheElevenEventsReadyAndNothingElse) {
  const QStringList names = AllEventInGame::event_names();
  ASSERT_EQ(names.size(), 11);
  for (const QString& name : names) {
    const EventPtr e = factory->getEventByName(name);
    ASSERT_TRUE(e) << name.toStdString();
    EXPECT_EQ(e->event_name, name);
    EXPECT_EQ(e->event_state, "wait") << name.toStdString();  // initial data set
  }
  // Unknown names give null from the table and from Global alike.
  EXPECT_EQ(factory->getEventByName("不存在"), nullptr);
  EXPECT_EQ(global->get_event_by_name("不存在"), nullptr);
  // The eleven events made above came straight from the table, which does not register them, and
  // the failed lookup through Global added nothing either.
  EXPECT_TRUE(global->all_event_dir().empty());
}

TEST_F(GlobalTest, NewGameWritesNoGlobalSaveUntilTheOpeningIsOver) {
  int log_button = 0;
  QObject::connect(&bus, &SignalBus::show_log_button, [&] { ++log_button; });
  start_new_game();
  EXPECT_TRUE(global->is_first_load_game);
  EXPECT_EQ(global->event_num(), 1);
  EXPECT_EQ(stack_pushed, 0);  // a scene becoming current is not an opened event
  EXPECT_EQ(scene_changed, 1);
  EXPECT_EQ(log_texts(), (QStringList{"游戏开始.", "进入场景——刀锯狱."}));
  EXPECT_EQ(last_log().log_type, "入景");
  EXPECT_EQ(last_log().log_tier, "T2");
  EXPECT_EQ(loads_over, 0);

  // A setting toggled during the opening changes the field but nothing is written.
  global->check_ad = false;
  // During the opening this call has no effect on disk. The changed check_ad lives only in memory
  // until the opening ends.
  global->save_game();
  EXPECT_FALSE(has_record(Global::file_name));
  EXPECT_FALSE(has_record("刀锯狱.sav"));

  // Ends the opening and writes the save at once, including the check_ad set earlier and the
  // record of the current scene.
  global->first_load_game_over();
  EXPECT_EQ(log_button, 1);
  const Json saved = record(Global::file_name);
  EXPECT_EQ(saved["is_first_load_game"], false);
  EXPECT_EQ(saved["check_ad"], false);
  EXPECT_EQ(saved["main_event"], "刀锯狱");
  // The registry is saved as a list of names, while the state of each event goes to a record of
  // its own.
  EXPECT_EQ(saved["all_event_dir"], Json::array({"刀锯狱"}));
  EXPECT_TRUE(has_record("刀锯狱.sav"));
}

// There is no global save before the opening ends, but the scene writes its own record as it
// progresses. After a restart the opening begins again, with the progress of the scene kept.
TEST_F(GlobalTest, AnUnfinishedOpeningReplaysWithTheEventRecordsWrittenMeanwhile) {
  start_new_game();
  random.push(1);
  random.push(0);
  for (int i = 0; i < 3; ++i) scene().add_rate();  // 刀锯坊, then 小工 on the roll of 0
  restart();

  start_new_game();
  EXPECT_TRUE(global->is_first_load_game);
  // The three add_rate() calls from before the restart, read back from the scene's record.
  EXPECT_EQ(scene().event_pro, 3);
  EXPECT_EQ(scene().event_include.names, (QStringList{"刀锯坊", "小工"}));
  // The restored progress must not suppress the opening dialogue.
  scene().on_event_in_main();
  ASSERT_EQ(dialogues.size(), 1u);
  EXPECT_EQ(dialogues[0].second, "game_start");
}

TEST_F(GlobalTest, AContinuedGameRestoresTheSaveAndComesBackOnTheBareScene) {
  start_new_game();
  global->first_load_game_over();
  global->player_name = "无心";
  global->set_force("阴司");
  global->open_music = false;
  global->is_show_buttom_button = true;
  // Opens two events on top of the scene, so that the load can show the difference between the two
  // lists: the registry keeps them and the stack does not.
  global->add_main_event(global->get_event_by_name("刀锯坊"));
  global->add_main_event(global->get_event_by_name("小工"));
  global->save_game();
  restart();

  EXPECT_TRUE(global->load_game());
  EXPECT_FALSE(global->is_first_load_game);
  EXPECT_EQ(global->player_name, QString("无心"));
  EXPECT_EQ(global->force, QString("阴司"));
  EXPECT_FALSE(global->open_music);
  // Neither setting was touched, so both come back as true next to the changed open_music.
  EXPECT_TRUE(global->check_ad && global->check_fuzhuan);
  EXPECT_TRUE(global->is_show_buttom_button);
  EXPECT_EQ(registry(), (QStringList{"刀锯狱", "刀锯坊", "小工"}));
  ASSERT_EQ(global->event_num(), 1);  // opened events are not restored
  EXPECT_EQ(global->main_event()[0]->event_name, "刀锯狱");
  // Loading adds to the stored log and does not start a new one, hence the two old lines before
  // the two new ones.
  EXPECT_EQ(log_texts(),
            (QStringList{"游戏开始.", "进入场景——刀锯狱.", "游戏继续.", "进入场景——刀锯狱."}));
  // The unfinished load in start_new_game() raised no signal, so this one comes from the continued
  // game.
  EXPECT_EQ(loads_over, 1);

  // After a battle the same objects stay in memory; the stack is reset to the stored scene.
  const EventPtr enemy = global->get_event_by_name("小工");
  // Changed only in the object in memory. If the next load built the event anew from an older
  // record, the 77 would be lost.
  enemy->event_pro = 77;
  global->add_main_event(enemy);
  EXPECT_TRUE(global->load_game());
  // Compares pointers: the load must reuse the object that is already there, because others may
  // still hold it.
  EXPECT_EQ(global->get_event_by_name("小工"), enemy);
  EXPECT_EQ(global->event_num(), 1);
  EXPECT_EQ(record("小工.sav")["event_pro"], 77);
}

TEST_F(GlobalTest, OnlyAnEventOpenedOnTopOfTheSceneRaisesTheStackSignal) {
  const EventPtr scene_event = global->get_event_by_name("刀锯狱");
  // The return value is the new height of the stack, 1 for the bare scene and 2 once the shop lies
  // on it.
  EXPECT_EQ(global->add_main_event(scene_event), 1);
  EXPECT_EQ(stack_pushed, 0);
  EXPECT_EQ(global->add_main_event(global->get_event_by_name("志公商店")), 2);
  EXPECT_EQ(stack_pushed, 1);
  EXPECT_EQ(global->top_event()->event_name, "志公商店");
  global->remove_main_event();
  EXPECT_EQ(stack_popped, 1);
  EXPECT_EQ(global->top_event(), scene_event);
}

TEST_F(GlobalTest, WinningAgainstAnOpenedEnemyFinishesIt) {
  start_new_game();
  global->first_load_game_over();
  const EventPtr enemy = global->get_event_by_name("小工");
  global->add_main_event(enemy);

  global->set_event_over();
  // The finished event gets the count before it is raised as its key, so the first one is stored
  // under 0 and the count becomes 1.
  EXPECT_EQ(global->over_event(), (std::map<std::int64_t, QString>{{0, "小工"}}));
  EXPECT_EQ(global->over_event_num(), 1);
  // Finishing takes the enemy out of the registry as well as off the stack, and the save below
  // must agree with both.
  EXPECT_EQ(registry(), QStringList{"刀锯狱"});
  ASSERT_EQ(global->event_num(), 1);
  EXPECT_EQ(stack_popped, 1);
  EXPECT_TRUE(enemy->is_over());

  const Json saved = record(Global::file_name);
  EXPECT_EQ(saved["over_event"], Json::parse(R"({"0":"小工"})"));
  EXPECT_EQ(saved["over_event_num"], 1);
  EXPECT_EQ(saved["all_event_dir"], Json::array({"刀锯狱"}));
  EXPECT_EQ(record("小工.sav")["event_state"], "over");

  // The bare scene is never ended.
  global->set_event_over();
  EXPECT_EQ(global->over_event_num(), 1);
  EXPECT_EQ(global->event_num(), 1);
}

TEST_F(GlobalTest, FinishedEventsReadBackFromTextKeysAndTheCountGoesOn) {
  // JSON object keys are text, so "0" and "1" have to become integers again. The money 5.0 and the
  // count 2.0 are floating-point numbers in the file and must read as whole ones.
  write_raw(Global::file_name,
            R"({"is_show_buttom_button":true,"player_name":null,"is_first_load_game":false,)"
            R"("money_num":5.0,"force":null,"all_event_dir":["刀锯狱","曾亦民"],)"
            R"("main_event":"刀锯狱","over_event":{"0":"小工","1":"陈肥己"},"over_event_num":2.0,)"
            R"("check_fuzhuan":false,"open_music":true,"check_ad":true})");
  ASSERT_TRUE(global->load_game());
  EXPECT_EQ(global->money_num, 5);
  EXPECT_FALSE(global->player_name.has_value());
  EXPECT_FALSE(global->check_fuzhuan);
  EXPECT_EQ(global->over_event(), (std::map<std::int64_t, QString>{{0, "小工"}, {1, "陈肥己"}}));

  global->add_main_event(global->get_event_by_name("曾亦民"));
  global->set_event_over();
  // The stored count of 2 is the next free key. The new event takes it, and the count goes on to
  // 3.
  EXPECT_EQ(global->over_event().at(2), "曾亦民");
  EXPECT_EQ(record(Global::file_name)["over_event"],
            Json::parse(R"({"0":"小工","1":"陈肥己","2":"曾亦民"})"));
  EXPECT_EQ(record(Global::file_name)["over_event_num"], 3);
}

// A finished event is in over_event and never in the registry: not after a lookup, and not
// after loading a record that still lists it there.
TEST_F(GlobalTest, AFinishedEventIsNeverRegisteredAgain) {
  start_new_game();
  global->first_load_game_over();
  global->add_main_event(global->get_event_by_name("刀锯坊"));
  global->set_event_over();
  // The lookup still returns an event, restored as finished, so a caller gets an object without
  // the registry growing.
  const EventPtr looked_up = global->get_event_by_name("刀锯坊");
  ASSERT_TRUE(looked_up);
  EXPECT_TRUE(looked_up->is_over()) << "read from its record";
  EXPECT_EQ(registry(), QStringList{"刀锯狱"});

  // The same event stands in both lists of this save. over_event must win.
  write_raw(Global::file_name,
            R"({"is_show_buttom_button":true,"player_name":null,"is_first_load_game":false,)"
            R"("money_num":0,"force":null,"all_event_dir":["刀锯狱","刀锯坊"],)"
            R"("main_event":"刀锯狱","over_event":{"0":"刀锯坊"},"over_event_num":1,)"
            R"("check_fuzhuan":true,"open_music":true,"check_ad":true})");
  restart();
  ASSERT_TRUE(global->load_game());
  EXPECT_EQ(registry(), QStringList{"刀锯狱"});
  // The load also writes the cleaned list back, so the contradiction is gone from the file.
  EXPECT_EQ(record(Global::file_name)["all_event_dir"], Json::array({"刀锯狱"}));
}

// A later version may rename an event, and a save may be forged: a stored scene that is not a
// scene of this game comes back as 刀锯狱, and stored names it does not know are left out.
TEST_F(GlobalTest, AStoredSceneThisGameDoesNotKnowComesBackAs刀锯狱) {
  // A renamed scene, an enemy that exists but is no scene, values of the wrong type, and a real
  // scene name spoilt by a trailing space, which must not match.
  const char* scenes[] = {R"("旧刀锯狱")", R"("小工")", R"("")", "null", "7", R"("游云阁 ")"};
  for (const char* stored : scenes) {
    write_raw(Global::file_name,
              std::string(R"({"is_first_load_game":false,"player_name":"无心",)") +
                  R"("all_event_dir":["旧刀锯狱","刀锯坊",5,"小工"],"main_event":)" + stored + "}");
    ASSERT_TRUE(global->load_game()) << stored;
    ASSERT_EQ(global->event_num(), 1) << stored;
    EXPECT_EQ(global->main_event()[0]->event_name, "刀锯狱") << stored;
    // 刀锯坊 and 小工 keep their order from the file, the unknown name and the number 5 are dropped,
    // and 刀锯狱 comes last because it is registered only as the replacement scene.
    EXPECT_EQ(registry(), (QStringList{"刀锯坊", "小工", "刀锯狱"})) << stored;
    EXPECT_EQ(record(Global::file_name)["main_event"], "刀锯狱") << stored;
    restart();
  }
}

TEST_F(GlobalTest, AStoredNameIsHeldToTheRulesOfTheNameEntry) {
  // The escapes sit in raw strings, so the JSON reader decodes them and not the C++ compiler.
  // Invisible characters are removed, ten characters are cut to the first six, and a name with
  // nothing left counts as no name.
  const std::pair<const char*, std::optional<QString>> cases[] = {
      {R"("\u202e无心")", QString("无心")},
      {R"("一二三四五六七八九十")", QString("一二三四五六")},
      {R"("\u200b")", std::nullopt},
      {"null", std::nullopt}};
  for (const auto& [stored, name] : cases) {
    write_raw(Global::file_name,
              std::string(R"({"is_first_load_game":false,"player_name":)") + stored + "}");
    ASSERT_TRUE(global->load_game()) << stored;
    EXPECT_EQ(global->player_name, name) << stored;
    restart();
  }
}

TEST_F(GlobalTest, TheNextFinishedEventNeverWritesOverOneOnFile) {
  // The second number is the key expected next. With keys 0 and 1 and a count of 0 it is 2, and
  // with key 5 and a count of 2 it is 6. A count at the largest 64-bit integer could not be raised
  // without overflow, so key 0 leads to 1 there. A key at that limit has no successor, and 0 is
  // used.
  const std::pair<const char*, std::int64_t> cases[] = {
      {R"("over_event":{"0":"小工","1":"陈肥己"},"over_event_num":0)", 2},
      {R"("over_event":{"0":"小工"},"over_event_num":9223372036854775807)", 1},
      {R"("over_event":{"9223372036854775807":"小工","-1":"x"},"over_event_num":-4)", 0},
      {R"("over_event":{"5":"小工"},"over_event_num":2.0)", 6}};
  for (const auto& [stored, next] : cases) {
    write_raw(Global::file_name,
              std::string(R"({"is_first_load_game":false,"main_event":"刀锯狱",)") + stored + "}");
    ASSERT_TRUE(global->load_game()) << stored;
    // A copy, since the call to set_event_over() below changes the map.
    const auto before = global->over_event();
    EXPECT_EQ(global->over_event_num(), next) << stored;
    global->add_main_event(global->get_event_by_name("曾亦民"));
    global->set_event_over();
    // One entry more proves that the new event took a free key. Overwriting a stored one would
    // leave the size unchanged.
    EXPECT_EQ(global->over_event().size(), before.size() + 1) << stored;
    EXPECT_EQ(global->over_event().at(next), "曾亦民") << stored;
    restart();
  }
}

TEST_F(GlobalTest, EndingTheWorkshopShowsTheBottomBar) {
  start_new_game();
  global->first_load_game_over();
  int bar = 0;
  // Connected after the opening, so the single count belongs to the end of the workshop.
  QObject::connect(global.get(), &Global::show_buttom_button, [&] { ++bar; });
  global->add_main_event(global->get_event_by_name("刀锯坊"));
  global->set_event_over();
  EXPECT_EQ(bar, 1);
  EXPECT_EQ(global->over_event().at(0), "刀锯坊");
}

TEST_F(GlobalTest, EndingTheOpeningMemoryMovesOnToYouyunge) {
  global->change_main_event("初始回忆");
  global->main_event()[0]->start_event();
  ASSERT_EQ(dialogues.size(), 1u);
  EXPECT_EQ(dialogues[0],
            std::make_pair(QString("dialogue_res/初始回忆.dialogue"), QString("game_start")));

  // Held separately, because ending the memory puts another scene in its place and main_event()[0]
  // would then be a different event.
  const EventPtr memory = global->main_event()[0];
  memory->set_event_over();
  EXPECT_FALSE(global->is_first_load_game);
  EXPECT_TRUE(memory->show_event_refer);
  // Unlike a beaten enemy, the memory is not marked as finished. It only shows its result and
  // makes way for the next scene.
  EXPECT_FALSE(memory->is_over());
  EXPECT_EQ(global->main_event()[0]->event_name, "游云阁");
  // mid(1) skips the line logged on entering the memory itself.
  EXPECT_EQ(log_texts().mid(1), (QStringList{"开始执行事件——初始回忆。", "事件执行完毕——初始回忆。",
                                             "发现新场景——游云阁。", "进入场景——游云阁."}));
  EXPECT_EQ(record(Global::file_name)["main_event"], "游云阁");
}

// Builds a whole Game and not the fixture, which attaches the table by hand and so could not
// notice a Game that fails to do it.
TEST(GameWorld, TheGameHandsGlobalItsEventTable) {
  testing::TempDir dir;
  GameOptions options;
  options.data_dir = dir.path();
  Game game(std::move(options));
  const EventPtr scene = game.global().get_event_by_name("刀锯狱");
  // Without a table Global would have no source for this event in an empty data folder.
  ASSERT_TRUE(scene);
  EXPECT_EQ(scene->event_type, "scene");
  EXPECT_EQ(game.fight_info().enemy_current, nullptr);
}

}  // namespace
}  // namespace wuxin
