/*
 * Splits a template text into tokens that are views of the text, switching between two modes.
 * Outside actions, text() scans to the next left delimiter; inside one, insideAction() reads one
 * token per call until the right delimiter. run() repeats whichever mode inAction_ selects until
 * done_ is set, either by reaching the end of the text or by fail(), and then appends Eof. Trim
 * markers next to delimiters cut the neighbouring whitespace out of Text tokens, and comments are
 * skipped without producing any token. Line numbers come from lineOf, which only scans forward, so
 * tokens must be emitted in ascending offset order.
 */
#include "engine/lexer.h"

#include "util/format.h"
#include "util/utf8.h"

namespace engine::detail {

namespace {

constexpr std::string_view kLeftComment = "/*";
constexpr std::string_view kRightComment = "*/";
constexpr size_t kTrimMarkerLen = 2;  // "- " after a left delimiter, " -" before a right one

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Letters beyond ASCII: everything printable except the punctuation and
// symbol blocks, which keeps delimiters such as « and » out of names.
bool isLetterBeyondAscii(char32_t r) {
    if (r < 0xC0) return r == 0xAA || r == 0xB5 || r == 0xBA;
    if (r == 0xD7 || r == 0xF7) return false;
    if (r >= 0x2000 && r <= 0x2BFF) return false;  // punctuation, currency, arrows, math, shapes
    if (r >= 0x3000 && r <= 0x303F) return false;  // CJK punctuation
    if (r >= 0xFE30 && r <= 0xFE6F) return false;  // compatibility forms
    if (r >= 0xFF00 && r <= 0xFF20) return false;  // fullwidth punctuation
    if (r == util::utf8::kRuneError) return false;
    return util::utf8::isPrint(r);
}

struct Keyword {
    std::string_view word;
    Tok type;
};

// identifier() scans this table linearly. true and false are absent because they become Bool
// tokens, and a lone dot becomes Dot in fieldOrVariable.
constexpr Keyword kKeywords[] = {
    {"block", Tok::Block}, {"break", Tok::Break},   {"continue", Tok::Continue}, {"define", Tok::Define},
    {"else", Tok::Else},   {"end", Tok::End},       {"if", Tok::If},             {"nil", Tok::Nil},
    {"range", Tok::Range}, {"template", Tok::Template}, {"with", Tok::With},
};

class Lexer {
public:
    Lexer(std::string_view text, const LexOptions& o, std::string& message)
        : in_(text), opt_(o), message_(message) {}

    // Eof is appended even after an Error token, at the end offset of the text, so the list always
    // ends in Eof.
    std::vector<Token> run() {
        while (!done_) {
            if (inAction_) {
                insideAction();
            } else {
                text();
            }
        }
        emitAt(Tok::Eof, in_.size(), in_.size());
        return std::move(tokens_);
    }

private:
    // Line of byte offset `pos`; offsets are asked for in ascending order.
    uint32_t lineOf(size_t pos) {
        for (; linePos_ < pos && linePos_ < in_.size(); ++linePos_)
            if (in_[linePos_] == '\n') ++line_;
        return line_;
    }

    // Unlike emit, this leaves start_ alone, for tokens whose bounds differ from start_ and pos_,
    // such as trimmed text or Eof.
    void emitAt(Tok t, size_t from, size_t to) {
        tokens_.push_back(Token{t, static_cast<uint32_t>(from), lineOf(from), in_.substr(from, to - from)});
    }
    void emit(Tok t) {
        emitAt(t, start_, pos_);
        start_ = pos_;
    }
    // The Error token's text views the caller's string, not the local argument, so the string must
    // outlive the tokens. Setting done_ makes run() stop and append Eof.
    void fail(std::string message) {
        message_ = std::move(message);
        tokens_.push_back(Token{Tok::Error, static_cast<uint32_t>(start_), lineOf(start_), message_});
        done_ = true;
    }

    bool at(std::string_view s) const { return in_.substr(pos_).starts_with(s); }
    bool atEnd() const { return pos_ >= in_.size(); }
    char peekByte() const { return atEnd() ? '\0' : in_[pos_]; }
    util::utf8::Decoded peekRune() const { return util::utf8::decode(in_.substr(pos_)); }

