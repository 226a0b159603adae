// Test data for the engine: JSON decoded into owned data presented as
// util::Value, the records that mirror the Go types of gotemplate/main.go,
// the function map that mirrors its functions, and the corpus file reader.
#pragma once

#include <charconv>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "util/format.h"
#include "util/text.h"
#include "util/utf8.h"
#include "util/value.h"
#include "util/value_adapters.h"

namespace enginetest {

using util::Value;

// ---- A small JSON reader ---------------------------------------------------

struct Json {
    // Only the fields that match type are filled and the rest keep their defaults: a Bool reads b,
    // a String s, an Array items and an Object members.
    enum class Type { Null, Bool, Int, Float, String, Array, Object };
    Type type = Type::Null;
    bool b = false;
    int64_t i = 0;  // numbers without fraction or exponent that fit
    double f = 0;   // other numbers
    std::string s;
    std::vector<Json> items;
    struct Member;                // a pair would need Json complete, which clang insists on
    std::vector<Member> members;  // in the order written

    // find scans members in written order and returns the first match, so with duplicate keys the
    // earliest wins; it gives null when the key is absent or the value is no object, since other
    // values have no members.
    const Json* find(std::string_view key) const;
    // at is find for keys the caller requires: a missing key throws a runtime_error naming it,
    // which fails the test that reads it.
    const Json& at(std::string_view key) const;
};

struct Json::Member {
    std::string key;
    Json value;
};

inline const Json* Json::find(std::string_view key) const {
    for (const auto& [k, v] : members)
        if (k == key) return &v;
    return nullptr;
}
inline const Json& Json::at(std::string_view key) const {
    if (const Json* v = find(key)) return *v;
    throw std::runtime_error("JSON object without \"" + std::string(key) + "\"");
}

// Reads one JSON value; malformed text throws, which fails the test that
// reads it.
class JsonReader {
public:
    // The reader only views the text, so the text must stay alive while document() runs; p_ is the
    // byte offset of the next unread character.
    explicit JsonReader(std::string_view text) : s_(text) {}

    // Parses one value, then skips trailing whitespace and rejects anything else, so "1 2" fails
    // at byte 2 while "1\n" passes.
    Json document() {
        Json v = value();
        space();
        if (p_ != s_.size()) fail("text after the value");
        return v;
    }

private:
    // The message carries p_ where the failure was noticed, which for most errors is the offending
    // byte.
    [[noreturn]] void fail(const std::string& what) const {
        throw std::runtime_error("bad JSON at byte " + std::to_string(p_) + ": " + what);
    }
    // Only the four JSON whitespace bytes are skipped; any other byte stops the scan.
    void space() {
        while (p_ < s_.size() && (s_[p_] == ' ' || s_[p_] == '\t' || s_[p_] == '\n' || s_[p_] == '\r')) ++p_;
    }
    // Consumes word only when the text at p_ starts with it; on a mismatch p_ stays put, so the
    // next alternative is tried from the same place.
    bool take(std::string_view word) {
        if (s_.substr(p_).starts_with(word)) {
            p_ += word.size();
            return true;
        }
        return false;
    }
    // Whitespace before the expected character is skipped here, so callers need not call space()
    // first.
    void expect(char c) {
        space();
        if (p_ >= s_.size() || s_[p_] != c) fail(std::string("expected ") + c);
        ++p_;
    }

