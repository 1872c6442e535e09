// Errors as values: a fallible operation returns a Result, holding either its
// value or an Error that says what went wrong, in words for a person.
#pragma once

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

}  // namespace tp
