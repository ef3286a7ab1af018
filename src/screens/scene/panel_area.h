#pragma once

#include <functional>
#include <map>
#include <memory>

#include <QObject>
#include <QString>

#include "foundation/timer.h"

namespace wuxin {

// The area the bottom bar's panels open in: a title, the content named by the caption, and a
// vertical scroll moved by holding the up or down button.
class PanelArea : public QObject {
  Q_OBJECT
  Q_PROPERTY(bool open READ open NOTIFY open_changed)
  Q_PROPERTY(QString title READ title NOTIFY content_changed)
  // Which panel fills the area; the view builds it anew whenever content_serial changes.
  Q_PROPERTY(QString content_name READ content_name NOTIFY content_changed)
  Q_PROPERTY(int content_serial READ content_serial NOTIFY content_changed)
  // The presenter of the open panel and its view; null and empty for a panel not yet built.
  Q_PROPERTY(QObject* content READ content NOTIFY content_changed)
  Q_PROPERTY(QString content_view READ content_view NOTIFY content_changed)
  Q_PROPERTY(double scroll_y READ scroll_y NOTIFY scroll_changed)
  Q_PROPERTY(QString up_text READ up_text CONSTANT)
  Q_PROPERTY(QString down_text READ down_text CONSTANT)
 public:
  static constexpr Micros scroll_interval = millis(50);
  static constexpr double scroll_step = 18;

  explicit PanelArea(Clock& clock, QObject* parent = nullptr);
  ~PanelArea() override;

  // How the panel of a caption is built for each opening, and the QML file that shows it.
  using ContentMaker = std::function<std::unique_ptr<QObject>()>;
  void set_content_maker(const QString& caption, const QString& view, ContentMaker make);

  // Discards the previous content and opens the panel of this caption.
  void show_panel(const QString& caption);
  void hide_panel();

  // The view tells how tall the content is and how much of it can be seen.
  Q_INVOKABLE void set_extent(double content_height, double viewport_height);
  Q_INVOKABLE void hold_up() { hold(-1); }
  Q_INVOKABLE void hold_down() { hold(1); }
  // Lets go of the held button; the scroll timer stops at its next tick.
  Q_INVOKABLE void release() { direction_ = 0; }
  void stop();

  bool open() const { return open_; }
  const QString& title() const { return title_; }
  const QString& content_name() const { return title_; }
  int content_serial() const { return content_serial_; }
  QObject* content() const { return content_.get(); }
  const QString& content_view() const { return content_view_; }
  double scroll_y() const { return scroll_y_; }
  double max_scroll() const;
  bool scrolling() const { return timer_.is_active(); }
  QString up_text() const { return QStringLiteral("▲"); }
  QString down_text() const { return QStringLiteral("▼"); }

 signals:
  void open_changed();
  void content_changed();
  void scroll_changed();

 private:
  void hold(int direction);
  void tick();
  void set_scroll(double y);

  Timer timer_;
  bool open_ = false;
  QString title_;
  int content_serial_ = 0;
  struct Maker {
    QString view;
    ContentMaker make;
  };
  std::map<QString, Maker> makers_;
  std::unique_ptr<QObject> content_;
  std::unique_ptr<QObject> retired_;  // the view lets go of it only after the change
  QString content_view_;
  double scroll_y_ = 0;
  double content_height_ = 0;
  double viewport_height_ = 0;
  int direction_ = 0;
};

}  // namespace wuxin
