#pragma once

#include <filesystem>
#include <optional>

namespace wuxin {

// The per-user data directory (the platform's application data location), or the override
// given with --data-dir. Created when missing. Needs the QCoreApplication names set.
// Throws std::runtime_error when there is no such location or it cannot be created.
std::filesystem::path resolve_data_dir(const std::optional<std::filesystem::path>& override_dir);

// The platform's application data location, without creating it (empty when there is none).
std::filesystem::path default_data_dir();

}  // namespace wuxin
