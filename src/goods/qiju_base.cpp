/*
 * Keeps one chess board in memory and in its record, and pays the goods and the player as its
 * cells fill. The constructor tries to restore a board from the record; where that fails,
 * make_current or the first step draws one. A step runs through on_rate_add, pay and save. Each
 * payment leaves a text in two lists: one saved with the board, and an unsaved queue that
 * take_reward empties. curr_ indexes the cell being filled and equals cell_count once the board is
 * complete.
 */
#include "goods/qiju_base.h"

#include "battle/card_manager.h"
#include "battle/player_info.h"
#include "foundation/random.h"
#include "foundation/record_store.h"
#include "goods/goods_info.h"
#include "progression/exp_tool.h"
#include "world/global.h"

namespace wuxin {

Qiju_base::Qiju_base(int number, RecordStore& records, Global& global, Random& random,
                     GoodsInfo& goods, PlayerInfo& player)
    : number_(number),
      records_(records),
      global_(global),
      random_(random),
      goods_(goods),
      player_(player) {
  const RecordRead read = records_.read(file_name());
  if (read.found()) apply_json(read.value);
}

bool Qiju_base::get_date() {
  if (!has_board_) return true;
  // A board made before the date was known belongs to the first date that arrives.
  return !global_.internet_date.isEmpty() && !date_.isEmpty() && date_ != global_.internet_date;
}

void Qiju_base::make_current() {
  if (!has_board_ || get_date()) {
    new_board();
    return;
  }
  // The board keeps its cells and progress and only takes the date. Saving it now lets a restart
  // on a later day recognise the board as old.
  if (date_.isEmpty() && !global_.internet_date.isEmpty()) {
    date_ = global_.internet_date;
    save();
  }
}

const std::array<QijuCell, Qiju_base::cell_count>& Qiju_base::get_qiju_pro_info() {
  make_current();
  return cells_;
}

bool Qiju_base::complete() const { return has_board_ && curr_ >= cell_count; }

void Qiju_base::new_board() {
  for (QijuCell& cell : cells_) {
    cell.type = random_.range(1, 9);
    cell.number = random_.range(number_, number_ + 2);
    // The steps follow from the board's number: board 1 needs 5 a cell, so 81 x 5 = 405 for the
    // whole board.
    cell.total_pro = number_ + 4;
    cell.curr_pro = 0;
  }
  date_ = global_.internet_date;
  curr_ = 0;
  record_rewards_.clear();
  // Texts not taken by now are dropped with the old board.
  reward_.clear();
  has_board_ = true;
  ++serial_;
  save();
}

// Fills the board as it stands. The date is not compared here; a new day takes effect through
// make_current.
void Qiju_base::on_rate_add() {
  if (!has_board_) new_board();
  if (complete()) return;  // a full board waits for the next day
  QijuCell& cell = cells_[static_cast<std::size_t>(curr_)];
  cell.curr_pro += 1;
  if (cell.full()) {
    // After the last cell curr_ is 81, so complete() turns later steps away before they could
    // index past the end of cells_.
    curr_ += 1;
    pay(cell);
  }
  save();
}

// Gold and experience scale with the type as well as number_: on board 2, type 4 gives 4 x 2 = 8
// gold and type 6 gives 12 experience. Fragments give number_ alone. A counter changed directly
// here needs its own save call, because save() writes only the board.
void Qiju_base::pay(const QijuCell& cell) {
  const std::int64_t amount = cell.type * number_;
  if (cell.type >= 1 && cell.type <= 4) {
    goods_.change_gold_coin(QStringLiteral("add"), amount);
    add_reward(QStringLiteral("获得金币 * %1").arg(amount));
  } else if (cell.type == 5 || cell.type == 6) {
    player_.exp += amount;
    player_.save_player_info();
    add_reward(QStringLiteral("获得经验 * %1").arg(amount));
    if (player_.exp >= ExpTool::get_player_this_level_need_exp(player_.level)) {
      player_.add_level();
      add_reward(QStringLiteral("玩家等级已提升"));
      add_reward(QStringLiteral("玩家血量已重置"));
    }
  } else if (cell.type == 7) {
    goods_.suipian += number_;
    goods_.save_goods();
    add_reward(QStringLiteral("获得卡牌碎片 * %1").arg(number_));
  } else if (cell.type == 8) {
    goods_.kabaosuipian += number_;
    goods_.save_goods();
    add_reward(QStringLiteral("获得卡包碎片 * %1").arg(number_));
  } else if (cell.type == 9) {
    const QString card = CardManager::get_one_card(random_);
    player_.hasCard.append(card);
    player_.save_player_info();
    add_reward(QStringLiteral("获得卡牌 * %1").arg(CardManager::get_card_name(card)));
  }
}

void Qiju_base::add_reward(const QString& text) {
  reward_.append(text);
  record_rewards_.append(text);
}

std::optional<QString> Qiju_base::take_reward() {
  if (reward_.isEmpty()) return std::nullopt;
  return reward_.takeFirst();
}

// At once, as the goods a full cell pays are: a crash must not pay a cell twice.
void Qiju_base::save() {
  records_.write(file_name(), to_json());
  records_.write_now();
}

// The cells sit under the keys "0" to "80" beside "date", "curr" and "reward"; apply_json tells
// them apart by whether the key parses as an index.
Json Qiju_base::to_json() const {
  Json j = Json::object();
  for (int i = 0; i < cell_count; ++i) {
    const QijuCell& c = cells_[static_cast<std::size_t>(i)];
    j[std::to_string(i)] = Json{{"type", c.type},
                                {"number", c.number},
                                {"total_pro", c.total_pro},
                                {"curr_pro", c.curr_pro}};
  }
  j["date"] = date_.toStdString();
  j["curr"] = curr_;
  Json rewards = Json::array();
  for (const QString& r : record_rewards_) rewards.push_back(r.toStdString());
  j["reward"] = std::move(rewards);
  return j;
}

// Reads into a local array and replaces cells_ only after every check has passed. has_board_ is
// cleared first, so each refusal leaves no board.
bool Qiju_base::apply_json(const Json& r) {
  has_board_ = false;
  if (!r.is_object()) return false;
  std::array<QijuCell, cell_count> cells{};
  std::array<bool, cell_count> seen{};
  for (const auto& [key, value] : r.items()) {
    const auto index = parse_whole_key(key);
    if (!index || *index < 0 || *index >= cell_count || !value.is_object()) continue;
    QijuCell& c = cells[static_cast<std::size_t>(*index)];
    // The fallbacks decide what may be missing: a type or total_pro of 0 fails the check below and
    // refuses the record, while a missing number or curr_pro is accepted.
    c.type = get_whole(value, "type", 0);
    c.number = get_whole(value, "number", number_);
    c.total_pro = get_whole(value, "total_pro", 0);
    c.curr_pro = get_whole(value, "curr_pro", 0);
    seen[static_cast<std::size_t>(*index)] = c.type >= 1 && c.type <= 9 && c.total_pro > 0 &&
                                             c.curr_pro >= 0 && c.curr_pro <= c.total_pro;
  }
  for (bool s : seen)
    if (!s) return false;
  const std::int64_t curr = get_whole(r, "curr", -1);
  // 81 is valid and means a completed board; a missing curr reads as -1 and is refused.
  if (curr < 0 || curr > cell_count) return false;
  cells_ = cells;
  curr_ = curr;
  date_ = QString::fromStdString(get_text(r, "date", ""));
  record_rewards_.clear();
  if (const auto it = r.find("reward"); it != r.end() && it->is_array())
    for (const Json& t : *it)
      if (t.is_string()) record_rewards_.append(QString::fromStdString(t.get<std::string>()));
  has_board_ = true;
  ++serial_;
  return true;
}

}  // namespace wuxin
