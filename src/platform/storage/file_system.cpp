#include "platform/storage/file_system.h"

namespace cw {

std::error_code FileSystem::Replace(const Path& path, std::string_view contents)
{
    Path temporary = path;
    temporary += ".tmp";
    std::error_code error = Write(temporary, contents);
    if (!error)
        error = Rename(temporary, path);
    if (error)
        Remove(temporary);
    return error;
}

}  // namespace cw
