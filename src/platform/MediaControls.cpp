/*
 * Picks the Linux implementation, MPRIS, and puts it on the session bus.
 */
#include "platform/MediaControls.h"

#include "platform/MprisMediaControls.h"

#include <QDBusConnection>

MediaControls *MediaControls::forSystem(QObject *parent)
{
    return MprisMediaControls::onBus(QDBusConnection::sessionBus(), parent);
}
