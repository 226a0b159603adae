// The two lookup statements: `lookup KEY = "value"` and `lookup KEY {{ text }}`.
#include "parse/internal.h"
#include "util/format.h"
#include "util/text.h"

namespace parse {

namespace {

void traceHead(const Rest& s, util::Console& con) {
    con.trace("lookup()\n");
    if (s.size() <= 50)
        con.trace(util::format("lookup: %s\n", s.str()));
    else
        con.trace(util::format("lookup: %.50s...\n", s.str().substr(0, 200)));
}

// The key between the end of the first "lookup" and the given offset.
util::Result<std::string> lookupKey(std::string_view text, size_t upto) {
    size_t keyword = text.find("lookup");
    // 6 is the length of "lookup". For "lookup db = \"x\"", from is 6 and upto is 10, so the key
    // is " db " trimmed to "db"; an offset before from yields an empty key.
    size_t from = keyword == std::string_view::npos ? 0 : keyword + 6;
    std::string key(util::TrimSpace(from <= upto ? text.substr(from, upto - from) : std::string_view()));
    std::string bad = unacceptableRemainder(key, kAlnumUnderscore);
    if (!bad.empty())
        return util::Error{util::format("lookup: const identifier %q contains unacceptable characters: %q", key, bad)};
    return key;
}

}  // namespace

util::Result<size_t> grokLookup(const Rest& s, model::Envelope& envelope, util::Console& con) {
    if (con.tracing()) traceHead(s, con);
    std::string_view text = s.str();
    size_t eq = s.find("=");
    // Without "=" the statement is not recognised: the result is 0, not an error.
    if (eq == std::string_view::npos) return size_t{0};
    auto key = lookupKey(text, eq);
    if (!key) return key.error();

    size_t open = s.find("\"", eq + 1);
    if (open == std::string_view::npos) return util::Error{"lookup: no opening delimiter '\"' "};
    size_t close = s.find("\"", open + 1);
    if (close == std::string_view::npos) return util::Error{"lookup: no closing delimiter '\"' "};
    // Only blanks may stand between "=" and the opening quote.
    std::string_view garbage = util::TrimSpace(text.substr(eq + 1, open - eq - 1));
    if (!garbage.empty()) return util::Error{util::format("lookup: garbage between '=' and '\"': %s ", garbage)};

    // The value is the raw bytes between the quotes, so it cannot itself contain a double quote.
    std::string value(text.substr(open + 1, close - open - 1));
    size_t consumed = close + 1;
    con.tracef("lookup: adding k->v %q -> %q, moving pointer to %d\n", *key, value, consumed);
    // A repeated key overwrites the earlier value.
    envelope.Lookup[*key] = std::move(value);
    return consumed;
}

util::Result<size_t> grokLookupMultiline(const Rest& s, model::Envelope& envelope, util::Console& con) {
    if (con.tracing()) traceHead(s, con);
    util::Snip body = s.delimited("{{", "}}");
    if (body.start < 0) return util::Error{"lookup: no opening delimiter '{{'"};
    if (body.end < 0) return util::Error{"lookup: no closing delimiter '}}'"};
    // start is the first byte after "{{", so start - 2 is where "{{" begins and the key ends.
    auto key = lookupKey(s.str(), static_cast<size_t>(body.start) - 2);
    if (!key) return key.error();
    // end is where "}}" begins; adding 2 consumes it. The body is stored untrimmed.
    size_t consumed = static_cast<size_t>(body.end) + 2;
    con.tracef("lookup: adding k->v %q -> %q, moving pointer to %d\n", *key, body.res, consumed);
    envelope.Lookup[*key] = std::string(body.res);
    return consumed;
}

}  // namespace parse
