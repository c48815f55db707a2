#pragma once

#include <QByteArray>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSize>
#include <QString>
#include <QVariantMap>
#include <memory>
#include <optional>

/// @brief Loads QML of the Vorsai module as the application does (Material
/// style, the icon font) into an offscreen window, for view tests.
///
/// Linking this harness also imports the module's static QML plugin.
class QmlHarness
{
public:
    QmlHarness();
    ~QmlHarness();

    [[nodiscard]] QQmlEngine &engine() { return *m_engine; }
    [[nodiscard]] QQuickWindow *window() const { return m_window.get(); }
    /// The item made by the last create().
    [[nodiscard]] QQuickItem *root() const { return m_root; }

    /// Creates the component in `qml` (with its own imports), sets `properties`
    /// before its bindings complete, and shows it in the window at `size`.
    /// A ScreenContext under the name "context" is not a property: it is
    /// provided to the engine, whose views and states all use the first one.
    /// Returns null, with the QML errors as test warnings, when that fails.
    QQuickItem *create(const QByteArray &qml, const QVariantMap &properties = {}, QSize size = { 1000, 600 });

    /// The created item or one of its descendants with that objectName.
    template<typename T = QQuickItem> [[nodiscard]] T *find(const QString &objectName) const
    {
        if (!m_root)
            return nullptr;
        if (m_root->objectName() == objectName)
            return qobject_cast<T *>(m_root);
        return m_root->findChild<T *>(objectName);
    }

    /// A left click in the middle of `item` (or at `at`, in item coordinates).
    void click(QQuickItem *item, std::optional<QPointF> at = std::nullopt);

private:
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QQuickWindow> m_window;
    QQuickItem *m_root = nullptr;
};
