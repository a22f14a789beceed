/*
 * Converts between UTF-8 bytes and whole code points, reading and writing sequences of up to four
 * bytes.
 */
#include "platform/ui/text/utf8.h"

#include <bit>

namespace cw {
namespace {

constexpr int TailBits = 6;
constexpr unsigned TailMask = 0x3F;
constexpr unsigned TailMark = 0x80;
constexpr int LongestSequence = 4;

bool IsTail(char byte)
{
    return std::countl_one(static_cast<unsigned char>(byte)) == 1;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text)
{
    std::u32string letters;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i++]);
        // The number of leading one bits is the sequence length: 0 for ASCII, 2 to 4 for a lead
        // byte, and 1 for a stray tail, which is rejected below.
        const int length = std::countl_one(lead);
        char32_t letter = lead & (0x7F >> length);
        int missing = length == 0 ? 0 : length - 1;
        // Stops at a byte that is no tail without consuming it, so a cut-off sequence costs one
        // question mark and the next letter survives.
        for (; missing > 0 && i < text.size() && IsTail(text[i]); --missing)
            letter = letter << TailBits | (text[i++] & TailMask);
        const bool wellFormed = missing == 0 && length != 1 && length <= LongestSequence;
        letters += wellFormed ? letter : U'?';
    }
    return letters;
}

std::string EncodeUtf8(std::u32string_view letters)
{
    std::string text;
    for (const char32_t letter : letters) {
        const int tails = (letter >= 0x80) + (letter >= 0x800) + (letter >= 0x10000);
        // Only the low byte survives the cast: two tails give 0x3FE0, thus 0xE0. U+20AC becomes E2
        // 82 AC.
        const unsigned leadMark = tails == 0 ? 0 : 0xFF80 >> tails;
        text += static_cast<char>(leadMark | letter >> (tails * TailBits));
        for (int tail = tails - 1; tail >= 0; --tail)
            text += static_cast<char>(TailMark | (letter >> (tail * TailBits) & TailMask));
    }
    return text;
}

}  // namespace cw
