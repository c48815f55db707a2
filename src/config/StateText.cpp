/*
 * Converts between stored setting values and JSON, going through UTF-8 both ways.
 */
#include "config/StateText.h"

namespace statetext {

Json jsonIn(const QVariant &value)
{
    return json::parse(value.toString().toUtf8());
}

QString jsonText(const Json &value)
{
    return QString::fromUtf8(json::serialize(value));
}

} // namespace statetext
