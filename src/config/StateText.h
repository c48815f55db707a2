#pragma once

#include "models/Json.h"

#include <QString>
#include <QVariant>

/// Values of the state file that are kept as JSON text.
namespace statetext {

/// The JSON a value of the file holds as text; a discarded value when it is
/// not JSON, and null when the value is absent.
[[nodiscard]] Json jsonIn(const QVariant &value);
[[nodiscard]] QString jsonText(const Json &value);

} // namespace statetext
