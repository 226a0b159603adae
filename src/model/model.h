// The model of one definition file: plain records whose field names are the
// names templates use. Each record has one field table (model/fields.cpp)
// that the template engine, the JSON encoder and the dump read.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string_view>
#include <utility>
#include <string>
#include <vector>

#include "model/text.h"
#include "util/result.h"
#include "util/value.h"

namespace model {

using TextList = std::vector<std::string>;

struct WordSeparator {
    static constexpr const char* kTypeName = "model.WordSeparator";
    Text W;
    Text S;
};

struct NameType {
    static constexpr const char* kTypeName = "model.NameType";
    Text N;
    Text T;
    Text S;
    int64_t I0 = 0;
    int64_t I1 = 0;
    int64_t I2 = 0;
};

// The package and envelope a record was read under. Every record read while
// the same package statement holds shares one, instead of three texts each.
struct Placement {
    Text Package;
    Text PackageCompletePath;
    Text EnvelopeName;
};
using PlacementRef = std::shared_ptr<const Placement>;
inline PlacementRef MakePlacement(Text package, Text completePath, Text envelopeName) {
    return std::make_shared<const Placement>(Placement{std::move(package), std::move(completePath), std::move(envelopeName)});
}
// The placement of a record, or an empty one when it has none.
inline const Placement& PlacementOf(const PlacementRef& p) {
    static const Placement none;
    return p != nullptr ? *p : none;
}

struct BeanMember {
    static constexpr const char* kTypeName = "model.BeanMember";
    // The flags stand together to share their words (the field table gives the order).
    Text N;
    Text T;
    Text S;
    Text Nlc;
    int64_t I0 = 0;
    int64_t I1 = 0;
    int64_t I2 = 0;
    Text ListType;
    Text MapKeyType;
    Text MapValueType;
    bool P = false;
    bool NullType = false;
    bool ListFlag = false;
    bool MapFlag = false;
    bool MapValueTypeIsBuiltinGoType = false;
    bool MapOfListsFlag = false;
};

// Where a record or function was written: byte offsets into the parser's
// input (the prefix body followed by the definition). Not model fields:
// templates, the dump and JSON do not see them; checks and messages do.
struct BeanPositions {
    size_t start = 0;  // the first byte of the statement
    size_t name = 0;
};

struct FuncPositions {
    size_t start = 0;  // the first byte of the statement
    size_t name = 0;
    size_t payload = 0;              // the first byte inside the payload delimiters
    std::vector<size_t> sqlLines;    // each line of PayloadSql
    std::vector<size_t> params;      // each entry of the parameter list, in the order written
};

// The keys of the maps Flag, PackageFlag, Lookup and ImportList that a
// template run looked up, recorded when a check asks for it (a run's
// records point here only then). Maps are told apart by their address.
struct KeyReads {
    std::set<std::pair<const void*, std::string>> keys;
    std::set<const void*> listed;  // maps whose keys were all listed (range, printing)
    void record(const void* map, std::string_view key) { keys.emplace(map, std::string(key)); }
    bool read(const void* map, const std::string& key) const {
        return listed.count(map) > 0 || keys.count({map, key}) > 0;
    }
};

struct Bean {
    static constexpr const char* kTypeName = "model.Bean";
    Text Name;
    bool IsPlainBeanFlag = false;
    PlacementRef Place;  // Package, PackageCompletePath, EnvelopeName
    std::vector<BeanMember> BeanMemberList;
    BeanPositions Where;
};

struct MapRt {
    static constexpr const char* kTypeName = "model.MapRt";
    Text ReturnedBy;
    Text KeyType;
    Text ValueType;
    bool IsPrimitiveValueType = false;
    bool ReturnsMapOfListsFlag = false;
    bool IsValueTypeNullType = false;
    PlacementRef Place;  // Package, PackageCompletePath, EnvelopeName
};

struct Import {
    static constexpr const char* kTypeName = "model.Import";
    Text Name;
    bool IsBlank = false;
};

// A record a function refers to, owned by the envelope's BeanList (one
// copy per record, however many functions use it); unset, it reads as an
// empty record.
class BeanRef {
public:
    BeanRef() = default;
    BeanRef(const Bean* bean) : bean_(bean) {}
    const Bean& operator*() const { return bean_ != nullptr ? *bean_ : empty(); }
    const Bean* operator->() const { return &**this; }
    const Bean* get() const { return bean_; }

private:
    static const Bean& empty() {
        static const Bean none;
        return none;
    }
    const Bean* bean_ = nullptr;
};

using BeanIndex = std::map<std::string, const Bean*>;

using LookupMap = std::map<std::string, std::string>;
using FlagMap = std::map<std::string, int64_t>;

// A function's flags: no map when there are none, and one map shared by the
// functions of an envelope that have the same flags.
class SharedFlags {
public:
    SharedFlags() = default;
    SharedFlags(FlagMap m) { *this = std::move(m); }
    SharedFlags& operator=(FlagMap m) {
        map_ = m.empty() ? nullptr : std::make_shared<const FlagMap>(std::move(m));
        return *this;
    }
    SharedFlags& operator=(std::shared_ptr<const FlagMap> m) {
        map_ = std::move(m);
        return *this;
    }
    const FlagMap& map() const {
        static const FlagMap none;
        return map_ != nullptr ? *map_ : none;
    }
    const std::shared_ptr<const FlagMap>& shared() const { return map_; }
    FlagMap::const_iterator begin() const { return map().begin(); }
    FlagMap::const_iterator end() const { return map().end(); }
    bool empty() const { return map_ == nullptr || map_->empty(); }
    size_t size() const { return map().size(); }
    void clear() { map_.reset(); }
    // Sets a flag to 1 (a copy of the map: another function may share it).
    void set(const std::string& name) {
        FlagMap m = map();
        m[name] = 1;
        *this = std::move(m);
    }

private:
    std::shared_ptr<const FlagMap> map_;
};

// The parameter lists of a function: all parameters (database ids and
// injected names with the types the code uses), and each kind alone.
enum class ParamList { All, Query, Dbid, Injection };

// One entry of a parameter list: the parameter as written, and the type and
// separator it has in that list (views of the parameter or of constants).
struct ParamEntry {
    const NameType* param;
    std::string_view type;
    std::string_view sep;
};
std::vector<ParamEntry> ParamEntries(const std::vector<NameType>& params, ParamList which);

struct Func {
    static constexpr const char* kTypeName = "model.Func";
    // Namelc, the parameter lists and PayloadSqlJava are derived from other
    // fields when read (see fields.cpp). The flags stand together, so that
    // they share their words instead of each padding one (the field table,
    // not this order, is the order templates, the dump and JSON see).
    Text Name;
    std::vector<NameType> Params;  // the parameters as written
    Text BatchParamType;
    Text BatchParamName;
    BeanRef BatchParamBean;
    Text ReturnType;
    Text ReturnChanType;
    Text ReturnListType;
    BeanRef ReturnBean;
    Text ReturnMapKeyType;
    Text ReturnMapValueType;
    TextList PayloadSql;
    TextList PayloadSqlInjected;
    TextList PayloadSqlJavaInjected;
    Text PayloadGo;
    Text Payload3P;
    std::vector<WordSeparator> Payload3PSplit;
    Text PayloadRun;
    Text PayloadRunPS;
    Text PayloadRunJava;
    Text PayloadRunJavaPS;
    Text PayloadRunWS;
    Text PayloadRunWSPS;
    Text ApplyBody;
    Text ApplyError;
    bool BatchParamFlag = false;
    bool ReturnsVoidFlag = false;
    bool ReturnTypeIsBuiltinGoType = false;
    bool ReturnsBlobFlag = false;
    bool ReturnsClobFlag = false;
    bool ReturnsChanFlag = false;
    bool ReturnsListFlag = false;
    bool ReturnListTypeNullType = false;
    bool ReturnsMapFlag = false;
    bool ReturnMapValueTypeNullType = false;
    bool ReturnsMapOfListsFlag = false;
    bool PayloadGoFlag = false;
    bool Payload3PFlag = false;
    bool NoPayloadRunPSFlag = false;
    bool NoPayloadRunJavaPSFlag = false;
    bool NoPayloadRunWSPSFlag = false;
    bool ApplyFlag = false;
    bool ApplyErrorFlag = false;
    bool GenerateRunCodeFlag = false;
    bool GenerateRunJavaCodeFlag = false;
    bool GenerateRunWSCodeFlag = false;
    bool HasInjectionParamFlag = false;
    // The Envelope's own lookup map once the model is finished; null before.
    const LookupMap* Lookup = nullptr;
    SharedFlags Flag;
    PlacementRef Place;  // Package, PackageCompletePath, EnvelopeName
    FuncPositions Where;
    KeyReads* Reads = nullptr;  // where a checked run records the keys of Flag and Lookup it reads

