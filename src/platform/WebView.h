#pragma once

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>
#include <optional>

/// @brief An embedded web view, as a card that shows a web page asks for it:
/// find out whether one can run here, start it, forbid the page windows of its
/// own, load an address, and release it.
///
/// The operations run in that order. A failure is an exception whose text is
/// fit to show as it stands. Disposing (or deleting the object) releases the
/// browser surface at once, also in the middle of the sequence.
class WebView : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A card makes the web view of the platform.")

public:
    using QObject::QObject;

    /// The version of the web engine that would run the view, or nothing when
    /// no embedded web view can run on this system.
    [[nodiscard]] virtual std::optional<QString> runtimeVersion() const = 0;
    /// Why no embedded web view can run here, as a sentence to show (what is
    /// missing or refused); asked when runtimeVersion() is nothing.
    [[nodiscard]] virtual QString unavailableReason() const = 0;
    /// Creates the browser surface, hidden until the card shows it.
    virtual QCoro::Task<> initialise() = 0;
    /// The page may not open windows or tabs of its own.
    virtual QCoro::Task<> denyPopups() = 0;
    /// Starts loading `address`; the page then loads inside the view. Pages
    /// stay on the host of `address`: the view follows no link to another.
    virtual QCoro::Task<> load(QUrl address) = 0;
    /// Releases the browser surface; the view can not be used again.
    virtual void dispose() = 0;
};
