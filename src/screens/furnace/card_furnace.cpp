/*
 * Runs the furnace screen: one mode breaks selected cards into fragments, the other fuses cards
 * from a chosen bag, and both are limited by the furnace level. Entering a mode resets what
 * belongs to it; the child panels then fill selection_ or chosen_bag_ through signals, and the
 * confirm call checks these before handing the work to GoodsInfo. The real level lives in
 * GoodsInfo and is read through level(), while shown_level_ is only the level the info text
 * describes.
 */
#include "screens/furnace/card_furnace.h"

#include "battle/player_info.h"
#include "game/game.h"
#include "goods/furnace_levels.h"
#include "goods/goods_info.h"
#include "screens/battle/card_main.h"
#include "world/signal_bus.h"

namespace wuxin {

FurnaceSlot::FurnaceSlot(int place) : place_(place) {}

FurnaceSlot::~FurnaceSlot() = default;

QObject* FurnaceSlot::card() const { return card_.get(); }

void FurnaceSlot::set(bool shown, std::unique_ptr<CardMain> card) {
  // Only an empty slot that stays empty with the same visibility is skipped; a slot that has or
  // gets a card is updated and announced, since its view object is replaced.
  if (shown == shown_ && !card && !card_) return;
  shown_ = shown;
  card_ = std::move(card);
  emit changed();
}

CardFurnace::CardFurnace(Game& game, QObject* parent)
    : QObject(parent),
      game_(game),
      select_list_(game.clock(), game.player_info()),
      bag_chooser_(game.clock(), game.goods_info(), game.player_info(), game.signal_bus()) {
  std::vector<QObject*> items;
  for (int place = 1; place <= 9; ++place) {
    slots_[static_cast<std::size_t>(place - 1)] = std::make_unique<FurnaceSlot>(place);
    items.push_back(slots_[static_cast<std::size_t>(place - 1)].get());
  }
  slot_model_.sync(items);
  shown_level_ = level();

  // Picks change selection_ at once, but the slots are refilled only when the panel closes.
  connect(&select_list_, &SelectCardList::add_card, this,
          [this](const QString& c) { selection_ << c; });
  // removeOne takes out a single match, so further copies of the same id would stay selected.
  connect(&select_list_, &SelectCardList::less_card, this,
          [this](const QString& c) { selection_.removeOne(c); });
  connect(&select_list_, &SelectCardList::close_select_card_panel, this, [this] {
    fill_slots();
    emit changed();
  });
  // chosen_bag_ takes its own copy; the redraw comes with closed(), which the chooser emits right
  // after.
  connect(&bag_chooser_, &BagChooser::chack_card_bag, this,
          [this](const CardBag& bag) { chosen_bag_ = bag; });
  connect(&bag_chooser_, &BagChooser::closed, this, &CardFurnace::changed);
}

CardFurnace::~CardFurnace() = default;

std::vector<int> CardFurnace::slot_places(std::int64_t level) {
  // Places on the grid 1 2 3 / 4 5 6 / 7 8 9, kept symmetric about the centre.
  switch (level) {
    case 1:
      return {5};
    case 2:
      return {4, 6};
    case 3:
      return {4, 5, 6};
    case 4:
      return {2, 4, 6, 8};
    case 5:
      return {2, 4, 5, 6, 8};
    case 6:
      return {1, 3, 4, 6, 7, 9};
    case 7:
      return {1, 3, 4, 5, 6, 7, 9};
    case 8:
      return {1, 2, 3, 4, 6, 7, 8, 9};
    default:
      break;
  }
  // From 1 to 9 the number of places equals the level. A higher level keeps all nine, and 0 or
  // below gives none.
  return level >= 9 ? std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9} : std::vector<int>{};
}

std::int64_t CardFurnace::level() const { return game_.goods_info().ronglu_level; }

QString CardFurnace::level_text() const { return QStringLiteral("LEVEL:%1").arg(level()); }

