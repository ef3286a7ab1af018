/*
 * Plays looping music and one-shot sounds through two Qt media players, and chooses at start-up
 * between this port and a silent one. A one-shot ends through the player's status, its error
 * signal or, when the table gives no URL, a queued call; all three meet in finish_once, which
 * emits one_shot_ended. once_generation_ numbers the one-shots, so a queued end that has been
 * overtaken is dropped.
 */
#include "app/qt_audio_port.h"

#include <utility>

#include <QAudioDevice>
#include <QGuiApplication>
#include <QMediaDevices>

#include "platform/null_audio_port.h"

namespace wuxin {

QtAudioPort::QtAudioPort(QObject* parent) : AudioPort(parent) {
  music_out_.setVolume(0.6f);
  once_out_.setVolume(0.9f);
  music_.setAudioOutput(&music_out_);
  once_.setAudioOutput(&once_out_);
  music_.setLoops(QMediaPlayer::Infinite);
  connect(&once_, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus s) {
    if (s == QMediaPlayer::EndOfMedia || s == QMediaPlayer::InvalidMedia)
      finish_once(once_generation_);
  });
  // A sound that cannot play still ends, so nothing waits on it for ever.
  connect(&once_, &QMediaPlayer::errorOccurred, this,
          [this](QMediaPlayer::Error, const QString&) { finish_once(once_generation_); });
}

QtAudioPort::~QtAudioPort() {
  music_.stop();
  once_.stop();
}

void QtAudioPort::play_music(const QString& path) {
  music_.stop();  // also rewinds, so the same track starts over
  const QUrl url = table_.url(path);
  if (music_.source() != url) music_.setSource(url);
  if (!url.isEmpty()) music_.play();
}

void QtAudioPort::stop_music() { music_.stop(); }

void QtAudioPort::pause_music() {
  // Pausing a stopped player would leave it in PausedState, and resume_music would then start a
  // track that had been stopped.
  if (music_.playbackState() == QMediaPlayer::PlayingState) music_.pause();
}

void QtAudioPort::resume_music() {
  if (music_.playbackState() == QMediaPlayer::PausedState) music_.play();
}

void QtAudioPort::play_once(const QString& path) {
  const quint64 generation = ++once_generation_;
  once_path_ = path;
  once_.stop();
  const QUrl url = table_.url(path);
  if (url.isEmpty()) {
    // The captured number cancels this report if play_once or stop_once runs first: queued as 5,
    // it finds 6 and does nothing.
    QMetaObject::invokeMethod(
        this, [this, generation] { finish_once(generation); }, Qt::QueuedConnection);
    return;
  }
  if (once_.source() != url) once_.setSource(url);
  once_.play();
}

void QtAudioPort::stop_once() {
  ++once_generation_;
  once_path_.clear();
  once_.stop();
}

void QtAudioPort::finish_once(quint64 generation) {
  if (generation != once_generation_) return;
  ++once_generation_;  // reported once only
  // The path is taken out before the signal goes out, so a slot may call play_once without its new
  // path being wiped afterwards.
  emit one_shot_ended(std::exchange(once_path_, QString()));
}

bool wants_real_audio(bool no_audio, const QString& platform_name, bool has_output_device) {
  if (no_audio) return false;
  if (platform_name == u"offscreen" || platform_name == u"minimal") return false;
  return has_output_device;
}

std::unique_ptr<AudioPort> make_audio_port(Clock& clock, bool no_audio) {
  // Devices are looked for only when nothing else rules sound out: asking wakes the sound system.
  const bool ruled_out = !wants_real_audio(no_audio, QGuiApplication::platformName(), true);
  if (ruled_out || QMediaDevices::audioOutputs().isEmpty())
    return std::make_unique<NullAudioPort>(clock);
  return std::make_unique<QtAudioPort>();
}

}  // namespace wuxin
