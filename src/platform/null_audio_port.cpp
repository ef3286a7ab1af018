#include "platform/null_audio_port.h"

#include <utility>

namespace wuxin {

NullAudioPort::NullAudioPort(Clock& clock, QObject* parent)
    : AudioPort(parent), end_once_(clock, [this] {
        if (!std::exchange(pending_, false)) return;
        emit one_shot_ended(std::exchange(once_, QString()));
      }) {}

void NullAudioPort::play_once(const QString& path) {
  // A one-shot still pending is cut short without a word, as a real one would be.
  once_ = path;
  pending_ = true;
  end_once_.start(0, false);
}

void NullAudioPort::stop_once() {
  once_.clear();
  pending_ = false;
  end_once_.stop();
}

}  // namespace wuxin
