#pragma once

#include "platform/scene/behaviour.h"

namespace cw {

/// Opens a web page in the player's browser. Anything but an http or https address is refused.
class UrlOpener : public Behaviour {
public:
    static void Describe(Schema<UrlOpener>& schema);

    void OpenUrl(const std::string& address);
};

/// Opens the page of the licence under which the game's font is used.
class ExternalLinkButton : public Behaviour {
public:
    static constexpr const char* Address = "https://openfontlicense.org/";

    static void Describe(Schema<ExternalLinkButton>& schema);

    void OpenLink();
    void FreeCursor();
};

}  // namespace cw
