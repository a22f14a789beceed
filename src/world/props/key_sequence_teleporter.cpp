/*
 * Teleports the player to a fixed pose, either when their collider enters the trigger or when the
 * recent key presses spell the code. Update records at most one key a frame, turns the record into
 * text and searches it for the code. Both ways end in Teleport, which fires onTeleported only
 * after the player has been moved.
 */
#include "world/props/key_sequence_teleporter.h"

#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/scene/schema.h"
#include "player/controller/player_character_controller.h"
#include "player/motor/capsule_character_motor.h"

namespace cw {

namespace {

/// Seconds without a key after which the word must be begun again.
constexpr float TypingTimeout = 5;
/// How many other keys may fall among the word's letters.
constexpr std::size_t SpareKeys = 5;

}  // namespace

void KeySequenceTeleporter::Describe(Schema<KeySequenceTeleporter>& schema)
{
    using Self = KeySequenceTeleporter;
    schema.Field("targetPosition", &Self::targetPosition);
    schema.Field("targetRotation", &Self::targetRotation);
    schema.Field("code", &Self::code);
    schema.Field("onTeleported", &Self::onTeleported);
    schema.Action("Teleport", &Self::Teleport);
}

void KeySequenceTeleporter::Teleport()
{
    // The move goes through the motor, so a player without one counts as no player: a warning is
    // logged and the event does not fire.
    const auto player = PlayerCharacterController::Instance();
    if (!player || !player->CapsuleMotor) {
        Log::Warning("{} finds no player to move", DebugName());
        return;
    }
    player->CapsuleMotor->Teleport(targetPosition, targetRotation);
    Log::Info("{} moved the player", DebugName());
    onTeleported.Invoke();
}

void KeySequenceTeleporter::OnTriggerEnter(Collider& other)
{
    if (other.GetComponent<PlayerCharacterController>())
        Teleport();
}

void KeySequenceTeleporter::Update()
{
    if (code.empty() || !Input::AnyKeyDown())
        return;
    RecordKey();
    // The code may stand anywhere in the recorded text but its letters must be adjacent there. For
    // "zoom", the text "azoom" matches and "zoxom" does not.
    if (TypedText().find(code) != std::string::npos) {
        Teleport();
        // Without this the word would still be in the record, and the next key press would
        // teleport the player again.
        typedKeys.clear();
    }
    // One key at most is added a frame, so dropping one is enough to hold the limit. For "zoom"
    // that is 4 + 5 = 9 keys: the tenth is still searched, then the oldest goes.
    if (typedKeys.size() > code.size() + SpareKeys)
        typedKeys.erase(typedKeys.begin());
}

void KeySequenceTeleporter::RecordKey()
{
    // The pause is measured from the previous key press, not from the start of the word, so slow
    // but steady typing still works.
    if (Time::Now() - lastKeyTime > TypingTimeout)
        typedKeys.clear();
    lastKeyTime = Time::Now();
    const auto allKeys = AllKeyCodes();
    // When several keys go down in the same frame, only the first in the order of AllKeyCodes is
    // recorded.
    if (const auto pressed = std::ranges::find_if(allKeys, Input::GetKeyDown); pressed != allKeys.end())
        typedKeys.push_back(*pressed);
}

std::string KeySequenceTeleporter::TypedText() const
{
    std::string text;
    // Keys whose names are longer than one character add nothing to the text, so they can fall
    // between two letters without breaking the word. Letters are lowered here, which is why a code
    // with capitals would never match.
    for (const KeyCode key : typedKeys)
        if (const std::string_view name = KeyCodeName(key); name.size() == 1)
            text += static_cast<char>(std::tolower(name.front()));
    return text;
}

}  // namespace cw
