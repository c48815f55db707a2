/*
 * Forwards both calls to the application's clipboard, so a QGuiApplication has to exist first.
 */
#include "platform/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

void SystemClipboard::setText(const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
}

QString SystemClipboard::text() const
{
    return QGuiApplication::clipboard()->text();
}
