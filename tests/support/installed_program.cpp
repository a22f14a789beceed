/*
 * Copies the built program and its content into a separate folder, then runs it there through the
 * shell and keeps the exit code and the printed text. Each Run replaces the output of the last but
 * uses the same data folder.
 */
#include "support/installed_program.h"

#include "app/game.h"
#include "platform/scene/log.h"
#include "platform/storage/file_system.h"
#include "support/faulty_file_system.h"

#include <cstdlib>
#include <sys/wait.h>

namespace cw {

namespace fs = std::filesystem;

InstalledProgram::InstalledProgram(fs::path folder) : folder(std::move(folder))
{
    fs::copy(ExecutableFolder() / "critterworks", this->folder);
    fs::copy(FindContentFolder(), this->folder / "content", fs::copy_options::recursive);
}

int InstalledProgram::Run(const std::string& arguments, const std::string& prefix)
{
    // Starting from / keeps the program from finding files by way of the test's own working
    // folder.
    const int status = std::system(Format("cd / && env -u DISPLAY -u WAYLAND_DISPLAY {1} '{0}/critterworks' "
                                          "--data-dir '{0}/data' {2} >'{0}/output' 2>&1",
                                          folder.string(), prefix, arguments)
                                       .c_str());
    output = ReadFile(folder / "output");
    // std::system returns a wait status, which has to be unpacked to get the exit code.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace cw
