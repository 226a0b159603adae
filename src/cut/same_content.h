// Comparing a file on disk with a text without reading the file whole.
#pragma once

#include <string>
#include <string_view>

namespace cut {

// Whether the file at path holds exactly content, read a block at a time so
// that a large file is never held whole beside its new content. A file that
// cannot be read counts as different.
bool HoldsExactly(const std::string& path, std::string_view content);

}  // namespace cut
