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

// "," after every entry but the last, a blank after the last; a single
// entry keeps its empty separator.
void setCommaSep(std::vector<NameType>& list) {
    if (list.size() < 2) return;
    for (auto& nt : list) nt.S = ",";
    list.back().S = " ";
}

std::string initCap(std::string s) {
    if (!s.empty() && s[0] >= 'a' && s[0] <= 'z') s[0] = static_cast<char>(s[0] - 'a' + 'A');
    return s;
}

NameType withType(const NameType& nt, const char* type) { return {nt.N, type, "", nt.I0, nt.I1, nt.I2}; }

bool isSeparator(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r'; }

// The words of a text payload: trimmed, whitespace runs as one blank, split at blanks.
std::vector<WordSeparator> splitWords(std::string_view text) {
    text = util::TrimSpace(text);
    std::vector<WordSeparator> words;
    size_t i = 0;
    do {
        size_t start = i;
        while (i < text.size() && !isSeparator(text[i])) ++i;
        words.push_back({std::string(text.substr(start, i - start)), ","});
        while (i < text.size() && isSeparator(text[i])) ++i;
    } while (i < text.size());
    words.back().S = "";
    return words;
}

void appendAll(TextList& to, const std::set<std::string>& from) { to.insert(to.end(), from.begin(), from.end()); }

}  // namespace

std::vector<NameType> InitCapList(const std::vector<NameType>& list) {
    std::vector<NameType> out = list;
    for (auto& nt : out) nt.N = initCap(nt.N);
    return out;
}

std::string Func::Namelc() const { return util::ToLower(Name); }

TextList Func::PayloadSqlJava() const {
    TextList out;
    out.reserve(PayloadSql.size());
    for (const Text& line : PayloadSql) out.push_back(util::WithQuestionMarks(line));
    return out;
}

util::Status Func::SetParams(const std::vector<NameType>& params) {
    AllParamList.clear();
    QueryParamList.clear();
    DbidParamList.clear();
    InjectionParamList.clear();
    for (const NameType& nt : params) {
        if (nt.T == "[]injection") {
            InjectionParamList.push_back(nt);
            BatchParamFlag = true;
            AllParamList.push_back(withType(nt, "[]string"));
        } else if (nt.T == "injection") {
            InjectionParamList.push_back(nt);
            AllParamList.push_back(withType(nt, "string"));
        } else if (nt.T == "dbid") {
            DbidParamList.push_back(nt);
            AllParamList.push_back(withType(nt, "int"));
        } else if (nt.T == "dbidstring") {
            DbidParamList.push_back(nt);
            AllParamList.push_back(withType(nt, "string"));
        } else if (util::IsBuiltinGoType(nt.T) || BatchParamFlag) {
            QueryParamList.push_back(nt);
            AllParamList.push_back(nt);
        } else {
            return util::Error{util::format("Invalid parameter type %q in func %q.", nt.T, Name)};
        }
    }
    setCommaSep(AllParamList);
    setCommaSep(QueryParamList);
    setCommaSep(DbidParamList);
    setCommaSep(InjectionParamList);
    return std::nullopt;
}

namespace {

BeanIndex indexOf(const std::vector<Bean>& beans) {
    BeanIndex index;
    for (const Bean& b : beans) index[b.Name] = &b;
    return index;
}

}  // namespace

util::Status Func::PostPopulationProcess(const std::vector<Bean>& beans) { return PostPopulationProcess(indexOf(beans)); }

util::Status Func::PostPopulationProcess(const BeanIndex& beanMap) {
    HasInjectionParamFlag = !InjectionParamList.empty();

    if (!ReturnsVoidFlag && !ReturnTypeIsBuiltinGoType && !ReturnsBlobFlag && !ReturnsClobFlag) {
        const Text& name = ReturnsListFlag                           ? ReturnListType
                           : ReturnsMapFlag || ReturnsMapOfListsFlag ? ReturnMapValueType
                           : ReturnsChanFlag                         ? ReturnChanType
                                                                     : ReturnType;
        auto it = beanMap.find(name);
        if (it == beanMap.end()) return util::Error{util::format("Invalid returntype: %q for func %q", name, Name)};
        ReturnBean = it->second;
    }

    util::Status noted;
    if (BatchParamFlag) {
        if (QueryParamList.size() > 1)
            noted = util::Error{util::format(
                "Cannot have both Batch Insert/Update input parameter and other query params %v.", QueryParamList)};
        auto it = beanMap.find(BatchParamType);
        if (it != beanMap.end())
            BatchParamBean = it->second;
        else if (BatchParamType == "injection")
            BatchParamBean = nullptr;
        else
            return util::Error{util::format("Invalid batch param type: %q for func %q", BatchParamType, Name)};
    }

    if (Payload3PFlag && !Payload3P.empty()) Payload3PSplit = splitWords(Payload3P);
    return noted;
}

util::Status Envelope::PostPopulationProcess() {
    BeanIndex beanMap = indexOf(BeanList);
    for (Func& f : FuncList) {
        if (auto err = f.PostPopulationProcess(beanMap)) {
            if (!err->where) err->where = util::Location{util::TextKind::Input, f.Where.start, "in function " + f.Name};
            return err;
        }
    }

    for (Func& f : FuncList) f.Lookup = &Lookup;

    GenerateRunCodeFlag = false;
    GenerateRunWSCodeFlag = false;
    for (const Func& f : FuncList) {
        GenerateRunCodeFlag = GenerateRunCodeFlag || f.GenerateRunCodeFlag;
        GenerateRunWSCodeFlag = GenerateRunWSCodeFlag || f.GenerateRunWSCodeFlag;
        for (const auto& [name, count] : f.Flag) ++Flag[name];
    }

    std::set<std::string> primitive, primitiveList, nulls, listOfNulls;
    for (const Func& f : FuncList) {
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
        MapReturnTypeList.push_back({f.Name, f.ReturnMapKeyType, f.ReturnMapValueType, f.ReturnTypeIsBuiltinGoType,
                                     f.ReturnsMapOfListsFlag, util::IsNullType(f.ReturnMapValueType), f.Place});
    }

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
            auto it = invalidTypes.find(m.T);
            if (it != invalidTypes.end())
                return util::Error{util::format("Invalid type %q: %v", m.T, it->second),
                                   util::Location{util::TextKind::Input, b.Where.start, "in record " + b.Name}};
        }
    return std::nullopt;
}

}  // namespace model
