/*
 * Turns the program's arguments into a CommandLine and holds the help text. One pass tries each
 * argument against the game's own options, then against Qt's, which are stepped over because
 * QGuiApplication reads them from argv itself. The first error ends the pass and is left as text
 * for the caller to print; fields read before it stay set, so error has to be looked at first.
 */
#include "app/command_line.h"

#include <charconv>
#include <set>

namespace wuxin {

namespace {

// Options that QGuiApplication reads itself, with and without a value.
const std::set<std::string> qt_with_value = {"-platform",        "-platformpluginpath",
                                             "-platformtheme",   "-plugin",
                                             "-qwindowgeometry", "-qwindowtitle",
                                             "-qwindowicon",     "-display",
                                             "-geometry",        "-title",
                                             "-session",         "-style",
                                             "-stylesheet",      "-qmljsdebugger"};
const std::set<std::string> qt_flags = {"-reverse", "-nograb", "-dograb", "-sync"};

// Accepts "--name value" and "--name=value".
bool take_value(const std::vector<std::string>& args, std::size_t& i, const std::string& name,
                std::string& value, std::string& error) {
  const std::string& a = args[i];
  // The "=" is part of the comparison: "--seed=5" gives "5" and "--seed=" an empty value, while
  // "--seeds" does not match.
  if (a.size() > name.size() && a.compare(0, name.size() + 1, name + "=") == 0) {
    value = a.substr(name.size() + 1);
    return true;
  }
  if (a != name) return false;
  if (i + 1 >= args.size()) {
    // True means that the option was recognised, not that a value was read. Returning false here
    // would let the caller go on and report an unknown option instead.
    error = name + " needs a value";
    return true;
  }
  // Moves the caller's index too, so its loop does not read the value as the next option.
  value = args[++i];
  return true;
}

// "http://host..." or "https://host...", the scheme in any case.
bool is_web_address(const std::string& a) {
  std::string lower;
  for (char c : a.substr(0, 8)) lower += static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
  for (const std::string scheme : {"http://", "https://"}) {
    if (lower.rfind(scheme, 0) == 0 && a.size() > scheme.size() &&
        std::string("/?#").find(a[scheme.size()]) == std::string::npos)
      return true;
  }
  return false;
}

}  // namespace

CommandLine parse_command_line(const std::vector<std::string>& args) {
  CommandLine cl;
  // Index 0 is the program's own name.
  for (std::size_t i = 1; i < args.size() && cl.error.empty(); ++i) {
    const std::string& a = args[i];
    std::string value;
    if (a == "--help" || a == "-h") {
      cl.help = true;
    } else if (a == "--version" || a == "-v") {
      cl.version = true;
    } else if (a == "--no-audio") {
      cl.no_audio = true;
    } else if (take_value(args, i, "--data-dir", value, cl.error)) {
      if (cl.error.empty()) {
        if (value.empty()) cl.error = "--data-dir needs a directory";
        cl.data_dir = value;
      }
    } else if (take_value(args, i, "--script", value, cl.error)) {
      if (cl.error.empty()) cl.script = value;
    } else if (take_value(args, i, "--frame-stats", value, cl.error)) {
      if (cl.error.empty() && value.empty()) cl.error = "--frame-stats needs a file";
      cl.frame_stats = value;
    } else if (take_value(args, i, "--time-service", value, cl.error)) {
      // An empty value passes and is stored, so main takes it in place of the build's address.
      if (cl.error.empty() && !value.empty() && !is_web_address(value))
        cl.error = "--time-service needs an http:// or https:// address, not '" + value + "'";
      cl.time_service = value;
    } else if (take_value(args, i, "--seed", value, cl.error)) {
      // A value with a rest, such as "12x", stops before its end, and one too large sets ec; both
      // are refused. If the value was missing, the error from take_value stands.
      const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), cl.seed);
      if (cl.error.empty() && (ec != std::errc() || end != value.data() + value.size()))
        cl.error =
            "--seed needs a whole number from 0 to 18446744073709551615, not '" + value + "'";
      cl.seed_given = true;
    } else if (qt_with_value.count(a) && i + 1 < args.size()) {
      // Steps over the value of Qt's option.
      ++i;
    } else if (qt_flags.count(a) || a.rfind("-qmljsdebugger=", 0) == 0) {
      // Qt's
    } else {
      // Bare words end here too, as does a Qt option whose value is missing at the end of the
      // line.
      cl.error = "unknown option '" + a + "' (see --help)";
    }
  }
  return cl;
}

const char* usage_text() {
  return "Usage: wuxin [options]\n"
         "\n"
         "  --data-dir DIR   keep the saves in DIR instead of the user's data folder\n"
         "  --seed N         seed of the game's dice (default: a new one each run)\n"
         "  --script FILE    play FILE as a script, then quit\n"
         "  --no-audio       play without sound\n"
         "  --frame-stats FILE  write each frame's time, duration and screen to FILE\n"
         "  --time-service URL  ask URL (http or https) for the date; empty: the device's date\n"
         "  --help           show this text\n"
         "  --version        show the version\n"
         "  -platform NAME   Qt's window system, e.g. offscreen\n";
}

}  // namespace wuxin
