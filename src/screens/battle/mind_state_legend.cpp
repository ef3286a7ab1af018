/*
 * Builds the five mind-state entries and writes each one's text from the levels of both sides. The
 * levels are held by reference and read again in refresh(), which runs on construction, on open()
 * and when a known key is pressed; a level that changes in between does not show by itself. The
 * selection lives in the legend as an optional state, and refresh() passes it on to the entries as
 * their selected and row_shown flags.
 */
#include "screens/battle/mind_state_legend.h"

#include "progression/chenfen.h"
#include "progression/chinian.h"
#include "progression/manao.h"
#include "progression/mind_state_ops.h"
#include "progression/tanyu.h"
#include "progression/yizheng.h"

namespace wuxin {

namespace {

// The effect held at a level: "无" before the first.
QString total_of(MindState s, std::int64_t level) {
  // A generic lambda, so that it accepts each class's own table type. A null entry for the level
  // gives the "none" text.
  const auto total = [level](const auto& dir) {
    const auto* e = mind_state_ops::entry(dir, level);
    return e ? e->total : QStringLiteral("无");
  };
  switch (s) {
    case MindState::tanyu:
      return total(Tanyu::tanyu_dir());
    case MindState::chenfen:
      return total(Chenfen::chenfen_dir());
    case MindState::chinian:
      return total(Chinian::chinian_dir());
    case MindState::manao:
      return total(Manao::manao_dir());
    // Leaves the switch for the return below, which gives every path through the function a value.
    case MindState::yizheng:
      break;
  }
  return total(Yizheng::yizheng_dir());
}

}  // namespace

LegendEntry::LegendEntry(MindState state, QString name, QString color, QString effect)
    : state_(state), name_(std::move(name)), color_(std::move(color)), effect_(std::move(effect)) {}

QString LegendEntry::key() const {
  const std::string_view k = SkillLevels::key(state_);
  // A string_view need not end in a null character, so its length is passed along.
  return QString::fromLatin1(k.data(), static_cast<qsizetype>(k.size()));
}

// Returns early when nothing differs, so a refresh() of all entries signals only those that
// changed.
void LegendEntry::set(bool selected, bool row_shown, QString text) {
  if (selected == selected_ && row_shown == row_shown_ && text == text_) return;
  selected_ = selected;
  row_shown_ = row_shown;
  text_ = std::move(text);
  emit entry_changed();
}

MindStateLegend::MindStateLegend(const SkillLevels& player, const SkillLevels& enemy,
                                 QObject* parent)
    : QObject(parent), player_(player), enemy_(enemy) {
  // entry() uses the MindState value as an index into this array, so the order here must match the
  // enum's values.
  entries_ = {
      std::make_unique<LegendEntry>(
          MindState::tanyu, Tanyu::name, QStringLiteral("#c9a04a"),
          QStringLiteral("先手点数；十级起，回合结束时再比先手，胜者再行一回合")),
      std::make_unique<LegendEntry>(MindState::chenfen, Chenfen::name, QStringLiteral("#c0392b"),
                                    QStringLiteral("每回合多抽手牌；回合结束时可多留手牌")),
      std::make_unique<LegendEntry>(MindState::chinian, Chinian::name, QStringLiteral("#9a6fb0"),
                                    QStringLiteral("增加HP上限与当前HP，只对我方有效")),
      std::make_unique<LegendEntry>(MindState::manao, Manao::name, QStringLiteral("#5f9a82"),
                                    QStringLiteral("增加AP与MP上限，只对我方有效")),
      std::make_unique<LegendEntry>(MindState::yizheng, Yizheng::name, QStringLiteral("#4f8fb8"),
                                    QStringLiteral("战斗胜利时多得经验值与卡牌碎片")),
  };
  std::vector<QObject*> items;
  for (const auto& e : entries_) items.push_back(e.get());
  model_.sync(items);
  refresh();
}

MindStateLegend::~MindStateLegend() = default;

const LegendEntry& MindStateLegend::entry(MindState s) const {
  return *entries_[static_cast<std::size_t>(s)];
}

void MindStateLegend::refresh() {
  for (const auto& e : entries_) {
    const MindState s = e->state();
    // Each arg() fills the lowest-numbered marker left in the whole string, including text already
    // put in. An effect or total containing something like "%4" would therefore take a later
    // value.
    const QString text = QStringLiteral("%1\n我方：LEVEL %2  %3\n敌方：LEVEL %4  %5")
                             .arg(e->effect_)
                             .arg(player_[s])
                             .arg(total_of(s, player_[s]))
                             .arg(enemy_[s])
                             .arg(total_of(s, enemy_[s]));
    // An empty selected_ equals no state, so with no selection no entry is marked selected and
    // every row is shown.
    e->set(selected_ == s, !selected_ || selected_ == s, text);
  }
}

void MindStateLegend::open() {
  shown_ = true;
  refresh();
  emit legend_changed();
}

// The selection is kept, so opening the legend again shows the same single row.
void MindStateLegend::close() {
  shown_ = false;
  emit legend_changed();
}

void MindStateLegend::press(const QString& key) {
  for (const auto& e : entries_) {
    if (e->key() != key) continue;
    // Pressing the selected entry clears the selection; pressing another moves it there. An
    // unknown key falls out of the loop and changes nothing.
    selected_ = selected_ == e->state() ? std::nullopt : std::optional(e->state());
    refresh();
    return;
  }
}

}  // namespace wuxin
