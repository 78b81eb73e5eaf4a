// What a reader of OpenTafl notation gives back: the value it read, or why it could not, with the
// line of a many-line text where that is known.
#pragma once

#include <optional>
#include <string>
#include <utility>

namespace corvantis::notation {

template <typename T>
class Result {
public:
    static Result Ok(T value) {
        Result r;
        r.value_ = std::move(value);
        return r;
    }
    static Result Fail(const std::string& reason, int line = 0) {
        Result r;
        r.error_ = reason;
        r.line_ = line;
        return r;
    }

    explicit operator bool() const { return value_.has_value(); }
    const T& value() const { return *value_; }
    T& value() { return *value_; }
    const T* operator->() const { return &*value_; }
    const std::string& error() const { return error_; }
    // The 1-based line the reason belongs to; 0 when the text has no lines to speak of.
    int line() const { return line_; }

private:
    Result() = default;
    std::optional<T> value_;
    std::string error_;
    int line_ = 0;
};

}  // namespace corvantis::notation
