#include <gtest/gtest.h>

#include <clocale>

int main(int argc, char** argv)
{
    // Tests start in the C locale, as the program does; tests that need another one set it themselves.
    std::setlocale(LC_ALL, "C");
    // A death test runs the program again rather than fork it: a forked child
    // holds only the forking thread, while the sanitizers still count the others.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