    // The first non-space byte picks the kind: brace, bracket, quote, or the literals true, false
    // and null; anything else goes to number().
    Json value() {
        space();
        if (p_ >= s_.size()) fail("unexpected end");
        Json v;
        char c = s_[p_];
        if (c == '{') {
            v.type = Json::Type::Object;
            ++p_;
            space();
            // An empty object is closed here because the loop below always reads a key first.
            if (p_ < s_.size() && s_[p_] == '}') {
                ++p_;
                return v;
            }
            // Each pass reads key, colon and value. The loop condition consumes a comma and goes
            // on (++p_ yields a position of at least one, so it counts as true); otherwise
            // expect('}') requires the closing brace. Keys keep their written order, duplicates
            // included.
            do {
                space();
                std::string key = string();
                expect(':');
                v.members.push_back({std::move(key), value()});
                space();
            } while (p_ < s_.size() && s_[p_] == ',' && ++p_);
            expect('}');
        } else if (c == '[') {
            v.type = Json::Type::Array;
            ++p_;
            space();
            if (p_ < s_.size() && s_[p_] == ']') {
                ++p_;
                return v;
            }
            // Commas work as for objects: after each item a comma continues the loop and anything
            // else must be the closing bracket.
            do {
                v.items.push_back(value());
                space();
            } while (p_ < s_.size() && s_[p_] == ',' && ++p_);
            expect(']');
        } else if (c == '"') {
            v.type = Json::Type::String;
            v.s = string();
        } else if (take("true") || take("false")) {
            v.type = Json::Type::Bool;
            // After take() p_ is just past the word, so its last two bytes tell the words apart:
            // "true" ends in "ue", "false" in "se".
            v.b = s_[p_ - 1] == 'e' && s_[p_ - 2] == 'u';
        } else if (take("null")) {
            v.type = Json::Type::Null;
        } else {
            // Text that is none of the above goes to number(), which fails with "unexpected
            // character" when no number byte is there.
            number(v);
        }
        return v;
    }

    // The scan takes the longest run of bytes that may appear in a number without checking their
    // order; std::from_chars then has to consume the whole run, so "1-2" fails as a bad number.
    void number(Json& v) {
        size_t start = p_;
        // A run with no '.', 'e' or 'E' is tried as an integer first.
        bool integral = true;
        while (p_ < s_.size() && std::string_view("+-0123456789.eE").find(s_[p_]) != std::string_view::npos) {
            if (s_[p_] == '.' || s_[p_] == 'e' || s_[p_] == 'E') integral = false;
            ++p_;
        }
        const char* b = s_.data() + start;
        const char* e = s_.data() + p_;
        if (b == e) fail("unexpected character");
        if (integral) {
            // A run that overflows int64 makes from_chars report an error and the code falls
            // through to double, so "9223372036854775808" becomes Float. from_chars takes no
            // leading '+', so "+1" fails both tries.
            auto [end, ec] = std::from_chars(b, e, v.i);
            if (ec == std::errc() && end == e) {
                v.type = Json::Type::Int;
                return;
            }
        }
        auto [end, ec] = std::from_chars(b, e, v.f);
        if (ec != std::errc() || end != e) fail("bad number");
        v.type = Json::Type::Float;
    }

    // Reads exactly four hex digits in either case and moves p_ past them; "00e9" gives 0xE9, that
    // is 233.
    uint32_t hex4() {
        if (p_ + 4 > s_.size()) fail("short \\u escape");
        uint32_t r = 0;
        for (int k = 0; k < 4; ++k) {
            char c = s_[p_++];
            int d = (c >= '0' && c <= '9') ? c - '0' : (c >= 'a' && c <= 'f') ? c - 'a' + 10
                                                     : (c >= 'A' && c <= 'F') ? c - 'A' + 10 : -1;
            if (d < 0) fail("bad \\u escape");
            r = r * 16 + static_cast<uint32_t>(d);
        }
        return r;
    }

    // The caller must stand on the opening quote, because string() skips no whitespace. Bytes
    // other than backslash and quote are copied unchanged, so UTF-8 text passes through byte for
    // byte.
    std::string string() {
        if (p_ >= s_.size() || s_[p_] != '"') fail("expected a string");
        ++p_;
        std::string out;
        for (;;) {
            if (p_ >= s_.size()) fail("unterminated string");
            char c = s_[p_++];
            if (c == '"') return out;
            if (c != '\\') {
                out.push_back(c);
                continue;
            }
            if (p_ >= s_.size()) fail("unterminated string");
            char e = s_[p_++];
            switch (e) {
                case '"': case '\\': case '/': out.push_back(e); break;
                case 'b': out.push_back('\b'); break;
                case 'f': out.push_back('\f'); break;
                case 'n': out.push_back('\n'); break;
                case 'r': out.push_back('\r'); break;
                case 't': out.push_back('\t'); break;
                case 'u': {
                    uint32_t r = hex4();
                    if (r >= 0xD800 && r < 0xDC00 && take("\\u")) {
                        uint32_t low = hex4();
                        r = 0x10000 + ((r - 0xD800) << 10) + (low - 0xDC00);
                    }
                    // The code point is written out by util::utf8::append.
                    util::utf8::append(out, r);
                    break;
                }
                default: fail("bad escape");
            }
        }
    }

