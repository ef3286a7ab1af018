/*
 * Runs dialogues from small scripts written into a temporary folder and checks the windows,
 * signals, log entries and global state they leave behind. A dialogue is asked for over the signal
 * bus, and the layer opens a window for it that types its line as the game's clock advances. A
 * press on the box then moves the script on, through commands that raise signals, change the
 * game's state or open the name entry and wait for it. The later tests use a NameEntry alone,
 * without a layer, to pin down which names it takes and how it cleans them.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "game/game.h"
#include "platform/tap_plugin.h"
#include "screens/dialogue/dialogue_layer.h"
#include "screens/dialogue/dialogue_window.h"
#include "screens/dialogue/name_entry.h"
#include "support/temp_dir.h"
#include "unit/screens/dialogue/dialogue_driver.h"
#include "world/global.h"
#include "world/log_game.h"
#include "world/signal_bus.h"

namespace wuxin {
namespace {

// A game with its dialogue layer reading scripts from a folder of the test's own.
class DialogueLayerTest : public ::testing::Test {
 protected:
  DialogueLayerTest() {
    GameOptions options;
    options.data_dir = data.path();
    options.pass_phrase = "test-pass-phrase-0123456789a";
    game = std::make_unique<Game>(std::move(options));
    layer = std::make_unique<DialogueLayer>(*game);
    layer->set_script_root(QString::fromStdString(scripts.path().string()));
    // Has to exist before write_script(): opening a file for writing does not create its folder,
    // and the stream would fail without a word.
    std::filesystem::create_directories(scripts.path() / "dialogue_res");
    // The three signals go into one list, so a test can check their order and number as well as
    // whether they came.
    SignalBus& bus = game->signal_bus();
    QObject::connect(&bus, &SignalBus::pause_enemy, [this] { signals_seen << "pause_enemy"; });
    QObject::connect(&bus, &SignalBus::hide_cover_layer,
                     [this] { signals_seen << "hide_cover_layer"; });
    QObject::connect(&bus, &SignalBus::show_user_attr,
                     [this] { signals_seen << "show_user_attr"; });
  }

  // The stream is a temporary, so the file is written out and closed by the end of the statement,
  // before the layer reads it.
  void write_script(const std::string& name, const std::string& text) {
    std::ofstream(scripts.path() / "dialogue_res" / name) << text;
  }
  void open(const QString& name, const QString& title = "a") {
    emit game->signal_bus().show_dialogue("dialogue_res/" + name, title);
  }
  // Long enough for the short lines of these scripts to finish typing. A press during typing is
  // spent on finishing the line; once it is typed out, the press moves the dialogue on.
  void type_out() { clock().advance(DialogueWindow::kTypingInterval * 40); }
  Clock& clock() { return game->clock(); }
  Global& global() { return game->global(); }
  // Reads the newest entry, at logNum() - 1, and needs at least one entry in the log.
  LogEntry last_log() { return *game->log_game().entry(game->log_game().logNum() - 1); }

  testing::TempDir data, scripts;
  std::unique_ptr<Game> game;
  std::unique_ptr<DialogueLayer> layer;
  QStringList signals_seen;
};

TEST_F(DialogueLayerTest, EachRequestPausesTheEnemiesAndOpensItsOwnWindowUntilItEnds) {
  write_script("t.dialogue", "~ a\n狱卒: 一\ndo hide_cover_layer\n~ b\n: 二\n");
  // Ties the connection to the test's body. It is cut before the fixture takes the layer down,
  // when the lambda's counter would no longer exist.
  QObject scope;
  int changes = 0;
  QObject::connect(layer.get(), &DialogueLayer::windows_changed, &scope, [&] { ++changes; });

  open("t.dialogue");
  EXPECT_EQ(signals_seen, QStringList({"pause_enemy"}));
  ASSERT_EQ(layer->window_count(), 1);
  EXPECT_EQ(layer->window(0)->text(), "一");

  open("t.dialogue", "b");  // a second one while the first is open
  EXPECT_EQ(signals_seen, QStringList({"pause_enemy", "pause_enemy"}));
  ASSERT_EQ(layer->window_count(), 2);
  EXPECT_EQ(layer->window(1)->text(), "二");
  EXPECT_EQ(layer->windows().size(), 2);
  EXPECT_EQ(changes, 2);

  // Both windows type on the same clock, so this finishes both lines, and the press on the second
  // one further down ends its dialogue at once.
  type_out();
  layer->window(0)->press_box();
  // When the first window closes, the second moves up to index 0 and keeps its line.
  ASSERT_EQ(layer->window_count(), 1);
  EXPECT_EQ(layer->window(0)->text(), "二");
  EXPECT_EQ(signals_seen.last(), "hide_cover_layer");
  layer->window(0)->press_box();
  EXPECT_EQ(layer->window_count(), 0);
  // Two windows opened and two closed.
  EXPECT_EQ(changes, 4);
  EXPECT_TRUE(layer->last_fault().isEmpty());
  EXPECT_EQ(layer->layer_z(), 103);
  EXPECT_EQ(layer->window_z(), 104);
  EXPECT_EQ(layer->name_entry_z(), 105);
}

TEST_F(DialogueLayerTest, OnceTheSceneIsLeftNothingOfTheLayerRunsOrAnswers) {
  // The wait and the two commands give the script work still to do when the layer is detached. If
  // anything ran on, a force would be set or the cover signal would appear.
  write_script("t.dialogue", "~ a\n: 一二三 [wait 1]\ndo set_force 锯匠\ndo hide_cover_layer\n");
  open("t.dialogue");
  emit game->signal_bus().input_name();
  layer->detach();
  EXPECT_EQ(layer->window_count(), 0);
  EXPECT_EQ(layer->name_entry(), nullptr);
  EXPECT_FALSE(global().is_input_name);
  EXPECT_EQ(clock().active_timer_count(), 0u);

  // Asks again after detaching: no second pause_enemy may appear, which shows that the layer no
  // longer listens to the bus.
  open("t.dialogue");
  emit game->signal_bus().input_name();
  clock().advance(seconds(5));
  EXPECT_EQ(layer->window_count(), 0);
  EXPECT_EQ(layer->name_entry(), nullptr);
  EXPECT_FALSE(global().force.has_value());
  EXPECT_EQ(signals_seen, QStringList({"pause_enemy"}));
}

// One way for a dialogue to fail. The name becomes part of the test's name, so GoogleTest needs it
// unique and made of letters, digits and underscores.
struct FaultCase {
  const char* name;
  const char* file;  // written as dialogue_res/<file>, unless null
  const char* script;
  const char* fault;  // what last_fault() starts with
};

class DialogueLayerFault : public DialogueLayerTest,
                           public ::testing::WithParamInterface<FaultCase> {};

// However a dialogue goes wrong, it leaves no window behind, takes the cover down once, and
// leaves a trace in the program's log and the game log.
TEST_P(DialogueLayerFault, EndsTheDialogueAndTakesTheCoverDown) {
  const FaultCase& c = GetParam();
  if (c.file) write_script(c.file, c.script);
  open("x.dialogue");
  DialogueWindow* w = layer->window(0);
  // There is no window when the fault comes on opening, as with a file that cannot be read. The
  // set_event_over row shows its line first and fails after the press.
  if (w) {
    type_out();
    w->press_box();
  }
  EXPECT_EQ(layer->window_count(), 0);
  // In the set_event_over row the script's own hide_cover_layer stands after the failing command
  // and is never reached, so the signal seen here comes from the handling of the fault.
  EXPECT_EQ(signals_seen, QStringList({"pause_enemy", "hide_cover_layer"}));
  EXPECT_TRUE(layer->last_fault().startsWith(c.fault)) << layer->last_fault().toStdString();
  EXPECT_EQ(last_log().log_main, "对话意外中断.");
  EXPECT_EQ(last_log().log_type, "系统");
  EXPECT_EQ(clock().active_timer_count(), 0u);
}

// The 3 in two of the expected faults is counted from one in the script itself: the title, the
// spoken line, then the command that fails.
INSTANTIATE_TEST_SUITE_P(
    Table, DialogueLayerFault,
    ::testing::Values(
        FaultCase{"missing_file", nullptr, "", "dialogue_res/x.dialogue: cannot read"},
        FaultCase{"parse_error", "x.dialogue", "~ a\n: 一\ndo fly\n", "dialogue_res/x.dialogue:3:"},
        FaultCase{"missing_title", "x.dialogue", "~ b\n: 一\n",
                  "dialogue_res/x.dialogue: no title 'a'"},
        // Only the scene is on the stack: set_event_over is refused.
        FaultCase{"set_event_over_on_the_scene", "x.dialogue",
                  "~ a\n: 碑\ndo set_event_over\n: 不该\ndo hide_cover_layer\n",
                  "dialogue_res/x.dialogue:3: set_event_over failed"}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(DialogueLayerTest, SetEventOverEndsTheFoundEventOnTopAndNotTheScene) {
  // Leaves a single event, the scene, on the stack. Ending it is refused and the count stays at 1.
  global().change_main_event("刀锯狱");
  GameDialogueActions actions(global(), game->signal_bus());
  EXPECT_FALSE(actions.set_event_over().ok());
  EXPECT_EQ(global().event_num(), 1);

  // With a second event on top, the same call succeeds: it removes that one, files it among the
  // finished events and leaves the scene.
  global().add_main_event(global().get_event_by_name("刀锯坊"));
  EXPECT_TRUE(actions.set_event_over().ok());
  EXPECT_EQ(global().event_num(), 1);
  EXPECT_EQ(global().over_event().at(0), "刀锯坊");
}

// The line after input_name uses the name, so the dialogue has to wait for the entry before it can
// show that line properly.
constexpr const char* kAskName =
    "~ a\n"
    "狱卒: 报上名来。\n"
    "do input_name\n"
    "狱卒: {player_name}，记下了。\n"
    "do hide_cover_layer\n";

TEST_F(DialogueLayerTest, AnAcceptedNameIsStoredLoggedAndTheDialogueGoesOnWithIt) {
  write_script("t.dialogue", kAskName);
  open("t.dialogue");
  EXPECT_EQ(layer->name_entry(), nullptr);
  type_out();
  layer->window(0)->press_box();
  NameEntry* entry = layer->name_entry_panel();
  ASSERT_NE(entry, nullptr);
  EXPECT_TRUE(global().is_input_name);
  EXPECT_TRUE(entry->accept_enabled());
  EXPECT_FALSE(entry->hint_visible());
  EXPECT_FALSE(entry->preview_visible());

  // The preview already shows the name as it will be stored, with the blanks at the ends and in
  // the middle taken out.
  entry->edit("  李 四 ");
  EXPECT_TRUE(entry->preview_visible());
  EXPECT_EQ(entry->preview(), "李四");
  entry->accept();
  EXPECT_EQ(layer->name_entry(), nullptr);
  EXPECT_FALSE(global().is_input_name);
  EXPECT_EQ(global().player_name, "李四");
  // There is no hide_cover_layer yet: the dialogue has just gone on to its second line, and that
  // command comes after it.
  EXPECT_EQ(signals_seen, QStringList({"pause_enemy", "show_user_attr"}));
  EXPECT_EQ(last_log().log_main, "设定姓名——李四.");
  EXPECT_EQ(last_log().log_type, "设置");
  EXPECT_EQ(last_log().log_tier, "T8");
  ASSERT_EQ(layer->window_count(), 1);
  EXPECT_EQ(layer->window(0)->text(), "李四，记下了。");
}

TEST_F(DialogueLayerTest, ANameEntryClosedWithoutANameComesBackWhileTheDialogueWaits) {
  write_script("t.dialogue", kAskName);
  open("t.dialogue");
  type_out();
  layer->window(0)->press_box();
  NameEntry* first = layer->name_entry_panel();
  ASSERT_NE(first, nullptr);
  // Hiding without a name must not leave the dialogue stuck, since its next step waits for one; so
  // a new panel takes the place of the old.
  first->hide();
  NameEntry* again = layer->name_entry_panel();
  ASSERT_NE(again, nullptr);
  EXPECT_NE(again, first);
  EXPECT_TRUE(global().is_input_name);
  EXPECT_FALSE(global().player_name.has_value());

  // The driver writes its own default name into the new panel and plays on to the end, which shows
  // that the replacement is connected to the waiting dialogue.
  test::DialogueDriver driver(*layer, clock());
  ASSERT_TRUE(driver.play());
  EXPECT_EQ(global().player_name, "沈拾");
  EXPECT_EQ(signals_seen.last(), "hide_cover_layer");
}

TEST_F(DialogueLayerTest, ANameEntryAskedForOutsideADialogueIsSimplyRemovedWhenHidden) {
  emit game->signal_bus().input_name();
  ASSERT_NE(layer->name_entry(), nullptr);
  emit game->signal_bus().input_name();  // one panel, not two
  // No dialogue is waiting for a name here, so the panel is not brought back as in the test above.
  layer->name_entry_panel()->hide();
  EXPECT_EQ(layer->name_entry(), nullptr);
  EXPECT_FALSE(global().is_input_name);
}

// The field as the player leaves it, and what one press of the button makes of it.
struct NameCase {
  const char* typed;
  const char* stored;  // empty: nothing stored
  const char* field_after;
};

class NameEntryPress : public ::testing::TestWithParam<NameCase> {};

TEST_P(NameEntryPress, StoresTheNameWithoutItsBlanksOrRefusesOneThatShowsNothing) {
  const NameCase& c = GetParam();
  NameEntry entry;
  QStringList accepted;
  QObject::connect(&entry, &NameEntry::accepted, [&](const QString& n) { accepted << n; });
  // Stands in for the text field on the screen, which reports a text written into it as one more
  // edit. The result of the press has to survive that echo.
  QObject::connect(&entry, &NameEntry::text_written_back, [&] { entry.edit(entry.text()); });
  // An empty case makes no edit at all, so it tests a press on an untouched field, not on one that
  // was cleared.
  if (*c.typed) entry.edit(QString::fromUtf8(c.typed));
  entry.accept();
  EXPECT_EQ(entry.text(), QString::fromUtf8(c.field_after));
  if (*c.stored) {
    EXPECT_EQ(accepted, QStringList({QString::fromUtf8(c.stored)}));
    entry.accept();  // a second press names no one twice
    EXPECT_EQ(accepted.size(), 1);
  } else {
    EXPECT_TRUE(accepted.isEmpty());
    EXPECT_FALSE(entry.accept_enabled());
    EXPECT_TRUE(entry.hint_visible());
    EXPECT_FALSE(entry.preview_visible());
  }
}

// The full-width blank is treated differently from the ordinary ones: inside a name it is kept,
// and alone it is refused but left in the field. Invisible characters are removed, so U+200B alone
// counts as empty and U+202E in front of a name disappears.
INSTANTIATE_TEST_SUITE_P(Table, NameEntryPress,
                         ::testing::Values(NameCase{"  李 四 ", "李四", "李四"},
                                           NameCase{"\t沈\n 拾\n", "沈拾", "沈拾"},
                                           NameCase{"李　四", "李　四", "李　四"},  // full-width
                                           NameCase{"   ", "", ""}, NameCase{" \n\t\n", "", ""},
                                           NameCase{"", "", ""},  // pressed at once
                                           NameCase{"\u200b", "", ""},
                                           NameCase{"\u3000", "", "\u3000"},
                                           NameCase{"\u202e李四", "李四", "李四"}));

TEST(NameEntry, TheButtonFollowsEveryEditAndOnlyThePressJudgesBlanks) {
  NameEntry entry;
  entry.edit("");
  EXPECT_FALSE(entry.accept_enabled());
  EXPECT_TRUE(entry.hint_visible());
  EXPECT_FALSE(entry.preview_visible());
  entry.edit("  阿 七");
  EXPECT_TRUE(entry.accept_enabled());
  EXPECT_FALSE(entry.hint_visible());
  EXPECT_EQ(entry.preview(), "阿七");
  entry.edit("   ");  // blanks are text until the press cleans them away
  EXPECT_TRUE(entry.accept_enabled());
  EXPECT_FALSE(entry.hint_visible());
  // Far beyond the six characters allowed. The button goes off and the hint gives the reason, but
  // the text stays whole, even after a press.
  entry.edit(QString(3000, u'长'));
  EXPECT_FALSE(entry.accept_enabled());
  EXPECT_TRUE(entry.hint_visible());
  EXPECT_EQ(entry.hint(), "名字至多六个字");
  entry.accept();
  EXPECT_EQ(entry.text().size(), 3000);  // nothing cut behind the player's back
  // The wording of the hint follows the latest edit, so the message about length does not stay
  // behind once the text is short again.
  entry.edit("长");
  EXPECT_EQ(entry.hint(), "名字不可为空");
}

}  // namespace
}  // namespace wuxin
