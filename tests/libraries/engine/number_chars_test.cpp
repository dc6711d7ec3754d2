// SPDX-License-Identifier: GPL-3.0-or-later
// Holds the {fmt} and strtod path of the number texts, which builds use whose
// standard library lacks the floating-point to_chars and from_chars, to the
// standard functions' results, byte for byte, on doubles of every magnitude.
#include "number_chars_fmt.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace levora::chars {
namespace {

// A million doubles, a tenth of them under the sanitizers.
#if defined(__SANITIZE_ADDRESS__)
constexpr int randomCount = 33'000;
#else
constexpr int randomCount = 330'000;
#endif
constexpr int mostDecimals = 15;
constexpr double fixedBelow = 1e40;

// A double and the decimals to write it with in fixed notation.
struct Sample {
    double value;
    int decimals;
};

// Doubles of every magnitude: powers of ten and their neighbours, halves of
// the last decimal of a fixed precision (exact ties), random bit patterns
// over all exponents (subnormals, infinities and NaNs among them), money-like
// amounts, the edges where whole numbers stop being exact, and both zeros.
std::vector<Sample> samples() {
    std::vector<Sample> values;
    for (const double value : {0.0, -0.0, 1e15, 1e16, 1e17, 0x1p53, 0x1p53 + 2, 123456789012345680.0,
                               std::numeric_limits<double>::max(), std::numeric_limits<double>::denorm_min()}) {
        values.push_back({value, 2});
    }
    std::mt19937_64 random(20261214);
    const auto decimals = [&] { return static_cast<int>(random() % (mostDecimals + 1)); };
    for (int power = -330; power <= 310; ++power) {
        double value = 0;
        const std::string text = "1e" + std::to_string(power);
        std::from_chars(text.data(), text.data() + text.size(), value);
        for (const double near :
             {value, std::nextafter(value, 0.0), std::nextafter(value, std::numeric_limits<double>::infinity())}) {
            values.push_back({near, decimals()});
        }
    }
    for (int i = 0; i < randomCount; ++i) {
        const auto sign = (random() & 1U) != 0 ? -1.0 : 1.0;
        const int tie = decimals();
        const int money = decimals();
        values.push_back({std::bit_cast<double>(random()), decimals()});
        values.push_back({sign * std::ldexp(static_cast<double>((random() % 100'000) * 2 + 1), -(tie + 1)), tie});
        values.push_back({sign * static_cast<double>(random() % 100'000'000) / std::pow(10.0, money), money});
    }
    return values;
}

using Buffer = std::array<char, 400>;
using Write = std::function<std::to_chars_result(char*, char*, double)>;
using Read = std::function<std::from_chars_result(const char*, const char*, double&)>;

// A write's text, or its error.
std::string_view written(const Write& write, Buffer& buffer, double value, std::size_t size = 400) {
    const auto result = write(buffer.data(), buffer.data() + size, value);
    return result.ec == std::errc{} ? std::string_view(buffer.data(), result.ptr) : "value too large";
}

// A read's value bits (of 42 where it leaves the value alone), end and error.
std::tuple<std::uint64_t, std::ptrdiff_t, std::errc> read(const Read& reader, std::string_view text) {
    double value = 42;
    const auto result = reader(text.data(), text.data() + text.size(), value);
    return {std::bit_cast<std::uint64_t>(value), result.ptr - text.data(), result.ec};
}

class NumberChars : public testing::Test {
protected:
    template <class Result>
    void expectSame(std::string_view what, double value, const Result& standard, const Result& fmt) {
        if (standard != fmt && ++failures_ <= 20) {
            ADD_FAILURE() << what << " of " << std::bit_cast<std::uint64_t>(value) << ": standard "
                          << testing::PrintToString(standard) << ", fmt " << testing::PrintToString(fmt);
        }
    }
    int failures_ = 0;
};

const Read standardGeneral = [](const char* f, const char* l, double& v) { return std::from_chars(f, l, v); };
const Read standardFixed = [](const char* f, const char* l, double& v) {
    return std::from_chars(f, l, v, std::chars_format::fixed);
};
const Write standardShortest = [](char* f, char* l, double v) { return std::to_chars(f, l, v); };

TEST_F(NumberChars, FmtPathWritesAndReadsAsTheStandardLibrary) {
    const std::vector<std::tuple<std::string_view, Write, Write>> writes = {
        {"shortest", standardShortest, detail::writeShortest},
        {"general 15",
         [](char* f, char* l, double v) { return std::to_chars(f, l, v, std::chars_format::general, 15); },
         [](char* f, char* l, double v) { return detail::writeGeneral(f, l, v, 15); }}};
    Buffer a{};
    Buffer b{};
    for (const auto [value, decimals] : samples()) {
        for (const auto& [name, standard, fmt] : writes) {
            expectSame(name, value, written(standard, a, value), written(fmt, b, value));
        }
        // Fixed notation where its text fits the program's buffers (beyond
        // them {fmt} takes long to find the digits it then cannot write).
        if (std::fabs(value) < fixedBelow) {
            const int d = decimals;
            expectSame(
                "fixed", value,
                written([d](char* f, char* l,
                            double v) { return std::to_chars(f, l, v, std::chars_format::fixed, d); },
                        a, value),
                written([d](char* f, char* l, double v) { return detail::writeFixed(f, l, v, d); }, b, value));
        }
        // The shortest text reads back to the value itself, and the fixed
        // reading stops where an exponent starts.
        const std::string_view shortest = written(standardShortest, a, value);
        const auto standardRead = read(standardGeneral, shortest);
        expectSame("read", value, standardRead, read(detail::readGeneral, shortest));
        expectSame("read fixed", value, read(standardFixed, shortest), read(detail::readFixed, shortest));
        if (!std::isnan(value)) {
            expectSame("round trip", value, std::get<0>(standardRead), std::bit_cast<std::uint64_t>(value));
        }
    }
    // A buffer too small is an error on both paths.
    expectSame("too small", 0.125, written(standardShortest, a, 0.125, 4),
               written(detail::writeShortest, b, 0.125, 4));
    for (const std::string_view text : {"", "-", "+1", ".", "1e", "inf", "nan", "1e999", "1e-999", " 1", "-.5e+3x",
                                        "5.", "-INFINITY", "nan(x_1)", "nan(", "0x1p3", "1e+", "-0", "0e999"}) {
        expectSame(text, 0, read(standardGeneral, text), read(detail::readGeneral, text));
        expectSame(text, 0, read(standardFixed, text), read(detail::readFixed, text));
    }
    EXPECT_EQ(failures_, 0);
}

} // namespace
} // namespace levora::chars
