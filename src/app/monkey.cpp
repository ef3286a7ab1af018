/*
 * Plays the game at random through its window until the time is up or a check fails. Each round of
 * play() waits a random pause, looks at the window, checks what the last action led to, does one
 * weighted random action in act() and checks the figures again. Signals of the fight record its
 * progress and outcome, which check() reads. The first failure goes to broke(), which ends the
 * loop, and summary() reports it with the last actions. Times are read from hands_.now(), and
 * every random choice comes from the one seeded generator.
 */
#include "app/monkey.h"

#include <algorithm>
#include <vector>

#include <QObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStringList>

#include "app/item_probe.h"
#include "app/qt_messages.h"
#include "battle/fight_info.h"
#include "game/game.h"
#include "game/game_invariants.h"
#include "world/global.h"

namespace wuxin {

namespace {

constexpr Micros records_every = seconds(600);
constexpr Micros fight_patience = seconds(120);
constexpr Micros bar_patience = seconds(300);

// How much the monkey likes a control, by the first of these names it has or lies within.
struct Liking {
  const char* name;
  int weight;
};
// The order matters, as an item can lie within several of these: card_main inside battle_screen
// weighs 8 because its entry comes first, and anything inside log_screen weighs 1.
constexpr Liking likings[] = {
    {"log_screen", 1},  // the log's filters and entries: seen one, seen them all
    {"bottom_bar", 10},    {"card_main", 8},  {"main_card_area", 6}, {"battle_screen", 6},
    {"explore_button", 8}, {"name_entry", 6}, {"dialogue_layer", 5},
};
constexpr int usual_liking = 3;

// Names that stand for a whole screen or panel, counted as the screens seen.
bool names_a_screen(const QString& name) {
  static const char* const ends[] = {"_screen", "_panel", "_box", "_layer", "_entry", "_chooser"};
  return std::any_of(std::begin(ends), std::end(ends),
                     [&](const char* e) { return name.endsWith(QLatin1String(e)); });
}

bool draggable(const QString& name) {
  return name == QLatin1String("card_main") || name.startsWith(QLatin1String("hand_card_")) ||
         name.endsWith(QLatin1String("_drag")) || name.endsWith(QLatin1String("_strip"));
}

// Something in it takes a press: a mouse area or a pointer handler.
bool takes_input(const QQuickItem& item) {
  // The named item is often only a wrapper, so its visible and enabled children are searched as
  // well.
  if (item.acceptedMouseButtons() != Qt::NoButton) return true;
  // Pointer handlers are objects but not items: childItems() does not list them.
  for (const QObject* child : item.children())
    if (child->inherits("QQuickPointerHandler")) return true;
  for (const QQuickItem* child : item.childItems())
    if (child->isVisible() && child->isEnabled() && takes_input(*child)) return true;
  return false;
}

void collect_named(QQuickItem* item, std::vector<QQuickItem*>& out) {
  // A hidden item takes its whole subtree out of the search.
  if (!item->isVisible() || item->opacity() <= 0.0) return;
  if (!item->objectName().isEmpty()) out.push_back(item);
  for (QQuickItem* child : item->childItems()) collect_named(child, out);
}

// The table is the outer loop and the parents the inner one, so an earlier entry on a distant
// parent wins over a later entry on the item itself.
int liking(const QQuickItem& item, const QQuickWindow& window) {
  for (const Liking& l : likings)
    for (const QQuickItem* up = &item; up; up = up->parentItem())
      if (up->objectName() == QLatin1String(l.name)) return l.weight;
  // A click in the middle of a whole screen is seldom a control.
  if (item.width() * item.height() > window.width() * window.height() / 2) return 1;
  return usual_liking;
}

// Outermost name first, unnamed items left out, as in "battle_screen/card_main".
QString path_of(const QQuickItem& item) {
  QStringList names;
  for (const QQuickItem* up = &item; up; up = up->parentItem())
    if (!up->objectName().isEmpty()) names.prepend(up->objectName());
  return names.join(QLatin1Char('/'));
}

const char16_t name_letters[] = u"张王李赵刘陈杨黄周吴徐孙马朱胡林郭何高罗风云山水月墨砚青玄子";

}  // namespace

// One possible action. The item is set for all kinds but key, and key_name for key alone. The item
// pointers are used only within the act() that collected them.
struct Monkey::Choice {
  enum Kind { click, drag, key, name } kind;
  QQuickItem* item = nullptr;
  QString key_name;
  int weight = 1;
};

Monkey::Monkey(QQuickWindow& window, MonkeyHands& hands, Game* game, std::uint64_t seed)
    : window_(window),
      hands_(hands),
      game_(game),
      seed_(seed),
      dice_(seed),
      ears_(std::make_unique<QObject>()) {
  // Without a game there are no fight signals to follow, and check() stops after the screens and
  // Qt's warnings.
  if (!game_) return;
  FightInfo& fight = game_->fight_info();
  // The receiver of every connection below. The lambdas hold `this`, and the connections end when
  // this object is destroyed.
  QObject* ears = ears_.get();
  // Any of these events shows that the fight still moves and restarts the wait that check()
  // measures.
  const auto progress = [this] { fight_progress_ = hands_.now(); };
  QObject::connect(&fight, &FightInfo::change_round, ears, progress);
  // A new fight may follow the last one's end before the monkey has looked at the scene.
  QObject::connect(&fight, &FightInfo::fight_scene_ready, ears, [this, progress] {
    progress();
    fight_over_ = false;
  });
  QObject::connect(&fight, &FightInfo::on_player_use_jish_card, ears, progress);
  QObject::connect(&fight, &FightInfo::on_player_use_tili_card, ears, progress);
  QObject::connect(&fight, &FightInfo::on_enemy_use_jish_card, ears, progress);
  QObject::connect(&fight, &FightInfo::on_enemy_use_tili_card, ears, progress);
  QObject::connect(&fight, &FightInfo::player_win, ears, [this, progress] {
    progress();
    fight_over_ = true;
    ++won_;
  });
  QObject::connect(&fight, &FightInfo::player_lose, ears, [this, progress] {
    progress();
    fight_over_ = true;
    ++lost_;
  });
}

Monkey::~Monkey() = default;

// Both ends are included.
std::int64_t Monkey::roll(std::int64_t lo, std::int64_t hi) {
  return std::uniform_int_distribution<std::int64_t>(lo, hi)(dice_);
}

bool Monkey::play(double seconds_to_play) {
  started_ = hands_.now();
  fight_progress_ = started_;
  // Warnings from before the run are not held against it.
  warnings_seen_ = qt_messages::warnings();
  const Micros end = started_ + static_cast<Micros>(seconds_to_play * 1e6);
  Micros next_records = started_ + records_every;
  while (broken_.isEmpty() && hands_.now() < end) {
    // 0.2 to 2 s between two actions, in whole frames.
    const std::int64_t pause = roll(12, 120);
    // The frames left, rounded up: 20'000 µs give 36'666 / 16'667 = 2. This keeps the last pause
    // from running far past the end.
    const std::int64_t left = (end - hands_.now() + 16'666) / 16'667;
    hands_.frames(std::min(pause, left));
    if (hands_.now() >= end) break;
    // What the last action did to the screens is seen now, when the window is looked at
    // anyway; the figures are checked at once.
    hands_.look();
    // Every ten minutes, at the first moment out of a fight.
    const bool with_records = hands_.now() >= next_records && !on_battle_;
    // Counted from now, not from the missed moment, so a long fight is not followed by several
    // record checks in a row.
    if (with_records) next_records = hands_.now() + records_every;
    // Before the first action there is nothing to blame a failure on.
    if (actions_ > 0) check(true, with_records);
    if (!broken_.isEmpty()) break;
    act();
    // The window has not been looked at since the action, so this check relies on the battle state
    // found by the last look.
    check(false, false);
  }
  // The last action has not been checked on screen yet. The records are checked here even if a
  // fight is still on.
  if (broken_.isEmpty()) {
    hands_.look();
    check(true, true);
  }
  return broken_.isEmpty();
}

void Monkey::act() {
  std::vector<QQuickItem*> named;
  collect_named(window_.contentItem(), named);
  std::vector<Choice> choices;
  for (QQuickItem* item : named) {
    if (!item->isEnabled() || !takes_input(*item)) continue;
    if (!item_probe::can_be_hit(window_, *item)) continue;
    const QString& name = item->objectName();
    const int w = liking(*item, window_);
    // One item can be entered more than once: a name_input within name_entry gets 12 for typing
    // and 6 for a plain click.
    if (name == QLatin1String("name_input")) choices.push_back({Choice::name, item, {}, w * 2});
    if (draggable(name)) choices.push_back({Choice::drag, item, {}, w});
    choices.push_back({Choice::click, item, {}, w});
  }
  // The keys are there on any screen, so the list is never empty and the total is at least 3,
  // which the roll and choices.back() below depend on.
  for (const char* k : {"Back", "Escape", "Return"})
    choices.push_back({Choice::key, nullptr, QString::fromLatin1(k), 1});

  int total = 0;
  for (const Choice& c : choices) total += c.weight;
  // Each choice covers as many numbers as its weight. With weights 8, 3 and 1, a roll of 9 passes
  // the first, leaves 1 and takes the second.
  std::int64_t pick = roll(0, total - 1);
  const Choice* chosen = &choices.back();
  for (const Choice& c : choices) {
    if (pick < c.weight) {
      chosen = &c;
      break;
    }
    pick -= c.weight;
  }
  const QString at =
      QStringLiteral("%1s ").arg(static_cast<double>(hands_.now() - started_) / 1e6, 0, 'f', 2);
  switch (chosen->kind) {
    case Choice::click:
      // Noted first, because the path must be read while the item is still there; the click may
      // change the screen.
      note(at + QStringLiteral("click ") + path_of(*chosen->item));
      hands_.click(*chosen->item);
      break;
    case Choice::drag: {
      // A card is mostly thrown up far enough to be played (800 px above the hand), now and
      // then let go short of it; a strip goes either way.
      const bool card = !chosen->item->objectName().endsWith(QLatin1String("_drag")) &&
                        !chosen->item->objectName().endsWith(QLatin1String("_strip"));
      const std::int64_t dx = roll(-300, 300);
      std::int64_t dy = roll(-600, 600);
      // Upwards is negative. Six in ten throws go 1000 to 1400 px up; the others end between 700
      // px up and 100 px down, short of the 800 needed.
      if (card) dy = roll(0, 9) < 6 ? roll(-1400, -1000) : roll(-700, 100);
      const QPointF by(static_cast<double>(dx), static_cast<double>(dy));
      note(at +
           QStringLiteral("drag %1 %2 %3").arg(path_of(*chosen->item)).arg(by.x()).arg(by.y()));
      hands_.drag(*chosen->item, by);
      break;
    }
    case Choice::key:
      note(at + QStringLiteral("key ") + chosen->key_name);
      hands_.key(chosen->key_name);
      break;
    case Choice::name: {
      QString text;
      // The array ends with a zero character, so the last letter is at its size less two.
      const auto letters = static_cast<std::int64_t>(std::size(name_letters)) - 2;
      // The length, one to nine letters, is rolled once, before the first letter.
      for (std::int64_t i = roll(1, 9); i > 0; --i) text += QChar(name_letters[roll(0, letters)]);
      note(at + QStringLiteral("type %1 into %2").arg(text, path_of(*chosen->item)));
      // The click comes before the typing to give the field the focus.
      hands_.click(*chosen->item);
      hands_.type(text);
      break;
    }
  }
  ++actions_;
}

void Monkey::look_around() {
  std::vector<QQuickItem*> named;
  collect_named(window_.contentItem(), named);
  // A screen that is covered at its centre is not counted as seen.
  for (QQuickItem* item : named)
    if (names_a_screen(item->objectName()) && item_probe::can_be_hit(window_, *item))
      screens_.insert(item->objectName());
}

// Returns at the first failure. With on_screen false only the warnings, the figures and the
// fight's progress are checked, against the battle state stored by the last look; with_records has
// an effect only together with on_screen.
void Monkey::check(bool on_screen, bool with_records) {
  ++checks_;
  if (on_screen) look_around();
  if (qt_messages::warnings() != warnings_seen_) {
    warnings_seen_ = qt_messages::warnings();
    return broke(QStringLiteral("Qt warned: ") + qt_messages::last_warning());
  }
  if (!game_) return;
  // The fight's state outlasts the fight: what counts is the battle screen before its outcome.
  if (on_screen) {
    bool battle = false;
    for (QQuickItem* b : item_probe::named(window_, QStringLiteral("battle_screen")))
      battle = battle || item_probe::shown(*b);
    // The outcome is forgotten once the battle screen is gone, so it is not carried over to the
    // next fight.
    if (!battle) fight_over_ = false;
    on_battle_ = battle;
    // Stored for the checks between two looks.
    fighting_ = battle && !fight_over_;
  }
  if (const QString f = game_invariants::figures(*game_, on_battle_); !f.isEmpty()) return broke(f);

  const Micros now = hands_.now();
  const FightInfo& fight = game_->fight_info();
  const bool fighting = fighting_;
  const bool waits_for_player = fight.round_current == QLatin1String("player") &&
                                !fight.wait_enemy_use_buff && !fight.wait_player_delete_hold_card;
  // Time in which the fight waits for the player does not count: the monkey may dawdle over its
  // own turn. The two wait flags mark moments in the player's turn that are still timed.
  if (!fighting || waits_for_player) fight_progress_ = now;
  if (now - fight_progress_ > fight_patience)
    return broke(
        QStringLiteral("the fight has not moved for %1 s (turn %2, started by %3, enemy %4)")
            .arg(fight_patience / 1'000'000)
            .arg(fight.round_current, fight.start_by,
                 fight.enemy_current ? fight.enemy_current->event_name : QStringLiteral("none")));

  bool talking = false;
  if (on_screen)
    for (QQuickItem* box : item_probe::named(window_, QStringLiteral("dialogue_box")))
      talking = talking || item_probe::shown(*box);
  if (!on_screen) return;
  // A fight's replay lies over the bar as long as it is watched.
  bool watching = false;
  for (QQuickItem* r : item_probe::named(window_, QStringLiteral("replay_screen")))
    watching = watching || item_probe::shown(*r);
  const bool busy = fighting || talking || watching;
  // The wait starts when the last of fight, dialogue and replay ends: if that is at 400 s, bar and
  // button must be back by 700 s. A value of -1 means that nothing is awaited.
  if (was_busy_ && !busy) bar_due_ = now + bar_patience;
  // A new fight, dialogue or replay calls off the wait, which starts afresh after it.
  if (busy) bar_due_ = -1;
  was_busy_ = busy;
  if (bar_due_ >= 0) {
    // Once the bar is given, a panel it opened may lie over the exploration button; the bar
    // closes it again.
    const bool has_bar = game_->global().is_show_buttom_button;
    bool explore = false;
    for (QQuickItem* b : item_probe::named(window_, QStringLiteral("explore_button")))
      explore = explore || (has_bar ? item_probe::shown(*b) : item_probe::can_be_hit(window_, *b));
    // Before the game has given the bar, only the exploration button is awaited.
    const bool bar =
        !has_bar || item_probe::first_hittable(window_, {QStringLiteral("bottom_bar")});
    if (bar && explore)
      bar_due_ = -1;
    else if (now > bar_due_)
      return broke(QStringLiteral("the bottom bar and the exploration button are not back %1 s "
                                  "after a fight or a dialogue")
                       .arg(bar_patience / 1'000'000));
  }
  if (with_records)
    if (const QString r = game_invariants::records(*game_, on_battle_); !r.isEmpty())
      return broke(r);
}

void Monkey::note(QString action) {
  last_.push_back(std::move(action));
  // Only the newest actions are kept, the oldest going first.
  if (last_.size() > history) last_.pop_front();
}

void Monkey::broke(const QString& what) {
  // An empty broken_ means that all is well, so the text passed in must not be empty or play()
  // would go on.
  broken_ = what;
  broken_by_ = last_.empty() ? QStringLiteral("(before any action)") : last_.back();
}

QString Monkey::summary() const {
  QStringList screens(screens_.begin(), screens_.end());
  QString line =
      QStringLiteral(
          "monkey seed %1: %2 s of game time, %3 actions, fights won %4 lost "
          "%5, %6 screens seen (%7), %8 invariant checks, %9")
          .arg(seed_)
          .arg(static_cast<double>(hands_.now() - started_) / 1e6, 0, 'f', 1)
          .arg(actions_)
          .arg(won_)
          .arg(lost_)
          .arg(screens.size())
          .arg(screens.join(QLatin1Char(' ')))
          .arg(checks_)
          .arg(broken_.isEmpty() ? QStringLiteral("all held") : QStringLiteral("BROKEN"));
  // The actions are listed only after a failure, oldest first.
  if (broken_.isEmpty()) return line;
  line += QStringLiteral("\nbroken: %1\nafter: %2\nlast %3 actions:")
              .arg(broken_, broken_by_)
              .arg(last_.size());
  for (const QString& a : last_) line += QStringLiteral("\n  ") + a;
  return line;
}

}  // namespace wuxin
