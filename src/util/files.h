// Finding files in a project tree and taking paths apart. Paths are plain
// texts with "/" as the separator: they are joined and cut textually, never
// cleaned or made absolute.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "util/result.h"

namespace util {

// Every file below dir whose name ends with suffix, depth first, the entries
// of each directory in ascending byte order. An empty dir means ".". A path
// reads dir + "/" + name, so below "src/" it is "src//a.cvd". Directories
// that cannot be listed contribute nothing; symbolic links are never followed
// and are listed like files.
std::vector<std::string> FindFileBySuffix(std::string_view dir, std::string_view suffix);
// The same walk; a file matches when its name ends with filename.
std::vector<std::string> FindFileByName(std::string_view dir, std::string_view filename);

// The base name of s without its extension (up to the last "."). A view into s.
std::string_view FileStemName(std::string_view s);
// The text after the last "/" of s, all of s without one. A view into s.
std::string_view FileBaseName(std::string_view s);
// The text before the last "/" of s, empty without one. A view into s.
std::string_view FileDirName(std::string_view s);

// Whether a status query on path reports that nothing exists there
// (false when it exists or the query fails for another reason).
bool PathMissing(const std::string& path);
// The whole content of a regular file, or an error worded like "open x: no
// such file or directory" / "read x: is a directory" / "read x: not a regular
// file" (devices, FIFOs and sockets are refused without reading).
Result<std::string> ReadFile(const std::string& path);
// The system's text for an error number, first letter in lower case
// ("no such file or directory").
std::string ErrnoText(int err);

}  // namespace util
