/*
 * Checks that the message for a missing display fits on one line, and names both the problem and
 * two ways out, a desktop session and xvfb-run.
 */
#include "start_up_texts.h"

#include <gtest/gtest.h>

#include <string>

namespace corvantis {
namespace {

TEST(NoDisplayMessage, IsOneLineThatSaysWhatToDo) {
    const std::string message = kNoDisplayMessage;
    EXPECT_EQ(message.find('\n'), std::string::npos);
    EXPECT_NE(message.find("no display found"), std::string::npos);
    EXPECT_NE(message.find("desktop session"), std::string::npos);
    EXPECT_NE(message.find("xvfb-run"), std::string::npos);
}

}  // namespace
}  // namespace corvantis
