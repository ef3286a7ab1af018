#pragma once

#include <cstdint>
#include <deque>
#include <random>
#include <utility>
#include <vector>

namespace wuxin {

// The one dice of the game. Ranges are inclusive on both ends, as the rules state them.
class Random {
 public:
  virtual ~Random() = default;
  // A whole number in [lo, hi]; hi < lo is treated as lo.
  virtual std::int64_t range(std::int64_t lo, std::int64_t hi) = 0;
  // A real number in [0, 1).
  virtual double real() = 0;

  int range_int(int lo, int hi) { return static_cast<int>(range(lo, hi)); }
  // True with probability 1 in n (n >= 1).
  bool one_in(std::int64_t n) { return range(1, n) == 1; }

  // Fisher-Yates, drawing through range() so that seeds and scripts decide the order.
  template <typename T>
  void shuffle(std::vector<T>& v) {
    for (std::size_t i = v.size(); i > 1; --i) {
      const auto j = static_cast<std::size_t>(range(0, static_cast<std::int64_t>(i) - 1));
      std::swap(v[i - 1], v[j]);
    }
  }
};

// Seeded generator. The mapping from engine output to a range is our own (not the standard
// library's distributions), so a seed gives the same draws on every platform.
class SeededRandom final : public Random {
 public:
  explicit SeededRandom(std::uint64_t seed);
  std::int64_t range(std::int64_t lo, std::int64_t hi) override;
  double real() override;
  std::uint64_t seed() const { return seed_; }

 private:
  std::uint64_t seed_;
  std::mt19937_64 engine_;
};

// A test fake that returns queued values in order. A value outside the asked range, or a draw
// with nothing queued, is a test error: it is recorded and the low end of the range returned.
class ScriptedRandom final : public Random {
 public:
  ScriptedRandom() = default;
  ScriptedRandom(std::initializer_list<std::int64_t> values) : values_(values) {}
  void push(std::int64_t v) { values_.push_back(v); }
  void push_real(double v) { reals_.push_back(v); }
  std::int64_t range(std::int64_t lo, std::int64_t hi) override;
  double real() override;

  std::size_t pending() const { return values_.size(); }
  int errors() const { return errors_; }
  // Every (lo, hi) asked, in order, so tests can check what the rules drew.
  const std::vector<std::pair<std::int64_t, std::int64_t>>& asked() const { return asked_; }

 private:
  std::deque<std::int64_t> values_;
  std::deque<double> reals_;
  std::vector<std::pair<std::int64_t, std::int64_t>> asked_;
  int errors_ = 0;
};

// Passes every draw on to another dice and writes it down, so a fight can be played again
// from its draws: recording changes no draw.
class RecordingRandom final : public Random {
 public:
  explicit RecordingRandom(Random& inner) : inner_(inner) {}
  std::int64_t range(std::int64_t lo, std::int64_t hi) override;
  double real() override;

  const std::vector<std::int64_t>& draws() const { return draws_; }
  const std::vector<double>& reals() const { return reals_; }

 private:
  Random& inner_;
  std::vector<std::int64_t> draws_;
  std::vector<double> reals_;
};

// Gives back the draws a RecordingRandom wrote down, in order. A draw asked beyond them, or
// outside the asked range, means the play has left the recorded one: it is counted as a
// divergence and the low end of the range returned.
class PlaybackRandom final : public Random {
 public:
  PlaybackRandom(std::vector<std::int64_t> draws, std::vector<double> reals)
      : draws_(std::move(draws)), reals_(std::move(reals)) {}
  std::int64_t range(std::int64_t lo, std::int64_t hi) override;
  double real() override;

  bool diverged() const { return diverged_; }
  // Every recorded draw has been asked for.
  bool used_up() const { return next_draw_ == draws_.size() && next_real_ == reals_.size(); }

 private:
  std::vector<std::int64_t> draws_;
  std::vector<double> reals_;
  std::size_t next_draw_ = 0;
  std::size_t next_real_ = 0;
  bool diverged_ = false;
};

}  // namespace wuxin
