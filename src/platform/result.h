// Errors as values: a fallible operation returns a Result, holding either its
// value or an Error that says what went wrong, in words for a person. One that
// gives back nothing but success returns Result<void>, made by `return {};`.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace tp {

struct Error {
    std::string message;
};

template <typename T>
class [[nodiscard]] Result {
public:
    Result(T value) : m_value(std::move(value)) {}
    Result(Error error) : m_value(std::move(error)) {}

    bool Ok() const { return std::holds_alternative<T>(m_value); }
    explicit operator bool() const { return Ok(); }

    T& Value() { return std::get<T>(m_value); }
    const T& Value() const { return std::get<T>(m_value); }
    T&& Take() { return std::get<T>(std::move(m_value)); }
    const Error& Failure() const { return std::get<Error>(m_value); }

private:
    std::variant<T, Error> m_value;
};

// Success, or the Error of an operation that has nothing else to give back.
template <>
class [[nodiscard]] Result<void> {
public:
    Result() = default;
    Result(Error error) : m_error(std::move(error)) {}

    bool Ok() const { return !m_error.has_value(); }
    explicit operator bool() const { return Ok(); }

    const Error& Failure() const { return *m_error; }

private:
    std::optional<Error> m_error;
};

}  // namespace tp

// TP_TRY(operation): runs `operation`, which gives a Result; when it failed, the
// function it is written in returns that Error at once. Only a macro can return
// from the function around it, and this one spares each step of a setup or a
// check its own `if (!done) return done.Failure();`. Use it where the value is
// not needed; where it is, test and take the Result by hand.
#define TP_TRY(...)                                                                               \
    do {                                                                                          \
        if (auto tp_try_done_ = (__VA_ARGS__); !tp_try_done_.Ok()) return tp_try_done_.Failure(); \
    } while (false)
