/*
 * Settles which folder the game keeps its data in. An override wins over the platform's location,
 * and the folder exists by the time its absolute path is returned.
 */
#include "foundation/data_dir.h"

#include <stdexcept>
#include <system_error>

#include <QStandardPaths>
#include <QString>

#include "foundation/utf8_path.h"

namespace wuxin {

std::filesystem::path default_data_dir() {
  const QString dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
  if (dir.isEmpty()) return {};
  return path_from_utf8(dir.toStdString());
}

std::filesystem::path resolve_data_dir(const std::optional<std::filesystem::path>& override_dir) {
  std::filesystem::path dir = override_dir ? *override_dir : default_data_dir();
  if (dir.empty()) throw std::runtime_error("no per-user data location on this system");
  std::error_code ec;
  dir = std::filesystem::absolute(dir, ec);
  // The steps share ec: a failed absolute() skips the creation, and the check below reports
  // whichever step failed.
  if (!ec) std::filesystem::create_directories(dir, ec);
  if (ec || !std::filesystem::is_directory(dir)) {
    throw std::runtime_error("cannot use the data directory " + utf8_of(dir) + ": " +
                             (ec ? ec.message() : std::string("not a directory")));
  }
  return dir;
}

}  // namespace wuxin
