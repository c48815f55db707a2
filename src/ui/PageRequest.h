#pragma once

#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

/// @brief One page the navigator asks the window to push: the view to create,
/// its inputs, and, once the window has made it, the page itself.
///
/// Objects handed to the page as inputs (a queue model, a callback) belong to
/// the request until the page exists, and to the page from then on, so they
/// live exactly as long as the page that uses them.
class PageRequest : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The navigator makes page requests.")
    /// The QML file of the page's view.
    Q_PROPERTY(QUrl view READ view CONSTANT)
    /// The page's own inputs; the window adds what every page is given.
    Q_PROPERTY(QVariantMap inputs READ inputs CONSTANT)

public:
    PageRequest(QUrl view, QVariantMap inputs, QObject *parent = nullptr);

    [[nodiscard]] QUrl view() const { return m_view; }
    [[nodiscard]] QVariantMap inputs() const { return m_inputs; }
    /// The page the window made, or null when it made none (or it has closed).
    [[nodiscard]] QObject *page() const { return m_page; }

    /// Passes `input` to the page under `name`; the request, then the page, owns it.
    void addOwnedInput(const QString &name, QObject *input);
    /// The window has pushed `page` for this request.
    Q_INVOKABLE void accept(QObject *page);

private:
    QUrl m_view;
    QVariantMap m_inputs;
    QPointer<QObject> m_page;
};
