#pragma once

#include "models/SessionTokens.h"

#include <QTest>

/// How QCOMPARE shows a pair of test tokens when they differ.
inline char *toString(const SessionTokens &tokens)
{
    return QTest::toString(
        QStringLiteral("{access \"%1\", refresh \"%2\"}").arg(tokens.accessToken, tokens.refreshToken));
}
