#pragma once

#include <filesystem>
#include <optional>

namespace wuxin {

// The per-user data directory (the platform's application data location), or the override
// given with --data-dir. Created when missing. Needs the QCoreApplication names set.
std::filesystem::path resolve_data_dir(const std::optional<std::filesystem::path>& override_dir);

}  // namespace wuxin
