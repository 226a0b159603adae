/*
 * Parses a template text into the named trees of a Set, following Go's template syntax. `parse`
 * copies the text and the caller's functions into a new Set, then runs a `Parser` on the engine's
 * stack. `Parser` lexes the whole text once and walks the tokens by index with recursive descent.
 * `run` splits top-level `{{define}}` clauses from the root items, and `itemList` gathers items
 * until an `{{end}}` or `{{else}}`, which the enclosing construct then judges. Branches,
 * pipelines, commands, operands and terms build the nodes, with the literal helpers at the top
 * decoding strings and numbers. Only the first fault is kept in `error_`, and every step checks
 * `failed()` before going on.
 */
#include "engine/parser.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <utility>

#include "engine/builtins.h"
#include "engine/lexer.h"
#include "engine/stack.h"
#include "util/format.h"
#include "util/text.h"
#include "util/utf8.h"

namespace engine::detail {

namespace {

// ---- Literals ----------------------------------------------------------

int hexDigit(char c) {
    // Gives the value 0 to 15 of a hex digit in either case, or -1, which callers use both to
    // reject a character and to compare against the base; 'C' gives 12.
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// ASCII-only lowering, so that base prefixes such as 0X and 0x and the hex float marker match in
// either case.
char lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + ('a' - 'A')) : c; }

// One character of a quoted literal at the start of `s`, escapes resolved.
// `quote` is the literal's quote character. `isByte` tells that the value
// is a single byte (\x and octal escapes) rather than a character.
bool unquoteOne(std::string_view& s, char quote, char32_t& value, bool& isByte) {
    isByte = false;
    if (s.empty()) return false;
    char c = s[0];
    // An unescaped quote of the literal's own kind cannot stand inside its text. Backquoted text
    // never comes here.
    if (c == quote && (quote == '\'' || quote == '"')) return false;
    // A non-ASCII byte starts a UTF-8 sequence, decoded as one rune; all its bytes are consumed,
    // for example both bytes of "é".
    if (static_cast<unsigned char>(c) >= 0x80) {
        auto d = util::utf8::decode(s);
        value = d.rune;
        s.remove_prefix(d.width);
        return true;
    }
    if (c != '\\') {
        value = static_cast<unsigned char>(c);
        s.remove_prefix(1);
        return true;
    }
    // A backslash with nothing after it is malformed.
    if (s.size() < 2) return false;
    char e = s[1];
    s.remove_prefix(2);
    switch (e) {
        case 'a': value = '\a'; return true;
        case 'b': value = '\b'; return true;
        case 'f': value = '\f'; return true;
        case 'n': value = '\n'; return true;
        case 'r': value = '\r'; return true;
        case 't': value = '\t'; return true;
        case 'v': value = '\v'; return true;
        case '\\': value = '\\'; return true;
        case '\'':
        case '"':
            // \' is valid only in a character constant, and \" only in a double-quoted string.
            if (e != quote) return false;
            value = static_cast<unsigned char>(e);
            return true;
        case 'x':
        case 'u':
        case 'U': {
            size_t n = e == 'x' ? 2 : e == 'u' ? 4 : 8;
            if (s.size() < n) return false;
            uint32_t v = 0;
            for (size_t k = 0; k < n; ++k) {
                int d = hexDigit(s[k]);
                if (d < 0) return false;
                v = v * 16 + static_cast<uint32_t>(d);
            }
            s.remove_prefix(n);
            if (e == 'x') {
                isByte = true;
            } else if (!util::utf8::validRune(v)) {
                return false;
            }
            value = v;
            return true;
        }
        default:
            // An octal escape is exactly three octal digits, the first of them being `e`; \101
            // gives 65.
            if (e < '0' || e > '7' || s.size() < 2) return false;
            uint32_t v = static_cast<uint32_t>(e - '0');
            for (size_t k = 0; k < 2; ++k) {
                if (s[k] < '0' || s[k] > '7') return false;
                v = v * 8 + static_cast<uint32_t>(s[k] - '0');
            }
            // Three octal digits can reach 511, but a byte stops at 255, so \400 (256) is
            // rejected.
            if (v > 255) return false;
            s.remove_prefix(2);
            value = v;
            isByte = true;
            return true;
    }
}

// Go's rules for underscores in number literals: each one stands between
// two digits, a base prefix counting as a digit.
bool underscoresOk(std::string_view s) {
    size_t i = 0;
    if (!s.empty() && (s[0] == '+' || s[0] == '-')) i = 1;
    // `saw` holds the class of the last character: '^' for the start, '0' for a digit, '_' for an
    // underscore, '!' for anything else. A leading underscore therefore fails.
    char saw = '^';
    bool hex = false;
    if (s.size() >= i + 2 && s[i] == '0') {
        char p = lower(s[i + 1]);
        if (p == 'b' || p == 'o' || p == 'x') {
            i += 2;
            // The prefix counts as a digit, so "0x_1f" passes.
            saw = '0';
            hex = p == 'x';
        }
    }
    for (; i < s.size(); ++i) {
        char c = s[i];
        // Letters count as digits only after 0x. In "1_e5" the 'e' follows an underscore, so it
        // fails.
        if ((c >= '0' && c <= '9') || (hex && hexDigit(c) >= 0)) {
            saw = '0';
        } else if (c == '_') {
            if (saw != '0') return false;
            saw = '_';
        } else {
            // An underscore before a non-digit fails, as in "1_.5".
            if (saw == '_') return false;
            saw = '!';
        }
    }
    // A trailing underscore also fails.
    return saw != '_';
}

// An unsigned integer literal with an optional base prefix (0x, 0o, 0b, or
// a leading 0 for octal) and underscores.
bool parseUnsigned(std::string_view s, uint64_t& out) {
    // Underscores are checked on the full text, prefix included, before the prefix is stripped
    // below.
    if (s.empty() || !underscoresOk(s)) return false;
    unsigned base = 10;
    if (s[0] == '0' && s.size() > 1) {
        char p = lower(s[1]);
        if (p == 'x' || p == 'o' || p == 'b') {
            base = p == 'x' ? 16 : p == 'o' ? 8 : 2;
            s.remove_prefix(2);
        } else {
            // A leading 0 followed by anything other than a prefix letter means octal, so "017"
            // gives 15 and "08" is rejected. A lone "0" stays decimal because its size is 1.
            base = 8;
            s.remove_prefix(1);
        }
    }
    uint64_t v = 0;
    bool any = false;
    for (char c : s) {
        if (c == '_') continue;
        int d = hexDigit(c);
        // Rejects any digit outside the base, such as '9' in octal, as well as signs and other
        // non-digits, for which `hexDigit` gives -1.
        if (d < 0 || static_cast<unsigned>(d) >= base) return false;
        // Tests that v * base + d fits before computing it. In base 10, v = 1844674407370955161
        // and d = 6 exceed (UINT64_MAX - 6) / 10 = 1844674407370955160, so 18446744073709551616
        // fails.
        if (v > (UINT64_MAX - static_cast<unsigned>(d)) / base) return false;
        v = v * base + static_cast<unsigned>(d);
        any = true;
    }
    if (!any && base != 8) return false;  // "0x" alone; a lone "0" is octal zero
    out = v;
    return true;
}

bool parseSigned(std::string_view s, int64_t& out) {
    bool neg = false;
    if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
        neg = s[0] == '-';
        s.remove_prefix(1);
    }
    uint64_t u = 0;
    // Only one sign is stripped, so "+-5" fails here because '-' is no digit.
    if (!parseUnsigned(s, u)) return false;
    constexpr uint64_t limit = uint64_t{1} << 63;
    if (neg) {
        // The negative range reaches 2^63, whose value is INT64_MIN. Negating it as an int64_t
        // would overflow, hence the special case. Positive values must stay below 2^63.
        if (u > limit) return false;
        out = u == limit ? INT64_MIN : -static_cast<int64_t>(u);
    } else {
        if (u >= limit) return false;
        out = static_cast<int64_t>(u);
    }
    return true;
}

