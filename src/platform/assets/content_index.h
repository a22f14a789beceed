#pragma once

#include "platform/scene/node.h"

#include <filesystem>
#include <map>
#include <optional>

namespace cw {

/// The files under content/, listed once and each parsed at most once. It outlives the nodes it hands out, and may be
/// shared by applications that run one after another. Paths are relative, with forward slashes: "prefabs/lamp.yaml".
class ContentIndex {
public:
    /// Throws a DataError when the folder does not exist.
    explicit ContentIndex(const std::filesystem::path& folder);

    /// Adds a file that exists only in memory, or puts it in the place of one not yet in use.
    void AddText(const std::string& path, std::string text);

    bool Contains(const std::string& path) const { return files.contains(path); }
    /// In alphabetical order, without the prefix and the suffix.
    std::vector<std::string> List(std::string_view prefix, std::string_view suffix) const;
    /// These throw a DataError for a file that is absent, unreadable or malformed.
    const std::string& Text(const std::string& path);
    const Node& Yaml(const std::string& path);

private:
    struct File {
        std::filesystem::path location;
        std::optional<std::string> text;
        std::optional<Node> yaml;
    };

    std::map<std::string, File> files;
};

}  // namespace cw
