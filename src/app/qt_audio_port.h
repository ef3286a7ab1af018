#pragma once

#include <memory>

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QString>

#include "app/sound_table.h"
#include "platform/audio_port.h"

namespace wuxin {

class Clock;

// Sound through Qt Multimedia: one player loops the music, a second plays the one-shots over
// it. Game paths are looked up in the SoundTable; one we have no file for is silent, and its
// one-shot still reports its end (from the event loop, never inside play_once).
class QtAudioPort final : public AudioPort {
 public:
  explicit QtAudioPort(QObject* parent = nullptr);
  ~QtAudioPort() override;

  void play_music(const QString& path) override;
  void stop_music() override;
  void pause_music() override;
  void resume_music() override;
  void play_once(const QString& path) override;
  void stop_once() override;

 private:
  void finish_once(quint64 generation);

  SoundTable table_;
  QAudioOutput music_out_;  // before the players: they hold on to their outputs
  QAudioOutput once_out_;
  QMediaPlayer music_;
  QMediaPlayer once_;
  QString once_path_;
  quint64 once_generation_ = 0;  // a one-shot cut short must not report the next one's end
};

// Whether this run should make real sound: not with --no-audio, not in an offscreen or
// minimal window (tests, scripted play, screenshots) and not without a sound device.
bool wants_real_audio(bool no_audio, const QString& platform_name, bool has_output_device);

// The port for this run, chosen as above: a QtAudioPort, or a NullAudioPort on the clock.
std::unique_ptr<AudioPort> make_audio_port(Clock& clock, bool no_audio);

}  // namespace wuxin