// A floating-point literal: decimal with optional exponent, or hexadecimal
// with a mandatory p exponent; underscores between digits.
bool parseFloating(std::string_view s, double& out) {
    // Underscores are validated on the raw text and then dropped, so `from_chars` sees plain
    // digits.
    if (!underscoresOk(s)) return false;
    std::string t;
    t.reserve(s.size());
    for (char c : s)
        if (c != '_') t.push_back(c);
    std::string_view v = t;
    bool neg = false;
    if (!v.empty() && (v[0] == '+' || v[0] == '-')) {
        neg = v[0] == '-';
        v.remove_prefix(1);
    }
    // `from_chars` accepts no leading '+', so the sign is taken off by hand. A second sign, as in
    // "--1", is rejected here.
    if (v.empty() || v[0] == '+' || v[0] == '-') return false;
    auto fmt = std::chars_format::general;
    if (v.size() > 1 && v[0] == '0' && lower(v[1]) == 'x') {
        // Go requires a p exponent in hex floats, and the chars_format::hex mode of `from_chars`
        // takes no "0x" prefix, so the prefix is removed: "0x1p-2" gives 0.25.
        if (v.find_first_of("pP") == std::string_view::npos) return false;
        v.remove_prefix(2);
        fmt = std::chars_format::hex;
    }
    double d = 0;
    auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), d, fmt);
    // The whole text must be consumed, so "1.5x" fails.
    if (ec != std::errc() || end != v.data() + v.size()) return false;
    out = neg ? -d : d;
    return true;
}

