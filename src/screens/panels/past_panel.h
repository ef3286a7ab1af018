#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include "screens/furnace/drag_scroll.h"
#include "screens/panels/stats_page.h"
#include "world/event_base.h"

namespace wuxin {

class Game;

// The past-events panel ("过往"): the finished articles and enemies as small cards in strips
// dragged sideways, a large card for a tapped one, and the sweep over every beaten enemy,
// whose button's caption is its state.
class PastPanel : public QObject {
  Q_OBJECT
  Q_PROPERTY(QStringList strip_captions READ strip_captions CONSTANT)
  // Each strip's small cards: {object, name, pic, refer}. Scenes and shops are not listed.
  Q_PROPERTY(QVariantList scene_cards READ scene_cards CONSTANT)
  Q_PROPERTY(QVariantList article_cards READ article_cards CONSTANT)
  Q_PROPERTY(QVariantList enemy_cards READ enemy_cards CONSTANT)
  Q_PROPERTY(QVariantList shop_cards READ shop_cards CONSTANT)
  Q_PROPERTY(QList<QObject*> strips READ strips CONSTANT)
  Q_PROPERTY(QString saodang_text READ saodang_text NOTIFY saodang_changed)
  Q_PROPERTY(bool saodang_enabled READ saodang_enabled NOTIFY saodang_changed)
  Q_PROPERTY(bool large_shown READ large_shown NOTIFY large_changed)
  Q_PROPERTY(QString large_name READ large_name NOTIFY large_changed)
  Q_PROPERTY(QString large_pic READ large_pic NOTIFY large_changed)
  Q_PROPERTY(QString large_refer READ large_refer NOTIFY large_changed)
  Q_PROPERTY(QString large_close_text READ large_close_text CONSTANT)
  Q_PROPERTY(QObject* stats_page READ stats_page CONSTANT)
 public:
  enum Strip { scene_strip, article_strip, enemy_strip, shop_strip, strip_count };

  static inline const QString saodang = QStringLiteral("扫荡");
  static inline const QString ask_fu = QStringLiteral("当前操作将消耗一张扫荡符,确认？");
  static inline const QString ask_ad_coin = QStringLiteral("扫荡符不足，消耗两枚广告币？");
  static inline const QString ask_ad = QStringLiteral("广告币不足，观看广告？");

  explicit PastPanel(Game& game, QObject* parent = nullptr);
  ~PastPanel() override;

  QStringList strip_captions() const;
  const QVariantList& scene_cards() const { return cards_[scene_strip]; }
  const QVariantList& article_cards() const { return cards_[article_strip]; }
  const QVariantList& enemy_cards() const { return cards_[enemy_strip]; }
  const QVariantList& shop_cards() const { return cards_[shop_strip]; }
  QList<QObject*> strips();
  DragScroll& strip(Strip s) { return strips_[s]; }
  const std::map<std::int64_t, QString>& over_event() const { return over_event_; }
  // The names of the enemy strip's events, in strip order: what a sweep goes over.
  QStringList enemy_names() const;

  const QString& saodang_text() const { return saodang_text_; }
  bool saodang_enabled() const { return saodang_enabled_; }
  Q_INVOKABLE void press_saodang();

  // A tap on the small card at index of a strip (article or enemy) opens its large card.
  Q_INVOKABLE void open_card(int strip, int index);
  Q_INVOKABLE void close_card();
  bool large_shown() const { return large_shown_; }
  const QString& large_name() const { return large_name_; }
  const QString& large_pic() const { return large_pic_; }
  const QString& large_refer() const { return large_refer_; }
  QString large_close_text() const { return QStringLiteral("合上"); }
  // The statistics ("战绩"), opened by stats_button.
  StatsPage* stats_page() { return &stats_page_; }

 signals:
  void saodang_changed();
  void large_changed();

 private:
  void set_saodang_text(const QString& text);
  void send_saodang();

  Game& game_;
  std::map<std::int64_t, QString> over_event_;
  std::vector<EventPtr> events_;
  QVariantList cards_[strip_count];
  DragScroll strips_[strip_count];
  QString saodang_text_ = saodang;
  bool saodang_enabled_ = false;
  bool large_shown_ = false;
  QString large_name_;
  QString large_pic_;
  QString large_refer_;
  StatsPage stats_page_;
};

}  // namespace wuxin