    // The blank is required, so "{{-3}}" starts a negative number while "{{- 3}}" trims.
    bool hasLeftTrimMarker(size_t p) const {
        return p + 1 < in_.size() && in_[p] == '-' && isSpace(in_[p + 1]);
    }
    bool hasRightTrimMarker(size_t p) const {
        return p + 1 < in_.size() && isSpace(in_[p]) && in_[p + 1] == '-';
    }
    // Whether a right delimiter starts here, with or without a trim marker.
    bool atRightDelim(bool& trim) const {
        if (hasRightTrimMarker(pos_) && in_.substr(pos_ + kTrimMarkerLen).starts_with(opt_.right)) {
            trim = true;
            return true;
        }
        trim = false;
        return at(opt_.right);
    }
    size_t leadingSpace(size_t p) const {
        size_t q = p;
        while (q < in_.size() && isSpace(in_[q])) ++q;
        return q - p;
    }

    // Plain text up to the next left delimiter.
    void text() {
        // If no left delimiter remains, the rest of the input becomes one Text token, possibly
        // none if empty, and lexing ends.
        size_t x = in_.find(opt_.left, pos_);
        if (x == std::string_view::npos) {
            pos_ = in_.size();
            if (pos_ > start_) emit(Tok::Text);
            done_ = true;
            return;
        }
        size_t end = x;
        // A left trim marker drops the whitespace before the delimiter, never reaching back past
        // start_. For example, "a  {{- x}}" yields the Text "a". If everything is trimmed, no Text
        // token is emitted.
        if (hasLeftTrimMarker(x + opt_.left.size()))
            while (end > start_ && isSpace(in_[end - 1])) --end;
        if (end > start_) emitAt(Tok::Text, start_, end);
        pos_ = start_ = x;
        leftDelim();
    }

    void leftDelim() {
        pos_ += opt_.left.size();
        size_t afterMarker = hasLeftTrimMarker(pos_) ? kTrimMarkerLen : 0;
        // Comments are detected before LeftDelim is emitted, so a comment action leaves no tokens
        // at all.
        if (in_.substr(pos_ + afterMarker).starts_with(kLeftComment)) {
            pos_ += afterMarker;
            start_ = pos_;
            comment();
            return;
        }
        // The delimiter token covers only the delimiter, and the marker is skipped afterwards. The
        // paren count starts again at 0 for each action.
        emit(Tok::LeftDelim);
        pos_ += afterMarker;
        start_ = pos_;
        inAction_ = true;
        parenDepth_ = 0;
    }

    void comment() {
        pos_ += kLeftComment.size();
        size_t x = in_.find(kRightComment, pos_);
        if (x == std::string_view::npos) return fail("unclosed comment");
        pos_ = x + kRightComment.size();
        bool trim = false;
        if (!atRightDelim(trim)) return fail("comment ends before closing delimiter");
        if (trim) pos_ += kTrimMarkerLen;
        pos_ += opt_.right.size();
        if (trim) pos_ += leadingSpace(pos_);
        start_ = pos_;
    }

    void rightDelim(bool trim) {
        // Moving start_ past the marker keeps " -" out of the RightDelim token's text.
        if (trim) {
            pos_ += kTrimMarkerLen;
            start_ = pos_;
        }
        pos_ += opt_.right.size();
        emit(Tok::RightDelim);
        // The whitespace after a trimming delimiter is skipped, so the next Text token begins
        // after it.
        if (trim) pos_ += leadingSpace(pos_);
        start_ = pos_;
        inAction_ = false;
    }

