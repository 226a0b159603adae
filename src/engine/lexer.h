// The lexer: cuts a template text into tokens, each a view of the text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine::detail {

enum class Tok : uint8_t {
    Error,       // val is the message; the last token but EOF
    Eof,
    Text,        // plain text outside actions (after trimming)
    LeftDelim,
    RightDelim,
    Space,       // a run of blanks, tabs and line breaks inside an action
    Bool,        // true, false
    Char,        // a printable ASCII character without a meaning of its own, e.g. ','
    CharConstant,  // 'a'
    Number,
    String,      // "..." with its quotes
    RawString,   // `...` with its quotes
    Field,       // .Name
    Identifier,  // a function name
    Variable,    // $ or $name
    Assign,      // =
    Declare,     // :=
    Pipe,        // |
    LeftParen,
    RightParen,
    // Keywords, printed as <word> in messages.
    Block,
    Break,
    Continue,
    Define,
    Dot,
    Else,
    End,
    If,
    Nil,
    Range,
    Template,
    With,
};

struct Token {
    Tok type;
    uint32_t pos;   // byte offset in the text
    uint32_t line;  // 1-based line of the token's first byte
    std::string_view val;
};

// How a token reads in a parse error: EOF, the message of an error token,
// <keyword>, or the quoted text (shortened when long).
std::string describe(const Token& t);

struct LexOptions {
    std::string_view left;
    std::string_view right;
    bool allowNewlineInAction;
};

// All tokens of `text`, ending with an Eof token, or with an Error token
// (whose text is kept in `message`, which must outlive the tokens) followed by Eof.
std::vector<Token> lex(std::string_view text, const LexOptions& options, std::string& message);

// Character classes of identifiers (Go's letters, digits and '_').
bool isAlphaNumeric(char32_t r);

}  // namespace engine::detail
