// SPDX-License-Identifier: GPL-3.0-or-later
#include "levora/report/utf8.h"

#include "levora/algorithms.h"

#include <algorithm>
#include <array>

namespace levora::report {

std::size_t utf8SequenceLength(std::string_view text) {
    if (text.empty()) {
        return 0;
    }
    const auto byte = [text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) {
        return 1;
    }
    std::size_t length = 0;
    unsigned char low = 0x80; // the range of the second byte, narrower after some leads
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : low;
        high = lead == 0xED ? 0x9F : high;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : low;
        high = lead == 0xF4 ? 0x8F : high;
    } else {
        return 0;
    }
    if (text.size() < length || byte(1) < low || byte(1) > high) {
        return 0;
    }
    for (std::size_t i = 2; i < length; ++i) {
        if (byte(i) < 0x80 || byte(i) > 0xBF) {
            return 0;
        }
    }
    return length;
}

bool isUtf8(std::string_view text) {
    while (!text.empty()) {
        const std::size_t length = utf8SequenceLength(text);
        if (length == 0) {
            return false;
        }
        text.remove_prefix(length);
    }
    return true;
}

} // namespace levora::report

namespace levora::report {
namespace {

struct CodeRange {
    char32_t first;
    char32_t last;
};

// Characters of East Asian width W or F (Unicode's EastAsianWidth.txt), in
// their main blocks.
constexpr std::array<CodeRange, 14> wideRanges = {{
    {0x1100, 0x115F},   // Hangul Jamo leading consonants
    {0x2E80, 0x303E},   // CJK radicals, Kangxi, ideographic description, CJK symbols
    {0x3041, 0x33FF},   // kana, Bopomofo, Hangul compatibility Jamo, CJK compatibility
    {0x3400, 0x4DBF},   // CJK extension A
    {0x4E00, 0x9FFF},   // CJK unified ideographs
    {0xA000, 0xA4CF},   // Yi
    {0xAC00, 0xD7A3},   // Hangul syllables
    {0xF900, 0xFAFF},   // CJK compatibility ideographs
    {0xFE30, 0xFE4F},   // CJK compatibility forms
    {0xFF00, 0xFF60},   // fullwidth forms
    {0xFFE0, 0xFFE6},   // fullwidth signs
    {0x1F300, 0x1F64F}, // pictographs and emoticons
    {0x1F900, 0x1F9FF}, // supplemental pictographs
    {0x20000, 0x3FFFD}, // CJK extensions B and on
}};

// Combining marks and zero-width characters, which take no column of their own.
constexpr std::array<CodeRange, 7> zeroWidthRanges = {{
    {0x0300, 0x036F}, // combining diacritical marks
    {0x1AB0, 0x1AFF}, // combining diacritical marks extended
    {0x1DC0, 0x1DFF}, // combining diacritical marks supplement
    {0x200B, 0x200F}, // zero-width space, joiners, direction marks
    {0x20D0, 0x20FF}, // combining marks for symbols
    {0xFE00, 0xFE0F}, // variation selectors
    {0xFE20, 0xFE2F}, // combining half marks
}};

template <std::size_t N>
bool within(const std::array<CodeRange, N>& ranges, char32_t code) {
    return levora::ranges::any_of(ranges,
                                  [code](const CodeRange& r) { return code >= r.first && code <= r.last; });
}

char32_t codePoint(std::string_view sequence) {
    constexpr std::array<unsigned, 5> leadMasks = {0, 0x7F, 0x1F, 0x0F, 0x07};
    auto code = static_cast<char32_t>(static_cast<unsigned char>(sequence[0]) & leadMasks.at(sequence.size()));
    for (std::size_t i = 1; i < sequence.size(); ++i) {
        code = (code << 6U) | (static_cast<unsigned char>(sequence[i]) & 0x3FU);
    }
    return code;
}

} // namespace

std::size_t displayWidth(std::string_view text) {
    std::size_t width = 0;
    while (!text.empty()) {
        const std::size_t length = std::max<std::size_t>(utf8SequenceLength(text), 1);
        const char32_t code = utf8SequenceLength(text) == 0 ? U'?' : codePoint(text.substr(0, length));
        if (within(wideRanges, code)) {
            width += 2;
        } else if (!within(zeroWidthRanges, code)) {
            width += 1;
        }
        text.remove_prefix(length);
    }
    return width;
}

} // namespace levora::report
