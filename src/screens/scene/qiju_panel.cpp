/*
 * Mirrors a board of cells into view objects and gathers its reward lines. Each refresh() lets the
 * event renew the day, rebuilds the views if the board is a different one, updates the cells and
 * adds at most one new reward line.
 */
#include "screens/scene/qiju_panel.h"

#include "goods/qiju_base.h"
#include "world/events/qiju1_event.h"

namespace wuxin {

QijuCellView::QijuCellView(int index, QObject* parent)
    : QObject(parent), name_(QStringLiteral("qiju_cell_%1").arg(index)) {}

QString QijuCellView::fill_pic_of(std::int64_t type) {
  // Types up to 4 share picture 1, and 5 and 6 share picture 2; 7 gives 3, 8 gives 4, and anything
  // above gives 5.
  const int pic = type <= 4 ? 1 : type <= 6 ? 2 : type == 7 ? 3 : type == 8 ? 4 : 5;
  return QStringLiteral("art/pic/pro/%1.png").arg(pic);
}

void QijuCellView::show(const QijuCell& cell) {
  const QString pic = fill_pic_of(cell.type);
  const auto value = static_cast<double>(cell.curr_pro);
  const auto max = static_cast<double>(cell.total_pro);
  if (pic == fill_pic_ && value == value_ && max == max_) return;
  fill_pic_ = pic;
  value_ = value;
  max_ = max;
  emit changed();
}

QijuPanel::QijuPanel(Qiju1Event& event, Qiju_base& board, QObject* parent)
    : QObject(parent), event_(event), board_(board) {}

// Empties the model while the cell views it points to still exist.
QijuPanel::~QijuPanel() { model_.sync({}); }

bool QijuPanel::complete() const { return board_.complete(); }

void QijuPanel::refresh() {
  // Comes before the serial is compared, so a board replaced here is noticed in this same refresh.
  event_.renew_day();
  const auto& cells = board_.get_qiju_pro_info();
  bool changed = false;
  if (views_.empty() || shown_board_ != board_.serial()) {
    // A new board drops the old views; its record's rewards are all shown at once, so none of
    // them waits to be shown a second time.
    shown_board_ = board_.serial();
    // The model lets go of the views before they are deleted.
    model_.sync({});
    views_.clear();
    std::vector<QObject*> items;
    for (int i = 0; i < Qiju_base::cell_count; ++i) {
      views_.push_back(std::make_unique<QijuCellView>(i));
      items.push_back(views_.back().get());
    }
    model_.sync(items);
    rewards_ = board_.record_rewards();
    while (board_.take_reward()) {
    }
    changed = true;
  }
  for (std::size_t i = 0; i < views_.size(); ++i) views_[i]->show(cells[i]);
  if (const auto line = board_.take_reward()) {
    rewards_.append(*line);
    changed = true;
  }
  if (changed) emit rewards_changed();
}

}  // namespace wuxin