// ---- The parser --------------------------------------------------------


// What ends a list of items: an {{end}}, an {{else}} (`chained` when an
// if or with keyword follows it in the same action), or nothing.
enum class Ctl { None, End, Else };

// One parsed item. `node` is null when the item is a control keyword, and `pos` is then the
// position of that keyword's closing delimiter, or of the `if` or `with` following an `{{else}}`.
struct Item {
    NodePtr node;
    Ctl ctl = Ctl::None;
    uint32_t pos = 0;
};

// Called only for End or Else; Ctl::None would also print "{{else}}".
std::string ctlString(Ctl c) { return c == Ctl::End ? "{{end}}" : "{{else}}"; }

// True for a list holding only whitespace text, nested lists included. Any action makes a tree
// non-empty. `add` uses this so that a real definition can replace a blank one.
bool isEmptyTree(const Node& n) {
    switch (n.type) {
        case NodeType::List:
            for (const auto& c : static_cast<const ListNode&>(n).nodes)
                if (!isEmptyTree(*c)) return false;
            return true;
        case NodeType::Text: return util::TrimSpace(static_cast<const TextNode&>(n).text).empty();
        default: return false;
    }
}

class Parser {
public:
    Parser(Set& set) : set_(set) {}

    util::Status run() {
        // Lexer faults come back as Error tokens, which `unexpected` reports.
        LexOptions lo{set_.options.leftDelim, set_.options.rightDelim, set_.options.allowNewlineInAction};
        tokens_ = lex(set_.text, lo, lexMessage_);
        // The root scope always has "$".
        vars_ = {"$"};
        auto root = std::make_unique<ListNode>(peek().pos);
        while (!failed() && peek().type != Tok::Eof) {
            if (peek().type == Tok::LeftDelim) {
                // Looks past the delimiter and any spaces for `define`. If it is not there, `i_`
                // is rewound so that `textOrAction` reads the delimiter again.
                size_t save = i_;
                next();
                if (nextNonSpace().type == Tok::Define) {
                    parseDefinition();
                    continue;
                }
                i_ = save;
            }
            Item item = textOrAction();
            if (failed()) break;
            // An `{{end}}` or `{{else}}` at top level has no construct to close.
            if (item.ctl != Ctl::None) {
                errorf("unexpected " + ctlString(item.ctl));
                break;
            }
            root->nodes.push_back(std::move(item.node));
        }
        // The root tree goes under the Set's own name, through the same empty-versus-non-empty
        // rule as any definition.
        if (!failed()) add(set_.name, std::move(root));
        return error_;
    }

private:
    bool failed() const { return error_.has_value(); }

    // Records the first fault, with the line of the token in hand.
    std::nullptr_t errorf(const std::string& message) {
        if (!failed()) {
            uint32_t line = token(cur_).line;
            error_ = util::Error{util::format("template: %s:%d: %s", set_.name, static_cast<int64_t>(line), message),
                                 util::Location{util::TextKind::Template, token(cur_).pos, "the template does not parse here"}};
        }
        return nullptr;
    }

    std::nullptr_t unexpected(const Token& t, std::string_view context) {
        if (t.type == Tok::Error) {
            std::string extra;
            // When a lexer fault lies on a later line than the action's opening delimiter, the
            // start line is added. For "unclosed action" the repeated " in action" is cut, giving
            // "unclosed action started at NAME:3".
            if (actionLine_ != 0 && actionLine_ != t.line) {
                extra = util::format(" in action started at %s:%d", set_.name, static_cast<int64_t>(actionLine_));
                if (util::EndsWith(t.val, " action")) extra = extra.substr(std::string_view(" in action").size());
            }
            return errorf(std::string(t.val) + extra);
        }
        return errorf("unexpected " + describe(t) + " in " + std::string(context));
    }

    // Tokens by position; reading past the end gives the final Eof again.
    const Token& token(size_t i) const { return tokens_[std::min(i, tokens_.size() - 1)]; }
    const Token& next() {
        // `cur_` tracks the token just returned, so that errors point at it.
        cur_ = i_;
        return token(i_++);
    }
    const Token& peek() {
        cur_ = i_;
        return token(i_);
    }
    // Steps back one token only. After `nextNonSpace` this returns to the token just read, not to
    // the spaces before it.
    void backup() { --i_; }
    const Token& nextNonSpace() {
        while (token(i_).type == Tok::Space) next();
        return next();
    }
    const Token& peekNonSpace() {
        while (token(i_).type == Tok::Space) next();
        return peek();
    }
    // The returned pointer views `tokens_`, which is not changed after lexing.
    const Token* expect(Tok type, std::string_view context) {
        const Token& t = nextNonSpace();
        if (t.type != type) {
            unexpected(t, context);
            return nullptr;
        }
        return &t;
    }

