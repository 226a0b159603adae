// UTF-8 decoding and encoding with Go's conventions: a byte that does not
// start a valid sequence (overlong forms, surrogates and values above
// U+10FFFF included) decodes as U+FFFD with width 1, and counts as one
// character wherever characters are counted.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace util::utf8 {

inline constexpr char32_t kRuneError = 0xFFFD;
inline constexpr char32_t kMaxRune = 0x10FFFF;

struct Decoded {
    char32_t rune;
    size_t width;  // bytes consumed; 0 only for an empty input
};

// The character at the start of `s`.
Decoded decode(std::string_view s);

// True for a code point that can be encoded (not a surrogate, not above U+10FFFF).
inline bool validRune(char32_t r) { return r <= kMaxRune && (r < 0xD800 || r > 0xDFFF); }

// Appends the encoding of `r`; an invalid code point is written as U+FFFD.
void append(std::string& out, char32_t r);

// Number of bytes `append` writes for `r`.
size_t runeLength(char32_t r);

// Number of characters in `s`, each invalid byte counting as one.
size_t runeCount(std::string_view s);

// The byte length of the first `n` characters of `s` (all of `s` when it has fewer).
size_t prefixBytes(std::string_view s, size_t n);

// Printable characters: letters, marks, numbers, punctuation, symbols and
// the ASCII space (the same set as Go's unicode.IsPrint).
bool isPrint(char32_t r);

}  // namespace util::utf8
