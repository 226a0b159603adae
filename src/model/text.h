// The model's text field: 16 bytes instead of a std::string's 32. Most of a
// record's texts are empty or short, so texts of up to 15 bytes are held in
// place and only longer ones take a heap block of their exact size.
#pragma once

#include <bit>
#include <compare>
#include <cstdint>
#include <cstring>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "util/value.h"

namespace model {

// Holds a text in 16 bytes: bytes 0-14 hold up to 15 characters in place and byte 15 holds how
// many of them are unused, or, for a longer text, bytes 0-7 hold a pointer to an exact-size heap
// block, bytes 8-14 its size and byte 15 the tag 0x80. Inline counts run only from 0 to 15, so
// they never equal the tag. Moves hand over the raw bytes, heap pointer included, and reset the
// source to empty, so exactly one Text owns each block. Every assignment goes through a fresh Text
// that is then moved in.
class Text {
    static_assert(std::endian::native == std::endian::little, "the size shares its last byte with the tag");

public:
    // An empty text is all zero bytes with raw_[15] = 15, so size() gives 15 - 15 = 0.
    Text() { clearInline(); }
    Text(const char* s) : Text(std::string_view(s)) {}
    Text(std::string_view s) { set(s); }
    Text(const std::string& s) : Text(std::string_view(s)) {}
    Text(const Text& o) : Text(o.view()) {}
    // Clearing the source keeps its destructor from freeing the block this text now owns.
    Text(Text&& o) noexcept {
        std::memcpy(raw_, o.raw_, sizeof raw_);
        o.clearInline();
    }
    Text& operator=(const Text& o) {
        if (this != &o) assign(o.view());
        return *this;
    }
    Text& operator=(Text&& o) noexcept {
        if (this != &o) {
            // Frees this text's own block before taking over o's bytes; without it that block
            // would leak.
            release();
            std::memcpy(raw_, o.raw_, sizeof raw_);
            o.clearInline();
        }
        return *this;
    }
    Text& operator=(std::string_view s) {
        assign(s);
        return *this;
    }
    Text& operator=(const std::string& s) { return *this = std::string_view(s); }
    Text& operator=(const char* s) { return *this = std::string_view(s); }
    ~Text() { release(); }

    const char* data() const { return onHeap() ? heapData() : raw_; }
    // An inline "abc" stores 12 unused bytes in raw_[15], so its size is 15 - 12 = 3.
    size_t size() const { return onHeap() ? heapSize() : kInline - static_cast<unsigned char>(raw_[kInline]); }
    bool empty() const { return size() == 0; }
    std::string_view view() const { return {data(), size()}; }
    operator std::string_view() const { return view(); }
    operator std::string() const { return str(); }
    std::string str() const { return std::string(view()); }
    char operator[](size_t i) const { return data()[i]; }
    char front() const { return data()[0]; }
    char back() const { return data()[size() - 1]; }
    size_t find(std::string_view s, size_t from = 0) const { return view().find(s, from); }
    size_t find(char c, size_t from = 0) const { return view().find(c, from); }
    std::string_view substr(size_t from, size_t n = std::string_view::npos) const { return view().substr(from, n); }
    void clear() { assign({}); }
    void assign(std::string_view s) {
        // s may lie inside this text: copy before releasing.
        Text copy(s);
        *this = std::move(copy);
    }

    friend bool operator==(const Text& a, const Text& b) { return a.view() == b.view(); }
    friend bool operator==(const Text& a, std::string_view b) { return a.view() == b; }
    friend bool operator==(const Text& a, const std::string& b) { return a.view() == b; }
    friend bool operator==(const Text& a, const char* b) { return a.view() == b; }
    friend auto operator<=>(const Text& a, const Text& b) { return a.view() <=> b.view(); }
    friend std::string operator+(const Text& a, std::string_view b) { return a.str().append(b); }
    friend std::string operator+(std::string a, const Text& b) { return a.append(b.view()); }
    friend std::string operator+(const char* a, const Text& b) { return std::string(a).append(b.view()); }
    friend std::ostream& operator<<(std::ostream& os, const Text& t) { return os << t.view(); }

private:
    static constexpr size_t kInline = 15;          // bytes held in place; raw_[15] says how many are unused
    static constexpr unsigned char kHeap = 0x80;   // raw_[15] of a text on the heap
    // The size may use only seven bytes, because the eighth byte of that word is the tag.
    static constexpr size_t kMaxHeapSize = (size_t{1} << 56) - 1;

    bool onHeap() const { return static_cast<unsigned char>(raw_[kInline]) == kHeap; }
    const char* heapData() const {
        const char* p;
        std::memcpy(&p, raw_, sizeof p);
        return p;
    }
    // The mask drops the tag byte: a 20-byte text has 20 in the low bytes and 0x80 on top, and the
    // mask yields 20.
    size_t heapSize() const {
        uint64_t word;
        std::memcpy(&word, raw_ + 8, sizeof word);
        return static_cast<size_t>(word & kMaxHeapSize);
    }
    void clearInline() {
        std::memset(raw_, 0, sizeof raw_);
        raw_[kInline] = static_cast<char>(kInline);
    }
    // Assumes raw_ holds no heap block; only the constructors call it, and assign reaches it
    // through a new Text.
    void set(std::string_view s) {
        if (s.size() <= kInline) {
            std::memset(raw_, 0, sizeof raw_);
            std::memcpy(raw_, s.data(), s.size());
            raw_[kInline] = static_cast<char>(kInline - s.size());
            return;
        }
        if (s.size() > kMaxHeapSize) throw std::length_error("text too long");
        // The block has no terminating zero, so a heap text's data() must be read with size() or
        // view().
        char* p = new char[s.size()];
        std::memcpy(p, s.data(), s.size());
        std::memcpy(raw_, &p, sizeof p);
        uint64_t word = static_cast<uint64_t>(s.size());
        // Only seven bytes are written, leaving byte 15 free for the tag set on the next line.
        std::memcpy(raw_ + 8, &word, 7);  // the low seven bytes (little-endian): the size
        raw_[kInline] = static_cast<char>(kHeap);
    }
    void release() {
        if (onHeap()) delete[] heapData();
        clearInline();
    }

    alignas(8) char raw_[16];
};

// Templates see a text as a view of the model's bytes.
inline util::Value toValue(const Text& t) { return util::Value::view(t.view()); }

}  // namespace model
