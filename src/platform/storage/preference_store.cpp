/*
 * Holds the preferences in memory, turns them into JSON text for a commit and back, and repairs
 * single values that turn out to have the wrong type. The constructor parses the current file and
 * the one before it, and Parse takes a file whole or not at all. Typed reads go through FindAs,
 * which turns to ReplaceDamaged when a value does not convert. Changes meant for the disk raise
 * the unwritten flag for Storage. While a scratch copy exists, IsScratch picks the map that a key
 * belongs to.
 */
#include "platform/storage/preference_store.h"

#include "platform/scene/log.h"
#include "platform/storage/digest.h"
#include "platform/storage/storage_notices.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

namespace cw {
namespace {

using Json = nlohmann::json;

// Compares as double, which holds the limits of int and float exactly, so a JSON 3000000000 is
// refused as an int before the conversion could wrap it. For a float, min would be the smallest
// positive normal number, hence lowest.
template <class Number>
bool Fits(const Json& number)
{
    const auto value = number.get<double>();
    return value >= std::numeric_limits<Number>::lowest() && value <= std::numeric_limits<Number>::max();
}

// The JSON type picks the kind: 3 becomes an int and 3.0 a float. Null, booleans, arrays, objects
// and numbers out of range give nothing, and Parse then rejects the whole file.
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
/// The commit that wrote the file. Files from before commits have none.
constexpr std::string_view GenerationKey = "#generation";

// Invalid UTF-8 becomes a replacement character, where the default handler would throw. Serialize
// uses the same handler, so the digest agrees with the text that is read back.
std::string Printed(const Json& json)
{
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

/// Of the values as they read back from the file: a number counts the same whichever way it was written.
std::string DigestOf(const PreferenceStore::Values& values, std::optional<std::int64_t> generation)
{
    Digest digest;
    const auto add = [&](std::string_view text) { digest.Add(text); };
    if (generation) {
        add(Printed(GenerationKey));
        add(Format("{}", *generation));
    }
    for (const auto& [key, value] : values) {
        add(Printed(key));
        if (const std::string* text = std::get_if<std::string>(&value))
            add(Printed(*text));
        else if (const int* whole = std::get_if<int>(&value))
            add(Format("{}", static_cast<double>(*whole)));
        else
            add(Format("{}", static_cast<double>(std::get<float>(value))));
    }
    return digest.Text();
}

struct Parsed {
    PreferenceStore::Values values;
    std::int64_t generation = 0;
    bool verified = false;
};

/// Nothing unless the whole text is sound.
std::optional<Parsed> Parse(std::string_view text)
{
    // Our writer never gives a key twice; the parser would keep the last of them.
    std::set<std::string, std::less<>> keys;
    bool repeated = false;
    const Json json = Json::parse(
        text,
        [&](int depth, Json::parse_event_t event, Json& parsed) {
            if (depth == 1 && event == Json::parse_event_t::key && !keys.insert(parsed.get<std::string>()).second)
                repeated = true;
            return true;
        },
        false);
    if (!json.is_object() || repeated)
        return std::nullopt;
    Parsed parsed;
    std::optional<std::string> digest;
    std::optional<std::int64_t> generation;
    for (const auto& [key, entry] : json.items()) {
        if (key == DigestKey && entry.is_string()) {
            digest = entry.get<std::string>();
            continue;
        }
        if (key == GenerationKey && entry.is_number_integer() && entry.get<std::int64_t>() >= 0) {
            generation = entry.get<std::int64_t>();
            continue;
        }
        std::optional<PreferenceStore::Value> value = ParseValue(entry);
        // Only a well-formed digest and generation were taken above. A generation of -1 gets this
        // far as an int and is refused for its #.
        if (!value || key.starts_with('#'))
            return std::nullopt;
        parsed.values.emplace(key, std::move(*value));
    }
    // A generation without a digest could be a flipped bit that nothing else would show.
    if ((generation && !digest) || (digest && *digest != DigestOf(parsed.values, generation)))
        return std::nullopt;
    parsed.generation = generation.value_or(0);
    parsed.verified = digest.has_value();
    return parsed;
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
        // The largest int, 2147483647, rounds up to 2147483648 as a float, which no int can hold,
        // so the upper bound is the negated minimum, itself excluded. 7.0 gives 7; 7.5 and NaN
        // fail the trunc test.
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

PreferenceStore::PreferenceStore(CommittedFiles& files, const CommittedFiles::Opened& opened, bool ownsFolder)
    : files(&files), ownsFolder(ownsFolder)
{
    if (std::optional<Parsed> parsed = opened.preferences ? Parse(*opened.preferences) : std::nullopt) {
        values = std::move(parsed->values);
        verified = parsed->verified;
        readText = *opened.preferences;
    }
    // Parsed even when the current file is sound, since a value of the wrong type shows only when
    // its key is read.
    if (std::optional<Parsed> previous = opened.previousPreferences ? Parse(*opened.previousPreferences) : std::nullopt)
        previousValues = std::move(previous->values);
    if (!ownsFolder)
        Seal();
}

std::optional<std::int64_t> PreferenceStore::ReadGeneration(std::string_view text)
{
    const std::optional<Parsed> parsed = Parse(text);
    return parsed ? std::optional(parsed->generation) : std::nullopt;
}

/// A float always gets a decimal point or an exponent, which is what tells it from an integer when it is read.
std::string PreferenceStore::Serialize(std::int64_t generation) const
{
    Json json = Json::object();
    // Scratch changes stay out, as only the lasting map is read. A float widens to double and
    // reads back as the same float, so this digest matches the one that Parse computes.
    for (const auto& [key, value] : values)
        json[key] = std::visit([](const auto& held) { return Json(held); }, value);
    json[GenerationKey] = generation;
    json[DigestKey] = DigestOf(values, generation);
    return json.dump(2, ' ', false, Json::error_handler_t::replace);
}

bool PreferenceStore::IsScratch(std::string_view key) const
{
    return scratch && std::ranges::none_of(scratch->lastingPrefixes,
                                           [&](const std::string& prefix) { return key.starts_with(prefix); });
}

const PreferenceStore::Value* PreferenceStore::Find(std::string_view key) const
{
    // A key with a lasting prefix is read from the real map, although the scratch map began with a
    // copy of it. The returned pointer leads into the chosen map and must not be kept across an
    // erase or the end of the scratch.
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
    // If an int is asked for where a text is stored, and the previous file holds 12, this puts 12
    // in place, and later reads find it directly.
    ReplaceDamaged(key, Format("should hold {}", KindName(std::type_identity<T>{})),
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

void PreferenceStore::ReplaceDamaged(std::string_view key, std::string_view why,
                                     const std::function<bool(const Value&)>& fits)
{
    const BackedUpFile& file = files->File(CommittedFiles::Side::Preferences);
    const auto previous = previousValues.find(key);
    const bool restored = previous != previousValues.end() && fits(previous->second);
    Log::Warning("{} is damaged: '{}' {}; {}.", file.MainPath().string(), key, why,
                 restored ? "using its previous value" : "it has no previous value");
    // Both maps are repaired: the scratch map began as a copy of the other, and EndScratch would
    // otherwise bring the damaged value back.
    for (Values* source : {&values, scratch ? &scratch->values : nullptr}) {
        if (source && source->contains(key)) {
            if (restored)
                source->insert_or_assign(std::string(key), previous->second);
            else
                source->erase(source->find(key));
        }
    }
    unwritten = true;
    // The warning above comes for each damaged key, but the steps below run once per store, and
    // only if it owns the folder.
    if (std::exchange(damageFound, true) || !ownsFolder)
        return;
    // The damage came in with the file, which must not become a backup.
    files->KeepBackups();
    if (!readText.empty()) {
        // Written from the text read at the start, as a commit may have replaced the file since.
        if (const auto aside = file.KeepDamagedCopy(readText))
            Log::Info("The damaged preferences are kept as {}.", aside->filename().string());
    }
    StorageNotices::Post(
        "Part of your settings and progress was damaged on the disk; the previous copy of it is in use.");
}

void PreferenceStore::Set(std::string_view key, Value value)
{
    // Parse rejects a file with an unknown key that starts with #, so storing one would cost all
    // the values.
    if (key.starts_with('#')) {
        Log::Warning("'{}' cannot be a preference: no key starts with #.", key);
        return;
    }
    const Value* current = Find(key);
    // Equality includes the kind: 1 as an int and 1.0 as a float differ, so a change of kind is
    // stored.
    if (sealed || (current && *current == value))
        return;
    (IsScratch(key) ? scratch->values : values).insert_or_assign(std::string(key), std::move(value));
    // A scratch change needs no commit, but it must not hide an earlier lasting one.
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
    // Unlike Set and Erase, this empties the real map even during a scratch.
    values.clear();
    if (scratch)
        scratch->values.clear();
    unwritten = true;
}

}  // namespace cw