QString CardFurnace::info_text() const {
  if (mode_.isEmpty()) return {};
  const std::int64_t n = shown_level_;
  QString text = QStringLiteral("熔炉Level：%1").arg(n);
  text += mode_ == fenjie ? QStringLiteral("\n可同时分解%1张卡牌").arg(n)
                          : QStringLiteral("\n可融合等级为%1卡包中的卡牌").arg(n);
  if (n >= furnace_levels::top_level)
    text += QStringLiteral("\n已升至满级,无法继续升级");
  else
    text +=
        QStringLiteral("\n升级下一级熔炉需要%1张熔炉碎片").arg(furnace_levels::upgrade_price(n));
  return text;
}

// The button shows only while the text describes the real level: with the furnace at 3 and 5
// picked on the strip it is hidden, because upgrade() would act on 3.
bool CardFurnace::upgrade_visible() const {
  return info_visible() && shown_level_ == level() && level() < furnace_levels::top_level;
}

QStringList CardFurnace::levels() const {
  QStringList names;
  for (std::int64_t n = 1; n <= furnace_levels::top_level; ++n) names << QString::number(n);
  return names;
}

QString CardFurnace::fenjie_text() const {
  return QStringLiteral("分解需消耗一张分解符\n当前拥有分解符：%1")
      .arg(game_.goods_info().fenjiefu);
}

bool CardFurnace::fenjie_confirm_enabled() const { return game_.goods_info().fenjiefu > 0; }

QString CardFurnace::ronghe_text() const {
  return QStringLiteral("融合需消耗一张融合符\n当前拥有融合符：%1")
      .arg(game_.goods_info().ronghefu);
}

bool CardFurnace::ronghe_confirm_enabled() const { return game_.goods_info().ronghefu > 0; }

QString CardFurnace::bag_row_text() const {
  if (!chosen_bag_) return QStringLiteral("尚未选择卡包");
  // A LEVEL 4 bag asks for furnace level 4 and 4 * 5 = 20 card fragments. The product is for
  // display only; ronghe_card_func is given the bag, not this number.
  return QStringLiteral("当前选择卡包：%1\n当前卡包需要熔炉等级：%2\n当前卡包融合需卡牌碎片：%3")
      .arg(chosen_bag_->name)
      .arg(chosen_bag_->LEVEL)
      .arg(chosen_bag_->LEVEL * 5);
}

QString CardFurnace::bag_button_text() const {
  return chosen_bag_ ? chosen_bag_->name : QStringLiteral("选择卡包");
}

void CardFurnace::press_picture() {
  if (mode_.isEmpty()) return;
  strip_shown_ = !strip_shown_;
  if (!strip_shown_) shown_level_ = level();
  emit changed();
}

void CardFurnace::change_ronglu(const QString& num) {
  bool ok = false;
  const std::int64_t n = num.toLongLong(&ok);
  // Text that is no number, or a number outside 1 to top_level, leaves the shown level as it was.
  if (!ok || n < 1 || n > furnace_levels::top_level) return;
  shown_level_ = n;
  emit changed();
}

void CardFurnace::upgrade() {
  GoodsInfo& goods = game_.goods_info();
  const std::int64_t price = furnace_levels::upgrade_price(level());
  if (price == 0) return;  // the top level has no button
  if (goods.ronglusuipian < price) {
    notice(QStringLiteral("提升熔炉等级所需碎片不足！当前拥有：%1，共需要：%2")
               .arg(goods.ronglusuipian)
               .arg(price));
    return;
  }
  // Both fields change before save_goods(), so the save sees the payment and the new level
  // together.
  goods.ronglusuipian -= price;
  goods.ronglu_level += 1;
  goods.save_goods();
  notice(QStringLiteral("消耗熔炉碎片 %1 ,熔炉等级已提升").arg(price));
  // The number of places follows the level, so the grid is laid out again; in the fuse mode the
  // slots must stay hidden.
  if (mode_ == fenjie) fill_slots();
  shown_level_ = level();
  emit changed();
}

void CardFurnace::fenjie_mode() {
  mode_ = fenjie;
  selection_.clear();
  // Cleared nowhere else, so the warning about too few cards comes at most once per entry into
  // this mode.
  warned_ = false;
  fill_slots();
  shown_level_ = level();
  strip_shown_ = false;
  emit changed();
}

