#include "platform/storage/preference_store.h"

#include "platform/scene/log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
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

/// Leaves `values` alone unless the whole text is sound.
bool Parse(std::string_view text, PreferenceStore::Values& values)
{
    const Json json = Json::parse(text, nullptr, false);
    if (!json.is_object())
        return false;
    PreferenceStore::Values parsed;
    for (const auto& [key, entry] : json.items()) {
        std::optional<PreferenceStore::Value> value = ParseValue(entry);
        if (!value)
            return false;
        parsed.emplace(key, std::move(*value));
    }
    values = std::move(parsed);
    return true;
}

/// A float always gets a decimal point or an exponent, which is what tells it from an integer when it is read.
std::string Serialize(const PreferenceStore::Values& values)
{
    Json json = Json::object();
    for (const auto& [key, value] : values)
        json[key] = std::visit([](const auto& held) { return Json(held); }, value);
    return json.dump(2, ' ', false, Json::error_handler_t::replace);
}

}  // namespace

PreferenceStore::PreferenceStore(FileSystem& files, const std::filesystem::path& folder) : writer(Read(files, folder))
{}

PreferenceStore::~PreferenceStore()
{
    WriteAndWait();
}

BackedUpFile PreferenceStore::Read(FileSystem& files, const std::filesystem::path& folder)
{
    BackedUpFile file(files, folder / "preferences.json", folder / "preferences.backup.json");
    const auto parse = [this](std::string_view text) { return Parse(text, values); };
    if (file.Exists() && !file.ReadMain(parse)) {
        Log::Warning("{} is damaged; {}.", file.MainPath().string(),
                     file.ReadBackup(parse) ? "using the previous preferences" : "starting with none");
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

void PreferenceStore::Set(std::string_view key, Value value)
{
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
    if (std::exchange(writeRequested, false) && std::exchange(unwritten, false))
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
    if (const std::error_code error = writer.TakeError()) {
        Log::Error("The preferences could not be written: {}.", error.message());
        unwritten = true;
    }
}

}  // namespace cw