    void insideAction() {
        bool trim = false;
        // The right delimiter is checked before anything else, and every paren opened in the
        // action must be closed by then.
        if (atRightDelim(trim)) {
            if (parenDepth_ > 0) return fail("unclosed left paren");
            return rightDelim(trim);
        }
        if (atEnd()) return fail("unclosed action");
        char c = in_[pos_];
        if (isSpace(c)) return space();
        switch (c) {
            case '=': ++pos_; return emit(Tok::Assign);
            case ':':
                ++pos_;
                if (peekByte() != '=') return fail("expected :=");
                ++pos_;
                return emit(Tok::Declare);
            case '|': ++pos_; return emit(Tok::Pipe);
            case '"': return quote();
            case '`': return rawQuote();
            // The '$' is consumed here, so the token reads "$" or "$name".
            case '$': ++pos_; return fieldOrVariable(Tok::Variable);
            case '\'': return charConstant();
            case '.':
                // A dot followed by a digit starts a number such as .5. Otherwise the token is a
                // field like ".Name" or a lone dot.
                if (pos_ + 1 >= in_.size() || in_[pos_ + 1] < '0' || in_[pos_ + 1] > '9') {
                    ++pos_;
                    return fieldOrVariable(Tok::Field);
                }
                return number();
            case '(':
                ++pos_;
                ++parenDepth_;
                return emit(Tok::LeftParen);
            case ')':
                ++pos_;
                if (--parenDepth_ < 0) return fail("unexpected right paren U+0029 ')'");
                return emit(Tok::RightParen);
            default: break;
        }
        // A sign is read as part of a number constant, so "-2" is one Number token.
        if (c == '+' || c == '-' || (c >= '0' && c <= '9')) return number();
        auto r = peekRune();
        if (isAlphaNumeric(r.rune)) return identifier();
        // Any other printable ASCII byte, such as ',', becomes a one-byte Char token. Anything
        // else fails, with the rune printed in U+ form.
        if (r.rune < 0x80 && r.rune >= 0x20 && r.rune < 0x7F) {
            ++pos_;
            return emit(Tok::Char);
        }
        fail(util::Sprintf("unrecognized character in action: %#U", {util::Value::integer(r.rune)}));
    }

    void space() {
        size_t n = 0;
        while (!atEnd() && isSpace(in_[pos_])) {
            if (in_[pos_] == '\n' && !opt_.allowNewlineInAction) return fail("newline in action");
            ++pos_;
            ++n;
        }
        // A space may begin the trim marker of the closing delimiter.
        if (hasRightTrimMarker(pos_ - 1) && in_.substr(pos_ - 1 + kTrimMarkerLen).starts_with(opt_.right)) {
            --pos_;
            if (n == 1) return;  // only the marker's blank: the delimiter comes next
        }
        emit(Tok::Space);
    }

    // A name may only end at the end of the text, a space, one of . , | : ( ) or the right
    // delimiter.
    bool atTerminator() const {
        if (atEnd()) return true;
        char c = in_[pos_];
        if (isSpace(c)) return true;
        switch (c) {
            case '.': case ',': case '|': case ':': case ')': case '(': return true;
            default: return at(opt_.right);
        }
    }

    // Moves past letters, digits and underscores; returns the character that stopped it.
    char32_t skipAlphaNumeric() {
        for (;;) {
            util::utf8::Decoded r = peekRune();
            if (r.width == 0 || !isAlphaNumeric(r.rune)) return r.rune;
            pos_ += r.width;
        }
    }

    // After '.' or '$': the name, if any.
    void fieldOrVariable(Tok type) {
        // A '.' or '$' with no name becomes Dot or a bare Variable.
        if (atTerminator()) return emit(type == Tok::Variable ? Tok::Variable : Tok::Dot);
        // Since '.' is a terminator, ".a.b" lexes as two Field tokens, while ".a-b" fails with a
        // bad character '-'.
        if (char32_t stop = skipAlphaNumeric(); !atTerminator()) return badCharacter(stop);
        emit(type);
    }

    void identifier() {
        if (char32_t stop = skipAlphaNumeric(); !atTerminator()) return badCharacter(stop);
        std::string_view word = in_.substr(start_, pos_ - start_);
        for (const auto& k : kKeywords)
            if (k.word == word) return emit(k.type);
        emit(word == "true" || word == "false" ? Tok::Bool : Tok::Identifier);
    }

    void badCharacter(char32_t r) { fail(util::Sprintf("bad character %#U", {util::Value::integer(r)})); }

    // A string or character constant: up to the closing quote, with
    // backslash escapes, on one line.
    void quoted(char close, const char* unterminated, Tok tok) {
        ++pos_;
        for (;;) {
            if (atEnd()) return fail(unterminated);
            char c = in_[pos_++];
            if (c == '\\') {
                if (atEnd() || in_[pos_] == '\n') return fail(unterminated);
                ++pos_;
            } else if (c == '\n') {
                return fail(unterminated);
            } else if (c == close) {
                break;
            }
        }
        emit(tok);
    }

