#pragma once

#include "core/Background.h"
#include "models/Json.h"

#include <QCoroTask>
#include <type_traits>
#include <utility>

/// The records of an answer, decoded by `decode` on a worker thread, which
/// also frees the answer: a list of thousands of records is neither built nor
/// let go of on the interface thread. A failure of `decode` is thrown here.
template<typename Decode>
QCoro::Task<std::invoke_result_t<Decode &, const Json &>> decodeInBackground(Json answer, Decode decode)
{
    auto decoding = [answer = std::move(answer), decode = std::move(decode)]() mutable {
        return decode(std::as_const(answer));
    };
    auto decoded = background::run(std::move(decoding));
    co_return co_await std::move(decoded);
}
