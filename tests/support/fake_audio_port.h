#pragma once

#include <QString>
#include <QStringList>

#include "platform/audio_port.h"

namespace wuxin {

// Records every call as one line ("play_music res://a.ogg", "stop_music", ...), so a test can
// compare what the game asked for. One-shots end only when the test calls finish_once().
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
    pending_once << path;
  }

  // Ends the oldest one-shot still playing, as the real port does when its sound finishes.
  void finish_once() {
    if (pending_once.isEmpty()) return;
    emit one_shot_ended(pending_once.takeFirst());
  }

  QStringList calls;
  QString music;
  bool paused = false;
  QStringList pending_once;
};

}  // namespace wuxin
