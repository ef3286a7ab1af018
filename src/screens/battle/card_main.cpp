/*
 * Turns one card of the rules into the texts, colours and flags its face shows. set_card_res()
 * takes the card and resets the face, and most getters then read straight from the card, giving
 * empty text or hidden parts when there is none. The signals tell the view when to read again:
 * face_changed for the card, buttons_changed for the disabled state and explanation_changed for
 * the timed help text.
 */
#include "screens/battle/card_main.h"

#include "battle/card_value.h"
#include "battle/combatant.h"
#include "foundation/timer.h"

namespace wuxin {

namespace {

QString cost_text(const CardBase& card, const QString& key) {
  const auto it = card.need_of_card.find(key);
  return it == card.need_of_card.end() ? QString() : text_of(it->second);
}

}  // namespace

CardMain::CardMain(Clock& clock, QObject* parent) : QObject(parent), clock_(clock) {}

CardMain::~CardMain() = default;

void CardMain::set_card_res(CardPtr card) {
  card_ = std::move(card);
  // A card without a holder counts as not the enemy's. The owner is read only here, so a later
  // change of holder needs another call.
  enemy_owned_ = card_ && card_->card_haver && card_->card_haver->side() == Side::enemy;
  revealed_ = false;
  description_ = card_ ? card_->card_info : QString();
  emit face_changed();
}

void CardMain::refresh() {
  // description_ is the text last announced, so calling this again without a change emits nothing.
  if (!card_ || card_->card_info == description_) return;
  description_ = card_->card_info;
  emit face_changed();
}

void CardMain::reload_card_info() {
  if (!card_) return;
  // The new text is written into the shared card itself, so another face on the same card picks it
  // up at its next refresh().
  card_->card_info = card_->get_card_info();
  refresh();
}

void CardMain::show_enemy_card_info() {
  if (revealed_) return;
  revealed_ = true;
  emit face_changed();
}

void CardMain::set_buuton_disabled(bool disabled) {
  if (buttons_disabled_ == disabled) return;
  buttons_disabled_ = disabled;
  emit buttons_changed();
}

void CardMain::on_shou_button_pressed() {
  if (buttons_disabled_ || !flags_visible()) return;
  explanation_shown_ = true;
  emit explanation_changed();
  // A press while the text is up replaces the timer with a new one, which counts from that press.
  explanation_timer_ = std::make_unique<Timer>(clock_, [this] {
    explanation_shown_ = false;
    emit explanation_changed();
  });
  explanation_timer_->start_seconds(explanation_seconds, false);
}

QString CardMain::name() const { return card_ ? card_->name_of_card : QString(); }

QString CardMain::picture() const {
  return card_ && card_->pic_of_card ? *card_->pic_of_card : QString();
}

QString CardMain::type_label() const { return card_ ? card_->card_type : QString(); }

QString CardMain::type_color() const {
  const QString t = type_label();
  if (t == u"攻击") return QStringLiteral("#c0392b");
  if (t == u"伺机") return QStringLiteral("#5f9a82");
  if (t == u"增益") return QStringLiteral("#b89560");
  if (t == u"减益") return QStringLiteral("#7a5a9a");
  return QStringLiteral("#a89c88");
}

bool CardMain::ap_cost_visible() const { return card_ && card_->has_cost(CardKey::tili); }
QString CardMain::ap_cost() const { return card_ ? cost_text(*card_, CardKey::tili) : QString(); }
bool CardMain::mp_cost_visible() const { return card_ && card_->has_cost(CardKey::jingshen); }
QString CardMain::mp_cost() const {
  return card_ ? cost_text(*card_, CardKey::jingshen) : QString();
}

// mp_cost_visible() is false without a card, so it must stay first: it guards the dereference
// after it.
bool CardMain::flags_visible() const { return mp_cost_visible() && card_->show_use_info; }

// A flag that is false is drawn as the card's own: it survives on that count.
QString CardMain::first_flag_style() const {
  // Without a card the condition is false, which gives the same style as a flag that is not set.
  return card_ && card_->can_delete ? not_has_this : has_this;
}
QString CardMain::second_flag_style() const {
  return card_ && card_->use_once ? not_has_this : has_this;
}

QString CardMain::explanation() const {
  if (!card_) return {};
  return (card_->can_delete ? QStringLiteral("该卡片将在下一个己方回合自行删除\n")
                            : QStringLiteral("该卡片不会在下一个己方回合自行删除\n")) +
         (card_->use_once ? QStringLiteral("该卡片在第一次使用后将自行删除")
                          : QStringLiteral("该卡片如果仍可使用则不会自行删除"));
}

}  // namespace wuxin
