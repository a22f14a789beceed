/*
 * Checks that a web address with query, escape and fragment passes, and that IsWebAddress and
 * OpenURL both refuse input that is empty, hostless, of another scheme, or holds blanks, newlines
 * or backquotes.
 */
#include "platform/storage/operating_system.h"

#include <gtest/gtest.h>

namespace cw {
namespace {

TEST(OperatingSystem, OpensNothingButWebAddresses)
{
    EXPECT_TRUE(IsWebAddress("https://example.org/a?b=c&d=%20#e"));
    for (const char* url :
         {"", "https://", "file:///etc/passwd", "--help", "javascript:alert(1)", " http://example.org",
          "http://example.org/a b", "http://example.org/\n", "http://example.org/`id`"})
        EXPECT_FALSE(IsWebAddress(url) || OpenURL(url)) << url;
}

}  // namespace
}  // namespace cw