    bool tooDeep() {
        // Checked on entering every branch and pipeline. It also fails when the stack budget
        // measured from the Parser's construction runs out.
        if (depth_ <= kMaxParseNesting && !budget_.exceeded()) return false;
        errorf("template nested too deeply");
        return true;
    }

    // Adds a finished tree, keeping a non-empty tree of the same name over an empty one.
    void add(const std::string& name, std::unique_ptr<ListNode> root) {
        auto it = set_.trees.find(name);
        // A new tree is stored if the name is absent or its tree is blank. If both are non-empty,
        // that is a duplicate. A blank newcomer over a real tree is dropped without error.
        if (it == set_.trees.end() || isEmptyTree(*it->second->root)) {
            auto tree = std::make_unique<Tree>();
            tree->name = name;
            tree->root = std::move(root);
            set_.trees[name] = std::move(tree);
            return;
        }
        if (!isEmptyTree(*root)) errorf(util::format("template: multiple definition of template %q", name));
    }

    // Parses the body of a {{define}} or {{block}} as a tree of its own.
    std::unique_ptr<ListNode> parseBody(std::string_view context) {
        // A body gets a fresh scope holding only "$", and `rangeDepth_` 0, so break and continue
        // never reach an enclosing range. Both are restored even when parsing fails.
        auto savedVars = std::exchange(vars_, {"$"});
        int savedRange = std::exchange(rangeDepth_, 0);
        auto [list, end] = itemList();
        vars_ = std::move(savedVars);
        rangeDepth_ = savedRange;
        if (failed()) return nullptr;
        // Only `{{end}}` may close a body; an `{{else}}` here is a fault.
        if (end.ctl != Ctl::End) return errorf("unexpected " + ctlString(end.ctl) + " in " + std::string(context));
        return std::move(list);
    }

    void parseDefinition() {
        constexpr std::string_view context = "define clause";
        const Token& t = nextNonSpace();
        if (t.type != Tok::String && t.type != Tok::RawString) {
            unexpected(t, context);
            return;
        }
        std::string name;
        // `unquote` has already recorded the error.
        if (!unquote(t, name)) return;
        if (!expect(Tok::RightDelim, context)) return;
        auto body = parseBody(context);
        if (body) add(name, std::move(body));
    }

    std::pair<std::unique_ptr<ListNode>, Item> itemList() {
        auto list = std::make_unique<ListNode>(peekNonSpace().pos);
        // End of input before any `{{end}}` or `{{else}}` is the "unexpected EOF" fault.
        while (peekNonSpace().type != Tok::Eof) {
            Item item = textOrAction();
            if (failed()) return {nullptr, Item{}};
            // The terminator goes back to the caller, which decides whether it fits.
            if (item.ctl != Ctl::None) return {std::move(list), std::move(item)};
            list->nodes.push_back(std::move(item.node));
        }
        errorf("unexpected EOF");
        return {nullptr, Item{}};
    }

    Item textOrAction() {
        const Token& t = nextNonSpace();
        switch (t.type) {
            case Tok::Text: return {std::make_unique<TextNode>(t.pos, t.val)};
            case Tok::LeftDelim: {
                // Saved and restored so that nested actions each report their own start line.
                uint32_t saved = std::exchange(actionLine_, t.line);
                Item item = action();
                actionLine_ = saved;
                return item;
            }
            // An empty Item comes back; `failed()` is now true.
            default: unexpected(t, "input"); return {};
        }
    }

    Item action() {
        const Token& t = nextNonSpace();
        switch (t.type) {
            case Tok::Block: return {blockControl()};
            case Tok::Break:
            case Tok::Continue: return {loopControl(t)};
            case Tok::Else: return elseControl();
            case Tok::End: {
                // `{{end}}` must close at once. On failure ctl is None and the error is set.
                const Token* d = expect(Tok::RightDelim, "end");
                return {nullptr, d ? Ctl::End : Ctl::None, d ? d->pos : 0};
            }
            case Tok::If: return {branchControl(NodeType::If, "if")};
            case Tok::Range: return {branchControl(NodeType::Range, "range")};
            case Tok::Template: return {templateControl()};
            case Tok::With: return {branchControl(NodeType::With, "with")};
            // `run` takes `{{define}}` before `textOrAction`, so reaching this case means it
            // stands inside a construct.
            case Tok::Define: errorf("{{define}} inside another construct: definitions stand only at the top level"); return {};
            default: break;
        }
        // Not a keyword, so the token is read again as the start of a pipeline, and the ActionNode
        // takes that token's position.
        backup();
        uint32_t pos = peek().pos;
        auto pipe = pipeline("command", Tok::RightDelim);
        if (!pipe) return {};
        return {std::make_unique<ActionNode>(pos, std::move(pipe))};
    }

