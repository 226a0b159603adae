// The text forms of the records: the readable dump printed by -1, and the
// form in which a template prints a record whole.
#include <numeric>

#include "model/fields.h"
#include "util/format.h"

namespace model {

namespace {

// The run of 62 dashes is longer than any headline needs, and %.72s cuts the whole "--- title
// ---…" line to 72 characters. For "Envelope", "--- Envelope " is 13 characters, plus 62 dashes
// makes 75, cut to 72. The result is wrapped in newlines, so each section starts after a blank
// line.
std::string headline(std::string_view title) {
    return util::format("\n%.72s\n", util::format("--- %s %s", title, std::string(62, '-')));
}

// A labelled line: the label padded to column 40, then the value.
void addLine(std::string& out, std::string_view label, std::string_view verb, const util::Value& value) {
    // The four-space indent counts toward column 40. "    Namelc" is 10 characters and gets 30
    // blanks. A label of 36 characters or more gets no padding, and the value follows it at once.
    std::string line = "    ";
    line += label;
    if (line.size() < 40) line.append(40 - line.size(), ' ');
    out += line;
    // Each verb passed here begins with a blank, so at least one space always separates the label
    // from the value.
    out += util::Sprintf(verb, {value});
}

// A field of a record by its name in the record's table, with the field name as label.
template <class R>
util::Value field(const R& r, std::string_view name) {
    // The record goes through its field table, so the dump shows what a template reads, computed
    // fields included. The optional is dereferenced without a check, so the name must be one the
    // table has.
    return *toValue(r).asComposite().field(name);
}

// Collects a function's dump in `out`. addV prints the value with %v and addQ prints it quoted
// with %q. The one-argument forms use the field name as the label.
struct Lines {
    const Func& f;
    std::string out;