    std::string_view s_;
    size_t p_ = 0;
};

// The temporary reader lives until the end of the statement, so its view of text stays valid for
// the whole parse.
inline Json parseJson(std::string_view text) { return JsonReader(text).document(); }

// ---- Records (the Go structs of gotemplate/main.go) ----------------------

struct Address {
    // The Go type name, the same text each record's RecordType is given below.
    static constexpr const char* kTypeName = "main.Address";
    std::string Street;
    std::string City;
    int64_t Zip = 0;
};

struct Color {
    static constexpr const char* kTypeName = "main.Color";
    int64_t R = 0, G = 0, B = 0;
};

struct Person {
    static constexpr const char* kTypeName = "main.Person";
    std::string Name;
    int64_t Age = 0;
    double Score = 0;
    bool Admin = false;
    std::vector<std::string> Tags;
    std::map<std::string, std::string> Attrs;
    std::map<std::string, int64_t> Counts;
    Address Home;
    std::vector<Person> Friends;
    // The type is named with its namespace because the member itself is called Color.
    enginetest::Color Color;
    std::map<std::string, std::vector<std::string>> Lists;
};

// Declared ahead because personType's accessors call toValue for Address and Color before the
// inline definitions at the end of this section.
Value toValue(const Address& a);
Value toValue(const Color& c);
Value toValue(const Person& p);

// The table is built once, on the first call, as a function-local static, and every Address value
// shares it; each entry maps a Go field name to an accessor that reads the record.
inline const util::RecordType<Address>& addressType() {
    static const util::RecordType<Address> t{
        "main.Address",
        {
            {"Street", [](const Address& a) { return Value::view(a.Street); }},
            {"City", [](const Address& a) { return Value::view(a.City); }},
            {"Zip", [](const Address& a) { return Value::integer(a.Zip); }},
        }};
    return t;
}

inline const util::RecordType<Color>& colorType() {
    // Beside its fields, Color has an empty second table and a formatter that prints each
    // component as two lowercase hex digits: R=255, G=0, B=16 gives "#ff0010".
    static const util::RecordType<Color> t{
        "main.Color",
        {
            {"R", [](const Color& c) { return Value::integer(c.R); }},
            {"G", [](const Color& c) { return Value::integer(c.G); }},
            {"B", [](const Color& c) { return Value::integer(c.B); }},
        },
        {},
        [](const Color& c) { return util::format("#%02x%02x%02x", c.R, c.G, c.B); }};
    return t;
}

inline const util::RecordType<Person>& personType() {
    // Nested records go through toValue, and lists and maps through util::toValue. The second
    // table holds Greeting, which for Name "Ann" yields "Hello, Ann".
    static const util::RecordType<Person> t{
        "main.Person",
        {
            {"Name", [](const Person& p) { return Value::view(p.Name); }},
            {"Age", [](const Person& p) { return Value::integer(p.Age); }},
            {"Score", [](const Person& p) { return Value::floating(p.Score); }},
            {"Admin", [](const Person& p) { return Value::boolean(p.Admin); }},
            {"Tags", [](const Person& p) { return util::toValue(p.Tags); }},
            {"Attrs", [](const Person& p) { return util::toValue(p.Attrs); }},
            {"Counts", [](const Person& p) { return util::toValue(p.Counts); }},
            {"Home", [](const Person& p) { return toValue(p.Home); }},
            {"Friends", [](const Person& p) { return util::toValue(p.Friends); }},
            {"Color", [](const Person& p) { return toValue(p.Color); }},
            {"Lists", [](const Person& p) { return util::toValue(p.Lists); }},
        },
        {
            {"Greeting", [](const Person& p) { return Value::text("Hello, " + p.Name); }},
        }};
    return t;
}

// Each record value pairs the record with its shared type table from above.
inline Value toValue(const Address& a) { return util::recordValue(a, addressType()); }
inline Value toValue(const Color& c) { return util::recordValue(c, colorType()); }
inline Value toValue(const Person& p) { return util::recordValue(p, personType()); }

// ---- JSON as data ---------------------------------------------------------

// A JSON array: Go's []interface{}.
class OwnedList final : public util::Composite {
public:
    // Holds the converted items of a JSON array; typeName gives Go's spelling of the type.
    explicit OwnedList(std::vector<Value> items) : items_(std::move(items)) {}
    util::Kind kind() const override { return util::Kind::List; }
    std::string typeName() const override { return "[]interface {}"; }
    size_t size() const override { return items_.size(); }
    Value at(size_t i) const override { return items_[i]; }

private:
    std::vector<Value> items_;
};

// A JSON object: Go's map[string]interface{}, whose zero element is a nil interface.
class OwnedMap final : public util::Composite {
public:
    // std::map keeps the keys sorted, so keys() lists them in byte order whatever order the JSON
    // wrote them in.
    explicit OwnedMap(std::map<std::string, Value> entries) : entries_(std::move(entries)) {}
    util::Kind kind() const override { return util::Kind::Map; }
    std::string typeName() const override { return "map[string]interface {}"; }
    size_t size() const override { return entries_.size(); }
    // The views point into entries_ and are valid as long as this map.
    std::vector<std::string_view> keys() const override {
        std::vector<std::string_view> k;
        for (const auto& e : entries_) k.push_back(e.first);
        return k;
    }
    // The key is copied into a std::string because a std::map with the default
    // std::less<std::string> cannot search by string_view. A missing key gives nullopt rather than
    // the zero element.
    std::optional<Value> get(std::string_view key) const override {
        auto it = entries_.find(std::string(key));
        if (it == entries_.end()) return std::nullopt;
        return it->second;
    }
    Value zero() const override { return Value::nil(); }

private:
    std::map<std::string, Value> entries_;
};

// Decoded JSON: integral numbers become Int, others Float, null Nil, and an
// object with "__record" one of the records above. Records live as long as
// the document.
class Document {
public:
    // Malformed JSON and bad records throw from here, failing the test that builds the Document.
    explicit Document(std::string_view json) {
        if (util::TrimSpace(json).empty()) return;  // no data: Go's nil
        root_ = convert(parseJson(json));
        // So the text "null" gives the same root as blank text.
        if (root_.kind() == util::Kind::Nil) root_ = Value();  // nil data, as Go's Execute sees it
    }
    const Value& root() const { return root_; }

private:
    // Converts bottom-up by recursion; each array or object becomes a new shared composite holding
    // its converted children.
    Value convert(const Json& j) {
        switch (j.type) {
            case Json::Type::Null: return Value::nil();
            case Json::Type::Bool: return Value::boolean(j.b);
            case Json::Type::Int: return Value::integer(j.i);
            case Json::Type::Float: return Value::floating(j.f);
            case Json::Type::String: return Value::text(j.s);
            case Json::Type::Array: {
                std::vector<Value> items;
                for (const auto& e : j.items) items.push_back(convert(e));
                return Value::composite(std::make_shared<OwnedList>(std::move(items)));
            }
            case Json::Type::Object: {
                // Any object with a "__record" key becomes a record, whatever else it holds, and
                // that key is not kept as data.
                if (j.find("__record")) return record(j);
                std::map<std::string, Value> entries;
                // entries_ keeps one value per key, so with duplicate JSON keys the last one
                // written wins here, unlike Json::find.
                for (const auto& [k, v] : j.members) entries[k] = convert(v);
                return Value::composite(std::make_shared<OwnedMap>(std::move(entries)));
            }
        }
        // Reached only if j.type holds none of the listed enumerators; it gives a default Value.
        return Value();
    }

