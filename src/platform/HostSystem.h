#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

/// @brief The operating system the application runs on, named for people.
class HostSystem : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString name READ name CONSTANT)

public:
    using QObject::QObject;

    /// The system's own name for itself ("Debian GNU/Linux 12 (bookworm)"),
    /// else its kernel's ("Linux") where it gives none.
    [[nodiscard]] static QString name();
};
