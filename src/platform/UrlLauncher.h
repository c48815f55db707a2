#pragma once

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

/// @brief Hands web addresses to the system's browser.
///
/// Addresses come from the service, and the system opens whatever it is given:
/// a file: or smb: address, a relative path or a registered custom scheme can
/// open a local file or start a program. So only http and https addresses with
/// a host go out, and the check sits in the one public way in, where no caller
/// can skip it; a subclass only makes the system call.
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

    /// Opens `url` outside the application when isWebAddress() holds for it.
    /// False for any other address, and when the system could not open it.
    Q_INVOKABLE bool openUrl(const QUrl &url);

    /// An absolute http or https address with a host.
    [[nodiscard]] static bool isWebAddress(const QUrl &url);

protected:
    /// Hands an address that passed the check to the system.
    virtual bool launch(const QUrl &url) = 0;
};

/// @brief The launcher of the desktop session (QDesktopServices).
class DesktopUrlLauncher : public UrlLauncher
{
    Q_OBJECT
    QML_ELEMENT

public:
    using UrlLauncher::UrlLauncher;

protected:
    bool launch(const QUrl &url) override;
};
