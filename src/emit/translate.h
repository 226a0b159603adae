// Translation tables of the template function map: Go type names to Java
// types, result-set getters, statement setters, protocol-buffer types and
// format verbs, plus the types a template declares invalid.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace emit {

// The seven tables of one Emit run. A template changes them through the
// *Put functions while it runs; reset() gives the initial entries back.
class Tables {
public:
    using InvalidTypeMap = std::map<std::string, std::string>;

    Tables() { reset(); }

    // Replaces every table by its initial entries; invalidTypeMap is emptied.
    void reset();

    // Table entry, or goType itself when the table has none.
    std::string translateJavaType(std::string_view goType) const;
    std::string translateJavaTypeGetter(std::string_view goType) const;
    std::string translateJavaTypeSetter(std::string_view goType) const;
    std::string translatePbType(std::string_view goType) const;
    // Table entry, or "%v" (Go) / "%s" (Java) when the table has none.
    std::string translateFormatSpec(std::string_view goType) const;
    std::string translateJavaFormatSpec(std::string_view goType) const;

    // Add or replace one entry; the empty text, so that the action prints nothing.
    std::string translateJavaTypePut(std::string_view goType, std::string_view translation);
    std::string translateJavaTypeGetterPut(std::string_view goType, std::string_view translation);
    std::string translateJavaTypeSetterPut(std::string_view goType, std::string_view translation);
    std::string translatePbTypePut(std::string_view goType, std::string_view translation);
    std::string translateFormatSpecPut(std::string_view goType, std::string_view translation);
    std::string translateJavaFormatSpecPut(std::string_view goType, std::string_view translation);
    // Declares goType invalid for record members, with the message to report.
    std::string invalidTypePut(std::string_view goType, std::string_view errorMessage);

    // NullX: the protocol-buffer type of the lower-cased X (or that text
    // itself); texts not beginning with "Null" unchanged.
    std::string translatePbNullTypeType(std::string_view nulltype) const;

    // The types declared invalid during the run, read by TypeValidation.
    const InvalidTypeMap& invalidTypeMap() const { return invalidTypeMap_; }

private:
    using Map = std::map<std::string, std::string, std::less<>>;

    Map javaTypeMap_;
    Map javaTypeGetterMap_;
    Map javaTypeSetterMap_;
    Map pbTypeMap_;
    Map formatSpecMap_;
    Map javaFormatSpecMap_;
    InvalidTypeMap invalidTypeMap_;
};

// NullX gives X, NullString gives String_; texts not beginning with "Null"
// unchanged.
std::string translatePbNullTypeName(std::string_view nulltype);
// NullX gives X; texts not beginning with "Null" unchanged.
std::string translatePbNullTypeNameUnescaped(std::string_view nulltype);

}  // namespace emit
