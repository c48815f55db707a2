#pragma once

#include "ui/ScreenContext.h"

#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

/// @brief Registers ScreenContext as the singleton `ScreenContext` of each QML
/// engine: the context provided to that engine, else an empty one that the
/// engine owns (its screens then reach nothing).
///
/// A registration of its own because Qt 6.4 makes a default-constructible
/// singleton with its constructor and never asks the type's own factory.
struct ScreenContextSingleton
{
    Q_GADGET
    QML_FOREIGN(ScreenContext)
    QML_NAMED_ELEMENT(ScreenContext)
    QML_SINGLETON

public:
    static ScreenContext *create(QQmlEngine *engine, QJSEngine *);
};
