#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace cw {

/// What a guest must give to join: a few letters and digits that the host shows, new each time it hosts.
namespace JoinCode {

/// Ten letters: 50 random bits, so that guessing stays hopeless even at the pace at which a host weighs codes.
constexpr std::size_t Length = 10;
/// Neither 0 and O nor 1 and I, which read alike. Thirty-two of them, so each takes five random bits.
constexpr std::string_view Alphabet = "23456789ABCDEFGHJKLMNPQRSTUVWXYZ";

/// From the operating system's random source, so that no two runs, whatever their seed, share one. Nothing when the
/// system has no random numbers to give.
std::optional<std::string> Make();
/// As a host shows it: in two halves of five, which are easier to read out and to type.
std::string Grouped(std::string_view code);
/// As a player may type it: in either case, with spaces or dashes between.
std::string Tidy(std::string_view typed);
/// Takes as long whatever the first holds, so that the time of an answer tells a stranger nothing of the code.
bool Matches(std::string_view given, std::string_view code);

}  // namespace JoinCode
}  // namespace cw
