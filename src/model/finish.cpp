// Finishing the model after parsing: parameter lists, result and batch
// records, shared lookups, run flags, flag counts and type sets; and the
// check of record member types against the types a template rejects.
#include <set>

#include "model/model.h"
#include "util/format.h"
#include "util/sqlscan.h"
#include "util/text.h"
#include "util/types.h"

namespace model {

namespace {

// The same whitespace set as C's isspace, except the vertical tab.
bool isSeparator(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r'; }

// The words of a text payload: trimmed, whitespace runs as one blank, split at blanks.
std::vector<WordSeparator> splitWords(std::string_view text) {
    text = util::TrimSpace(text);
    std::vector<WordSeparator> words;
    size_t i = 0;
    // The do-while always pushes at least one word, so an empty payload gives one empty word. "a
    // b" gives {a, ","} and {b, ","}, and the last is fixed below.
    do {
        size_t start = i;
        while (i < text.size() && !isSeparator(text[i])) ++i;
        words.push_back({std::string(text.substr(start, i - start)), ","});
        while (i < text.size() && isSeparator(text[i])) ++i;
    } while (i < text.size());
    // Every word but the last keeps ",", and the last gets an empty separator.
    words.back().S = "";
    return words;
}

// A std::set yields its entries sorted and without duplicates. They are appended after what the
// list already holds.
void appendAll(TextList& to, const std::set<std::string>& from) { to.insert(to.end(), from.begin(), from.end()); }

}  // namespace

std::string Func::Namelc() const { return util::ToLower(Name); }

// The same rewrite as the field table's javaLine, applied to every line at once into a new list.
TextList Func::PayloadSqlJava() const {
    TextList out;
    out.reserve(PayloadSql.size());
    for (const std::string& line : PayloadSql) out.push_back(util::WithQuestionMarks(line));
    return out;
}

namespace {

// The list a parameter belongs to besides AllParamList, and its type there.
struct ParamKind {
    ParamList list;
    std::string_view allType;
};
// Injection and dbid types belong to their own lists, and AllParamList shows them with a Go type.
// For example, "dbid" shows as "int" and "[]injection" as "[]string". Any other type is a query
// parameter shown with its own type.
ParamKind kindOf(const NameType& nt) {
    if (nt.T == "[]injection") return {ParamList::Injection, "[]string"};
    if (nt.T == "injection") return {ParamList::Injection, "string"};
    if (nt.T == "dbid") return {ParamList::Dbid, "int"};
    if (nt.T == "dbidstring") return {ParamList::Dbid, "string"};
    return {ParamList::Query, nt.T};
}

}  // namespace

std::vector<ParamEntry> ParamEntries(const std::vector<NameType>& params, ParamList which) {
    std::vector<ParamEntry> out;
    for (const NameType& nt : params) {
        ParamKind k = kindOf(nt);
        // AllParamList takes every parameter, while the other lists take only parameters of their
        // kind with their declared type and separator.
        if (which == ParamList::All)
            // A parameter shown with another type shows no separator of its own.
            out.push_back({&nt, k.allType, k.list == ParamList::Query ? nt.S.view() : std::string_view()});
        else if (k.list == which)
            out.push_back({&nt, nt.T, nt.S});
    }
    // "," after every entry but the last, a blank after the last; a single
    // entry keeps its own separator.
    if (out.size() >= 2) {
        // Three entries get ",", "," and " ". A lone entry keeps its own separator, which is empty
        // for a non-query entry in AllParamList.
        for (ParamEntry& e : out) e.sep = ",";
        out.back().sep = " ";
    }
    return out;
}

std::vector<NameType> Func::ParamList(enum ParamList which) const {
    std::vector<NameType> out;
    for (const ParamEntry& e : ParamEntries(Params, which))
        out.push_back({e.param->N, e.type, e.sep, e.param->I0, e.param->I1, e.param->I2});
    return out;
}

util::Status Func::SetParams(std::vector<NameType> params) {
    Params.clear();
    for (NameType& nt : params) {
        // Once a "[]injection" parameter sets BatchParamFlag, later parameters of any type are
        // accepted; the ones before it must have valid types.
        if (nt.T == "[]injection")
            BatchParamFlag = true;
        else if (nt.T != "injection" && nt.T != "dbid" && nt.T != "dbidstring" && !util::IsBuiltinGoType(nt.T) &&
                 !BatchParamFlag)
            return util::Error{util::format("Invalid parameter type %q in func %q.", nt.T, Name)};
        Params.push_back(std::move(nt));
    }
    return std::nullopt;
}

namespace {

BeanIndex indexOf(const std::vector<Bean>& beans) {
    BeanIndex index;
    // A later bean with the same name replaces an earlier one. The pointers point into `beans`,
    // which must not be resized while the index is used.
    for (const Bean& b : beans) index[b.Name] = &b;
    return index;
}

}  // namespace

util::Status Func::PostPopulationProcess(const std::vector<Bean>& beans) { return PostPopulationProcess(indexOf(beans)); }

util::Status Func::PostPopulationProcess(const BeanIndex& beanMap) {
    HasInjectionParamFlag = false;
    for (const NameType& nt : Params) HasInjectionParamFlag = HasInjectionParamFlag || kindOf(nt).list == ParamList::Injection;

    // Only returns of a record type need a bean, so void, builtin, blob and clob returns skip the
    // look-up.
    if (!ReturnsVoidFlag && !ReturnTypeIsBuiltinGoType && !ReturnsBlobFlag && !ReturnsClobFlag) {
        // The bean's name comes from the list element type, the map value type, the chan element
        // type or the plain return type, in that order of precedence.
        const Text& name = ReturnsListFlag                           ? ReturnListType
                           : ReturnsMapFlag || ReturnsMapOfListsFlag ? ReturnMapValueType
                           : ReturnsChanFlag                         ? ReturnChanType
                                                                     : ReturnType;
        auto it = beanMap.find(name);
        if (it == beanMap.end()) return util::Error{util::format("Invalid returntype: %q for func %q", name, Name)};
        ReturnBean = it->second;
    }

    // The batch check's error is kept here rather than returned at once, so the batch bean and the
    // third-party split are still set. A later error replaces it.
    util::Status noted;
    if (BatchParamFlag) {
        // More than one query parameter next to a batch parameter is reported.
        if (std::vector<NameType> query = QueryParamList(); query.size() > 1)
            noted = util::Error{util::format(
                "Cannot have both Batch Insert/Update input parameter and other query params %v.", query)};
        auto it = beanMap.find(BatchParamType);
        if (it != beanMap.end())
            BatchParamBean = it->second;
        else if (BatchParamType == "injection")
            BatchParamBean = nullptr;
        else
            return util::Error{util::format("Invalid batch param type: %q for func %q", BatchParamType, Name)};
    }

    // The split is made only for a third-party payload with text, so an empty payload leaves the
    // previous split as it was.
    if (Payload3PFlag && !Payload3P.empty()) Payload3PSplit = splitWords(Payload3P);
    return noted;
}

util::Status Envelope::PostPopulationProcess() {
    BeanIndex beanMap = indexOf(BeanList);
    // The first failing function stops the process. Its error gets the function's start as its
    // location unless it already has one.
    for (Func& f : FuncList) {
        if (auto err = f.PostPopulationProcess(beanMap)) {
            if (!err->where) err->where = util::Location{util::TextKind::Input, f.Where.start, "in function " + f.Name};
            return err;
        }
    }

    // Each function points at the envelope's own map, so the envelope must stay at its address
    // while the functions use it.
    for (Func& f : FuncList) f.Lookup = &Lookup;

    // Functions with the same flags share one map.
    std::map<FlagMap, std::shared_ptr<const FlagMap>> flagMaps;
    for (Func& f : FuncList)
        if (!f.Flag.empty()) f.Flag = flagMaps.try_emplace(f.Flag.map(), f.Flag.shared()).first->second;

    GenerateRunCodeFlag = false;
    GenerateRunWSCodeFlag = false;
    for (const Func& f : FuncList) {
        GenerateRunCodeFlag = GenerateRunCodeFlag || f.GenerateRunCodeFlag;
        GenerateRunWSCodeFlag = GenerateRunWSCodeFlag || f.GenerateRunWSCodeFlag;
        // Each flag counts once per function that carries it, whatever that function's own count
        // for it.
        for (const auto& [name, count] : f.Flag) ++Flag[name];
    }

    std::set<std::string> primitive, primitiveList, nulls, listOfNulls;
    for (const Func& f : FuncList) {
        // Only builtin returns feed the primitive sets, and null types are left out of them. The
        // sets and lists are appended to, not cleared, so they rely on Init having emptied them.
        if (!f.ReturnTypeIsBuiltinGoType) continue;
        if (f.ReturnsMapOfListsFlag || f.ReturnsMapFlag) {
            if (!util::IsNullType(f.ReturnMapValueType)) primitive.insert(f.ReturnMapValueType);
        } else if (f.ReturnsListFlag) {
            if (!util::IsNullType(f.ReturnListType)) {
                primitive.insert(f.ReturnListType);
                primitiveList.insert(f.ReturnListType);
            }
        } else if (!util::IsNullType(f.ReturnType)) {
            primitive.insert(f.ReturnType);
        }
    }
    appendAll(PrimitiveReturnTypeSet, primitive);
    appendAll(PrimitiveListReturnTypeSet, primitiveList);

    for (const Func& f : FuncList) {
        if (!f.ReturnsMapFlag && !f.ReturnsMapOfListsFlag) continue;
        // Every map or map-of-lists return is listed, builtin or not, with whether its value type
        // is a null type.
        MapReturnTypeList.push_back({f.Name, f.ReturnMapKeyType, f.ReturnMapValueType, f.ReturnTypeIsBuiltinGoType,
                                     f.ReturnsMapOfListsFlag, util::IsNullType(f.ReturnMapValueType), f.Place});
    }

    // Null types are gathered from record members and from the plain and list return types of
    // every function. Only map-of-lists value types go to ListOfNullTypeSet.
    for (const Bean& b : BeanList)
        for (const BeanMember& m : b.BeanMemberList)
            if (util::IsNullType(m.T)) nulls.insert(m.T);
    for (const Func& f : FuncList) {
        if (util::IsNullType(f.ReturnType)) nulls.insert(f.ReturnType);
        if (util::IsNullType(f.ReturnListType)) nulls.insert(f.ReturnListType);
        if (f.ReturnsMapOfListsFlag && util::IsNullType(f.ReturnMapValueType)) listOfNulls.insert(f.ReturnMapValueType);
    }
    appendAll(NullTypeSet, nulls);
    appendAll(ListOfNullTypeSet, listOfNulls);
    return std::nullopt;
}

util::Status Envelope::TypeValidation(const std::map<std::string, std::string>& invalidTypes) const {
    for (const Bean& b : BeanList)
        for (const BeanMember& m : b.BeanMemberList) {
            // The map's keys are the rejected types and its values are the reasons. The first
            // member with a rejected type fails, located at its record's start.
            auto it = invalidTypes.find(m.T);
            if (it != invalidTypes.end())
                return util::Error{util::format("Invalid type %q: %v", m.T, it->second),
                                   util::Location{util::TextKind::Input, b.Where.start, "in record " + b.Name}};
        }
    return std::nullopt;
}

}  // namespace model
