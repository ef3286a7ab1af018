#pragma once

#include <utility>

#include <QString>
#include <QStringList>

#include "platform/audio_port.h"

namespace wuxin::testing {

// Records every call as one line ("play_music art/sound/wind.mp3", "stop_music", ...), so a test
// can compare what the game asked for. A one-shot ends only when the test calls finish_once().
class FakeAudioPort final : public AudioPort {
 public:
  using AudioPort::AudioPort;

  void play_music(const QString& path) override {
    calls << QStringLiteral("play_music ") + path;
    music = path;
    paused = false;
  }
  void stop_music() override {
    calls << QStringLiteral("stop_music");
    music.clear();
    paused = false;
  }
  void pause_music() override {
    calls << QStringLiteral("pause_music");
    if (!music.isEmpty()) paused = true;
  }
  void resume_music() override {
    calls << QStringLiteral("resume_music");
    paused = false;
  }
  void play_once(const QString& path) override {
    calls << QStringLiteral("play_once ") + path;
    once = path;
  }
  void stop_once() override {
    calls << QStringLiteral("stop_once");
    once.clear();
  }

  // Ends the one-shot playing, as the real port does when its sound finishes.
  void finish_once() {
    if (once.isEmpty()) return;
    const QString path = std::exchange(once, QString());
    emit one_shot_ended(path);
  }

  QStringList calls;
  QString music;
  bool paused = false;
  QString once;  // the one-shot playing
};

}  // namespace wuxin::testing
