/*
 * Builds a button for each choice on waking, then swaps the live rig whenever one is clicked. A
 * button carries just its index, and Pick looks the choice up in the list at that moment, so the
 * list must keep its order once the buttons exist. The panel key shows and hides the panel between
 * picks.
 */
#include "examples/controllers/controller_picker.h"

#include "platform/input/input.h"
#include "platform/scene/schema.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace cw {

void ControllerPicker::Choice::Describe(Schema<Choice>& schema)
{
    schema.Field("rig", &Choice::rig);
    schema.Field("help", &Choice::help);
}

void ControllerPicker::Describe(Schema<ControllerPicker>& schema)
{
    schema.Field("choices", &ControllerPicker::choices);
    schema.Field("panel", &ControllerPicker::panel);
    schema.Field("panelKey", &ControllerPicker::panelKey);
    schema.Field("buttonList", &ControllerPicker::buttonList);
    schema.Field("buttonPrefab", &ControllerPicker::buttonPrefab);
    schema.Field("titleLabel", &ControllerPicker::titleLabel);
    schema.Field("helpLabel", &ControllerPicker::helpLabel);
}

void ControllerPicker::Awake()
{
    for (int index = 0; index < std::ssize(choices); ++index) {
        const Ref<GameObject> button = Instantiate(buttonPrefab, buttonList);
        button->SetName(choices[index].rig->Name());
        button->GetComponent<Text>()->text = button->Name();
        // The index is captured by value: by reference, the buttons would share a loop variable
        // that is gone by the time of a click.
        button->GetComponent<Button>()->onClick.AddListener(this, [this, index] { Pick(index); });
    }
    // With an empty list this returns at once, and no rig is made.
    Pick(0);
}

void ControllerPicker::Update()
{
    // A stopped clock while this panel is closed means that something else paused the game, so the
    // key is ignored. With the panel open the key still closes it, even at scale 0.
    const bool pausedByAnotherMenu = Time::Scale() == 0 && !panel->ActiveSelf();
    if (Input::GetKeyDown(panelKey) && !pausedByAnotherMenu)
        panel->SetActive(!panel->ActiveSelf());
}

void ControllerPicker::Pick(int index)
{
    if (index < 0 || index >= std::ssize(choices))
        return;
    const Choice& choice = choices[index];
    // At once, so that the new rig's components find the places of the player and the camera free.
    DestroyImmediate(current);
    current = Instantiate(choice.rig);
    // The copy is made from an inactive rig, so it has to be switched on here.
    current->SetActive(true);

    titleLabel->text = choice.rig->Name();
    helpLabel->text = choice.help;
    panel->SetActive(false);
}

}  // namespace cw
