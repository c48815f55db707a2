#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

/// `one` for a count of 1 and `many` for any other, with "%n" in it replaced
/// by the count: every count text in the views goes through here, so that
/// each has its singular and all of them can move to translated plural
/// forms in one place.
[[nodiscard]] QString plural(qint64 count, const QString &one, const QString &many);

/// @brief The count texts' rule for QML: `Plural.of(n, qsTr("%n track"), qsTr("%n tracks"))`.
class Plural : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE static QString of(qint64 count, const QString &one, const QString &many);
};
