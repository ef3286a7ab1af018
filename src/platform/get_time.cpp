#include "platform/get_time.h"

#include <QDateTime>
#include <QNetworkReply>
#include <QNetworkRequest>

#include "platform/time_reply.h"
#include "world/global.h"

namespace wuxin {

GetTime::GetTime(Clock& clock, Global& global, const QString& address, WallClock device_clock,
                 QObject* parent)
    : QObject(parent),
      global_(global),
      address_(address.isEmpty() ? QUrl() : QUrl(address)),
      device_clock_(device_clock ? std::move(device_clock)
                                 : [] { return QDateTime::currentMSecsSinceEpoch(); }),
      period_timer_(clock, [this] { request(); }),
      answer_timer_(clock, [this] { abandon(); }) {
  request();
  period_timer_.start(period, true);
}

GetTime::~GetTime() { stop(); }

void GetTime::stop() {
  period_timer_.stop();
  abandon();
}

void GetTime::request() {
  if (from_device()) {
    if (const auto date = date_of_millis(device_clock_())) set_date(*date);
    return;
  }
  if (in_flight()) return;  // a slow answer is not doubled by the next minute's
  ++sent_;
  if (!manager_) manager_ = std::make_unique<QNetworkAccessManager>();
  QNetworkReply* reply = manager_->get(QNetworkRequest(address_));
  reply_ = reply;
  connect(reply, &QNetworkReply::finished, this, [this, reply] { on_finished(reply); });
  // A service that sends without end is cut off; what it sent is then no answer.
  connect(reply, &QNetworkReply::readyRead, this, [this, reply] {
    if (reply == reply_.data() && reply->bytesAvailable() > max_body_bytes) abandon();
  });
  answer_timer_.start(answer_limit, false);
}

void GetTime::abandon() {
  answer_timer_.stop();
  QNetworkReply* reply = reply_.data();
  reply_.clear();
  if (reply) {
    reply->abort();  // finishes at once; on_finished sees it is no longer awaited
    reply->deleteLater();
  }
}

void GetTime::on_finished(QNetworkReply* reply) {
  reply->deleteLater();
  if (reply != reply_.data()) return;  // abandoned
  reply_.clear();
  answer_timer_.stop();
  // The status is not looked at: only a body that carries a time counts.
  if (const auto date = parse_time_reply(reply->readAll())) set_date(*date);
}

void GetTime::set_date(const QString& date) {
  if (global_.internet_date == date) return;
  global_.internet_date = date;
  emit global_.internet_date_changed();
}

}  // namespace wuxin
