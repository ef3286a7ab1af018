#pragma once

#include <filesystem>
#include <set>
#include <string>

namespace wuxin {

// Every fixed record path the game reads: its fixed files and each event's two records. The
// save tool verifies, exports and imports these and the files of the game log, so a new record
// owner is added here.
std::set<std::string> record_paths();

// Whether rel is a record the game reads: one of record_paths(), or a segment or the summary of
// the game log, whose number grows with play.
bool is_game_record(const std::string& rel);

// The records of the data folder dir that the game reads: record_paths() and the files of the
// log that lie there.
std::set<std::string> record_paths(const std::filesystem::path& dir);

}  // namespace wuxin