    NodePtr loopControl(const Token& keyword) {
        bool isBreak = keyword.type == Tok::Break;
        std::string_view context = isBreak ? "{{break}}" : "{{continue}}";
        const Token& t = nextNonSpace();
        if (t.type != Tok::RightDelim) return unexpected(t, context);
        // `rangeDepth_` counts the range bodies that enclose this point within the current body.
        if (rangeDepth_ == 0) return errorf(std::string(context) + " outside {{range}}");
        return std::make_unique<Node>(isBreak ? NodeType::Break : NodeType::Continue, keyword.pos);
    }

    Item elseControl() {
        const Token& p = peekNonSpace();
        // {{else if ...}} and {{else with ...}}: leave the keyword for the enclosing construct.
        if (p.type == Tok::If || p.type == Tok::With) return {nullptr, Ctl::Else, p.pos};
        const Token* d = expect(Tok::RightDelim, "else");
        if (!d) return {};
        return {nullptr, Ctl::Else, d->pos};
    }

    NodePtr branchControl(NodeType type, std::string_view context) {
        Level level(depth_);
        if (tooDeep()) return nullptr;
        // Variables declared in the pipeline or the body go out of scope when the construct ends,
        // through the resize below.
        size_t varsMark = vars_.size();
        auto node = std::make_unique<BranchNode>(type, 0);
        node->pipe = pipeline(context, Tok::RightDelim);
        if (!node->pipe) return nullptr;
        node->pos = node->pipe->pos;
        // Raised only while the range's main list is parsed, so a break in its else list needs an
        // outer range.
        if (type == NodeType::Range) ++rangeDepth_;
        auto [list, stop] = itemList();
        if (type == NodeType::Range) --rangeDepth_;
        if (failed()) return nullptr;
        node->list = std::move(list);
        if (stop.ctl == Ctl::Else) {
            // {{else if}} in an if and {{else with}} in a with continue the
            // chain; the inner construct's {{end}} closes both.
            Tok chain = type == NodeType::If ? Tok::If : type == NodeType::With ? Tok::With : Tok::Eof;
            // `elseControl` already skipped spaces, so `peek` sees the keyword directly.
            if (chain != Tok::Eof && peek().type == chain) {
                next();
                // The inner construct parses the rest of the else action as its pipeline and
                // consumes the single `{{end}}`; each link of the chain adds one level of depth.
                auto inner = branchControl(type, context);
                if (!inner) return nullptr;
                node->elseList = std::make_unique<ListNode>(stop.pos);
                node->elseList->nodes.push_back(std::move(inner));
            } else {
                auto [elseList, end] = itemList();
                if (failed()) return nullptr;
                // A second `{{else}}` after the else list is a fault.
                if (end.ctl != Ctl::End) return errorf("expected end; found " + ctlString(end.ctl));
                node->elseList = std::move(elseList);
            }
        }
        vars_.resize(varsMark);
        return node;
    }

    std::optional<std::string> templateName(const Token& t, std::string_view context) {
        if (t.type != Tok::String && t.type != Tok::RawString) {
            unexpected(t, context);
            return std::nullopt;
        }
        std::string name;
        if (!unquote(t, name)) return std::nullopt;
        return name;
    }

    NodePtr templateControl() {
        constexpr std::string_view context = "template clause";
        const Token& t = nextNonSpace();
        auto name = templateName(t, context);
        if (!name) return nullptr;
        std::unique_ptr<PipeNode> pipe;
        // The pipeline is optional: `{{template "x"}}` has none, while in `{{template "x" .}}` the
        // step back lets the pipeline read the dot.
        if (nextNonSpace().type != Tok::RightDelim) {
            backup();
            pipe = pipeline(context, Tok::RightDelim);
            if (!pipe) return nullptr;
        }
        return std::make_unique<TemplateNode>(t.pos, std::move(*name), std::move(pipe));
    }

    // A block both defines a tree from its body and yields a TemplateNode calling it with the
    // pipeline, which is mandatory here.
    NodePtr blockControl() {
        constexpr std::string_view context = "block clause";
        const Token& t = nextNonSpace();
        auto name = templateName(t, context);
        if (!name) return nullptr;
        auto pipe = pipeline(context, Tok::RightDelim);
        if (!pipe) return nullptr;
        auto body = parseBody(context);
        if (!body) return nullptr;
        // Fails on a second non-empty definition of the same name.
        add(*name, std::move(body));
        if (failed()) return nullptr;
        return std::make_unique<TemplateNode>(t.pos, std::move(*name), std::move(pipe));
    }