    void quote() { quoted('"', "unterminated quoted string", Tok::String); }

    // A raw string runs to the next backquote, may span lines and has no escapes.
    void rawQuote() {
        size_t x = in_.find('`', pos_ + 1);
        if (x == std::string_view::npos) return fail("unterminated raw quoted string");
        pos_ = x + 1;
        emit(Tok::RawString);
    }

    void charConstant() { quoted('\'', "unterminated character constant", Tok::CharConstant); }

    bool accept(std::string_view valid) {
        if (!atEnd() && valid.find(in_[pos_]) != std::string_view::npos) {
            ++pos_;
            return true;
        }
        return false;
    }
    void acceptRun(std::string_view valid) {
        while (accept(valid)) {
        }
    }

    // Scans the longest text that looks like a number; false when a letter
    // or digit follows it.
    bool scanNumber() {
        accept("+-");
        std::string_view digits = "0123456789_";
        if (accept("0")) {
            if (accept("xX")) {
                digits = "0123456789abcdefABCDEF_";
            } else if (accept("oO")) {
                digits = "01234567_";
            } else if (accept("bB")) {
                digits = "01_";
            }
        }
        acceptRun(digits);
        if (accept(".")) acceptRun(digits);
        // Size 11 is the decimal digit set and size 23 the hex set, so 'e' exponents follow only
        // decimal digits and 'p' exponents only hex ones. For example, "0x1p-2" is scanned whole,
        // and octal or binary numbers take neither exponent.
        if (digits.size() == 11 && accept("eE")) {
            accept("+-");
            acceptRun("0123456789_");
        }
        if (digits.size() == 23 && accept("pP")) {
            accept("+-");
            acceptRun("0123456789_");
        }
        accept("i");
        auto r = peekRune();
        // The offending rune is included in the text so the message shows it. For example, "12ab"
        // reports "12a".
        if (r.width > 0 && isAlphaNumeric(r.rune)) {
            pos_ += r.width;
            return false;
        }
        return true;
    }

    void number() {
        if (!scanNumber()) return badNumber();
        char c = peekByte();
        // A sign right after a constant starts the imaginary part. "1+2i" is one Number token,
        // while "1+2" fails with the text "1+2".
        if (c == '+' || c == '-') {
            // A complex constant such as 1+2i: no blanks, ends in 'i'.
            if (!scanNumber() || in_[pos_ - 1] != 'i') return badNumber();
        }
        emit(Tok::Number);
    }

    void badNumber() {
        fail(util::Sprintf("bad number syntax: %q", {util::Value::view(in_.substr(start_, pos_ - start_))}));
    }

    // A view of the caller's text. The tokens view it as well, so the text must outlive them.
    std::string_view in_;
    LexOptions opt_;
    std::string& message_;
    std::vector<Token> tokens_;
    size_t pos_ = 0;
    // The first byte of the token being read. pos_ is the scanning position, always at or after
    // it.
    size_t start_ = 0;
    size_t linePos_ = 0;
    uint32_t line_ = 1;
    int parenDepth_ = 0;
    bool inAction_ = false;
    bool done_ = false;
};

}  // namespace

// ASCII letters, digits and '_'. Beyond ASCII, isLetterBeyondAscii decides.
bool isAlphaNumeric(char32_t r) {
    if (r < 0x80) return r == '_' || (r >= 'a' && r <= 'z') || (r >= 'A' && r <= 'Z') || (r >= '0' && r <= '9');
    return isLetterBeyondAscii(r);
}

std::vector<Token> lex(std::string_view text, const LexOptions& options, std::string& message) {
    return Lexer(text, options, message).run();
}

// This relies on the enum order: every type declared from Block onward, Dot included, prints as
// <val>. Other values longer than 10 bytes are quoted from their first 10 bytes and followed by
// "...".
std::string describe(const Token& t) {
    switch (t.type) {
        case Tok::Eof: return "EOF";
        case Tok::Error: return std::string(t.val);
        default: break;
    }
    if (t.type >= Tok::Block) return "<" + std::string(t.val) + ">";
    if (t.val.size() > 10) return util::Sprintf("%.10q...", {util::Value::view(t.val)});
    return util::Sprintf("%q", {util::Value::view(t.val)});
}

}  // namespace engine::detail
