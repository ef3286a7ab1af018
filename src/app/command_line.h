#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace wuxin {

struct CommandLine {
  std::optional<std::filesystem::path> data_dir;
  std::uint64_t seed = 0;
  bool seed_given = false;
  std::optional<std::filesystem::path> script;
  std::optional<std::filesystem::path> frame_stats;  // a line per frame shown goes there
  std::optional<std::string> time_service;  // replaces the build's address; empty: none
  bool no_audio = false;
  bool help = false;
  bool version = false;
  std::string error;  // set when the line cannot be used
};

// Reads the game's own options; Qt's options (-platform NAME and the like) are left to Qt.
CommandLine parse_command_line(const std::vector<std::string>& args);

const char* usage_text();

}  // namespace wuxin