    std::unique_ptr<VariableNode> variable(const Token& t) {
        auto v = std::make_unique<VariableNode>(t.pos);
        // The first ident is the whole variable token, '$' included.
        v->ident.push_back(t.val);
        return v;
    }

    std::unique_ptr<PipeNode> pipeline(std::string_view context, Tok end) {
        Level level(depth_);
        if (tooDeep()) return nullptr;
        auto pipe = std::make_unique<PipeNode>(peekNonSpace().pos);
        // Declarations or assignments: "$x :=", "$x =", and in a range "$i, $e :=".
        for (;;) {
            // If the variable is not followed by an assignment, this rewinds to before it, so it
            // is parsed as an operand.
            size_t save = i_;
            const Token& v = peekNonSpace();
            if (v.type != Tok::Variable) break;
            next();
            const Token& after = peekNonSpace();
            if (after.type == Tok::Assign || after.type == Tok::Declare) {
                pipe->isAssign = after.type == Tok::Assign;
                next();
                pipe->decl.push_back(variable(v));
                // The name joins the scope before the commands are parsed.
                vars_.push_back(v.val);
                break;
            }
            if (after.type == Tok::Char && after.val == ",") {
                next();
                pipe->decl.push_back(variable(v));
                vars_.push_back(v.val);
                // Only a range takes two names. For "$i, $e :=", `$i` is pushed here, the loop
                // runs again, and `$e` is pushed on `:=`.
                if (context == "range" && pipe->decl.size() < 2) {
                    Tok k = peekNonSpace().type;
                    if (k == Tok::Variable || k == Tok::RightDelim || k == Tok::RightParen) continue;
                    return errorf("range can only initialize variables");
                }
                // A comma outside a range, or a third name in one.
                return errorf(util::format("too many declarations in %s", context));
            }
            i_ = save;
            break;
        }
        for (;;) {
            const Token& t = nextNonSpace();
            // The end is RightDelim for actions and RightParen for a parenthesized pipeline.
            if (t.type == end) {
                if (!checkPipeline(*pipe, context)) return nullptr;
                return pipe;
            }
            switch (t.type) {
                case Tok::Bool: case Tok::CharConstant: case Tok::Dot: case Tok::Field: case Tok::Identifier:
                case Tok::Number: case Tok::Nil: case Tok::RawString: case Tok::String: case Tok::Variable:
                case Tok::LeftParen: {
                    // Steps back so that `command` reads the first operand itself.
                    backup();
                    auto cmd = command();
                    if (!cmd) return nullptr;
                    pipe->cmds.push_back(std::move(cmd));
                    break;
                }
                // Covers keywords, stray characters and lexer Error tokens.
                default: return unexpected(t, context);
            }
        }
    }

    bool checkPipeline(const PipeNode& pipe, std::string_view context) {
        // At least one command is required.
        if (pipe.cmds.empty()) {
            errorf(util::format("missing value for %s", context));
            return false;
        }
        for (size_t k = 1; k < pipe.cmds.size(); ++k) {
            // `args[0]` exists because `command` rejects empty commands. A later stage must start
            // with something callable, so in `x | 3` stage 2 fails.
            switch (pipe.cmds[k]->args[0]->type) {
                case NodeType::Bool: case NodeType::Dot: case NodeType::Nil: case NodeType::Number:
                case NodeType::String:
                    errorf(util::format("non executable command in pipeline stage %d", static_cast<int64_t>(k + 1)));
                    return false;
                default: break;
            }
        }
        return true;
    }

    std::unique_ptr<CommandNode> command() {
        auto cmd = std::make_unique<CommandNode>(peekNonSpace().pos);
        for (;;) {
            peekNonSpace();
            NodePtr op = operand();
            if (failed()) return nullptr;
            if (op) cmd->args.push_back(std::move(op));
            // After an operand, a space starts the next argument. A closing delimiter or paren is
            // left for `pipeline`, and a pipe ends this command.
            const Token& t = next();
            if (t.type == Tok::Space) continue;
            if (t.type == Tok::RightDelim || t.type == Tok::RightParen) {
                backup();
            } else if (t.type != Tok::Pipe) {
                return unexpected(t, "operand");
            }
            break;
        }
        // Reached, for example, when `term` finds a pipe or delimiter with no operand before it.
        if (cmd->args.empty()) return errorf("empty command");
        return cmd;
    }

