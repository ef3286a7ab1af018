#pragma once

#include <set>
#include <string>

namespace wuxin {

// Every record path the game reads: its fixed files and each event's two records. The save tool
// verifies, exports and imports exactly these, so a new record owner is added here.
std::set<std::string> record_paths();

}  // namespace wuxin