    // Gives the record a new, empty Flag map.
    void Init() { Flag.clear(); }
    std::string Namelc() const;
    // The SQL lines with their placeholders as "?".
    TextList PayloadSqlJava() const;
    // Takes the parameters, which the lists below sort by their types.
    util::Status SetParams(std::vector<NameType> params);
    std::vector<NameType> AllParamList() const { return ParamList(ParamList::All); }
    std::vector<NameType> QueryParamList() const { return ParamList(ParamList::Query); }
    std::vector<NameType> DbidParamList() const { return ParamList(ParamList::Dbid); }
    std::vector<NameType> InjectionParamList() const { return ParamList(ParamList::Injection); }
    std::vector<NameType> ParamList(enum ParamList which) const;
    // Completes the function once the whole definition is read. The
    // function then refers to records of beans, which must outlive it.
    util::Status PostPopulationProcess(const std::vector<Bean>& beans);
    // The same with the records by name (the one declared last for a repeated name).
    util::Status PostPopulationProcess(const BeanIndex& beanMap);
};

// The envelope's fields; Envelope adds the operations.
struct EnvelopeFields {
    std::string Name;
    std::string Directory;
    std::string SrcRootDirectory;
    std::string Package;
    std::string PackageInitCap;
    std::string PackageCompletePath;
    std::vector<Bean> BeanList;
    std::vector<Func> FuncList;
    std::vector<BeanMember> BeanMemberList;
    LookupMap Lookup;
    bool GenerateRunCodeFlag = false;
    bool GenerateRunWSCodeFlag = false;
    std::map<std::string, std::vector<Import>> ImportList;
    FlagMap Flag;
    FlagMap PackageFlag;
    TextList PrimitiveReturnTypeSet;
    TextList PrimitiveListReturnTypeSet;
    std::vector<MapRt> MapReturnTypeList;
    TextList NullTypeSet;
    TextList ListOfNullTypeSet;
    TextList MapOfNullTypeSet;
    TextList MapOfListsOfNullTypeSet;
    KeyReads* Reads = nullptr;  // where a checked run records the keys of its maps it reads
    PlacementRef Current;       // the placement of records read under the current Package
};

struct Envelope : EnvelopeFields {
    static constexpr const char* kTypeName = "model.Envelope";

