/*
 * Builds the table of functions a template may call. Each name maps to a callable and the list of
 * parameter kinds it takes. Text helpers are wrapped by oneText or twoTexts. The translate and Put
 * entries capture the given Tables by reference, so a template's Put calls fill the tables its
 * later lookups read within the same run. The map is therefore usable only while that Tables and
 * Refusal live at the same address, which is why emit's Prepared keeps them behind unique_ptr and
 * resets them between runs instead of rebuilding the map.
 */
#include "emit/funcmap.h"

#include "emit/literals.h"
#include "emit/names.h"

namespace emit {

namespace {

using engine::Param;
using util::Value;

// A function of one text argument.
template <class F>
engine::Function oneText(F f) {
    // The lambda reads a[0] as text and wraps the helper's result as a text value; the parameter
    // list gives the engine one text argument.
    return {[f](std::span<const Value> a) -> util::Result<Value> { return Value::text(f(a[0].asString())); },
            {Param::Text}};
}

// A function of two text arguments.
template <class F>
engine::Function twoTexts(F f) {
    // Same as oneText with two arguments, passed in order; the Put functions take them as key,
    // then value.
    return {[f](std::span<const Value> a) -> util::Result<Value> {
                return Value::text(f(a[0].asString(), a[1].asString()));
            },
            {Param::Text, Param::Text}};
}

}  // namespace

engine::FuncMap FuncMap(Tables& t, Refusal& refusal) {
    using S = std::string_view;
    // fail ends the run with the template's own message, so a template can
    // refuse a definition its code would not compile for.
    engine::Function fail{[&refusal](std::span<const Value> a) -> util::Result<Value> {
                              // The reason is stored before the error is returned, so Emit can
                              // tell a refusal from other execution errors and use the reason
                              // alone as the message.
                              refusal.reason = std::string(a[0].asString());
                              return util::Error{*refusal.reason};
                          },
                          {Param::Text}};
    // Entries without a capture are plain functions of their arguments; only those capturing t
    // read or change the run's tables.
    return {
        {"fail", std::move(fail)},
        {"goString", oneText(GoString)},
        {"goFragment", oneText(GoFragment)},
        {"javaString", oneText(JavaString)},
        {"javaFragment", oneText(JavaFragment)},
        {"ccCamel", oneText(ccCamel)},
        {"ccCamelPb", oneText(ccCamelPb)},
        {"ccSnake", oneText(ccSnake)},
        {"ccInitCap", oneText(ccInitCap)},
        {"ccInitLower", oneText(ccInitLower)},
        {"ccTrimBlankLine", oneText(ccTrimBlankLine)},
        {"ccSeparator2Pipe", oneText(ccSeparator2Pipe)},
        {"ccSeparator2Space", oneText(ccSeparator2Space)},
        {"ccSlash2Dot", oneText(ccSlash2Dot)},
        {"translateJavaType", oneText([&t](S s) { return t.translateJavaType(s); })},
        {"translateJavaTypePut", twoTexts([&t](S k, S v) { return t.translateJavaTypePut(k, v); })},
        {"translateJavaTypeGetter", oneText([&t](S s) { return t.translateJavaTypeGetter(s); })},
        {"translateJavaTypeGetterPut", twoTexts([&t](S k, S v) { return t.translateJavaTypeGetterPut(k, v); })},
        {"translateJavaTypeSetter", oneText([&t](S s) { return t.translateJavaTypeSetter(s); })},
        {"translateJavaTypeSetterPut", twoTexts([&t](S k, S v) { return t.translateJavaTypeSetterPut(k, v); })},
        {"translatePbType", oneText([&t](S s) { return t.translatePbType(s); })},
        {"translatePbTypePut", twoTexts([&t](S k, S v) { return t.translatePbTypePut(k, v); })},
        {"translatePbNullTypeType", oneText([&t](S s) { return t.translatePbNullTypeType(s); })},
        {"translatePbNullTypeName", oneText(translatePbNullTypeName)},
        {"translatePbNullTypeNameUnescaped", oneText(translatePbNullTypeNameUnescaped)},
        {"invalidTypePut", twoTexts([&t](S k, S v) { return t.invalidTypePut(k, v); })},
        {"translateFormatSpec", oneText([&t](S s) { return t.translateFormatSpec(s); })},
        {"translateFormatSpecPut", twoTexts([&t](S k, S v) { return t.translateFormatSpecPut(k, v); })},
        {"translateJavaFormatSpec", oneText([&t](S s) { return t.translateJavaFormatSpec(s); })},
        {"translateJavaFormatSpecPut", twoTexts([&t](S k, S v) { return t.translateJavaFormatSpecPut(k, v); })},
    };
}

}  // namespace emit
