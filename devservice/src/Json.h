#pragma once

#include <nlohmann/json.hpp>

/// Every JSON value of the service. The ordered flavour keeps members in the
/// order they are written, so answers read the same way as the client's own.
using Json = nlohmann::ordered_json;
