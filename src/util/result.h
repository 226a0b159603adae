// Errors as values: a failing operation returns an Error holding one message
// and, where known, the place in a source text it is about; callers pass the
// first error up unchanged and only the driver prints it.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <variant>

#include "util/location.h"

namespace util {

struct Error {
    Error(std::string message) : message(std::move(message)) {}
    Error(std::string message, Location where) : message(std::move(message)), where(std::move(where)) {}
    Error(const char* message) : message(message) {}

    std::string message;
    std::optional<Location> where;
};

// Either a value or an Error. Must be looked at: a dropped error is a bug.
template <class T>
class [[nodiscard]] Result {
public:
    Result(T value) : v_(std::move(value)) {}
    Result(Error error) : v_(std::move(error)) {}

    bool ok() const { return v_.index() == 0; }
    explicit operator bool() const { return ok(); }

    T& value() & { return std::get<0>(v_); }
    const T& value() const& { return std::get<0>(v_); }
    T&& value() && { return std::get<0>(std::move(v_)); }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }
    T& operator*() & { return value(); }
    const T& operator*() const& { return value(); }

    const Error& error() const& { return std::get<1>(v_); }
    Error& error() & { return std::get<1>(v_); }

private:
    std::variant<T, Error> v_;
};

// An operation that yields nothing but may fail: empty means success. Must
// be looked at, like Result.
class [[nodiscard]] Status : public std::optional<Error> {
public:
    using std::optional<Error>::optional;
    Status(std::optional<Error> e) : std::optional<Error>(std::move(e)) {}
};

}  // namespace util