    NodePtr operand() {
        NodePtr node = term();
        // Uses a plain `peek`, so only a field directly attached continues the chain; a spaced one
        // is a new argument.
        if (!node || peek().type != Tok::Field) return node;
        uint32_t chainPos = peek().pos;
        std::vector<std::string_view> fields;
        while (peek().type == Tok::Field) fields.push_back(next().val.substr(1));
        switch (node->type) {
            case NodeType::Field: {
                auto& f = static_cast<FieldNode&>(*node);
                // ".A" followed by ".B" becomes one FieldNode with ident ["A", "B"], whose
                // position moves to the first chained field.
                f.ident.insert(f.ident.end(), fields.begin(), fields.end());
                f.pos = chainPos;
                return node;
            }
            case NodeType::Variable: {
                auto& v = static_cast<VariableNode&>(*node);
                v.ident.insert(v.ident.end(), fields.begin(), fields.end());
                v.pos = chainPos;
                return node;
            }
            case NodeType::Bool: case NodeType::String: case NodeType::Number: case NodeType::Nil:
            case NodeType::Dot:
                return errorf(util::format("unexpected . after term %q", nodeString(*node)));
            default: {
                // Function identifiers and parenthesized pipelines followed by fields become a
                // ChainNode.
                auto chain = std::make_unique<ChainNode>(chainPos, std::move(node));
                chain->field = std::move(fields);
                return chain;
            }
        }
    }

    NodePtr term() {
        const Token& t = nextNonSpace();
        switch (t.type) {
            case Tok::Identifier: return identifier(t);
            case Tok::Dot: return std::make_unique<Node>(NodeType::Dot, t.pos);
            case Tok::Nil: return std::make_unique<Node>(NodeType::Nil, t.pos);
            case Tok::Variable: {
                // The search runs over every name in scope, "$" included; an undeclared name is a
                // fault.
                for (auto name : vars_)
                    if (name == t.val) return variable(t);
                return errorf(util::format("undefined variable %q", t.val));
            }
            case Tok::Field: {
                auto f = std::make_unique<FieldNode>(t.pos);
                f->ident.push_back(t.val.substr(1));
                return f;
            }
            case Tok::Bool: return std::make_unique<BoolNode>(t.pos, t.val == "true");
            case Tok::CharConstant:
            case Tok::Number: return number(t);
            // The parenthesized pipeline's PipeNode stands as the operand.
            case Tok::LeftParen: return pipeline("parenthesized pipeline", Tok::RightParen);
            case Tok::String:
            case Tok::RawString: {
                std::string s;
                if (!unquote(t, s)) return nullptr;
                // Keeps the quoted text and the decoded value.
                return std::make_unique<StringNode>(t.pos, t.val, std::move(s));
            }
            // Not an operand: step back and return null without error, so that `command` decides.
            default: backup(); return nullptr;
        }
    }

    NodePtr identifier(const Token& t) {
        auto node = std::make_unique<IdentifierNode>(t.pos, t.val);
        // The caller's functions are searched first and so shadow builtins of the same name.
        if (auto it = set_.funcs.find(t.val); it != set_.funcs.end()) {
            node->function = &it->second;
            return node;
        }
        node->function = findBuiltin(t.val);
        if (node->function != nullptr) return node;
        return errorf(util::format("function %q not defined", t.val));
    }

    bool unquote(const Token& t, std::string& out) {
        if (unquoteString(t.val, out)) return true;
        errorf(util::format("invalid syntax in string %s", t.val));
        return false;
    }

    NodePtr number(const Token& t) {
        auto n = std::make_unique<NumberNode>(t.pos, t.val);
        std::string_view s = t.val;
        // A character constant fills all four forms: 'a' gives 97 as int, uint and float.
        if (t.type == Tok::CharConstant) {
            char32_t r = 0;
            if (!unquoteChar(s, r)) return errorf(util::format("malformed character constant: %s", s));
            n->isChar = n->isInt = n->isUint = n->isFloat = true;
            n->i = r;
            n->u = r;
            n->f = r;
            return n;
        }
        if (s.back() == 'i') return errorf(util::format("complex constants are not supported: %s", s));
        // Both integer readings are tried: "-1" is only an int, while "18446744073709551615" is
        // only a uint.
        n->isUint = parseUnsigned(s, n->u);
        n->isInt = parseSigned(s, n->i);
        // The double conversion can round large integers.
        if (n->isInt) {
            n->isFloat = true;
            n->f = static_cast<double>(n->i);
        } else if (n->isUint) {
            n->isFloat = true;
            n->f = static_cast<double>(n->u);
        } else if (parseFloating(s, n->f)) {
            // Integer-looking text that failed both integer parses must have overflowed, as
            // "99999999999999999999" does.
            if (s.find_first_of(".eEpP") == std::string_view::npos)
                return errorf(util::format("integer overflow: %q", s));
            n->isFloat = true;
            double f = n->f;
            // A float with an exact integral value inside [-2^63, 2^63) is also an int: "1e3"
            // gives 1000, and "1.5" does not. The bounds keep the cast defined.
            if (f >= -9223372036854775808.0 && f < 9223372036854775808.0 && static_cast<double>(static_cast<int64_t>(f)) == f) {
                n->isInt = true;
                n->i = static_cast<int64_t>(f);
            }
            // The same holds for the uint form over [0, 2^64).
            if (f >= 0 && f < 18446744073709551616.0 && static_cast<double>(static_cast<uint64_t>(f)) == f) {
                n->isUint = true;
                n->u = static_cast<uint64_t>(f);
            }
        }
        if (!n->isInt && !n->isUint && !n->isFloat) return errorf(util::format("illegal number syntax: %q", s));
        return n;
    }

