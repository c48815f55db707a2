#pragma once

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

/// @brief Hands an address to the system: the default browser for web
/// addresses, the registered handler for anything else.
///
/// States receive it from their view so that tests can stand in for the
/// browser.
class UrlLauncher : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The window provides the URL launcher.")

public:
    using QObject::QObject;

    /// Opens `url` outside the application; false when the system could not.
    Q_INVOKABLE virtual bool openUrl(const QUrl &url) = 0;
};

/// @brief The launcher of the desktop session (QDesktopServices).
class DesktopUrlLauncher : public UrlLauncher
{
    Q_OBJECT
    QML_ELEMENT

public:
    using UrlLauncher::UrlLauncher;

    bool openUrl(const QUrl &url) override;
};
