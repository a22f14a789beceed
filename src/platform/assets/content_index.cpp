/*
 * Maps relative paths to files and fills in the text and node tree of each on demand. The
 * constructor records only locations; Yaml goes through Text, parses the result with yaml-cpp and
 * converts it to Nodes that carry their file and line. Both stages are cached in the File, so
 * references handed out stay valid until AddText replaces it.
 */
#include "platform/assets/content_index.h"

#include "platform/scene/log.h"

#include <fstream>
#include <sstream>
#include <yaml-cpp/yaml.h>

namespace cw {
namespace {

/// Deep enough for any scene, and it stops an anchor that contains itself.
constexpr int MaxDepth = 100;

/// Takes over the entries of a map merged in with <<, except those that `map` sets itself.
void Merge(const Node& source, Node& map)
{
    // Runs after the map's own entries are in, so those win wherever << stands among them.
    for (const Node& entry : source.Entries())
        if (!map.Find(entry.key))
            map.children.push_back(entry);
}

Node Convert(const YAML::Node& source, const std::string& file, std::string key, int line, int depth)
{
    Node node{.line = line, .file = &file, .key = std::move(key)};
    if (depth > MaxDepth)
        node.Fail("nested too deeply");

    if (source.IsScalar()) {
        // yaml-cpp tags quoted scalars with "!", so a 7 in quotes becomes Text and a bare 7 a
        // Literal.
        node.kind = source.Tag() == "!" ? Node::Kind::Text : Node::Kind::Literal;
        node.text = source.Scalar();
    } else if (source.IsSequence()) {
        node.kind = Node::Kind::List;
        // Items take the key of their list. Marks count lines from 0, hence the 1 added.
        for (const YAML::Node& item : source)
            node.children.push_back(Convert(item, file, node.key, item.Mark().line + 1, depth + 1));
    } else if (source.IsMap()) {
        node.kind = Node::Kind::Map;
        Node merged;
        for (const auto& pair : source) {
            Node entry = Convert(pair.second, file, pair.first.Scalar(), pair.first.Mark().line + 1, depth + 1);
            if (node.Find(entry.key))
                entry.Fail("given twice");
            (entry.key == "<<" ? merged : node.children.emplace_back()) = std::move(entry);
        }
        Merge(merged, node);
    }
    return node;
}

}  // namespace

ContentIndex::ContentIndex(const std::filesystem::path& folder)
{
    if (!std::filesystem::is_directory(folder))
        throw DataError(Format("The content folder {} is missing", folder.string()));
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            files[entry.path().lexically_relative(folder).generic_string()].location = entry.path();
}

void ContentIndex::AddText(const std::string& path, std::string text)
{
    // Assigns a whole new File, which also drops any cached text and nodes.
    files[path] = {.text = std::move(text)};
}

std::vector<std::string> ContentIndex::List(std::string_view prefix, std::string_view suffix) const
{
    std::vector<std::string> names;
    // Subfolders stay in the name: with "data/" and ".yaml", "data/props/lamp.yaml" gives
    // "props/lamp".
    for (const auto& [path, file] : files)
        if (path.starts_with(prefix) && path.ends_with(suffix))
            names.push_back(path.substr(prefix.size(), path.size() - prefix.size() - suffix.size()));
    return names;
}

const std::string& ContentIndex::Text(const std::string& path)
{
    if (!Contains(path))
        throw DataError(Format("{}: no such content file", path));
    File& file = files.at(path);
    if (!file.text) {
        const std::ifstream stream(file.location, std::ios::binary);
        if (!stream)
            throw DataError(Format("{}: cannot be read", path));
        std::ostringstream contents;
        contents << stream.rdbuf();
        file.text = std::move(contents).str();
    }
    return *file.text;
}

const Node& ContentIndex::Yaml(const std::string& path)
{
    const std::string& text = Text(path);
    // Nodes keep a pointer to their file name, so Convert gets the key stored in the map, which
    // stays put, and not the caller's `path`.
    auto& [storedPath, file] = *files.find(path);
    try {
        if (!file.yaml)
            file.yaml = Convert(YAML::Load(text), storedPath, "", 1, 0);
    } catch (const YAML::Exception& error) {
        throw DataError(Format("{}:{}: {}", path, error.mark.line + 1, error.msg));
    }
    return *file.yaml;
}

}  // namespace cw
