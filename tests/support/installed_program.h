#pragma once

#include <filesystem>
#include <string>

namespace cw {

/// The real program, installed in a folder of its own beside a copy of the shipped content. Its data folder is `data`
/// in there.
class InstalledProgram {
public:
    /// Copies the program and the content into `folder`, which must exist.
    explicit InstalledProgram(std::filesystem::path folder);

    /// Runs it without a display and returns the exit code, or -1 when it did not exit. `prefix` may set variables or
    /// name a program to run it through. What it printed is in `output`.
    int Run(const std::string& arguments, const std::string& prefix = "");

    std::filesystem::path folder;
    std::string output;
};

}  // namespace cw