    Set& set_;
    std::string lexMessage_;
    // The whole text is lexed once. `token()` clamps reads to the last entry.
    std::vector<Token> tokens_;
    // `i_` is the next token to read; `cur_` is the one last handed out, for error lines.
    size_t i_ = 0;
    size_t cur_ = 0;
    // Variable names in scope in declaration order, cut back when a branch ends.
    std::vector<std::string_view> vars_;
    int rangeDepth_ = 0;
    // The line of the current action's opening delimiter, or 0 outside any action.
    uint32_t actionLine_ = 0;
    // Nesting of branches and pipelines, capped by `kMaxParseNesting`.
    int depth_ = 0;
    StackBudget budget_;
    // The first fault; empty while parsing succeeds.
    util::Status error_;
};

}  // namespace

bool unquoteString(std::string_view q, std::string& out) {
    // Backquoted text is copied byte for byte without its carriage returns, and an inner backquote
    // fails. Double-quoted text is decoded by `unquoteOne`. Any other opening character, a single
    // quote included, fails.
    out.clear();
    // Both quotes must be there; "\"\"" gives an empty result.
    if (q.size() < 2) return false;
    char quote = q.front();
    if (q.back() != quote) return false;
    std::string_view s = q.substr(1, q.size() - 2);
    if (quote == '`') {
        for (char c : s) {
            if (c == '`') return false;
            if (c != '\r') out.push_back(c);
        }
        return true;
    }
    if (quote != '"') return false;
    while (!s.empty()) {
        // A double-quoted string cannot hold a raw newline.
        if (s[0] == '\n') return false;
        char32_t v = 0;
        bool isByte = false;
        if (!unquoteOne(s, quote, v, isByte)) return false;
        if (isByte || v < 0x80) {
            out.push_back(static_cast<char>(v));
        } else {
            util::utf8::append(out, v);
        }
    }
    return true;
}

bool unquoteChar(std::string_view q, char32_t& out) {
    // Requiring size 3 or more keeps `s` non-empty for the check below.
    if (q.size() < 3 || q.front() != '\'' || q.back() != '\'') return false;
    std::string_view s = q.substr(1, q.size() - 2);
    if (s[0] == '\n') return false;
    bool isByte = false;
    if (!unquoteOne(s, '\'', out, isByte)) return false;
    // Exactly one character or escape may stand between the quotes, so 'ab' fails.
    return s.empty();
}

util::Result<std::shared_ptr<const Set>> parse(std::string_view name, std::string_view text, const FuncMap& funcs,
                                               const Options& options) {
    // The Set keeps copies of the name and text, which the tree nodes view.
    auto set = std::make_shared<Set>();
    set->name = std::string(name);
    set->text = std::string(text);
    for (const auto& [fname, f] : funcs) {
        Signature sig{{}, f.variadic};
        // Any Param other than Text, Int or Bool maps to ArgKind::Interface.
        for (Param p : f.params) sig.params.push_back(p == Param::Text  ? ArgKind::Text
                                                      : p == Param::Int ? ArgKind::Int
                                                      : p == Param::Bool ? ArgKind::Bool
                                                                         : ArgKind::Interface);
        auto& def = set->funcs[fname];
        def.signature = std::move(sig);
        def.call = f.call;
    }
    // Each definition's name is taken from its map key after all insertions.
    for (auto& [fname, def] : set->funcs) def.name = fname;
    set->options = options;
    // An empty delimiter falls back to the default.
    if (set->options.leftDelim.empty()) set->options.leftDelim = "{{";
    if (set->options.rightDelim.empty()) set->options.rightDelim = "}}";
    util::Status err;
    // `onEngineStack` runs the parser on the engine's own stack and rethrows its exceptions here.
    // Because the Parser is built inside the lambda, `budget_` measures that stack.
    onEngineStack([&] { err = Parser(*set).run(); });
    if (err) return *err;
    // The finished Set is handed out read-only.
    return std::shared_ptr<const Set>(std::move(set));
}

}  // namespace engine::detail
