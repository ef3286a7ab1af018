#pragma once

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "foundation/save_archive.h"

namespace wuxin {

class FileOps;

// Replacing a data folder's records all at once, to move a save in. The new records are
// staged in a folder inside the data folder and synced; a commit file, renamed into place,
// then decides the import; after it the staged files are moved over the old ones and the
// records the new save lacks are removed. A crash before the commit leaves the old records
// (the next start drops the staging), a crash after it is completed by the next start. Both
// run under the data-folder lock.
inline constexpr char import_staging_dir[] = "import-staging";

// Stages records, commits and moves them into dir; removes the records named in remove that
// are not among them. Completes an earlier interrupted import first. On an error before the
// commit the old records stay and the staging is dropped; after it, the next start completes.
std::error_code replace_records(const std::filesystem::path& dir,
                                const std::vector<ArchivedRecord>& records,
                                const std::vector<std::string>& remove, FileOps& ops);

enum class ImportRecovery {
  none,       // no import was under way
  dropped,    // one stopped before its commit: the old records stand
  completed,  // one stopped after its commit: the new records are now in place
};

// Run at start, before any record is read.
ImportRecovery finish_interrupted_import(const std::filesystem::path& dir, FileOps& ops,
                                         std::error_code& ec);

// True while an import waits to be completed or dropped (the folder's records may be a mix).
bool import_under_way(const std::filesystem::path& dir);

}  // namespace wuxin
