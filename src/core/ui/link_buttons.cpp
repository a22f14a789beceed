/*
 * Lets scene wiring send the player to a web page, with the address either passed in by the caller
 * or fixed as a constant.
 */
#include "core/ui/link_buttons.h"

#include "platform/input/input.h"
#include "platform/scene/schema.h"
#include "platform/storage/operating_system.h"

namespace cw {

void UrlOpener::Describe(Schema<UrlOpener>& schema)
{
    schema.Action("OpenUrl", &UrlOpener::OpenUrl);
}

void UrlOpener::OpenUrl(const std::string& address)
{
    OpenURL(address);
}

void ExternalLinkButton::Describe(Schema<ExternalLinkButton>& schema)
{
    schema.Action("OpenLink", &ExternalLinkButton::OpenLink);
    schema.Action("FreeCursor", &ExternalLinkButton::FreeCursor);
}

void ExternalLinkButton::OpenLink()
{
    OpenURL(Address);
}

void ExternalLinkButton::FreeCursor()
{
    // Both calls are needed: a cursor that is visible but still locked cannot be moved to a
    // button.
    Cursor::SetLockState(CursorLockMode::None);
    Cursor::SetVisible(true);
}

}  // namespace cw
