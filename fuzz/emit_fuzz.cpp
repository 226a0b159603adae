// The emitter: any template run over one fixed, finished model.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "emit/emit.h"
#include "model/model.h"
#include "parse/parse.h"
#include "util/console.h"

namespace {

constexpr std::string_view kDefinition = R"(package orders
flag:returnJson|funcWebservice
lookup dbhgetter = "tendril.GetDBH"
lookup banner {{
  multi "line"
}}
import func ( "fmt" _ "github.com/lib/pq" )
import test ( "testing" )

type Customer struct {
    Id    int
    Name  string
    Email sql.NullString
    Tags  []string
}

func CustomerById(id int) Customer flag:returnJson
<<
    select id, name, email from customer where id = $1
>>
run {{
    id := 1
}}

func CustomersByName(name string, lim int64) []Customer
<<
    select id, name, email from customer where name like $1 limit $2
>>

func Rename(tbl injection, id int, name string) int64
<<
    update «tbl» set name = $2 where id = $1
>>
apply [[ x ]]
applyerror [[ y ]]

func Count() int
<<select count(*) from customer>>
)";

// The definition uses a flag, lookups (one given as a {{ }} block), two import groups, a struct
// with a nullable and a list field, and functions with a run block, an injection parameter with
// apply and applyerror blocks, and a one-line query.
const model::Envelope& fixedModel() {
    // A function-local static builds the envelope once, on first use, and every later input reuses
    // it. A definition that fails to parse aborts the fuzzer rather than letting inputs run over
    // no model.
    static const model::Envelope envelope = [] {
        util::StringConsole con;
        util::Result<model::Envelope> e = parse::Grok(kDefinition, "orders", "shop/", "src/", con);
        if (!e.ok()) {
            std::fprintf(stderr, "fixed model does not parse: %s\n", e.error().message.c_str());
            std::abort();
        }
        return std::move(e).value();
    }();
    return envelope;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The fuzz bytes are read in place as the template text. The emit result is dropped, since
    // only a crash counts.
    std::string_view templ(reinterpret_cast<const char*>(data), size);
    (void)emit::Emit(fixedModel(), templ);
    return 0;
}
