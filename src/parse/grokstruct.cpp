// The struct statement: `type NAME struct { name type ... }`, one member
// per line. It reports a reason instead of an error when it is not accepted.
#include "parse/func_parts.h"
#include "util/format.h"
#include "util/text.h"
#include "util/types.h"

namespace parse {

// Each line of the member text is "name type"; empty lines and lines without a space or tab are
// skipped, and lineIndex counts every line for the trace only.
util::Result<std::vector<model::BeanMember>> convertBeanMemberString(std::string_view beanmemberstring, util::Console& con) {
    std::vector<model::BeanMember> members;
    std::string_view text = beanmemberstring;
    for (int64_t lineIndex = 0;; ++lineIndex) {
        size_t nl = text.find('\n');
        std::string_view line = util::TrimSpace(text.substr(0, nl));
        text.remove_prefix(nl == std::string_view::npos ? text.size() : nl + 1);
        size_t gap = line.find_first_of(" \t");
        if (!line.empty() && gap != std::string_view::npos) {
            model::BeanMember b;
            b.N = std::string(line.substr(0, gap));
            // The type is everything after the first gap, so it may itself contain blanks.
            b.T = std::string(util::TrimSpace(line.substr(gap)));
            b.P = util::IsBuiltinGoType(b.T);
            b.Nlc = util::ToLower(b.N);
            con.tracef("%d) {n=%s} {t=%s} {p=%v} {nlc=%v}\n", lineIndex, b.N, b.T, b.P, b.Nlc);
            b.NullType = util::IsNullType(b.T);
            // Non-map members keep this true; map members get the check on their value type.
            b.MapValueTypeIsBuiltinGoType = true;
            if (b.T.size() >= 2 && util::StartsWith(b.T, "[]")) {
                b.ListFlag = true;
                b.ListType = b.T.substr(2);
            } else if (b.T.size() >= 3 && util::StartsWith(b.T, "map")) {
                std::vector<std::string_view> w = typeWords(b.T);
                // A plain map is accepted as five words, map [ K ] V, and a map of lists as seven,
                // with [ ] before V. Any other shape aborts the whole list.
                bool head = w.size() >= 5 && w[0] == "map" && w[1] == "[" && w[3] == "]";
                if (head && w.size() == 5) {
                    b.MapFlag = true;
                    b.MapValueType = std::string(w[4]);
                } else if (head && w.size() == 7 && w[4] == "[" && w[5] == "]") {
                    b.MapOfListsFlag = true;
                    b.MapValueType = std::string(w[6]);
                } else {
                    return util::Error{util::format("convertBeanMemberString %s: invalid map type", b.T)};
                }
                b.MapKeyType = std::string(w[2]);
                b.MapValueTypeIsBuiltinGoType = util::IsBuiltinGoType(b.MapValueType);
            }
            // Indices follow the member's position: the fourth member gets 3, 4 and 5.
            int64_t at = static_cast<int64_t>(members.size());
            b.I0 = at;
            b.I1 = at + 1;
            b.I2 = at + 2;
            members.push_back(std::move(b));
        }
        // The last line has no newline and is handled before the loop stops.
        if (nl == std::string_view::npos) break;
    }
    return members;
}

StructOutcome grokStruct(const Rest& s, model::Envelope& envelope, util::Console& con) {
    con.trace("grokStruct()\n");
    // The body is between the first "{" and the next "}"; failures return a reason with length 0
    // rather than an error.
    util::Snip body = s.delimited("{", "}");
    if (body.start < 0) return {0, "struct: no opening delimiter '{' "};
    if (body.end < 0) return {0, "struct: no closing delimiter '}' "};

    std::string bad = unacceptableRemainder(body.res, kAlnumUnderscoreSqBraceBlankDot);
    if (!bad.empty()) return {0, util::format("Unacceptable characters in the member list: %s ", bad)};

    std::string_view head = s.str().substr(0, static_cast<size_t>(body.start) - 1);
    // Whole words type and struct are removed from the text before "{", so "type Person struct "
    // leaves "Person".
    std::string name(util::TrimSpace(removeWordOnBoundary(removeWordOnBoundary(head, "type"), "struct")));
    std::string badName = unacceptableRemainder(name, kAlnumUnderscoreSqBrace);
    if (!badName.empty()) return {0, util::format("Unacceptable characters in the structId %q : %q ", name, badName)};

    if (con.tracing()) {
        con.trace(util::format("structid   : %q\n", name));
        con.trace(util::format("memberstring : %q\n", body.res));
    }
    auto members = convertBeanMemberString(body.res, con);
    if (!members) return {0, members.error().message};

    model::Bean bean;
    bean.Name = std::move(name);
    bean.Place = envelope.CurrentPlacement();
    bean.BeanMemberList = std::move(*members);
    bean.Where.start = s.offset();
    // Where holds absolute offsets: the statement start, and the name's position found within its
    // head.
    bean.Where.name = s.offset() + head.find(bean.Name);
    envelope.AddBean(std::move(bean));
    // end is the position of "}", so the length includes it.
    return {static_cast<size_t>(body.end) + 1, ""};
}

}  // namespace parse
