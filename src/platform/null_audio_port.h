#pragma once

#include <QString>

#include "foundation/timer.h"
#include "platform/audio_port.h"

namespace wuxin {

class Clock;

// The port for a game that makes no sound: --no-audio, tests, offscreen runs and machines
// without a sound device. Music calls do nothing; a one-shot "finishes" on the next tick of
// the game clock, never inside play_once, so callers that wait for it carry on in the same
// order as with real sound. Destroy it before the Clock.
class NullAudioPort final : public AudioPort {
 public:
  explicit NullAudioPort(Clock& clock, QObject* parent = nullptr);

  void play_music(const QString&) override {}
  void stop_music() override {}
  void pause_music() override {}
  void resume_music() override {}
  void play_once(const QString& path) override;
  void stop_once() override;

 private:
  Timer end_once_;
  QString once_;
  bool pending_ = false;
};

}  // namespace wuxin
