/*
 * Compiles QML text, shows the resulting item in one reused window and clicks it with synthesized
 * mouse events. Construction applies the process-wide settings before it makes the engine and the
 * window. Each successful creation then replaces the current item, which the harness owns, while a
 * compile failure returns null and leaves the earlier item in place.
 */
#include "QmlHarness.h"

#include "ui/ScreenContext.h"

#include <QFontDatabase>
#include <QQmlComponent>
#include <QQuickStyle>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(VorsaiPlugin)

namespace {

/// What the application sets up once before it loads any QML.
void setUpOnce()
{
    // The initializer of a static runs once per process, however many harnesses are made. The
    // style has to be chosen before any Controls QML loads, and the graphics API before the first
    // window sets up its scene graph.
    static const bool done = [] {
        QQuickStyle::setStyle(QStringLiteral("Material"));
        // The offscreen platform has no GPU; the software scene graph draws everything.
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        if (QFontDatabase::addApplicationFont(QStringLiteral(":/Vorsai/assets/MaterialIcons-Regular.ttf"))
            < 0)
            qWarning("QmlHarness: the icon font is not in the resources");
        return true;
    }();
    Q_UNUSED(done);
}

} // namespace

QmlHarness::QmlHarness()
{
    setUpOnce();
    m_engine = std::make_unique<QQmlEngine>();
    m_engine->addImportPath(QStringLiteral("qrc:/"));
    m_window = std::make_unique<QQuickWindow>();
}

QmlHarness::~QmlHarness()
{
    // setParentItem() sets only a visual parent, so the window would not delete the item; it goes
    // first, while its window and engine still exist.
    delete m_root;
    m_window.reset();
    m_engine.reset();
}

QQuickItem *QmlHarness::create(const QByteArray &qml, const QVariantMap &inputs, QSize size)
{
    QVariantMap properties = inputs;
    // take() removes the entry, so "context" never reaches the component as an initial property.
    if (auto *context
        = qobject_cast<ScreenContext *>(properties.take(QStringLiteral("context")).value<QObject *>()))
        ScreenContext::provide(*m_engine, context);
    QQmlComponent component(m_engine.get());
    component.setData(qml, QUrl(QStringLiteral("qrc:/harness/Harnessed.qml")));
    // Qt 6.4 crashes creating a component that failed to compile.
    QObject *object = component.isError() ? nullptr : component.createWithInitialProperties(properties);
    if (!object) {
        for (const QQmlError &error : component.errors())
            qWarning().noquote() << error.toString();
        return nullptr;
    }
    // Pointers to the item of an earlier create(), or to its children, are invalid from here on.
    delete m_root;
    m_root = qobject_cast<QQuickItem *>(object);
    if (!m_root) {
        delete object;
        qWarning("QmlHarness: the component is not an item");
        return nullptr;
    }
    m_window->resize(size);
    m_root->setParentItem(m_window->contentItem());
    if (m_root->width() <= 0) // a bar or a page fills the window's width
        m_root->setWidth(size.width());
    m_window->show();
    if (!QTest::qWaitForWindowExposed(m_window.get()))
        qWarning("QmlHarness: the window was not exposed");
    return m_root;
}

void QmlHarness::click(QQuickItem *item, std::optional<QPointF> at)
{
    const QPointF local = at.value_or(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(m_window.get(), Qt::LeftButton, Qt::NoModifier, item->mapToScene(local).toPoint());
}