    // Records go into deques because emplace_back at the end of a std::deque does not move
    // existing elements, so the values made for earlier records keep referring to live objects. An
    // unknown or non-string "__record" throws.
    Value record(const Json& j) {
        const std::string& kind = j.at("__record").s;
        if (kind == "Person") return toValue(persons_.emplace_back(person(j)));
        if (kind == "Address") return toValue(addresses_.emplace_back(address(j)));
        if (kind == "Color") return toValue(colors_.emplace_back(color(j)));
        throw std::runtime_error("unknown record type " + kind);
    }

    // A missing key gives an empty string here and 0 in integer(); a value of another type gives
    // its unset field, so "Zip": 12.5 reads as 0.
    static std::string text(const Json& j, std::string_view key) {
        const Json* v = j.find(key);
        return v ? v->s : std::string();
    }
    static int64_t integer(const Json& j, std::string_view key) {
        const Json* v = j.find(key);
        return v ? v->i : 0;
    }
    static Address address(const Json& j) { return Address{text(j, "Street"), text(j, "City"), integer(j, "Zip")}; }
    static Color color(const Json& j) { return Color{integer(j, "R"), integer(j, "G"), integer(j, "B")}; }
    // Every field is optional and keeps its default when absent. Friends are parsed with person()
    // whatever their own "__record" says, and become nested values inside p rather than entries in
    // persons_.
    static Person person(const Json& j) {
        Person p;
        p.Name = text(j, "Name");
        p.Age = integer(j, "Age");
        // Score accepts whole numbers too: 90 becomes 90.0.
        if (const Json* v = j.find("Score")) p.Score = v->type == Json::Type::Int ? static_cast<double>(v->i) : v->f;
        if (const Json* v = j.find("Admin")) p.Admin = v->b;
        if (const Json* v = j.find("Tags"))
            for (const auto& t : v->items) p.Tags.push_back(t.s);
        if (const Json* v = j.find("Attrs"))
            for (const auto& [k, e] : v->members) p.Attrs[k] = e.s;
        if (const Json* v = j.find("Counts"))
            for (const auto& [k, e] : v->members) p.Counts[k] = e.i;
        if (const Json* v = j.find("Home")) p.Home = address(*v);
        if (const Json* v = j.find("Friends"))
            for (const auto& f : v->items) p.Friends.push_back(person(f));
        if (const Json* v = j.find("Color")) p.Color = color(*v);
        if (const Json* v = j.find("Lists"))
            for (const auto& [k, e] : v->members) {
                // Indexing creates the key before any item is added, so an empty JSON array still
                // shows up as a key with an empty list.
                auto& list = p.Lists[k];
                for (const auto& t : e.items) list.push_back(t.s);
            }
        return p;
    }

