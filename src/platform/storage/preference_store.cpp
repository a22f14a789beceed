#include "platform/storage/preference_store.h"

#include "platform/scene/log.h"
#include "platform/storage/damaged_copies.h"
#include "platform/storage/storage_notices.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace cw {
namespace {

using Json = nlohmann::json;

template <class Number>
bool Fits(const Json& number)
{
    const auto value = number.get<double>();
    return value >= std::numeric_limits<Number>::lowest() && value <= std::numeric_limits<Number>::max();
}

std::optional<PreferenceStore::Value> ParseValue(const Json& json)
{
    if (json.is_string())
        return json.get<std::string>();
    if (json.is_number_integer() && Fits<int>(json))
        return json.get<int>();
    if (json.is_number_float() && Fits<float>(json))
        return json.get<float>();
    return std::nullopt;
}

/// Written with the values, so that a flipped bit in a key or a value shows. Files from before it have none.
constexpr std::string_view DigestKey = "#digest";

std::string Printed(const Json& json)
{
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

/// Of the values as they read back from the file: a number counts the same whichever way it was written.
std::string DigestOf(const PreferenceStore::Values& values)
{
    std::uint64_t hash = 14695981039346656037ULL;
    const auto add = [&](std::string_view text) {
        for (const char c : text)
            hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
        hash = (hash ^ 0xffU) * 1099511628211ULL;
    };
    for (const auto& [key, value] : values) {
        add(Printed(key));
        if (const std::string* text = std::get_if<std::string>(&value))
            add(Printed(*text));
        else if (const int* whole = std::get_if<int>(&value))
            add(Format("{}", static_cast<double>(*whole)));
        else
            add(Format("{}", static_cast<double>(std::get<float>(value))));
    }
    return Format("{:016x}", hash);
}

/// Leaves `values` alone unless the whole text is sound.
bool Parse(std::string_view text, PreferenceStore::Values& values)
{
    const Json json = Json::parse(text, nullptr, false);
    if (!json.is_object())
        return false;
    PreferenceStore::Values parsed;
    std::optional<std::string> digest;
    for (const auto& [key, entry] : json.items()) {
        if (key == DigestKey && entry.is_string()) {
            digest = entry.get<std::string>();
            continue;
        }
        std::optional<PreferenceStore::Value> value = ParseValue(entry);
        if (!value || key.starts_with('#'))
            return false;
        parsed.emplace(key, std::move(*value));
    }
    if (digest && *digest != DigestOf(parsed))
        return false;
    values = std::move(parsed);
    return true;
}

/// A float always gets a decimal point or an exponent, which is what tells it from an integer when it is read.
std::string Serialize(const PreferenceStore::Values& values)
{
    Json json = Json::object();
    for (const auto& [key, value] : values)
        json[key] = std::visit([](const auto& held) { return Json(held); }, value);
    if (!values.empty())
        json[DigestKey] = DigestOf(values);
    return json.dump(2, ' ', false, Json::error_handler_t::replace);
}

/// What `value` means when a `T` is asked for, if it can mean one.
template <class T>
std::optional<T> Convert(const PreferenceStore::Value& value)
{
    if (const T* same = std::get_if<T>(&value))
        return *same;
    if constexpr (std::is_same_v<T, float>) {
        if (const int* whole = std::get_if<int>(&value))
            return static_cast<float>(*whole);
    } else if constexpr (std::is_same_v<T, int>) {
        const float* number = std::get_if<float>(&value);
        if (number && std::trunc(*number) == *number &&
            *number >= static_cast<float>(std::numeric_limits<int>::min()) &&
            *number < -static_cast<float>(std::numeric_limits<int>::min()))
            return static_cast<int>(*number);
    }
    return std::nullopt;
}

constexpr const char* KindName(std::type_identity<int>)
{
    return "a whole number";
}
constexpr const char* KindName(std::type_identity<float>)
{
    return "a number";
}
constexpr const char* KindName(std::type_identity<std::string>)
{
    return "a text";
}

}  // namespace

PreferenceStore::PreferenceStore(FileSystem& files, const std::filesystem::path& folder, bool ownsFolder)
    : files(&files), mainPath(folder / "preferences.json"), ownsFolder(ownsFolder), writer(Read(files, folder))
{
    if (!ownsFolder)
        Seal();
}

PreferenceStore::~PreferenceStore()
{
    WriteAndWait();
}

BackedUpFile PreferenceStore::Read(FileSystem& files, const std::filesystem::path& folder)
{
    BackedUpFile file(files, folder / "preferences.json", folder / "preferences.backup.json");
    const auto parse = [this](std::string_view text) { return Parse(text, values); };
    const auto keepText = [&](std::string_view text) {
        readText = text;
        return parse(text);
    };
    if (file.Exists()) {
        if (file.ReadMain(keepText)) {
            file.ReadBackup([this](std::string_view text) { return Parse(text, previousValues); });
            return file;
        }
        const std::optional<std::filesystem::path> aside =
            ownsFolder ? file.SetAsideMain() : std::optional<std::filesystem::path>();
        const bool restored = file.ReadBackup(parse);
        Log::Warning("{} is damaged; {}. {}", file.MainPath().string(),
                     restored ? "using the previous preferences" : "starting with none",
                     aside ? Format("It is kept as {}.", aside->filename().string()) : "It could not be kept.");
        StorageNotices::Post(restored ? "Your settings and progress were damaged on the disk, so the previous copy of "
                                        "them is in use."
                                      : "Your settings and progress were damaged on the disk, and there was no "
                                        "copy to use instead.");
    } else if (file.BackupExists()) {
        const bool restored = file.ReadBackup(parse);
        Log::Warning("{} is missing; {}.", file.MainPath().string(),
                     restored ? "using the previous preferences" : "its backup is damaged too, so starting with none");
        if (restored)
            StorageNotices::Post("Your settings and progress were missing, so the previous copy of them is in use.");
    }
    return file;
}

bool PreferenceStore::IsScratch(std::string_view key) const
{
    return scratch && std::ranges::none_of(scratch->lastingPrefixes,
                                           [&](const std::string& prefix) { return key.starts_with(prefix); });
}

const PreferenceStore::Value* PreferenceStore::Find(std::string_view key) const
{
    const Values& source = IsScratch(key) ? scratch->values : values;
    const auto found = source.find(key);
    return found != source.end() ? &found->second : nullptr;
}

template <class T>
std::optional<T> PreferenceStore::FindAs(std::string_view key)
{
    const Value* value = Find(key);
    if (!value)
        return std::nullopt;
    if (std::optional<T> converted = Convert<T>(*value))
        return converted;
    ReplaceDamaged(key, KindName(std::type_identity<T>{}),
                   [](const Value& previous) { return Convert<T>(previous).has_value(); });
    value = Find(key);
    return value ? Convert<T>(*value) : std::nullopt;
}

std::optional<int> PreferenceStore::FindInt(std::string_view key)
{
    return FindAs<int>(key);
}

std::optional<float> PreferenceStore::FindFloat(std::string_view key)
{
    return FindAs<float>(key);
}

std::optional<std::string> PreferenceStore::FindString(std::string_view key)
{
    return FindAs<std::string>(key);
}

void PreferenceStore::ReplaceDamaged(std::string_view key, const char* expected,
                                     const std::function<bool(const Value&)>& fits)
{
    const auto previous = previousValues.find(key);
    const bool restored = previous != previousValues.end() && fits(previous->second);
    Log::Warning("{} is damaged: '{}' should hold {}; {}.", mainPath.string(), key, expected,
                 restored ? "using its previous value" : "it has no previous value");
    for (Values* source : {&values, scratch ? &scratch->values : nullptr}) {
        if (source && source->contains(key)) {
            if (restored)
                source->insert_or_assign(std::string(key), previous->second);
            else
                source->erase(source->find(key));
        }
    }
    unwritten = true;
    if (std::exchange(damageFound, true) || !ownsFolder)
        return;
    // The damage came in with the main file, which must not become the backup.
    writer.KeepBackup();
    const std::filesystem::path aside = DamagedCopyName(*files, mainPath);
    if (!readText.empty() && !files->Replace(aside, readText))
        Log::Info("The damaged preferences are kept as {}.", aside.filename().string());
    RemoveOldDamagedCopies(*files, mainPath);
    StorageNotices::Post(
        "Part of your settings and progress was damaged on the disk; the previous copy of it is in use.");
}

void PreferenceStore::Set(std::string_view key, Value value)
{
    if (key.starts_with('#')) {
        Log::Warning("'{}' cannot be a preference: no key starts with #.", key);
        return;
    }
    const Value* current = Find(key);
    if (sealed || (current && *current == value))
        return;
    (IsScratch(key) ? scratch->values : values).insert_or_assign(std::string(key), std::move(value));
    unwritten = unwritten || !IsScratch(key);
}

void PreferenceStore::Erase(std::string_view key)
{
    if (sealed || !Find(key))
        return;
    (IsScratch(key) ? scratch->values : values).erase(std::string(key));
    unwritten = unwritten || !IsScratch(key);
}

void PreferenceStore::Clear()
{
    if (sealed)
        return;
    values.clear();
    if (scratch)
        scratch->values.clear();
    unwritten = true;
}

void PreferenceStore::Seal()
{
    sealed = true;
    RequestWrite();
}

void PreferenceStore::WriteIfRequested()
{
    CheckForFailedWrite();
    if (ownsFolder && std::exchange(writeRequested, false) && std::exchange(unwritten, false))
        writer.Submit(Serialize(values));
}

void PreferenceStore::WriteAndWait()
{
    writer.WaitUntilIdle();
    RequestWrite();
    WriteIfRequested();
    writer.WaitUntilIdle();
    CheckForFailedWrite();
}

void PreferenceStore::CheckForFailedWrite()
{
    const std::optional<std::error_code> outcome = writer.TakeOutcome();
    if (!outcome)
        return;
    if (*outcome) {
        Log::Error("The preferences could not be written: {}.", outcome->message());
        unwritten = true;
        StorageNotices::Hold(StorageNotices::Topic::Preferences,
                             Format("Settings and money cannot be saved: {}. The game keeps trying.",
                                    StorageNotices::Describe(*outcome)));
    } else {
        StorageNotices::Clear(StorageNotices::Topic::Preferences, "Settings and money are saved again.");
    }
}

}  // namespace cw
