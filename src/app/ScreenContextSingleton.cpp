/*
 * Hands an engine its provided ScreenContext, or else a new, parentless one.
 */
#include "app/ScreenContextSingleton.h"

ScreenContext *ScreenContextSingleton::create(QQmlEngine *engine, QJSEngine *)
{
    if (ScreenContext *context = ScreenContext::providedTo(engine))
        return context;
    return new ScreenContext;
}
