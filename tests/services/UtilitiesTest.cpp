/*
 * Pins down helpers that need no running game: reading numbers from JSON, formatting times and
 * scores, and plane geometry.
 */
#include "services/util/AgeMath.h"
#include "services/util/AgeVector.h"
#include "services/util/Utils.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

TEST(Utilities, NumbersAreReadThroughTheirText) {
    // Null reads as -1 and blanks are skipped. 4294967297 is 2^32 + 1, of which the low 32 bits,
    // 1, are kept.
    const std::pair<Json, int> readable[] = {{nullptr, -1}, {" 42 ", 42}, {"-7", -7},
                                             {"+7", 7},     {3.0, 3},     {"4294967297", 1}};
    for (const auto& [value, number] : readable) {
        EXPECT_EQ(Utils::Int(value), number) << value;
    }
    for (const char* text : {R"("")", "1.5", "true", "[1]", R"("1x")", "1e40", "18446744073709551615"}) {
        EXPECT_THROW(Utils::Int(Json::parse(text)), FormatError) << text;
    }
    EXPECT_EQ(Utils::Float("1.5"), 1.5f);
    EXPECT_THROW(Utils::Float("nan"), FormatError);
    EXPECT_EQ(Utils::IntList(Json::parse(R"(["1", 2, "-3"])")), (std::vector{1, 2, -3}));
    // Lists are stricter than single values: 2147483648, one above the int range, does not wrap
    // and null is not -1. TryRead turns the exception into false.
    for (const char* text : {"[2147483648]", "[null]", "{}"}) {
        EXPECT_FALSE(Utils::TryRead("a list", [&] { Utils::IntList(Json::parse(text)); })) << text;
    }
}

TEST(Utilities, CountdownsAndScoresAreFormatted) {
    // Fractions of a second are cut off, not rounded. Whole days drop out: 26h + 184s is a day and
    // 2:3:04. Negative spans show as zero.
    const std::pair<std::chrono::milliseconds, const char*> spans[] = {
        {7900ms, "0:07"}, {12min + 30s, "12:30"}, {1h + 5min + 9s, "1:5:09"}, {26h + 184s, "2:3:04"}, {-5s, "0:00"}};
    for (const auto& [span, text] : spans) {
        EXPECT_EQ(Utils::TimeSpanToString(span), text);
    }
    EXPECT_EQ(Utils::DivideString("123456"), "123 456");
    // Groups are counted from the right, so the short one comes first.
    EXPECT_EQ(Utils::DivideString("1234567", ".", 2), "1.23.45.67");
}

TEST(Utilities, PlaneGeometry) {
    AgeVector vector(6, 8);
    // The length is 10, so trimming to 5 halves both parts. A quarter turn then takes (x, y) to
    // (-y, x).
    vector.TrimLen(5);
    EXPECT_TRUE(vector.isEqual({3, 4}, 1e-5f));
    vector.RotDeg(90);
    EXPECT_TRUE(vector.isEqual({-4, 3}, 1e-5f));
    EXPECT_TRUE(AgeVector().Norm().isEqual({}, 0));
    EXPECT_FLOAT_EQ(AgeVector(0, -1).GetAngleDegNorm(), 270);
    // Touching end points count as crossing, parallels do not. The last line stands at x = 2,
    // beyond the end of the first at x = 1.
    EXPECT_TRUE(AgeMath::IsLinesCross(0, 0, 1, 0, 1, 0, 1, 1));
    EXPECT_FALSE(AgeMath::IsLinesCross(0, 0, 1, 0, 0, 1, 1, 1));
    EXPECT_FALSE(AgeMath::IsLinesCross(0, 0, 1, 0, 2, -1, 2, 1));
}

} // namespace