void CardFurnace::ronghe_mode() {
  mode_ = ronghe;
  hide_slots();
  chosen_bag_.reset();
  shown_level_ = level();
  strip_shown_ = false;
  emit changed();
}

void CardFurnace::open_select() {
  if (mode_ != fenjie) return;
  select_list_.open(selection_, furnace_levels::cards_at_once(level()));
}

void CardFurnace::fenjie_confirm() {
  if (mode_ != fenjie || !fenjie_confirm_enabled()) return;
  if (selection_.isEmpty()) {
    notice(QStringLiteral("未选择要分解的卡片,无法分解"));
    return;
  }
  // If cards_at_once gives 4 and 3 cards are picked, the first press only warns and the next one
  // goes on. A full selection is never held up.
  if (selection_.size() < furnace_levels::cards_at_once(level()) && !warned_) {
    notice(QStringLiteral("当前选择分解数量小于当前熔炉总可分解数量，确认分解请再次点击该按钮"),
           QStringLiteral("BASE"));
    warned_ = true;
    return;
  }
  // Each card adds its card_level, so levels 1, 2 and 3 make 6 fragments; an id that yields no
  // card adds 0.
  std::int64_t total = 0;
  for (const QString& id : selection_) {
    const CardPtr card = CardManager::getCard(id, nullptr);
    total += card ? card->card_level : 0;
  }
  // On false the selection stays as it is, so the player can try again.
  if (!game_.goods_info().fenjie_card_func(selection_, total)) return;
  emit game_.signal_bus().get_something_info(QStringLiteral("恭喜获得卡牌碎片 × %1").arg(total),
                                             QString());
  fenjie_mode();
}

void CardFurnace::open_bag_chooser() {
  if (mode_ != ronghe) return;
  // The old choice is dropped first, so closing the chooser without choosing leaves no bag.
  chosen_bag_.reset();
  bag_chooser_.open();
  emit changed();
}

void CardFurnace::ronghe_confirm() {
  if (mode_ != ronghe || !ronghe_confirm_enabled()) return;
  if (!chosen_bag_) {
    notice(QStringLiteral("未选择要融合的卡包,无法融合"));
    return;
  }
  // An equal level is enough: 4 against a LEVEL 4 bag goes on, 3 stops here.
  if (level() < chosen_bag_->LEVEL) {
    notice(QStringLiteral("熔炉等级不足，无法融合卡牌"));
    return;
  }
  game_.goods_info().ronghe_card_func(*chosen_bag_);
  emit changed();
}

void CardFurnace::close() {
  if (closed_) return;
  closed_ = true;
  emit game_.signal_bus().hide_kapai_ronglu();
  emit closed();
}

void CardFurnace::fill_slots() {
  const std::vector<int> places = slot_places(level());
  std::array<bool, 9> shown{};
  for (int p : places) shown[static_cast<std::size_t>(p - 1)] = true;
  std::array<QString, 9> card_of{};
  // At level 4 the places are 2, 4, 6 and 8, so two picked cards land on 2 and 4, which are
  // indexes 1 and 3. Cards beyond the last place get no slot but stay in selection_.
  for (std::size_t i = 0; i < places.size() && i < static_cast<std::size_t>(selection_.size()); ++i)
    card_of[static_cast<std::size_t>(places[i] - 1)] = selection_.at(static_cast<qsizetype>(i));
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    std::unique_ptr<CardMain> view;
    if (!card_of[i].isEmpty()) {
      view = std::make_unique<CardMain>(game_.clock());
      view->set_card_res(CardManager::getCard(card_of[i], &game_.player_info()));
    }
    slots_[i]->set(shown[i], std::move(view));
  }
}

void CardFurnace::hide_slots() {
  for (const auto& s : slots_) s->set(false, nullptr);
}

void CardFurnace::notice(const QString& info, const QString& type) {
  emit game_.signal_bus().show_info_dia(info, type);
}

}  // namespace wuxin
