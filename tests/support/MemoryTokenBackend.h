#pragma once

#include "session/TokenBackend.h"

#include <optional>
#include <stdexcept>

/// @brief Tokens kept in memory, for tests of what uses a store: it counts
/// writes and erasures and can be told to fail like an unreachable vault.
class MemoryTokenBackend : public TokenBackend
{
public:
    SessionTokens tokens;
    int reads = 0;
    int writes = 0;
    int erasures = 0;
    /// When set, the operation fails with this text.
    std::optional<QString> readFailure;
    std::optional<QString> writeFailure;
    std::optional<QString> eraseFailure;

    [[nodiscard]] QString description() const override { return QStringLiteral("memory"); }

    QCoro::Task<SessionTokens> read() override
    {
        ++reads;
        failIf(readFailure);
        co_return SessionTokens(tokens); // a copy: QCoro moves from a co_returned lvalue
    }
    QCoro::Task<> write(SessionTokens written) override
    {
        ++writes;
        failIf(writeFailure);
        tokens = written;
        co_return;
    }
    QCoro::Task<> erase() override
    {
        ++erasures;
        failIf(eraseFailure);
        tokens = {};
        co_return;
    }

private:
    static void failIf(const std::optional<QString> &failure)
    {
        if (failure)
            throw std::runtime_error(failure->toStdString());
    }
};
