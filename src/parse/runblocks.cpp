// The optional blocks after a function's payload: run, runjava and runws
// (each with an optional second block, `no` switching the test off), the
// naked run keyword, and the apply and applyerror text blocks.
#include <algorithm>
#include <string>

#include "parse/func_parts.h"
#include "util/format.h"

namespace parse {

namespace {

constexpr size_t npos = std::string_view::npos;

struct RunKind {
    std::string_view keyword;
    model::Text model::Func::*contents;
    bool model::Func::*flag;
    model::Text model::Func::*second;
    bool model::Func::*noSecondFlag;
    const char* noOpening;
    const char* noClosing;
    const char* unacceptable;
    const char* flagTrace;
    const char* secondTrace;
};

const RunKind kRun{"run",
                   &model::Func::PayloadRun,
                   &model::Func::GenerateRunCodeFlag,
                   &model::Func::PayloadRunPS,
                   &model::Func::NoPayloadRunPSFlag,
                   "func: no opening payloadrun delimiter '{{'",
                   "func: no closing payloadrun delimiter '}}'",
                   "func: run-payload: unacceptable characters between 'run' and '{{' : %s ",
                   "Func Has RunCode, GenerateRunCodeFlag=%v\n",
                   "Func Has RunPS\n"};

const RunKind kRunJava{"runjava",
                       &model::Func::PayloadRunJava,
                       &model::Func::GenerateRunJavaCodeFlag,
                       &model::Func::PayloadRunJavaPS,
                       &model::Func::NoPayloadRunJavaPSFlag,
                       "func: no opening payloadrunjava delimiter '{{'",
                       "func: no closing payloadrunjava delimiter '}}'",
                       "func: run-payload-java: unacceptable characters between 'runjava' and '{{' : %s ",
                       "Func Has RunJavaCode, GenerateRunJavaCodeFlag=%v\n",
                       "Func Has RunJavaPS\n"};

const RunKind kRunWS{"runws",
                     &model::Func::PayloadRunWS,
                     &model::Func::GenerateRunWSCodeFlag,
                     &model::Func::PayloadRunWSPS,
                     &model::Func::NoPayloadRunWSPSFlag,
                     "func: no opening payloadrunws delimiter '{{'",
                     "func: no closing payloadrunws delimiter '}}'",
                     "func: run-payload-ws: unacceptable characters between 'runws' and '{{' : %s ",
                     "Func Has RunWSCode, GenerateRunWSCodeFlag=%v\n",
                     "Func Has RunWSPS\n"};

// The same for the bracketed apply blocks, which have no second block and no "no" form.
struct ApplyKind {
    std::string_view keyword;
    model::Text model::Func::*contents;
    bool model::Func::*flag;
    const char* noOpening;
    const char* noClosing;
    const char* unacceptable;
    const char* flagTrace;
};

const ApplyKind kApply{"apply",
                       &model::Func::ApplyBody,
                       &model::Func::ApplyFlag,
                       "func: no opening apply delimiter '[['",
                       "func: no closing apply delimiter ']]'",
                       "apply: unacceptable characters between 'apply' and '[[' : %s ",
                       "Func Has Apply, ApplyFlag=%v\n"};

const ApplyKind kApplyError{"applyerror",
                            &model::Func::ApplyError,
                            &model::Func::ApplyErrorFlag,
                            "func: no opening applyerror delimiter '[['",
                            "func: no closing applyerror delimiter ']]'",
                            "applyerror: unacceptable characters between 'apply' and '[[' : %s ",
                            "Func Has ApplyError, ApplyErrorFlag=%v\n"};

// The block after the keyword: its content and the offset just after its
// closing delimiter, both relative to s.
struct Block {
    // Views the statement text, so it must not outlive it.
    std::string_view content;
    size_t end = 0;
};

// Take "run {{x}}" with keywordEnd 3. The advanced rest " {{x}}" gives start 3 and end 4, so the
// gap is " ", the content "x" and the end 3 + 4 + 2 = 9.
util::Result<Block> blockAfter(const Rest& s, size_t keywordEnd, std::string_view open, std::string_view close,
                               const char* noOpening, const char* noClosing, const char* unacceptable) {
    util::Snip b = s.advance(keywordEnd).delimited(open, close);
    // A negative start stands for a missing opening delimiter, and a negative end for a missing
    // closing one.
    if (b.start < 0) return util::Error{noOpening};
    if (b.end < 0) return util::Error{noClosing};
    // The gap runs from the keyword to the opening delimiter. Its length is b.start less the
    // opening's length, and it must be blank.
    std::string_view gap = s.str().substr(keywordEnd, static_cast<size_t>(b.start) - open.size());
    if (!isBlank(gap)) return util::Error{util::format(unacceptable, gap)};
    // end counts from s: the keyword end, plus the closing offset within the advanced rest, plus
    // the closing length.
    return Block{b.res, keywordEnd + static_cast<size_t>(b.end) + close.size()};
}

// Whether the keyword that ends at upto is without the `no` prefix.
bool switchedOn(std::string_view text, size_t upto) { return text.substr(0, upto).find("norun") == npos; }

// Uses the keyword's first occurrence anywhere in s. Zero means the keyword is absent and nothing
// was read; otherwise the result is the offset just past the last block read.
util::Result<size_t> grokRunKind(const Rest& s, model::Func& m, util::Console& con, const RunKind& k) {
    size_t kw = s.find(k.keyword);
    if (kw == npos) return size_t{0};
    size_t kwEnd = kw + k.keyword.size();
    auto block = blockAfter(s, kwEnd, "{{", "}}", k.noOpening, k.noClosing, k.unacceptable);
    if (!block) return block.error();

    bool flag = switchedOn(s.str(), kwEnd);
    m.*k.flag = flag;
    con.tracef(k.flagTrace, flag);
    m.*k.contents = std::string(block->content);
    size_t pos = block->end;

    // The optional second block, with nothing but whitespace before it.
    Rest rest = s.advance(pos);
    // A second block counts only if nothing but blanks stands before its "{{".
    if (matchesStarter(rest, isBlank, "{{")) {
        util::Snip second = rest.delimited("{{", "}}");
        // An unclosed second block is ignored, and pos stays after the first block.
        if (second.end >= 0) {
            con.trace(k.secondTrace);
            m.*k.noSecondFlag = false;
            m.*k.second = std::string(second.res);
            // second.end counts from pos, and 2 steps over "}}".
            pos += static_cast<size_t>(second.end) + 2;
        }
    }
    return pos;
}

// The flag is set whenever the block is found, since apply has no "no" form.
util::Result<size_t> grokApplyKind(const Rest& s, model::Func& m, util::Console& con, const ApplyKind& k) {
    size_t kw = s.find(k.keyword);
    if (kw == npos) return size_t{0};
    size_t kwEnd = kw + k.keyword.size();
    auto block = blockAfter(s, kwEnd, "[[", "]]", k.noOpening, k.noClosing, k.unacceptable);
    if (!block) return block.error();
    m.*k.flag = true;
    con.tracef(k.flagTrace, true);
    m.*k.contents = std::string(block->content);
    return block->end;
}

}  // namespace

// Each entry point binds one table to the shared routine.
util::Result<size_t> grokRun(const Rest& s, model::Func& m, util::Console& con) { return grokRunKind(s, m, con, kRun); }
util::Result<size_t> grokRunJava(const Rest& s, model::Func& m, util::Console& con) {
    return grokRunKind(s, m, con, kRunJava);
}
util::Result<size_t> grokRunWS(const Rest& s, model::Func& m, util::Console& con) { return grokRunKind(s, m, con, kRunWS); }

// For "norun\n" the keyword is at 2, so end is 6. switchedOn then sees "norun" and the flag is
// false.
util::Result<size_t> grokNakedRun(const Rest& s, model::Func& m, util::Console& con) {
    size_t kw = s.find("run");
    if (kw == npos) return size_t{0};
    // The keyword and the byte after it; at the very end of the text, the keyword alone.
    size_t end = std::min(kw + 3 + 1, s.size());
    m.GenerateRunCodeFlag = switchedOn(s.str(), end);
    con.tracef("Func Has Naked Run, GenerateRunCodeFlag=%v\n", m.GenerateRunCodeFlag);
    return end;
}

util::Result<size_t> grokApply(const Rest& s, model::Func& m, util::Console& con) { return grokApplyKind(s, m, con, kApply); }
util::Result<size_t> grokApplyError(const Rest& s, model::Func& m, util::Console& con) {
    return grokApplyKind(s, m, con, kApplyError);
}

}  // namespace parse
