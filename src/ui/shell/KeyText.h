#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

/// @brief Key sequences as the desktop writes them, for the menus' key hints,
/// and as people read them, for the list of shortcuts.
class KeyText : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// `sequence`, in portable text ("Ctrl+Right", "Media Next"), in the
    /// platform's own words; empty for nothing it knows.
    Q_INVOKABLE static QString of(const QString &sequence);
    /// The same in words a reader takes in at a glance and a screen reader
    /// speaks: keys that are punctuation or media buttons by their names
    /// ("Ctrl+Comma", "Play/Pause media key"); empty for nothing it knows.
    Q_INVOKABLE static QString spelled(const QString &sequence);
};
