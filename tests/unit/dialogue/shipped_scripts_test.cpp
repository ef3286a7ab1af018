/*
 * Plays the game's own dialogue files along every branch and checks how each play ends. A walk
 * keeps a stack of response choices still to try; each is played from a fresh start, and the play
 * either finishes or stops at a menu beyond its choices, whose allowed responses become new
 * entries. Finished plays go to the check given by the test, which looks at the actions called and
 * their order. No state passes from one play to another.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "dialogue/runner.h"
#include "dialogue/script_parser.h"
#include "unit/dialogue/fake_dialogue_actions.h"

namespace wuxin {
namespace {

// The result is null when the file does not parse, so callers assert it before walking.
ScriptPtr load_shipped(const QString& res) {
  const auto r =
      load_dialogue_script(QStringLiteral(WUXIN_SOURCE_DIR "/src/app/assets/") + res, res);
  EXPECT_TRUE(r.ok()) << r.error_text().toStdString();
  return r.script;
}

// One play of a dialogue from a fresh start, taking the given responses in turn.
struct Play {
  bool ended = false;
  QString fault;
  QStringList calls;
  bool name_read_before_entry = false;
  std::vector<int> options;  // the allowed responses at the first menu past the choices
};

Play play(const ScriptPtr& script, const QString& title, const std::vector<int>& choices) {
  Clock clock;
  DiaVar vars;
  test::FakeDialogueActions actions;
  actions.name = QStringLiteral("沈拾");  // a continued game already has one
  test::RecordingListener listener;
  DialogueRunner runner(clock, actions, vars);
  runner.set_listener(&listener);
  runner.start(script, title);
  std::size_t used = 0;
  Play p;
  // The guard bounds a script that never ends; such a play comes back with ended false and fails
  // the check for a clean end.
  for (int guard = 0; guard < 10'000 && runner.state() != DialogueRunner::State::ended; ++guard) {
    if (runner.state() == DialogueRunner::State::waiting_for_name) {
      runner.name_confirmed();
      continue;
    }
    const DialogueLine& line = runner.line();
    if (line.responses.empty()) {
      // The wait of a timed line starts only here, so this must come before the clock moves.
      runner.line_presented();
      if (line.timing.timed())
        clock.advance(line.display_time());
      else
        runner.next();
      continue;
    }
    if (used == choices.size()) {
      // Indexes into the full list are kept, disallowed responses included, because choose expects
      // those.
      for (std::size_t i = 0; i < line.responses.size(); ++i)
        if (line.responses[i].allowed) p.options.push_back(static_cast<int>(i));
      break;
    }
    runner.choose(choices[used++]);
  }
  p.ended = runner.state() == DialogueRunner::State::ended;
  p.fault = runner.fault();
  p.calls = actions.calls;
  p.name_read_before_entry = actions.name_read_before_entry;
  return p;
}

// Walks every branch of a dialogue and hands each finished play to check.
int walk(const ScriptPtr& script, const QString& title,
         const std::function<void(const Play&)>& check) {
  // Starts with one empty list of choices. If its play stops at a menu allowing 0 and 2, the lists
  // {0} and {2} take its place, and {2} is played first.
  std::vector<std::vector<int>> todo{{}};
  int finished = 0;
  while (!todo.empty()) {
    const auto choices = todo.back();
    todo.pop_back();
    const Play p = play(script, title, choices);
    if (!p.options.empty()) {
      // Forty menus deep counts as a loop, which would otherwise keep the stack growing forever.
      EXPECT_LT(choices.size(), 40u) << "a loop of menus in " << title.toStdString();
      if (choices.size() >= 40) return finished;
      for (int o : p.options) {
        auto more = choices;
        more.push_back(o);
        todo.push_back(more);
      }
      continue;
    }
    ++finished;
    check(p);
  }
  return finished;
}

// What every dialogue owes the game: a clean end, with the cover taken down last, once.
void expect_clean_end(const Play& p) {
  EXPECT_TRUE(p.ended);
  EXPECT_EQ(p.fault.toStdString(), "");
  EXPECT_EQ(p.calls.count("hide_cover_layer"), 1) << p.calls.join(", ").toStdString();
  EXPECT_EQ(p.calls.isEmpty() ? QString() : p.calls.back(), "hide_cover_layer");
}

TEST(ShippedScripts, TheOpeningAsksTheNameFirstAndEndsTheOpeningOnEveryPath) {
  const auto script = load_shipped("dialogue_res/game_start.dialogue");
  ASSERT_TRUE(script);
  std::set<QString> forces;
  const int plays = walk(script, "game_start", [&](const Play& p) {
    expect_clean_end(p);
    EXPECT_EQ(p.calls.count("input_name"), 1);
    EXPECT_FALSE(p.name_read_before_entry);
    EXPECT_EQ(p.calls.count("first_load_game_over"), 1);
    // indexOf gives -1 for a missing entry, which would pass here; the counts checked above rule
    // that out.
    EXPECT_LT(p.calls.indexOf("first_load_game_over"), p.calls.indexOf("hide_cover_layer"));
    // The prefix "set_force " is ten characters, so mid(10) leaves the force name. Paths without
    // that action report none.
    QString force = "none";
    for (const auto& c : p.calls)
      if (c.startsWith("set_force ")) force = c.mid(10);
    forces.insert(force);
  });
  EXPECT_GT(plays, 1);
  // Equality works both ways: each of the three outcomes must be reached by some path, and no
  // other may appear.
  EXPECT_EQ(forces, (std::set<QString>{"守狱人", "锯匠", "none"}));
}

TEST(ShippedScripts, TheWorkshopEndsItselfBeforeTheCoverComesDownOnEveryPath) {
  const auto script = load_shipped("dialogue_res/daoju.dialogue");
  ASSERT_TRUE(script);
  walk(script, "find_daojufang", [](const Play& p) {
    expect_clean_end(p);
    EXPECT_EQ(p.calls, QStringList({"set_event_over", "hide_cover_layer"}));
  });
}

TEST(ShippedScripts, TheFirstMemoryTakesTheCoverDownOnEveryPath) {
  const auto script = load_shipped("dialogue_res/初始回忆.dialogue");
  ASSERT_TRUE(script);
  walk(script, "game_start", [](const Play& p) {
    expect_clean_end(p);
    EXPECT_EQ(p.calls, QStringList({"hide_cover_layer"}));
  });
}

}  // namespace
}  // namespace wuxin