    void addV(std::string_view name) { addLine(out, name, " %v\n", field(f, name)); }
    void addQ(std::string_view name) { addLine(out, name, " %q\n", field(f, name)); }
    // A line whose label is not the field's name.
    void addQ(std::string_view label, std::string_view name) { addLine(out, label, " %q\n", field(f, name)); }
    // The label-and-name forms are used where the label carries a trailing colon that the field
    // name lacks.
    void addV(std::string_view label, std::string_view name) { addLine(out, label, " %v\n", field(f, name)); }
};

// Separates entries with ", ", so {"a","b"} gives "a, b" and an empty set gives an empty string.
std::string joined(const TextList& set) {
    std::string s;
    for (size_t i = 0; i < set.size(); ++i) {
        if (i) s += ", ";
        s += set[i];
    }
    return s;
}

template <class M>
std::string prettyMap(const M& m, std::string_view verb) {
    // An empty map prints as "<empty>" instead of leaving the section blank.
    if (m.empty()) return "<empty>\n";
    std::string out;
    // The verb receives the key and the value of each entry, in the map's own order.
    for (const auto& [key, value] : m) out += util::format(verb, key, value);
    // The extra newline leaves a blank line after a non-empty map's entries.
    return out + "\n";
}

}  // namespace

// A blank import gets the "_ " prefix, so a blank import named lib prints as _ "lib", and a plain
// one as "lib".
std::string String(const Import& r) { return (r.IsBlank ? "_ \"" : "\"") + r.Name + "\""; }

// The last three values come from the record's shared placement, not from fields of its own.
std::string String(const MapRt& r) {
    return util::format(
        "ReturnedBy:%s  KeyType:%v  ValueType:%s  IsPrimitiveValueType:%v\n\tReturnsMapOfListsFlag:%v\t"
        "IsValueTypeNullType:%v\tEnvelopeName:%s\n\tPackage:%s\tPackageCompletePath:%s\n",
        r.ReturnedBy, r.KeyType, r.ValueType, r.IsPrimitiveValueType, r.ReturnsMapOfListsFlag,
        r.IsValueTypeNullType, PlacementOf(r.Place).EnvelopeName, PlacementOf(r.Place).Package,
        PlacementOf(r.Place).PackageCompletePath);
}

std::string String(const Bean& r) {
    std::string out = util::format("Name:%s IsPlainBeanFlag:%v EnvelopeName:%s Package:%s PackageCompletePath:%s\n",
                                   r.Name, r.IsPlainBeanFlag, PlacementOf(r.Place).EnvelopeName,
                                   PlacementOf(r.Place).Package, PlacementOf(r.Place).PackageCompletePath);
    // One Member line is written per member. List, map and map-of-lists details go on continuation
    // lines, and only when the matching flag is set.
    for (const auto& m : r.BeanMemberList) {
        out += util::format("    Member{ N:%-15s Nlc:%-15s T:%-10s S:%2q P:%-5v I0:%d I1:%d I2:%d NullType:%v ", m.N,
                            m.Nlc, m.T, m.S, m.P, m.I0, m.I1, m.I2, m.NullType);
        if (m.ListFlag) out += util::format("\n\t\t\t\tListFlag:%v ListType:%v ", m.ListFlag, m.ListType);
        if (m.MapFlag)
            out += util::format("\n\t\t\t\tMapFlag:%v MapKeyType:%v MapValueType:%v MapValueTypeIsBuiltinGoType:%v ",
                                m.MapFlag, m.MapKeyType, m.MapValueType, m.MapValueTypeIsBuiltinGoType);
        // The map-of-lists line prints the same key and value type fields as the map line, under
        // its own flag.
        if (m.MapOfListsFlag)
            out += util::format(
                "\n\t\t\t\tMapOfListsFlag:%v MapKeyType:%v MapValueType:%v MapValueTypeIsBuiltinGoType:%v ",
                m.MapOfListsFlag, m.MapKeyType, m.MapValueType, m.MapValueTypeIsBuiltinGoType);
        out += "}\n";
    }
    return out;
}

std::string String(const Func& f) {
    // The first line uses "Name: " without padding. Every later line goes through addLine and is
    // aligned at column 40.
    Lines l{f, util::format("Name: %v\n", f.Name)};
    l.addV("Namelc");
    // These parameter lists are computed from the function's parameters when read, and each is
    // shown only when it has at least one entry.
    for (auto name : {"AllParamList", "AllParamInitCapList", "QueryParamList", "QueryParamInitCapList",
                      "DbidParamList"})
        if (field(f, name).asComposite().size() > 0) l.addV(name);
    if (f.BatchParamFlag) {
        l.addV("BatchParamFlag");
        l.addV("BatchParamName");
        l.addV("BatchParamType");
        // The batch record is printed whole, and only when it has a name.
        if (!f.BatchParamBean->Name.empty()) l.out += util::format("    BatchParamBean: %v\n", *f.BatchParamBean);
    }
    if (f.ReturnsVoidFlag) {
        l.addV("ReturnsVoidFlag");
    } else {
        l.addV("ReturnType");
        l.addV("ReturnTypeIsBuiltinGoType");
        // Only the first return kind that is set, in the order chan, blob, clob, map, list, gets
        // its own lines.
        if (f.ReturnsChanFlag) {
            l.addV("ReturnsChanFlag");
            l.addV("ReturnChanType");
        } else if (f.ReturnsBlobFlag) {
            l.addV("ReturnsBlobFlag");
        } else if (f.ReturnsClobFlag) {
            l.addV("ReturnsClobFlag");
        } else if (f.ReturnsMapOfListsFlag || f.ReturnsMapFlag) {
            // Map and map-of-lists returns share the key and value lines and differ only in the
            // flag line.
            l.addV(f.ReturnsMapOfListsFlag ? "ReturnsMapOfListsFlag" : "ReturnsMapFlag");
            l.addV("ReturnMapKeyType");
            l.addV("ReturnMapValueType");
            l.addV("ReturnMapValueTypeNullType");
        } else if (f.ReturnsListFlag) {
            l.addV("ReturnsListFlag");
            l.addV("ReturnListType");
            l.addV("ReturnListTypeNullType");
        }
        if (!f.ReturnBean->Name.empty()) l.out += util::format("    ReturnBean: %v\n", *f.ReturnBean);
    }
    // The SQL payload lines are shown only when the function has neither a Go nor a third-party
    // payload.
    if (!f.PayloadGoFlag && !f.Payload3PFlag) {
        l.addQ("PayloadSql:", "PayloadSql");
        l.addQ("PayloadSqlJava:", "PayloadSqlJava");
    }
    l.addV("PayloadGoFlag");
    if (f.PayloadGoFlag) l.addQ("PayloadGo:", "PayloadGo");
    l.addV("Payload3PFlag");
    if (f.Payload3PFlag) {
        l.addQ("Payload3P:", "Payload3P");
        l.addQ("Payload3PSplit:", "Payload3PSplit");
    }
    if (f.HasInjectionParamFlag) {
        // This line has its own fixed spacing rather than the column-40 alignment of addLine.
        l.out += util::format("    HasInjectionParamFlag          : %v\n", f.HasInjectionParamFlag);
        l.addV("InjectionParamList");
        l.addV("PayloadSqlInjected");
        l.addV("PayloadSqlJavaInjected");
    }
    // The run blocks: a text when it is not empty, a flag when it is set.
    struct RunKind {
        const char* body;
        const char* noSecondFlag;
        const char* second;
        bool flag;
    };
    for (const RunKind& k : {RunKind{"PayloadRun", "NoPayloadRunPSFlag", "PayloadRunPS", f.NoPayloadRunPSFlag},
                             RunKind{"PayloadRunJava", "NoPayloadRunJavaPSFlag", "PayloadRunJavaPS",
                                     f.NoPayloadRunJavaPSFlag},
                             RunKind{"PayloadRunWS", "NoPayloadRunWSPSFlag", "PayloadRunWSPS",
                                     f.NoPayloadRunWSPSFlag}}) {
        // A text is shown only when it is not empty and the flag only when it is set, so an unused
        // run kind adds no lines.
        if (!field(f, k.body).asString().empty()) l.addQ(k.body);
        // The flag's label is its field name with a colon appended.
        if (k.flag) l.addV(std::string(k.noSecondFlag) + ":", k.noSecondFlag);
        if (!field(f, k.second).asString().empty()) l.addQ(k.second);
    }
    l.addV("ApplyFlag");
    if (!f.ApplyBody.empty()) l.addQ("ApplyBody");
    l.addV("ApplyErrorFlag");
    if (!f.ApplyError.empty()) l.addQ("ApplyError");
    for (auto name : {"GenerateRunCodeFlag", "GenerateRunJavaCodeFlag", "Package", "PackageCompletePath",
                      "EnvelopeName"})
        l.addV(name);
    // Only the size of the function's lookup is shown, since it is the envelope's map shown in its
    // own section. A function without one prints 0.
    l.out += util::format("    Lookup map has same %d entries as Envelope.Lookup \n",
                          f.Lookup != nullptr ? f.Lookup->size() : size_t{0});
    l.out += util::format("    Flag map: %v\n", f.Flag.map());
    l.out += "\n";
    return l.out;
}

namespace {

// A list as %v prints it ("[a b c]"), one element at a time.
template <class T>
void writeList(const DumpWriter& write, const std::vector<T>& list) {
    // Each element and each separator goes to `write` separately, so the writer receives the list
    // piece by piece.
    write("[");
    for (size_t i = 0; i < list.size(); ++i) {
        if (i) write(" ");
        write(util::format("%v", list[i]));
    }
    write("]\n");
}

}  // namespace

// The scalar fields go to `write` as one piece. Each later section goes as its headline plus its
// body, in the fixed order below.
void WriteDump(const Envelope& e, const DumpWriter& write) {
    std::string out = headline("Envelope");
    out += util::format("Name                 : %q\n", e.Name);
    out += util::format("Package              : %q\n", e.Package);
    out += util::format("PackageInitCap       : %q\n", e.PackageInitCap);
    out += util::format("PackageCompletePath  : %q\n", e.PackageCompletePath);
    out += util::format("Directory            : %q\n", e.Directory);
    out += util::format("SrcRootDirectory     : %q\n", e.SrcRootDirectory);
    out += util::format("GenerateRunCodeFlag  : %v\n", e.GenerateRunCodeFlag);
    out += util::format("GenerateRunWSCodeFlag: %v\n", e.GenerateRunWSCodeFlag);
    write(out);
    write(headline("Envelope.Lookup") + prettyMap(e.Lookup, "%-24s -> %s\n"));
    write(headline("Envelope.PackageFlag") + prettyMap(e.PackageFlag, "%-24s -> %v\n"));
    write(headline("Envelope.Flag") + prettyMap(e.Flag, "%-24s -> %v\n"));
    write(headline("Envelope.ImportList") + prettyMap(e.ImportList, "%-24s -> %v\n"));
    write(headline("Envelope.PrimitiveReturnTypeSet") + util::format("%v\n", joined(e.PrimitiveReturnTypeSet)));
    write(headline("Envelope.PrimitiveListReturnTypeSet") +
          util::format("%v\n", joined(e.PrimitiveListReturnTypeSet)));
    write(headline("Envelope.MapReturnTypeList"));
    writeList(write, e.MapReturnTypeList);
    write(headline("Envelope.NullTypeSet") + util::format("%v\n", joined(e.NullTypeSet)));
    write(headline("Envelope.ListOfNullTypeSet") + util::format("%v\n", joined(e.ListOfNullTypeSet)));
    write(headline("Envelope.BeanList"));
    writeList(write, e.BeanList);
    write(headline("Envelope.FuncList"));
    writeList(write, e.FuncList);
}

std::string String(const Envelope& e) {
    std::string out;
    // Gathers every piece WriteDump writes into one string, so both produce the same text.
    WriteDump(e, [&out](std::string_view piece) { out += piece; });
    return out;
}

}  // namespace model
