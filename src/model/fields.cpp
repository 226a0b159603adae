// The field tables: the one list of each record's fields, by their exact
// names, read by the template engine, the JSON encoder and the dump.
#include "model/fields.h"

#include "util/json.h"
#include "util/sqlscan.h"

namespace model {

using util::toValue;

// #name makes the table entry's name exactly the member's name, and the getter converts the member
// through the matching toValue overload.
#define FIELD(R, name) util::FieldDef<R>{#name, [](const R& r) { return toValue(r.name); }}
// The three fields a record reads from its shared placement.
#define PLACEMENT(R)                                                                                     \
    util::FieldDef<R>{"Package", [](const R& r) { return toValue(PlacementOf(r.Place).Package); }},      \
        util::FieldDef<R>{"PackageCompletePath",                                                         \
                          [](const R& r) { return toValue(PlacementOf(r.Place).PackageCompletePath); }}, \
        util::FieldDef<R>{"EnvelopeName", [](const R& r) { return toValue(PlacementOf(r.Place).EnvelopeName); }}

// Each table is a function-local static, built once on first call. Its fields appear in the order
// listed.
const util::RecordType<WordSeparator>& wordSeparatorType() {
    static const util::RecordType<WordSeparator> t{"model.WordSeparator",
                                                   {FIELD(WordSeparator, W), FIELD(WordSeparator, S)}};
    return t;
}

const util::RecordType<NameType>& nameTypeType() {
    static const util::RecordType<NameType> t{
        "model.NameType",
        {FIELD(NameType, N), FIELD(NameType, T), FIELD(NameType, S), FIELD(NameType, I0), FIELD(NameType, I1),
         FIELD(NameType, I2)}};
    return t;
}

// BeanMember has its own table, separate from NameType's, with extra fields such as P, Nlc and the
// list and map details.
const util::RecordType<BeanMember>& beanMemberType() {
    static const util::RecordType<BeanMember> t{
        "model.BeanMember",
        {FIELD(BeanMember, N), FIELD(BeanMember, T), FIELD(BeanMember, S), FIELD(BeanMember, P),
         FIELD(BeanMember, Nlc), FIELD(BeanMember, I0), FIELD(BeanMember, I1), FIELD(BeanMember, I2),
         FIELD(BeanMember, NullType), FIELD(BeanMember, ListFlag), FIELD(BeanMember, ListType),
         FIELD(BeanMember, MapFlag), FIELD(BeanMember, MapKeyType), FIELD(BeanMember, MapValueType),
         FIELD(BeanMember, MapValueTypeIsBuiltinGoType), FIELD(BeanMember, MapOfListsFlag)}};
    return t;
}

// The third constructor argument is empty here. The last argument attaches the text form from
// dump.cpp, used when a template prints a record whole.
const util::RecordType<Bean>& beanType() {
    static const util::RecordType<Bean> t{
        "model.Bean",
        {FIELD(Bean, Name), FIELD(Bean, IsPlainBeanFlag), PLACEMENT(Bean), FIELD(Bean, BeanMemberList)},
        {},
        [](const Bean& r) { return String(r); }};
    return t;
}

// The three placement fields are read through the record's shared placement rather than stored in
// the record.
const util::RecordType<MapRt>& mapRtType() {
    static const util::RecordType<MapRt> t{
        "model.MapRt",
        {FIELD(MapRt, ReturnedBy), FIELD(MapRt, KeyType), FIELD(MapRt, ValueType), FIELD(MapRt, IsPrimitiveValueType),
         FIELD(MapRt, ReturnsMapOfListsFlag), FIELD(MapRt, IsValueTypeNullType), PLACEMENT(MapRt)},
        {},
        [](const MapRt& r) { return String(r); }};
    return t;
}

const util::RecordType<Import>& importType() {
    static const util::RecordType<Import> t{
        "model.Import", {FIELD(Import, Name), FIELD(Import, IsBlank)}, {}, [](const Import& r) { return String(r); }};
    return t;
}

namespace {

// A map whose look-ups are recorded: what a check learns of the keys a template reads.
template <class T>
class RecordedMap final : public util::Composite {
public:
    // `identity` is the address that reads are recorded under, and `reads` gathers them.
    RecordedMap(const std::map<std::string, T>& m, const void* identity, KeyReads& reads)
        : view_(m), map_(identity), reads_(&reads) {}
    util::Kind kind() const override { return util::Kind::Map; }
    std::string typeName() const override { return view_.typeName(); }
    size_t size() const override { return view_.size(); }
    // Reading by position is not recorded; only keys() and get() note what a template reads.
    util::Value at(size_t i) const override { return view_.at(i); }
    std::vector<std::string_view> keys() const override {
        // Listing the keys marks the whole map as read rather than recording single keys.
        reads_->listed.insert(map_);
        return view_.keys();
    }
    std::optional<util::Value> get(std::string_view key) const override {
        // The key is recorded before the look-up, so a key the map lacks is recorded as read too.
        reads_->record(map_, key);
        return view_.get(key);
    }
    util::Value zero() const override { return view_.zero(); }

private:
    util::MapView<T> view_;
    const void* map_;
    KeyReads* reads_;
};

// Reads are recorded by the map's address, or by another address that
// stands for it (a function's flags, whose map other functions may share).
template <class T>
util::Value recorded(const std::map<std::string, T>& m, KeyReads* reads, const void* identity = nullptr) {
    // Without a KeyReads the map is converted plainly and nothing is recorded.
    if (reads == nullptr) return toValue(m);
    return util::Value::composite(
        std::make_shared<RecordedMap<T>>(m, identity != nullptr ? identity : &m, *reads));
}

// A list computed from a list of the model, element by element, when read.
template <class T>
class MappedList final : public util::Composite {
public:
    // Holds a reference to the model's vector, so that vector must outlive the value.
    MappedList(const std::vector<T>& v, std::string_view typeName, util::Value (*element)(const T&))
        : v_(v), typeName_(typeName), element_(element) {}
    util::Kind kind() const override { return util::Kind::List; }
    std::string typeName() const override { return std::string(typeName_); }
    size_t size() const override { return v_.size(); }
    // The element is converted anew on every read; nothing is cached.
    util::Value at(size_t i) const override { return element_(v_[i]); }

private:
    const std::vector<T>& v_;
    std::string_view typeName_;
    util::Value (*element_)(const T&);
};

template <class T>
util::Value mapped(const std::vector<T>& v, std::string_view typeName, util::Value (*element)(const T&)) {
    return util::Value::composite(std::make_shared<MappedList<T>>(v, typeName, element));
}

// An entry of a parameter list, its name's first letter upper-cased when asked.
class ParamView final : public util::Composite {
public:
    // The entry is copied, but its `param` points into the function's parameters, which must
    // outlive this view.
    ParamView(const ParamEntry& e, bool initCap) : e_(e), initCap_(initCap) {}
    util::Kind kind() const override { return util::Kind::Record; }
    std::string typeName() const override { return NameType::kTypeName; }
    const std::vector<std::string_view>& fieldNames() const override {
        // The names are copied once from NameType's table, so this view shows the same field names
        // as a plain NameType.
        static const std::vector<std::string_view> names = nameTypeType().names();
        return names;
    }
    util::Value fieldAt(size_t i) const override {
        // The fields in the order of the record's table: N, T, S, I0, I1, I2.
        switch (i) {
            // The name, type and separator come from the entry and depend on the list and on
            // capitalisation. I0, I1 and I2 are read from the underlying parameter through the
            // table's getters.
            case 0: return name();
            case 1: return util::Value::view(e_.type);
            case 2: return util::Value::view(e_.sep);
            default: return nameTypeType().fields[i].get(*e_.param);
        }
    }
    std::optional<util::Value> field(std::string_view name) const override {
        const auto& fields = nameTypeType().fields;
        // Searches the names linearly in table order and returns the field at the matching
        // position.
        for (size_t i = 0; i < fields.size(); ++i)
            if (fields[i].name == name) return fieldAt(i);
        return std::nullopt;
    }

private:
    util::Value name() const {
        const Text& n = e_.param->N;
        // Without capitalisation, or when the first character is not an ASCII lower-case letter,
        // the original name is returned as a view without a copy.
        if (!initCap_ || n.empty() || n[0] < 'a' || n[0] > 'z') return util::Value::view(n);
        std::string capped = n;
        // Only the copy is changed, so "id" is shown as "Id" while the parameter itself keeps
        // "id".
        capped[0] = static_cast<char>(capped[0] - 'a' + 'A');
        return util::Value::text(std::move(capped));
    }
    ParamEntry e_;
    bool initCap_;
};

// A parameter list of a function, sorted out of its parameters when read.
class ParamListView final : public util::Composite {
public:
    ParamListView(const std::vector<NameType>& params, ParamList which, bool initCap)
        : entries_(ParamEntries(params, which)), initCap_(initCap) {}
    util::Kind kind() const override { return util::Kind::List; }
    std::string typeName() const override { return "[]model.NameType"; }
    size_t size() const override { return entries_.size(); }
    util::Value at(size_t i) const override {
        return util::Value::composite(std::make_shared<ParamView>(entries_[i], initCap_));
    }

private:
    std::vector<ParamEntry> entries_;
    bool initCap_;
};

// The list and capitalisation are template arguments, so the getter lambda needs no capture. Each
// read builds a fresh view and recomputes the entries.
template <ParamList which, bool initCap = false>
util::FieldDef<Func> paramList(std::string_view name) {
    return {name, [](const Func& r) {
                return util::Value::composite(std::make_shared<ParamListView>(r.Params, which, initCap));
            }};
}

// An SQL line as the Java templates read it: placeholders as "?".
util::Value javaLine(const std::string& line) {
    // A line without '$' is returned as a view of the stored line, and only lines with '$' are
    // rewritten into a new text.
    if (line.find('$') == std::string::npos) return util::Value::view(line);
    return util::Value::text(util::WithQuestionMarks(line));
}

// The function's Lookup is the envelope's map once the model is finished.
util::Value funcLookup(const Func& r) {
    // Until the function has a lookup, an empty static map is read instead, so the field is an
    // empty map rather than missing. Reads are then recorded under that empty map's address.
    static const LookupMap none;
    return recorded(r.Lookup != nullptr ? *r.Lookup : none, r.Reads);
}

}  // namespace

// Namelc, the parameter lists and PayloadSqlJava are computed when read instead of being stored.
// The Flag map's reads are recorded under the function's own Flag member, not under the map that
// functions may share.
const util::RecordType<Func>& funcType() {
    static const util::RecordType<Func> t{
        "model.Func",
        {FIELD(Func, Name), util::FieldDef<Func>{"Namelc", [](const Func& r) { return util::Value::text(r.Namelc()); }},
         paramList<ParamList::All>("AllParamList"), paramList<ParamList::All, true>("AllParamInitCapList"),
         paramList<ParamList::Query>("QueryParamList"), paramList<ParamList::Query, true>("QueryParamInitCapList"),
         paramList<ParamList::Dbid>("DbidParamList"), paramList<ParamList::Injection>("InjectionParamList"), FIELD(Func, BatchParamFlag), FIELD(Func, BatchParamType),
         FIELD(Func, BatchParamName), FIELD(Func, BatchParamBean), FIELD(Func, ReturnsVoidFlag),
         FIELD(Func, ReturnType), FIELD(Func, ReturnTypeIsBuiltinGoType), FIELD(Func, ReturnsBlobFlag),
         FIELD(Func, ReturnsClobFlag), FIELD(Func, ReturnsChanFlag), FIELD(Func, ReturnChanType),
         FIELD(Func, ReturnsListFlag), FIELD(Func, ReturnListType), FIELD(Func, ReturnBean),
         FIELD(Func, ReturnListTypeNullType), FIELD(Func, ReturnsMapFlag), FIELD(Func, ReturnMapKeyType),
         FIELD(Func, ReturnMapValueType), FIELD(Func, ReturnMapValueTypeNullType), FIELD(Func, ReturnsMapOfListsFlag),
         FIELD(Func, PayloadSql), FIELD(Func, PayloadSqlInjected),
         util::FieldDef<Func>{"PayloadSqlJava", [](const Func& r) { return mapped<std::string>(r.PayloadSql, "[]string", javaLine); }},
         FIELD(Func, PayloadSqlJavaInjected), FIELD(Func, PayloadGoFlag), FIELD(Func, PayloadGo),
         FIELD(Func, Payload3PFlag), FIELD(Func, Payload3P), FIELD(Func, Payload3PSplit), FIELD(Func, PayloadRun),
         FIELD(Func, PayloadRunPS), FIELD(Func, PayloadRunJava), FIELD(Func, PayloadRunJavaPS),
         FIELD(Func, PayloadRunWS), FIELD(Func, PayloadRunWSPS), FIELD(Func, NoPayloadRunPSFlag),
         FIELD(Func, NoPayloadRunJavaPSFlag), FIELD(Func, NoPayloadRunWSPSFlag), FIELD(Func, ApplyFlag),
         FIELD(Func, ApplyBody), FIELD(Func, ApplyErrorFlag), FIELD(Func, ApplyError),
         FIELD(Func, GenerateRunCodeFlag), FIELD(Func, GenerateRunJavaCodeFlag), FIELD(Func, GenerateRunWSCodeFlag),
         FIELD(Func, HasInjectionParamFlag), util::FieldDef<Func>{"Lookup", funcLookup},
         util::FieldDef<Func>{"Flag", [](const Func& r) { return recorded(r.Flag.map(), r.Reads, &r.Flag); }},
         PLACEMENT(Func)},
        {},
        [](const Func& r) { return String(r); }};
    return t;
}

// Lookup, ImportList, Flag and PackageFlag are the envelope's recorded maps. ToJson sits in the
// second list and converts the whole envelope each time it is read.
const util::RecordType<Envelope>& envelopeType() {
    static const util::RecordType<Envelope> t{
        "model.Envelope",
        {FIELD(Envelope, Name), FIELD(Envelope, Directory), FIELD(Envelope, SrcRootDirectory),
         FIELD(Envelope, Package), FIELD(Envelope, PackageInitCap), FIELD(Envelope, PackageCompletePath),
         FIELD(Envelope, BeanList), FIELD(Envelope, FuncList), FIELD(Envelope, BeanMemberList),
         util::FieldDef<Envelope>{"Lookup", [](const Envelope& r) { return recorded(r.Lookup, r.Reads); }},
         FIELD(Envelope, GenerateRunCodeFlag), FIELD(Envelope, GenerateRunWSCodeFlag),
         util::FieldDef<Envelope>{"ImportList", [](const Envelope& r) { return recorded(r.ImportList, r.Reads); }},
         util::FieldDef<Envelope>{"Flag", [](const Envelope& r) { return recorded(r.Flag, r.Reads); }},
         util::FieldDef<Envelope>{"PackageFlag", [](const Envelope& r) { return recorded(r.PackageFlag, r.Reads); }},
         FIELD(Envelope, PrimitiveReturnTypeSet), FIELD(Envelope, PrimitiveListReturnTypeSet),
         FIELD(Envelope, MapReturnTypeList), FIELD(Envelope, NullTypeSet), FIELD(Envelope, ListOfNullTypeSet),
         FIELD(Envelope, MapOfNullTypeSet), FIELD(Envelope, MapOfListsOfNullTypeSet)},
        // ToJson: the whole envelope as JSON text (a byte slice, as the template sees it).
        {util::FieldDef<Envelope>{"ToJson", [](const Envelope& r) { return util::Value::bytes(ToJson(r)); }}},
        [](const Envelope& r) { return String(r); }};
    return t;
}

#undef FIELD
#undef PLACEMENT

// Each overload pairs a record with its table, so a record reads the same through the template
// engine, the JSON encoder and the dump.
util::Value toValue(const WordSeparator& r) { return util::recordValue(r, wordSeparatorType()); }
util::Value toValue(const NameType& r) { return util::recordValue(r, nameTypeType()); }
util::Value toValue(const BeanMember& r) { return util::recordValue(r, beanMemberType()); }
util::Value toValue(const Bean& r) { return util::recordValue(r, beanType()); }
util::Value toValue(const MapRt& r) { return util::recordValue(r, mapRtType()); }
util::Value toValue(const Import& r) { return util::recordValue(r, importType()); }
util::Value toValue(const Func& r) { return util::recordValue(r, funcType()); }
util::Value toValue(const Envelope& r) { return util::recordValue(r, envelopeType()); }

// The JSON text is produced from the same field table the templates read.
std::string ToJson(const Envelope& r) { return util::ToJson(toValue(r)); }

}  // namespace model
