/*
 * Tells the two error classes apart at run time; neither derives from the other, so the order of
 * the casts does not matter.
 */
#include "api/ApiException.h"

QString errorText(const std::exception &error)
{
    if (const auto *api = dynamic_cast<const ApiException *>(&error))
        return api->message();
    if (const auto *transport = dynamic_cast<const TransportError *>(&error))
        return transport->message();
    return QString::fromUtf8(error.what());
}
