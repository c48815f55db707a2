#pragma once

#include "platform/Clipboard.h"

/// @brief A clipboard of the test's own, so tests never touch the desktop's.
class FakeClipboard : public Clipboard
{
    Q_OBJECT

public:
    using Clipboard::Clipboard;

    QString content;

    void setText(const QString &text) override { content = text; }
    [[nodiscard]] QString text() const override { return content; }
};
