/*
 * Passes calls on to the PreferenceStore of the current Storage, so no state is kept here. The
 * readers turn a missing or unusable value into the caller's fallback, while the setters change
 * values in memory only. Save and Seal go to Storage instead, because the disk is written there,
 * together with the world.
 */
#include "platform/storage/player_prefs.h"

#include "platform/scene/log.h"
#include "platform/storage/preference_store.h"
#include "platform/storage/storage.h"

#include <cmath>

namespace cw {
namespace {

PreferenceStore& Store()
{
    return Storage::Get().Preferences();
}

}  // namespace

bool PlayerPrefs::HasKey(std::string_view key)
{
    return Store().Find(key) != nullptr;
}

int PlayerPrefs::GetInt(std::string_view key, int fallback)
{
    return Store().FindInt(key).value_or(fallback);
}

float PlayerPrefs::GetFloat(std::string_view key, float fallback)
{
    return Store().FindFloat(key).value_or(fallback);
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view fallback)
{
    return Store().FindString(key).value_or(std::string(fallback));
}

void PlayerPrefs::SetInt(std::string_view key, int value)
{
    Store().Set(key, value);
}

void PlayerPrefs::SetFloat(std::string_view key, float value)
{
    // The JSON writer prints NaN and infinity as null, which ParseValue does not accept, so one
    // such value would make the whole file count as damaged at the next start.
    if (std::isfinite(value))
        Store().Set(key, value);
    else
        Log::Warning("The preference '{}' cannot be set to {}.", key, value);
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value)
{
    Store().Set(key, std::string(value));
}

void PlayerPrefs::DeleteKey(std::string_view key)
{
    Store().Erase(key);
}

bool PlayerPrefs::AreVerified()
{
    return Store().WasVerified();
}

void PlayerPrefs::ReplaceDamagedFloat(std::string_view key, std::string_view why,
                                      const std::function<bool(float)>& fits)
{
    Store().ReplaceDamaged(key, why, [&](const PreferenceStore::Value& previous) {
        if (const float* number = std::get_if<float>(&previous))
            return fits(*number);
        // The earlier file may hold the number as an integer: a stored 250 is tested as 250.0. A
        // text never passes.
        const int* whole = std::get_if<int>(&previous);
        return whole && fits(static_cast<float>(*whole));
    });
}

void PlayerPrefs::DeleteAll()
{
    Store().Clear();
}

void PlayerPrefs::Save()
{
    Storage::Get().RequestCommit();
}

void PlayerPrefs::Seal()
{
    Storage::Get().Seal();
}

void PlayerPrefs::BeginScratch(std::vector<std::string> lastingPrefixes)
{
    Store().BeginScratch(std::move(lastingPrefixes));
}

void PlayerPrefs::EndScratch()
{
    Store().EndScratch();
}

}  // namespace cw
