#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

/// @brief Key sequences as the desktop writes them, for the menus' key hints
/// and the list of shortcuts.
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
};