    // Every function's Lookup is the envelope's own map: copies and moves
    // re-point it at the map of the envelope they now belong to.
    Envelope() = default;
    // Copies also re-point the functions' records at the copy's BeanList.
    Envelope(const Envelope& o) : EnvelopeFields(o) { relink(o); }
    Envelope(Envelope&& o) noexcept : EnvelopeFields(std::move(o)) { relinkLookup(&o.Lookup); }
    Envelope& operator=(const Envelope& o) {
        EnvelopeFields::operator=(o);
        relink(o);
        return *this;
    }
    Envelope& operator=(Envelope&& o) noexcept {
        EnvelopeFields::operator=(std::move(o));
        relinkLookup(&o.Lookup);
        return *this;
    }

    void Init(const Text& name, const Text& relativeDirectory, const Text& srcRootDirectory);
    void AddBean(Bean b);
    void AddFunc(const Func& m) { FuncList.push_back(m); }
    // The placement for a record read now, under the current Package.
    PlacementRef CurrentPlacement();
    // Completes the model once the whole definition is read.
    util::Status PostPopulationProcess();
    // Rejects the first record member whose type is a key of invalidTypes.
    util::Status TypeValidation(const std::map<std::string, std::string>& invalidTypes) const;

private:
    void relinkLookup(const LookupMap* old) {
        for (Func& f : FuncList)
            if (f.Lookup == old) f.Lookup = &Lookup;
    }
    void relink(const Envelope& o) {
        relinkLookup(&o.Lookup);
        auto mine = [&](BeanRef& ref) {
            const Bean* b = ref.get();
            if (b != nullptr && !o.BeanList.empty() && b >= o.BeanList.data() && b < o.BeanList.data() + o.BeanList.size())
                ref = &BeanList[static_cast<size_t>(b - o.BeanList.data())];
        };
        for (Func& f : FuncList) {
            mine(f.ReturnBean);
            mine(f.BatchParamBean);
        }
    }
};

// The records as template values, through their field tables.
util::Value toValue(const WordSeparator& r);
util::Value toValue(const NameType& r);
util::Value toValue(const BeanMember& r);
util::Value toValue(const Bean& r);
inline util::Value toValue(const BeanRef& r) { return toValue(*r); }
util::Value toValue(const MapRt& r);
util::Value toValue(const Import& r);
util::Value toValue(const Func& r);
util::Value toValue(const Envelope& r);

// Text forms (the -1 dump).
std::string String(const Import& r);
std::string String(const MapRt& r);
std::string String(const Bean& r);
std::string String(const Func& r);
std::string String(const Envelope& r);
// The dump of String(Envelope), handed to `write` piece by piece as it is
// made, so that a large model is never held as text whole.
using DumpWriter = std::function<void(std::string_view)>;
void WriteDump(const Envelope& e, const DumpWriter& write);

// The envelope as JSON: every field in declaration order, map keys sorted.
std::string ToJson(const Envelope& r);

}  // namespace model
