#pragma once

#include <QString>
#include <optional>

/// The embedded web engine of the platform (Qt WebEngine, Chromium inside).
namespace webview {

/// Sets the web engine up. It shares the window toolkit's graphics context, so
/// this must run once before the QGuiApplication is created.
void prepare();

/// Why no embedded web view can start in this process, as a sentence to show;
/// empty when one can.
[[nodiscard]] QString unavailableReason();

/// The version of the Chromium inside the web engine, or nothing when no
/// embedded web view can start (see unavailableReason()).
[[nodiscard]] std::optional<QString> runtimeVersion();

} // namespace webview
