/*
 * Makes join codes from the system's random bytes, splits them for display, brings typed ones back
 * to the plain form and compares the two.
 */
#include "platform/online/join_code.h"

#include <array>
#include <cctype>
#include <cerrno>

#ifdef _WIN32
#include <windows.h>

#include <bcrypt.h>
#else
#include <sys/random.h>
#endif

namespace cw {
namespace {

template <std::size_t Size>
std::optional<std::array<unsigned char, Size>> RandomBytes()
{
    std::array<unsigned char, Size> bytes{};
#ifdef _WIN32
    const bool filled = BCRYPT_SUCCESS(
        BCryptGenRandom(nullptr, bytes.data(), static_cast<ULONG>(bytes.size()), BCRYPT_USE_SYSTEM_PREFERRED_RNG));
#else
    std::size_t done = 0;
    while (done < bytes.size()) {
        // The call may give fewer bytes than asked for, or be interrupted by a signal. The loop
        // then goes on from where it stopped; other errors end it with the array unfilled.
        const ssize_t got = getrandom(bytes.data() + done, bytes.size() - done, 0);
        if (got < 0 && errno != EINTR)
            break;
        done += got > 0 ? static_cast<std::size_t>(got) : 0;
    }
    const bool filled = done == bytes.size();
#endif
    return filled ? std::optional(bytes) : std::nullopt;
}

}  // namespace

std::optional<std::string> JoinCode::Make()
{
    static_assert(Alphabet.size() == 32);
    const auto bytes = RandomBytes<Length>();
    if (!bytes)
        return std::nullopt;
    std::string code;
    // 256 is a multiple of 32, so each letter is equally likely; an alphabet of another size could
    // favour its first letters. A byte of 70 gives index 6, the letter 8.
    for (const unsigned char byte : *bytes)
        code += Alphabet[byte % Alphabet.size()];
    return code;
}

std::string JoinCode::Grouped(std::string_view code)
{
    // An odd length gives the first half the extra letter: five letters are shown as three, a dash
    // and two.
    const std::size_t half = (code.size() + 1) / 2;
    return code.size() < 2 ? std::string(code)
                           : std::string(code.substr(0, half)) + '-' + std::string(code.substr(half));
}

std::string JoinCode::Tidy(std::string_view typed)
{
    std::string tidy;
    for (const unsigned char c : typed)
        if (!std::isspace(c) && c != '-')
            tidy += static_cast<char>(std::toupper(c));
    return tidy;
}

bool JoinCode::Matches(std::string_view given, std::string_view code)
{
    // Without this an empty code would match an empty guess, and the remainder below would divide
    // by zero.
    if (code.empty())
        return false;
    // Bits are only ever added, so a difference in length or in one letter cannot be undone later.
    // The loop has no early exit, and the remainder keeps the index in range when the guess is
    // longer.
    std::size_t difference = given.size() ^ code.size();
    for (std::size_t i = 0; i < given.size(); ++i)
        difference |= static_cast<unsigned char>(given[i]) ^ static_cast<unsigned char>(code[i % code.size()]);
    return difference == 0;
}

}  // namespace cw
