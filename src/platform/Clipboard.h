#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

/// @brief The system clipboard, for plain text.
class Clipboard : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The window provides the clipboard.")

public:
    using QObject::QObject;

    Q_INVOKABLE virtual void setText(const QString &text) = 0;
    [[nodiscard]] Q_INVOKABLE virtual QString text() const = 0;
};

/// @brief The clipboard of the desktop session (QGuiApplication::clipboard()).
class SystemClipboard : public Clipboard
{
    Q_OBJECT
    QML_ELEMENT

public:
    using Clipboard::Clipboard;

    void setText(const QString &text) override;
    [[nodiscard]] QString text() const override;
};
