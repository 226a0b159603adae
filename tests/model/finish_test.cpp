// Finishing the model: parameter lists, function finishing, envelope
// finishing with its derived sets, type validation, and the shared lookups.
#include <gtest/gtest.h>

#include "model/model.h"
#include "util/types.h"

namespace {

using model::Bean;
using model::BeanMember;
using model::BeanIndex;
using model::Envelope;
using model::Func;
using model::NameType;
using Texts = std::vector<std::string>;

// Builds parameters with an empty separator and the positions i, i+1 and i+2: the second entry
// gets 1, 2 and 3, which shows up in the batch error message below.
std::vector<NameType> params(std::initializer_list<std::pair<const char*, const char*>> nameTypes) {
    std::vector<NameType> l;
    for (const auto& [n, t] : nameTypes) {
        int64_t i = static_cast<int64_t>(l.size());
        l.push_back({n, t, "", i, i + 1, i + 2});
    }
    return l;
}

// A list as "name:type:separator@position" entries.
std::string show(const std::vector<NameType>& l) {
    // Only I0 is shown, so the other two positions take no part in the comparisons.
    std::string s;
    for (const auto& nt : l) s += nt.N + ":" + nt.T + ":" + nt.S + "@" + std::to_string(nt.I0) + " ";
    return s;
}

// A list field as templates read it, in the same form.
std::string showField(const Func& f, std::string_view name) {
    // Reads the field through the function's template value rather than its C++ members; each
    // element is a record with the fields N, T, S and I0.
    const util::Value list = *toValue(f).asComposite().field(name);
    std::string s;
    for (size_t i = 0; i < list.asComposite().size(); ++i) {
        const util::Value v = list.asComposite().at(i);
        const util::Composite& nt = v.asComposite();
        s += std::string(nt.field("N")->asString()) + ":" + std::string(nt.field("T")->asString()) + ":" +
             std::string(nt.field("S")->asString()) + "@" + std::to_string(nt.field("I0")->asInt()) + " ";
    }
    return s;
}

// Every test function gets the same placement, package "shop" and envelope "orders", and is
// Init'ed before any other field is set.
Func named(const char* name) {
    Func f;
    f.Name = name;
    f.Place = model::MakePlacement("shop", "", "orders");
    f.Init();
    return f;
}

TEST(SetParams, ListsByType) {
    struct Case {
        std::vector<NameType> in;
        const char *all, *query, *dbid, *injection;
    };
    // The expected texts encode the rules as asserted. In the full list dbid becomes int,
    // dbidstring and injection become string, and []injection becomes []string. Separators are ","
    // for every entry but the last, which gets " ", and a one-entry list gets none. The query list
    // leaves out dbid and injection parameters, which go to their own lists with their declared
    // types.
    const Case cases[] = {
        {params({{"id", "int"}}), "id:int:@0 ", "id:int:@0 ", "", ""},
        {params({{"id", "dbid"}, {"name", "string"}}), "id:int:,@0 name:string: @1 ", "name:string:@1 ", "id:dbid:@0 ",
         ""},
        {params({{"key", "dbidstring"}, {"t", "injection"}, {"a", "int64"}, {"b", "time.Time"}}),
         "key:string:,@0 t:string:,@1 a:int64:,@2 b:time.Time: @3 ", "a:int64:,@2 b:time.Time: @3 ",
         "key:dbidstring:@0 ", "t:injection:@1 "},
        {params({{"cols", "[]injection"}, {"any", "Whatever"}}), "cols:[]string:,@0 any:Whatever: @1 ",
         "any:Whatever:@1 ", "", "cols:[]injection:@0 "},
    };
    for (const Case& c : cases) {
        Func f = named("f");
        // Streaming the input names the failing case in the assertion message.
        ASSERT_FALSE(f.SetParams(c.in).has_value()) << show(c.in);
        EXPECT_EQ(show(f.AllParamList()), c.all);
        EXPECT_EQ(show(f.QueryParamList()), c.query);
        EXPECT_EQ(show(f.DbidParamList()), c.dbid);
        EXPECT_EQ(show(f.InjectionParamList()), c.injection);
    }
}

TEST(SetParams, TypesThatAreNeitherSpecialNorBuiltin) {
    Func f = named("getAll");
    // "Person" is neither builtin nor special here, so the whole call fails with a message naming
    // the type and the function.
    auto err = f.SetParams(params({{"id", "int"}, {"p", "Person"}}));
    ASSERT_TRUE(err.has_value());
    EXPECT_EQ(err->message, "Invalid parameter type \"Person\" in func \"getAll\".");

    // A batch function takes parameters of any type as query parameters.
    Func batch = named("put");
    // The flag is set before SetParams, which lets "[]Person" through unchanged as the only query
    // parameter.
    batch.BatchParamFlag = true;
    EXPECT_FALSE(batch.SetParams(params({{"rows", "[]Person"}})).has_value());
    EXPECT_EQ(show(batch.QueryParamList()), "rows:[]Person:@0 ");
}

BeanMember member(const char* name, const char* type) {
    BeanMember m;
    m.N = name;
    m.T = type;
    return m;
}

// The records by name. They live as long as the test program, as an
// envelope's records outlive its functions.
BeanIndex beans(std::initializer_list<const char*> names) {
    // The map is static, so the records and the pointers handed out stay valid across tests;
    // try_emplace keeps the first record built for a name, each with a single int member x.
    static std::map<std::string, Bean> known;
    BeanIndex m;
    for (const char* n : names) m[n] = &known.try_emplace(n, Bean{n, false, model::MakePlacement("p", "p", "e"), {member("x", "int")}, {}}).first->second;
    return m;
}

TEST(FuncFinishing, NamesInitCapListsAndInjection) {
    Func f = named("GetAll");
    f.ReturnsVoidFlag = true;
    ASSERT_FALSE(f.SetParams(params({{"id", "int"}, {"tname", "injection"}, {"_x", "string"}})).has_value());
    ASSERT_FALSE(f.PostPopulationProcess(beans({})).has_value());
    // Namelc lowercases the whole name: "GetAll" gives "getall".
    EXPECT_EQ(f.Namelc(), "getall");
    EXPECT_TRUE(f.HasInjectionParamFlag);
    // The init-cap lists capitalise the first letter of each name, so "id" becomes "Id" while "_x"
    // stays as it is; the query list leaves out the injection parameter tname.
    EXPECT_EQ(showField(f, "AllParamInitCapList"), "Id:int:,@0 Tname:string:,@1 _x:string: @2 ");
    EXPECT_EQ(showField(f, "QueryParamInitCapList"), "Id:int:,@0 _x:string: @2 ");
    // The plain list keeps the names as declared.
    EXPECT_EQ(show(f.AllParamList()), "id:int:,@0 tname:string:,@1 _x:string: @2 ");
}

TEST(FuncFinishing, ResultRecordByTheResultKind) {
    struct Case {
        const char* name;
        void (*shape)(Func&);
        const char* record;  // the record looked up; empty: none
    };
    // Each shape sets the field that names the record for its kind: ReturnType for a single value,
    // ReturnListType for lists, ReturnMapValueType for both map kinds and ReturnChanType for
    // channels. Void, builtin, blob and clob need no record.
    const Case cases[] = {
        {"single", [](Func& f) { f.ReturnType = "Person"; }, "Person"},
        {"list",
         [](Func& f) {
             f.ReturnType = "[]Order";
             f.ReturnsListFlag = true;
             f.ReturnListType = "Order";
         },
         "Order"},
        {"map",
         [](Func& f) {
             f.ReturnType = "map[string]Order";
             f.ReturnsMapFlag = true;
             f.ReturnMapValueType = "Order";
         },
         "Order"},
        {"maplists",
         [](Func& f) {
             f.ReturnType = "map[int][]Person";
             f.ReturnsMapOfListsFlag = true;
             f.ReturnMapValueType = "Person";
         },
         "Person"},
        {"chan",
         [](Func& f) {
             f.ReturnType = "chan Order";
             f.ReturnsChanFlag = true;
             f.ReturnChanType = "Order";
         },
         "Order"},
        {"void", [](Func& f) { f.ReturnsVoidFlag = true; }, ""},
        {"builtin",
         [](Func& f) {
             f.ReturnType = "[]int";
             f.ReturnsListFlag = true;
             f.ReturnListType = "int";
             f.ReturnTypeIsBuiltinGoType = true;
         },
         ""},
        {"blob",
         [](Func& f) {
             f.ReturnType = "blob";
             f.ReturnsBlobFlag = true;
         },
         ""},
        {"clob",
         [](Func& f) {
             f.ReturnType = "clob";
             f.ReturnsClobFlag = true;
         },
         ""},
    };
    for (const Case& c : cases) {
        Func f = named(c.name);
        c.shape(f);
        ASSERT_FALSE(f.PostPopulationProcess(beans({"Person", "Order"})).has_value()) << c.name;
        // For kinds without a record the test still reads ReturnBean's Name and expects it empty.
        EXPECT_EQ(f.ReturnBean->Name, c.record) << c.name;
        // A non-empty record name means the lookup is needed, so the same function has to fail
        // against an empty index.
        if (*c.record) {
            // Without the record the function cannot be finished.
            Func g = named(c.name);
            c.shape(g);
            auto err = g.PostPopulationProcess(beans({}));
            ASSERT_TRUE(err.has_value()) << c.name;
            EXPECT_EQ(err->message,
                      std::string("Invalid returntype: \"") + c.record + "\" for func \"" + c.name + "\"");
        }
    }
}

TEST(FuncFinishing, BatchParameter) {
    // Each batch function is void, named "put" and takes its rows through BatchParamName, with the
    // batch type given by the caller.
    auto batchFunc = [](const char* type, std::initializer_list<std::pair<const char*, const char*>> ps) {
        Func f = named("put");
        f.ReturnsVoidFlag = true;
        f.BatchParamFlag = true;
        f.BatchParamName = "rows";
        f.BatchParamType = type;
        EXPECT_FALSE(f.SetParams(params(ps)).has_value());
        return f;
    };
    Func ok = batchFunc("Person", {{"rows", "[]Person"}});
    ASSERT_FALSE(ok.PostPopulationProcess(beans({"Person"})).has_value());
    EXPECT_EQ(ok.BatchParamBean->Name, "Person");

    Func injected = batchFunc("injection", {{"rows", "[]injection"}});
    ASSERT_FALSE(injected.PostPopulationProcess(beans({})).has_value());
    // An injection batch type is not looked up, so BatchParamBean stays null even with an empty
    // index.
    EXPECT_EQ(injected.BatchParamBean.get(), nullptr);

    // The noted failure comes after the rest of the finishing.
    Func both = batchFunc("Person", {{"id", "int"}, {"name", "string"}});
    both.Payload3PFlag = true;
    both.Payload3P = "a b";
    auto err = both.PostPopulationProcess(beans({"Person"}));
    ASSERT_TRUE(err.has_value());
    // Each parameter prints as name, type, separator and the three positions from params(), so
    // name's " " separator leaves three spaces before 1 2 3.
    EXPECT_EQ(err->message,
              "Cannot have both Batch Insert/Update input parameter and other query params "
              "[{id int , 0 1 2} {name string   1 2 3}].");
    EXPECT_EQ(both.Payload3PSplit.size(), 2u);
    EXPECT_EQ(both.QueryParamList().size(), 2u);

    // An unknown batch type is reported in its place.
    Func unknown = batchFunc("Ghost", {{"id", "int"}, {"name", "string"}});
    err = unknown.PostPopulationProcess(beans({"Person"}));
    ASSERT_TRUE(err.has_value());
    EXPECT_EQ(err->message, "Invalid batch param type: \"Ghost\" for func \"put\"");
}

TEST(FuncFinishing, TextPayloadWords) {
    Func f = named("f");
    f.ReturnsVoidFlag = true;
    f.Payload3PFlag = true;
    // The payload is split on runs of spaces, tabs, carriage returns and line feeds, and leading
    // and trailing runs are dropped; every word but the last gets "," as its separator.
    f.Payload3P = "\n  a \t b\r\n\n   c  \n";
    ASSERT_FALSE(f.PostPopulationProcess(beans({})).has_value());
    std::string words;
    for (const auto& w : f.Payload3PSplit) words += "[" + w.W + "|" + w.S + "]";
    EXPECT_EQ(words, "[a|,][b|,][c|]");
    // Splitting leaves the original text as it was.
    EXPECT_EQ(f.Payload3P, "\n  a \t b\r\n\n   c  \n");
}

// Functions with the result fields that the return-string reader would set.
Func returning(const char* name, const std::string& type) {
    // Sets the result fields from the type text. "[]T" marks a list of T; "map[K]V" marks a map,
    // or a map of lists when V starts with "[]"; "chan T" marks a channel. The builtin check runs
    // on the element type: "map[string][]NullInt64" gives key "string" and value "NullInt64", and
    // t ends up "NullInt64".
    Func f = named(name);
    f.ReturnType = type;
    std::string t = type;
    // rfind from position 0 only tests whether the text starts with "[]".
    if (t.rfind("[]", 0) == 0) {
        f.ReturnsListFlag = true;
        f.ReturnListType = t.substr(2);
        f.ReturnListTypeNullType = util::IsNullType(f.ReturnListType);
        t = f.ReturnListType;
    } else if (t.rfind("map[", 0) == 0) {
        // close is the first ']', so the key type is taken as the text between "map[" and that
        // bracket.
        size_t close = t.find(']');
        f.ReturnMapKeyType = t.substr(4, close - 4);
        std::string value = t.substr(close + 1);
        f.ReturnsMapOfListsFlag = value.rfind("[]", 0) == 0;
        f.ReturnsMapFlag = !f.ReturnsMapOfListsFlag;
        f.ReturnMapValueType = f.ReturnsMapOfListsFlag ? value.substr(2) : value;
        f.ReturnMapValueTypeNullType = util::IsNullType(f.ReturnMapValueType);
        t = f.ReturnMapValueType;
    } else if (t.rfind("chan ", 0) == 0) {
        f.ReturnsChanFlag = true;
        f.ReturnChanType = t.substr(5);
        t = f.ReturnChanType;
    }
    f.ReturnTypeIsBuiltinGoType = util::IsBuiltinGoType(t);
    return f;
}

// Records are added before functions, each in the order given.
Envelope envelopeOf(std::vector<Func> funcs, std::vector<Bean> beanList = {}) {
    Envelope e;
    e.Init("orders", "shop/", "src/");
    for (auto& b : beanList) e.AddBean(b);
    for (auto& f : funcs) e.AddFunc(f);
    return e;
}

TEST(EnvelopeFinishing, TypeSets) {
    Bean withNullTime{"Row", false, model::MakePlacement("p", "p", "e"), {member("at", "NullTime")}, {}};
    Envelope e =
        envelopeOf({returning("a", "int"), returning("b", "[]int"), returning("c", "map[string]int"),
                    returning("d", "chan int"), returning("e", "NullString"), returning("f", "sql.NullString"),
                    returning("g", "[]NullTime"), returning("h", "map[string][]NullInt64"),
                    returning("i", "map[string]NullBool"), returning("j", "NullTime"), returning("k", "[]float64")},
                   {withNullTime});
    ASSERT_FALSE(e.PostPopulationProcess().has_value());
    // The sets come out sorted with each type once: "int" is returned by several functions yet
    // appears once, "chan int" is kept whole, and "sql.NullString" counts as primitive while
    // "NullString" goes to the null types.
    EXPECT_EQ(e.PrimitiveReturnTypeSet, (Texts{"chan int", "float64", "int", "sql.NullString"}));
    EXPECT_EQ(e.PrimitiveListReturnTypeSet, (Texts{"float64", "int"}));
    EXPECT_EQ(e.NullTypeSet, (Texts{"NullString", "NullTime"}));
    // Only h's list element lands in the list-of-null set, while the map-of-null sets and
    // BeanMemberList stay empty, though i returns a map of NullBool and Row has a NullTime member.
    EXPECT_EQ(e.ListOfNullTypeSet, (Texts{"NullInt64"}));
    EXPECT_TRUE(e.MapOfNullTypeSet.empty() && e.MapOfListsOfNullTypeSet.empty() && e.BeanMemberList.empty());

    std::string maps;
    // There is one entry per map-returning function in function order, c, h and i; channel and
    // list results add none. The place prints as "shop/orders", though Init was given "shop/".
    for (const auto& m : e.MapReturnTypeList)
        maps += m.ReturnedBy + ":" + m.KeyType + "->" + m.ValueType + (m.IsPrimitiveValueType ? " prim" : "") +
                (m.ReturnsMapOfListsFlag ? " lists" : "") + (m.IsValueTypeNullType ? " null" : "") + " " +
                model::PlacementOf(m.Place).Package + "/" + model::PlacementOf(m.Place).EnvelopeName + "; ";
    EXPECT_EQ(maps,
              "c:string->int prim shop/orders; h:string->NullInt64 prim lists null shop/orders; "
              "i:string->NullBool prim null shop/orders; ");
}

TEST(EnvelopeFinishing, FlagsRunFlagsAndSharedLookup) {
    Func a = returning("a", "int"), b = returning("b", "int"), c = returning("c", "int"), d = returning("d", "int");
    a.Flag = {{"returnJson", 1}};
    b.Flag = {{"returnJson", 1}, {"funcJson", 1}};
    b.GenerateRunWSCodeFlag = true;
    c.GenerateRunCodeFlag = true;
    c.GenerateRunJavaCodeFlag = true;
    d.Flag.set("returnJson");
    Envelope e = envelopeOf({a, b, c, d});
    e.PackageFlag = {{"packageOnly", 1}};
    e.Lookup = {{"dbhgetter", "db.Get"}};
    ASSERT_FALSE(e.PostPopulationProcess().has_value());
    // Envelope counts give the number of functions setting each flag: returnJson comes from a, b
    // and d, and funcJson from b; the package flag is not counted.
    EXPECT_EQ(e.Flag, (model::FlagMap{{"funcJson", 1}, {"returnJson", 3}}));
    // Equal flags end up in one map; setting one afterwards copies it.
    EXPECT_EQ(e.FuncList[0].Flag.shared(), e.FuncList[3].Flag.shared());
    EXPECT_TRUE(e.FuncList[2].Flag.empty());
    e.FuncList[3].Flag.set("more");
    // a still reads returnJson alone after the set on d.
    EXPECT_EQ(e.FuncList[0].Flag.map(), (model::FlagMap{{"returnJson", 1}}));
    // b's web-service flag and c's run flag lift the envelope's own flags.
    EXPECT_TRUE(e.GenerateRunCodeFlag);
    EXPECT_TRUE(e.GenerateRunWSCodeFlag);
    // Each function points at the envelope's lookup map rather than holding its own.
    for (const Func& f : e.FuncList) EXPECT_EQ(f.Lookup, &e.Lookup);

    // Copies and moves keep the functions on their own envelope's map.
    Envelope copy = e;
    // The entry added to e after copying does not reach the copy, whose map still holds only
    // dbhgetter.
    e.Lookup["later"] = "x";
    for (const Func& f : copy.FuncList) {
        ASSERT_EQ(f.Lookup, &copy.Lookup);
        EXPECT_EQ(f.Lookup->size(), 1u);
    }
    Envelope moved = std::move(copy);
    for (const Func& f : moved.FuncList) EXPECT_EQ(f.Lookup, &moved.Lookup);
    Envelope assigned;
    assigned = moved;
    for (const Func& f : assigned.FuncList) EXPECT_EQ(f.Lookup, &assigned.Lookup);
    // An envelope made by assignment prints and serialises the same as its source.
    EXPECT_EQ(model::String(assigned), model::String(moved));
    EXPECT_EQ(model::ToJson(assigned), model::ToJson(moved));
}

TEST(EnvelopeFinishing, WithoutFunctions) {
    Envelope e = envelopeOf({});
    ASSERT_FALSE(e.PostPopulationProcess().has_value());
    // With no functions nothing is derived and no flag is lifted.
    EXPECT_FALSE(e.GenerateRunCodeFlag || e.GenerateRunWSCodeFlag);
    EXPECT_TRUE(e.PrimitiveReturnTypeSet.empty() && e.PrimitiveListReturnTypeSet.empty() &&
                e.MapReturnTypeList.empty() && e.NullTypeSet.empty() && e.ListOfNullTypeSet.empty() && e.Flag.empty());
}

TEST(EnvelopeFinishing, RecordsByNameTheLastDeclaredWins) {
    Bean first{"Order", false, model::MakePlacement("p", "p", "e"), {member("first", "int")}, {}};
    Bean second{"Order", false, model::MakePlacement("p", "p", "e"), {member("second", "int")}, {}};
    Envelope e = envelopeOf({returning("a", "[]Order")}, {first, second});
    ASSERT_FALSE(e.PostPopulationProcess().has_value());
    // With two records named "Order", the one added last is used for the result, and both stay in
    // BeanList.
    ASSERT_EQ(e.FuncList[0].ReturnBean->BeanMemberList.size(), 1u);
    EXPECT_EQ(e.FuncList[0].ReturnBean->BeanMemberList[0].N, "second");
    EXPECT_EQ(e.BeanList.size(), 2u);
    // A copy of the envelope refers to its own records.
    Envelope copy = e;
    // Clearing the original's records leaves the copy's result record, its own BeanList[1], in
    // place.
    e.BeanList.clear();
    EXPECT_EQ(copy.FuncList[0].ReturnBean.get(), &copy.BeanList[1]);
}

TEST(EnvelopeFinishing, FirstFailureStopsTheRest) {
    Envelope e = envelopeOf({returning("ok", "int"), returning("bad", "Ghost"), returning("later", "int")});
    e.FuncList[2].Flag = {{"x", 1}};
    auto err = e.PostPopulationProcess();
    ASSERT_TRUE(err.has_value());
    // Finishing stops at "bad": "later" adds nothing to the envelope flags, and even "ok",
    // finished before the failure, has no lookup bound.
    EXPECT_EQ(err->message, "Invalid returntype: \"Ghost\" for func \"bad\"");
    EXPECT_TRUE(e.Flag.empty());
    EXPECT_EQ(e.FuncList[0].Lookup, nullptr);
}

TEST(TypeValidation, FirstRecordMemberOfAnInvalidType) {
    Bean a{"A", false, model::MakePlacement("p", "p", "e"), {member("x", "int"), member("y", "NullTime")}, {}};
    Bean b{"B", false, model::MakePlacement("p", "p", "e"), {member("z", "uint8")}, {}};
    Func f = returning("f", "int");
    ASSERT_FALSE(f.SetParams(params({{"when", "uint16"}})).has_value());
    Envelope e = envelopeOf({f}, {a, b});

    // An empty type map reports nothing.
    EXPECT_FALSE(e.TypeValidation({}).has_value());
    // Parameter types are not validated.
    EXPECT_FALSE(e.TypeValidation({{"uint16", "no unsigned types"}}).has_value());
    // A is checked before B, so NullTime in A is reported though uint8 in B is also listed; the
    // message is appended verbatim, with "%d" left as it is.
    auto err = e.TypeValidation({{"uint8", "no bytes"}, {"NullTime", "no null times %d"}});
    ASSERT_TRUE(err.has_value());
    EXPECT_EQ(err->message, "Invalid type \"NullTime\": no null times %d");
}

}  // namespace
