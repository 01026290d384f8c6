#include "platform/core/Log.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    Log::setLevel(Log::Level::Warning);
    return RUN_ALL_TESTS();
}
