#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    Log::setLevel(Log::Level::Warning);
    // Pictures are drawn by the software GL driver. Its worker threads keep thread storage of a library that it loads,
    // and the leak check at exit can fail on reading that storage, or not, as the memory happens to lie. Drawn on the
    // calling thread, the pictures are the same and the leak check sees every thread there is.
    setenv("LP_NUM_THREADS", "0", 0);
    return RUN_ALL_TESTS();
}
