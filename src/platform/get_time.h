#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include "foundation/timer.h"

class QNetworkReply;

namespace wuxin {

class Global;

// Keeps Global.internet_date, the day of the daily rules, current while the game scene is
// open: one request to the time service at once, then one a minute on the game clock. Without
// an address the day is the device's own date in UTC+8, read at the same moments. A new date
// is announced by Global.internet_date_changed.
class GetTime : public QObject {
  Q_OBJECT
 public:
  static constexpr Micros period = seconds(60);
  static constexpr Micros answer_limit = seconds(10);
  static constexpr qint64 max_body_bytes = 64 * 1024;
  // Milliseconds since the Unix epoch.
  using WallClock = std::function<std::int64_t()>;

  // An empty address means no service. The device clock is the system's unless given.
  GetTime(Clock& clock, Global& global, const QString& address, WallClock device_clock = {},
          QObject* parent = nullptr);
  ~GetTime() override;

  // Stops asking and abandons a request in flight.
  void stop();

  bool from_device() const { return address_.isEmpty(); }
  bool in_flight() const { return !reply_.isNull(); }
  // Requests sent since creation.
  int sent() const { return sent_; }

 private:
  void request();
  void abandon();
  void on_finished(QNetworkReply* reply);
  void set_date(const QString& date);

  Global& global_;
  QUrl address_;
  WallClock device_clock_;
  std::unique_ptr<QNetworkAccessManager> manager_;  // made at the first request
  QPointer<QNetworkReply> reply_;
  Timer period_timer_;
  Timer answer_timer_;
  int sent_ = 0;
};

}  // namespace wuxin