    // The deques own every record made at the top level of a conversion, for as long as this
    // Document lives.
    Value root_;
    std::deque<Person> persons_;
    std::deque<Address> addresses_;
    std::deque<Color> colors_;
};

// ---- The function map of gotemplate/main.go -------------------------------

inline engine::FuncMap testFunctions() {
    using engine::Param;
    // Each entry pairs a lambda over the argument list with the parameter types it declares.
    engine::FuncMap f;
    f["upper"] = {[](auto a) -> util::Result<Value> { return Value::text(util::ToUpper(a[0].asString())); },
                  {Param::Text}};
    // repeat appends the text a[1] times: ("ab", 3) gives "ababab", and a count of zero or below
    // gives "".
    f["repeat"] = {[](auto a) -> util::Result<Value> {
                       std::string s;
                       for (int64_t i = 0; i < a[1].asInt(); ++i) s += a[0].asString();
                       return Value::text(std::move(s));
                   },
                   {Param::Text, Param::Int}};
    // fail always returns an error whose message is its argument.
    f["fail"] = {[](auto a) -> util::Result<Value> { return util::Error{std::string(a[0].asString())}; },
                 {Param::Text}};
    // join treats the first argument as the separator and concatenates all the rest: (", ", "a",
    // "b", "c") gives "a, b, c", and a separator alone gives "". It reads past its two declared
    // parameters, and the trailing true goes with that.
    f["join"] = {[](auto a) -> util::Result<Value> {
                     std::string s;
                     for (size_t i = 1; i < a.size(); ++i) {
                         if (i > 1) s += a[0].asString();
                         s += a[i].asString();
                     }
                     return Value::text(std::move(s));
                 },
                 {Param::Text, Param::Text},
                 true};
    // id hands back its argument unchanged, whatever its type.
    f["id"] = {[](auto a) -> util::Result<Value> { return a[0]; }, {Param::Any}};
    return f;
}

// ---- Corpus files ----------------------------------------------------------

// One case: "=== NAME" and its sections ("--- options", "--- data",
// "--- template", "--- fails"); a section's text is its lines joined by
// line feeds. The format is described in gotemplate/main.go.
struct Case {
    // The text after "=== ".
    std::string name;
    // Keyed by the text after "--- ", such as "template"; a later section with the same name
    // replaces the earlier one.
    std::map<std::string, std::string> sections;

