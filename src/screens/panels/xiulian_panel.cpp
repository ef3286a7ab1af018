/*
 * Turns the player's levels and figures into texts and button states, and carries level gains and
 * paid resets back to the player. One table, states(), pairs each mind-state with its functions;
 * rows, summary and resets all walk it. add() changes the player directly, while reset() opens the
 * confirmation, whose confirm() does the work and emits reset_xiulian_info, which leads back to
 * rebuild(). Both paths save the player last.
 */
#include "screens/panels/xiulian_panel.h"

#include "battle/player_info.h"
#include "game/game.h"
#include "goods/goods_info.h"
#include "platform/ad.h"
#include "progression/chenfen.h"
#include "progression/chinian.h"
#include "progression/exp_tool.h"
#include "progression/manao.h"
#include "progression/mind_state_ops.h"
#include "progression/tanyu.h"
#include "progression/yizheng.h"
#include "world/global.h"
#include "world/signal_bus.h"

namespace wuxin {

namespace {

// At this level the add button goes off and the next-level text gives way to a notice.
constexpr std::int64_t top_level = 20;

// What the screen needs of each mind-state, in the list's order.
struct StateOps {
  MindState state;
  // A reference, not a copy: the static name has to outlive the table.
  const QString& name;
  const char* suffix;
  void (*add_level)(PlayerFigures&, SignalBus&);
  void (*reset)(PlayerFigures&, SignalBus&);
};

// The order has to match the numeric values of MindState. XiulianPanel stores its rows by enum
// value but add() picks from this table by the same index, so a mismatch would raise a different
// state from the one whose button was checked.
const std::array<StateOps, 5>& states() {
  static const std::array<StateOps, 5> all = {{
      {MindState::tanyu, Tanyu::name, "tan", &Tanyu::add_level, &Tanyu::reset},
      {MindState::chenfen, Chenfen::name, "chen", &Chenfen::add_level, &Chenfen::reset},
      {MindState::chinian, Chinian::name, "chi", &Chinian::add_level, &Chinian::reset},
      {MindState::manao, Manao::name, "man", &Manao::add_level, &Manao::reset},
      {MindState::yizheng, Yizheng::name, "yi", &Yizheng::add_level, &Yizheng::reset},
  }};
  return all;
}

// A template because each mind-state has its own table accessor. total picks the entry's total
// text, otherwise its curr text; a level without an entry reads "无".
template <typename Dir>
QString text_at(const Dir& dir, std::int64_t level, bool total) {
  const auto* e = mind_state_ops::entry(dir, level);
  if (!e) return QStringLiteral("无");
  return total ? e->total : e->curr;
}

QString text_of(MindState s, std::int64_t level, bool total) {
  switch (s) {
    case MindState::tanyu:
      return text_at(Tanyu::tanyu_dir(), level, total);
    case MindState::chenfen:
      return text_at(Chenfen::chenfen_dir(), level, total);
    case MindState::chinian:
      return text_at(Chinian::chinian_dir(), level, total);
    case MindState::manao:
      return text_at(Manao::manao_dir(), level, total);
    // Leaves the switch for the return below, which gives the function a value on every path.
    case MindState::yizheng:
      break;
  }
  return text_at(Yizheng::yizheng_dir(), level, total);
}

}  // namespace

XiulianRow::XiulianRow(MindState state, QString name, QString suffix)
    : state_(state), name_(std::move(name)), suffix_(std::move(suffix)) {}

void XiulianRow::set(QString effect, QString level_line, bool add_enabled, bool reset_enabled) {
  // Compared before the moves below empty the arguments. An unchanged row emits nothing, so
  // refreshing all five rows notifies only those that differ.
  if (effect == effect_ && level_line == level_line_ && add_enabled == add_enabled_ &&
      reset_enabled == reset_enabled_)
    return;
  effect_ = std::move(effect);
  level_line_ = std::move(level_line);
  add_enabled_ = add_enabled;
  reset_enabled_ = reset_enabled;
  emit changed();
}

ResetCheckPanel::ResetCheckPanel(Game& game, QObject* parent) : QObject(parent), game_(game) {}

// Drops the watch while the members its lambda touches still exist.
ResetCheckPanel::~ResetCheckPanel() { disconnect(coin_watch_); }

QString ResetCheckPanel::question() const {
  return QStringLiteral("确认重置‘%1’修行进度？\n该操作将消耗%2枚广告币")
      .arg(check_name_)
      .arg(need_);
}

QString ResetCheckPanel::coin_text() const {
  return QStringLiteral("当前拥有广告币：%1").arg(game_.goods_info().ad_coin);
}

void ResetCheckPanel::show_check_panel(const QString& cna) {
  check_name_ = cna;
  // Resetting everything costs 4 coins, one less than five single resets.
  need_ = cna == all ? 4 : 1;
  first_view_ = true;
  // The panel may be asked for again while open, with another name; the test keeps a second
  // connection from being made.
  if (!coin_watch_) {
    coin_watch_ = connect(&game_.goods_info(), &GoodsInfo::ad_coin_change, this, [this] {
      // A coin change returns to the question, whatever the new balance. With 3 coins and a price
      // of 4, confirm() shows the offer; when a coin arrives the question is back, and a new
      // confirm() finds 4 and goes through. Nothing is reset without that second press.
      first_view_ = true;
      emit changed();
    });
  }
  shown_ = true;
  emit changed();
}

void ResetCheckPanel::confirm() {
  // Answers only on the question view, so a hidden panel or the ad offer cannot start a reset.
  if (!shown_ || !first_view_) return;
  GoodsInfo& goods = game_.goods_info();
  if (goods.ad_coin < need_) {
    // Too few coins: only the view switches, and neither the player nor the coins are touched.
    first_view_ = false;
    emit changed();
    return;
  }
  PlayerInfo& player = game_.player_info();
  SignalBus& bus = game_.signal_bus();
  // For "全部" each state is reset, even one at level 0; otherwise just the one whose name matches.
  for (const StateOps& s : states())
    if (check_name_ == all || check_name_ == s.name) s.reset(player, bus);
  if (check_name_ == all)
    emit bus.show_info_dia(QStringLiteral("已重置全部修行进度"), QStringLiteral("T4"));
  // Sent after the resets so that the cultivation panel rebuilds from the new levels.
  emit bus.reset_xiulian_info();
  // Copied before close(), whose changed signal could lead a listener to open the panel again with
  // another price.
  const std::int64_t price = need_;
  // Closing first takes down the coin watch, so a coin change raised by the payment no longer
  // reaches this panel.
  close();
  goods.less_ad_coin(price);
  player.save_player_info();
}

void ResetCheckPanel::close() {
  disconnect(coin_watch_);
  // An empty handle is what show_check_panel() tests before connecting again.
  coin_watch_ = {};
  if (!shown_) return;
  shown_ = false;
  emit changed();
}

void ResetCheckPanel::watch() {
  // The ad belongs to the offer view alone. No result is awaited here; a coin earned shows up
  // through the coin watch.
  if (shown_ && !first_view_) game_.ad().ShowRewardAD();
}

void ResetCheckPanel::back() {
  if (!shown_ || first_view_) return;
  first_view_ = true;
  emit changed();
}

XiulianPanel::XiulianPanel(Game& game, QObject* parent)
    : QObject(parent), game_(game), check_(game) {
  std::vector<QObject*> items;
  for (const StateOps& s : states()) {
    auto& row = rows_[static_cast<std::size_t>(s.state)];
    // Made without a QObject parent, so the unique_ptr is the sole owner.
    row = std::make_unique<XiulianRow>(s.state, s.name, QString::fromLatin1(s.suffix));
    items.push_back(row.get());
  }
  model_.sync(items);
  connect(&game_.signal_bus(), &SignalBus::reset_xiulian_info, this, &XiulianPanel::rebuild);
  // Needs every slot of rows_ filled, since refresh_rows() dereferences all of them.
  rebuild();
}

XiulianPanel::~XiulianPanel() = default;

void XiulianPanel::rebuild() {
  refresh_rows();
  emit figures_changed();
  emit summary_changed();
}

void XiulianPanel::refresh_rows() {
  const PlayerInfo& p = game_.player_info();
  // Each player level gives one point: at level 5 with 4 used, one is left and rows can be raised;
  // with 5 used, every add button is off.
  const bool point_free = p.used_point < p.level;
  for (const auto& row : rows_) {
    const std::int64_t c = p.hasSkill[row->state()];
    // Shows what the next level adds, while the effect shows the total so far. At level 3 that is
    // the curr text of entry 4 beside the total text of entry 3.
    const QString next =
        c >= top_level ? QStringLiteral("当前已是最高等级") : text_of(row->state(), c + 1, false);
    row->set(c == 0 ? QStringLiteral("无") : text_of(row->state(), c, true),
             QStringLiteral("当前等级：LEVEL %1\n下一级效果：%2").arg(c).arg(next),
             point_free && c < top_level, c != 0);
  }
}

void XiulianPanel::add(int index) {
  if (index < 0 || index >= static_cast<int>(rows_.size())) return;
  const XiulianRow& r = *rows_[static_cast<std::size_t>(index)];
  // The button state stands in for the rules on free points and the top level, so it has to be
  // fresh; refresh_rows() below renews it before the next press.
  if (!r.add_enabled()) return;
  PlayerInfo& player = game_.player_info();
  states()[static_cast<std::size_t>(index)].add_level(player, game_.signal_bus());
  refresh_rows();
  emit figures_changed();
  emit summary_changed();
  player.save_player_info();
}

void XiulianPanel::reset(int index) {
  if (index < 0 || index >= static_cast<int>(rows_.size())) return;
  const XiulianRow& r = *rows_[static_cast<std::size_t>(index)];
  // Changes no level itself; a row at level 0 has nothing to reset and opens no question.
  if (r.reset_enabled()) check_.show_check_panel(r.name());
}

void XiulianPanel::reset_all_point() { check_.show_check_panel(ResetCheckPanel::all); }

void XiulianPanel::open_summary() {
  // summary_lines shares this signal, so its bindings read the levels anew on opening.
  summary_shown_ = true;
  emit summary_changed();
}

void XiulianPanel::close_summary() {
  summary_shown_ = false;
  emit summary_changed();
}

QString XiulianPanel::name() const { return game_.global().player_name.value_or(QString()); }

QString XiulianPanel::exp_text() const {
  const PlayerInfo& p = game_.player_info();
  return QStringLiteral("LEVEL %1:  %2/%3")
      .arg(p.level)
      .arg(p.exp)
      .arg(ExpTool::get_player_this_level_need_exp(p.level));
}

double XiulianPanel::exp_value() const { return static_cast<double>(game_.player_info().exp); }

double XiulianPanel::exp_max() const {
  return static_cast<double>(ExpTool::get_player_this_level_need_exp(game_.player_info().level));
}

QString XiulianPanel::hp_text() const {
  const PlayerInfo& p = game_.player_info();
  return QStringLiteral("%1/%2").arg(p.HP).arg(p.max_hp);
}

double XiulianPanel::hp_value() const { return static_cast<double>(game_.player_info().HP); }
double XiulianPanel::hp_max() const { return static_cast<double>(game_.player_info().max_hp); }

QString XiulianPanel::ap_text() const { return QString::number(game_.player_info().max_ap); }
QString XiulianPanel::mp_text() const { return QString::number(game_.player_info().max_mp); }

QString XiulianPanel::points_text() const {
  const PlayerInfo& p = game_.player_info();
  // At level 12 with 5 points used this reads 7 free of 12.
  return QStringLiteral("可用：%1 / 总：%2").arg(p.level - p.used_point).arg(p.level);
}

QStringList XiulianPanel::summary_names() const {
  QStringList names;
  for (const StateOps& s : states()) names << s.name;
  return names;
}

QStringList XiulianPanel::summary_lines() const {
  const PlayerInfo& p = game_.player_info();
  QStringList lines;
  for (const StateOps& s : states()) {
    // Lines follow the order of states(), as summary_names() does, so a name and its line share an
    // index.
    const std::int64_t c = p.hasSkill[s.state];
    lines << QStringLiteral("LEVEL%1 效果 ： \n%2")
                 .arg(c)
                 .arg(c == 0 ? QStringLiteral("无") : text_of(s.state, c, true));
  }
  return lines;
}

}  // namespace wuxin
