/*
 * Supplies draws from a seeded engine, a test's queue or a recording. RecordingRandom keeps whole
 * numbers and reals in two lists, and PlaybackRandom walks each with its own index. How the two
 * kinds were interleaved is therefore not checked.
 */
#include "foundation/random.h"

#include <limits>

namespace wuxin {

SeededRandom::SeededRandom(std::uint64_t seed) : seed_(seed), engine_(seed) {}

std::int64_t SeededRandom::range(std::int64_t lo, std::int64_t hi) {
  if (hi <= lo) return lo;
  // Unsigned arithmetic cannot overflow here: -5 to 5 gives 11, and the full range wraps to 0.
  const auto span = static_cast<std::uint64_t>(hi) - static_cast<std::uint64_t>(lo) + 1;
  if (span == 0) return static_cast<std::int64_t>(engine_());  // the full 64-bit range
  // Rejection sampling keeps every value equally likely.
  const std::uint64_t limit =
      std::numeric_limits<std::uint64_t>::max() - std::numeric_limits<std::uint64_t>::max() % span;
  // limit is a multiple of span, so the remainder favours no value. With span 10, the top six
  // engine outputs are drawn again.
  std::uint64_t x;
  do {
    x = engine_();
  } while (x >= limit);
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(lo) + x % span);
}

double SeededRandom::real() {
  // The top 53 bits fit a double exactly, so the largest result is 1 - 2^-53.
  return static_cast<double>(engine_() >> 11) * (1.0 / 9007199254740992.0);
}

std::int64_t ScriptedRandom::range(std::int64_t lo, std::int64_t hi) {
  asked_.emplace_back(lo, hi);
  if (hi < lo) hi = lo;
  if (values_.empty()) {
    ++errors_;
    return lo;
  }
  const auto v = values_.front();
  values_.pop_front();
  if (v < lo || v > hi) {
    ++errors_;
    return lo;
  }
  return v;
}

double ScriptedRandom::real() {
  if (reals_.empty()) {
    ++errors_;
    return 0.0;
  }
  const auto v = reals_.front();
  reals_.pop_front();
  return v;
}

std::int64_t RecordingRandom::range(std::int64_t lo, std::int64_t hi) {
  const std::int64_t v = inner_.range(lo, hi);
  draws_.push_back(v);
  return v;
}

double RecordingRandom::real() {
  const double v = inner_.real();
  reals_.push_back(v);
  return v;
}

std::int64_t PlaybackRandom::range(std::int64_t lo, std::int64_t hi) {
  if (hi < lo) hi = lo;
  if (next_draw_ >= draws_.size()) {
    diverged_ = true;
    return lo;
  }
  const std::int64_t v = draws_[next_draw_++];
  // The draw is used up even when it does not fit.
  if (v < lo || v > hi) {
    diverged_ = true;
    return lo;
  }
  return v;
}

double PlaybackRandom::real() {
  if (next_real_ >= reals_.size()) {
    diverged_ = true;
    return 0.0;
  }
  return reals_[next_real_++];
}

}  // namespace wuxin
