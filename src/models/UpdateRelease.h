#pragma once

#include "models/Json.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

/// @brief The service's answer about the latest release of the desktop client.
class UpdateRelease
{
    Q_GADGET
    QML_VALUE_TYPE(updateRelease)
    /// As sent, blanks included; the check compares it trimmed.
    Q_PROPERTY(QString latestVersion READ latestVersion CONSTANT)
    Q_PROPERTY(QString releaseNotes READ releaseNotes CONSTANT)
    /// As sent; opened only when it is a web address.
    Q_PROPERTY(QString downloadUrl READ downloadUrl CONSTANT)
    /// The notes hold more than white space.
    Q_PROPERTY(bool hasReleaseNotes READ hasReleaseNotes CONSTANT)
    /// The download address holds more than white space.
    Q_PROPERTY(bool hasDownloadUrl READ hasDownloadUrl CONSTANT)

public:
    [[nodiscard]] static UpdateRelease fromJson(const Json &answer);

    [[nodiscard]] QString latestVersion() const { return m_latestVersion; }
    [[nodiscard]] QString releaseNotes() const { return m_releaseNotes; }
    [[nodiscard]] QString downloadUrl() const { return m_downloadUrl; }
    [[nodiscard]] bool hasReleaseNotes() const { return !m_releaseNotes.trimmed().isEmpty(); }
    [[nodiscard]] bool hasDownloadUrl() const { return !m_downloadUrl.trimmed().isEmpty(); }

    friend bool operator==(const UpdateRelease &, const UpdateRelease &) = default;

private:
    QString m_latestVersion;
    QString m_releaseNotes;
    QString m_downloadUrl;
};
