// links: wuxin_dialogue
// Feeds arbitrary bytes to the dialogue script parser, and runs every script that parses,
// choosing the first allowed response each time, for a bounded number of steps.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "dialogue/runner.h"
#include "dialogue/script_parser.h"

namespace {

using namespace wuxin;

class Actions : public DialogueActions {
 public:
  int hides = 0;
  int calls = 0;
  ActionResult first_load_game_over() override { return answer(); }
  ActionResult set_force(const QString&) override { return answer(); }
  ActionResult set_event_over() override { return answer(); }
  ActionResult input_name() override { return answer(); }
  ActionResult hide_cover_layer() override {
    ++hides;
    return answer();
  }
  QString player_name() const override { return QStringLiteral("名"); }

 private:
  // Every fifth action fails, so the fault path is walked too.
  ActionResult answer() {
    return ++calls % 5 == 0 ? ActionResult::failed(QStringLiteral("x")) : ActionResult::done();
  }
};

void check(bool ok) {
  if (!ok) std::abort();
}

void run_title(const ScriptPtr& script, const QString& title) {
  Clock clock;
  DiaVar vars;
  Actions actions;
  DialogueRunner runner(clock, actions, vars);
  runner.start(script, title);
  for (int step = 0; step < 200 && runner.state() != DialogueRunner::State::ended; ++step) {
    if (runner.state() == DialogueRunner::State::waiting_for_name) {
      check(runner.name_confirmed());
      continue;
    }
    const DialogueLine& line = runner.line();
    runner.line_presented();
    if (line.responses.empty()) {
      if (line.timing.timed())
        clock.advance(line.display_time());
      else
        check(runner.next());
      continue;
    }
    bool chose = false;
    for (std::size_t i = 0; i < line.responses.size() && !chose; ++i)
      chose = line.responses[i].allowed && runner.choose(static_cast<int>(i));
    check(chose);
  }
  // A dialogue that ends on a fault still takes the cover down.
  if (runner.state() == DialogueRunner::State::ended && !runner.fault().isEmpty())
    check(actions.hides > 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto bytes =
      QByteArrayView(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const ParseResult r = parse_dialogue_script_utf8(bytes, QStringLiteral("fuzz.dialogue"));
  check(r.ok() == static_cast<bool>(r.script));
  for (const auto& e : r.errors) check(e.line >= 0 && !e.message.isEmpty());
  if (!r.ok()) return 0;
  const auto& titles = r.script->titles;
  for (std::size_t i = 0; i < titles.size() && i < 8; ++i) run_title(r.script, titles[i].name);
  return 0;
}
