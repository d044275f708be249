#pragma once

#include "core/service/resultstatus.h"

#include <optional>
#include <stdexcept>
#include <utility>

namespace velko {

// The outcome of an operation whose failures the author can act on: a status, the value of a
// success (when the operation has one) and the error of a failure. Immutable.
template <typename T, typename E> class Result
{
public:
    Result(ResultStatus status, std::optional<T> value, std::optional<E> error)
        : m_status(status)
        , m_value(std::move(value))
        , m_error(std::move(error))
    {
        if (m_status == ResultStatus::error && !m_error)
            throw std::logic_error("A failed Result needs an error");
    }

    static Result success(T value) { return Result(ResultStatus::success, std::move(value), {}); }
    // A success that carries no value.
    static Result success() { return Result(ResultStatus::success, std::nullopt, {}); }
    static Result failure(E error) { return Result(ResultStatus::error, {}, std::move(error)); }

    ResultStatus status() const { return m_status; }
    bool isSuccess() const { return m_status == ResultStatus::success; }

    bool hasValue() const { return m_value.has_value(); }
    // Reading a value that is not there is a programming error.
    const T &value() const
    {
        if (!m_value)
            throw std::logic_error("Result has no value");
        return *m_value;
    }
    const std::optional<T> &optionalValue() const { return m_value; }

    const std::optional<E> &error() const { return m_error; }

    bool operator==(const Result &) const = default;

private:
    ResultStatus m_status;
    std::optional<T> m_value;
    std::optional<E> m_error;
};

} // namespace velko
