// Runs a fuzz target without libFuzzer: every file of the given corpus folders, then a fixed
// series of mutations of them. The same build always runs the same inputs, so a failure
// reported as "input #N" happens again on the next run.
//   fuzz_TARGET [--mutations N] DIR_OR_FILE...

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

// Reads every seed into memory before the first run, then hands the inputs one by one to the
// linked target while current_input holds the number of the one running. A target that traps or
// aborts raises a signal, and on_crash prints that number before the process dies. One Dice serves
// all mutations and carries its state along, so a mutated input depends on every draw before it.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

volatile std::sig_atomic_t current_input = -1;

// Putting the default action back and raising the signal again makes the process die of it, so the
// caller sees a crash and not a normal exit.
void on_crash(int sig) {
  char msg[64];
  const int n = std::snprintf(msg, sizeof msg, "fuzz driver: failed on input #%d\n",
                              static_cast<int>(current_input));
  if (n > 0) (void)!::write(2, msg, static_cast<std::size_t>(n));
  std::signal(sig, SIG_DFL);
  std::raise(sig);
}

class Dice {
 public:
  // A xorshift step: the state must start non-zero, since zero would only ever give zero.
  std::uint64_t next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 7;
    state_ ^= state_ << 17;
    return state_;
  }
  std::size_t below(std::size_t n) { return n == 0 ? 0 : static_cast<std::size_t>(next() % n); }

 private:
  std::uint64_t state_ = 0x9E3779B97F4A7C15ull;
};

const char* const tokens[] = {"{",    "}",    "[",        "]",      "\"",      "\\",
                              ":",    ",",    "1e999",    "-0.0",   "\\u0000", "\\ud800",
                              "\xff", "null", "[[[[[[[[", "{\"a\":"};

// Works on its own copy, so the seed stays as read. The seeds must not be empty, because the
// splice picks one of them.
std::string mutate(std::string s, const std::vector<std::string>& seeds, Dice& dice) {
  const std::size_t steps = 1 + dice.below(4);
  for (std::size_t i = 0; i < steps; ++i) {
    // May equal the size, which makes an insertion append.
    const std::size_t at = dice.below(s.size() + 1);
    switch (dice.below(7)) {
      case 0:
        if (!s.empty()) s[dice.below(s.size())] ^= static_cast<char>(1u << dice.below(8));
        break;
      case 1:
        if (!s.empty()) s[dice.below(s.size())] = static_cast<char>(dice.next());
        break;
      case 2:
        s.insert(at, 1, static_cast<char>(dice.next()));
        break;
      case 3:
        // Never reaches past the end: with 10 bytes and at = 7, it removes 1 to 3.
        if (at < s.size()) s.erase(at, 1 + dice.below(std::min<std::size_t>(8, s.size() - at)));
        break;
      case 4:
        s.insert(at, tokens[dice.below(std::size(tokens))]);
        break;
      case 5:
        s.resize(dice.below(s.size() + 1));
        break;
      default: {
        const std::string& other = seeds[dice.below(seeds.size())];
        const std::size_t from = dice.below(other.size() + 1);
        // With 5 bytes and from = 2, it takes 0 to 3 of them.
        s.insert(at, other.substr(from, dice.below(other.size() - from + 1)));
        break;
      }
    }
  }
  return s;
}

void run(const std::string& input) {
  LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
}

}  // namespace

int main(int argc, char** argv) {
  long mutations = 4000;
  std::vector<std::filesystem::path> files;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--mutations") == 0 && i + 1 < argc) {
      mutations = std::strtol(argv[++i], nullptr, 10);
    } else if (std::filesystem::is_directory(argv[i])) {
      for (const auto& e : std::filesystem::directory_iterator(argv[i])) {
        if (e.is_regular_file()) files.push_back(e.path());
      }
    } else {
      files.emplace_back(argv[i]);
    }
  }
  // Directory iteration has no specified order, and both the input numbers and the seed picks
  // depend on it.
  std::sort(files.begin(), files.end());
  std::vector<std::string> seeds;
  for (const auto& f : files) {
    std::ifstream in(f, std::ios::binary);
    if (!in) {
      std::fprintf(stderr, "fuzz driver: cannot read %s\n", f.c_str());
      return 2;
    }
    seeds.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  // Without files, one empty seed still gives the mutations something to grow from.
  if (seeds.empty()) seeds.emplace_back();

  std::signal(SIGABRT, on_crash);
  std::signal(SIGSEGV, on_crash);
  std::signal(SIGILL, on_crash);
  std::signal(SIGFPE, on_crash);
  // Runs on through both loops: after 3 seeds, the first mutation is #3.
  int n = 0;
  for (const auto& s : seeds) {
    current_input = n++;
    run(s);
  }
  Dice dice;
  for (long i = 0; i < mutations; ++i) {
    current_input = n++;
    run(mutate(seeds[dice.below(seeds.size())], seeds, dice));
  }
  std::printf("ran %d inputs\n", n);
  return 0;
}