    // Absent sections read as "", so a missing section and an empty one look alike.
    std::string section(const std::string& s) const {
        auto it = sections.find(s);
        return it == sections.end() ? std::string() : it->second;
    }
};

// Splits the text on line feeds and gives each line to the current case and section; a final line
// feed adds no empty line. Example: "=== t\n--- data\n{}\n--- template\nhi" gives case t with data
// "{}" and template "hi".
inline std::vector<Case> readCases(std::string_view text) {
    std::vector<Case> cases;
    std::string section;
    std::vector<std::string_view> body;
    // flush stores the pending section's lines in the latest case and resets. It runs at each
    // header and at the end, and drops the lines when no case or section is open.
    auto flush = [&] {
        if (!cases.empty() && !section.empty()) {
            std::string joined;
            for (size_t i = 0; i < body.size(); ++i) {
                if (i > 0) joined.push_back('\n');
                joined += body[i];
            }
            cases.back().sections[section] = std::move(joined);
        }
        section.clear();
        body.clear();
    };
    size_t pos = 0;
    while (pos < text.size()) {
        size_t eol = text.find('\n', pos);
        if (eol == std::string_view::npos) eol = text.size();
        std::string_view line = text.substr(pos, eol - pos);
        // After the last line pos passes the end of the text, which ends the loop.
        pos = eol + 1;
        // Any line starting with "=== ", even in the middle of a section, starts a new case, so
        // section text cannot contain such a line.
        if (line.starts_with("=== ")) {
            flush();
            cases.push_back(Case{std::string(line.substr(4)), {}});
        } else if (line.starts_with("--- ") && !cases.empty()) {
            // "--- " lines before the first case are ignored, as are lines outside any section.
            flush();
            section = std::string(line.substr(4));
        } else if (!section.empty()) {
            // The views point into text and flush copies them. A "\r" before a line feed stays
            // part of the line.
            body.push_back(line);
        }
    }
    flush();
    return cases;
}

// The engine options a case's "options" section gives.
inline engine::Options caseOptions(const Case& c) {
    // Only three kinds of line are read; any other line in the section is ignored.
    engine::Options o;
    // Without an options section the loop below does not run and the defaults stand.
    std::string_view text = c.sections.count("options") ? std::string_view(c.sections.at("options")) : "";
    size_t pos = 0;
    while (pos < text.size()) {
        size_t eol = text.find('\n', pos);
        if (eol == std::string_view::npos) eol = text.size();
        std::string_view line = text.substr(pos, eol - pos);
        pos = eol + 1;
        // The delimiter is the rest of the line as written, spaces included: "left=[[" gives "[[".
        if (line.starts_with("left=")) o.leftDelim = std::string(line.substr(5));
        if (line.starts_with("right=")) o.rightDelim = std::string(line.substr(6));
        // The whole line, prefix included, is handed to o.set, and a true result is treated as a
        // bad option and thrown.
        if (line.starts_with("missingkey=") && o.set(line)) throw std::runtime_error("bad option " + std::string(line));
    }
    return o;
}

}  // namespace enginetest
