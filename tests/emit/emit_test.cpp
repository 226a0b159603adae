// A template prepared once gives, for every envelope in turn, what a fresh
// parse of its text gives: output, fresh tables, errors under the envelope's name.
#include <gtest/gtest.h>

#include <string>

#include "emit/emit.h"

namespace {

model::Envelope named(const char* name) {
    model::Envelope e;
    e.Init(name, "shop/", "src/");
    return e;
}

std::string outcome(const util::Result<std::string>& r) { return r ? "ok: " + *r : "error: " + r.error().message; }

TEST(Prepared, SameOutcomeAsParsingTheTextEachTime) {
    const char* cases[] = {
        // The tables start fresh for every envelope: the Put of the first
        // run is not seen by the second, which translates before its Put.
        "«translateJavaType \"uuid\"»«translateJavaTypePut \"uuid\" \"UUID\"»«translateJavaType \"uuid\"» «.Name»",
        // A type declared invalid is checked after each run.
        "«invalidTypePut \"int\" \"no ints\"»«.Package»",
        // Errors name the envelope's template.
        "«.Nmae»",
        "«if .Name»",
        "«nosuchfunc»",
        // A refusal names its reason, for one envelope and not the next.
        "«if eq .Name \"refunds\"»«fail \"no refunds\"»«end»fine",
        // A template of the envelope's own name defined inside the text.
        "«define \"orders\"»inner«end»outer «template \"orders\"»",
    };
    model::Envelope orders = named("orders");
    model::Envelope refunds = named("refunds");
    model::Bean withInt;
    withInt.Name = "Row";
    withInt.BeanMemberList.push_back({});
    withInt.BeanMemberList.back().T = "int";
    refunds.BeanList.push_back(withInt);
    for (const char* text : cases) {
        emit::Prepared prepared{text};
        for (const model::Envelope* e : {&orders, &refunds, &orders}) {
            EXPECT_EQ(outcome(emit::Emit(*e, prepared, "src/x.cvd")),
                      outcome(emit::Emit(*e, std::string_view(text), "src/x.cvd")))
                << text << " for " << e->Name;
        }
    }
}

}  // namespace
