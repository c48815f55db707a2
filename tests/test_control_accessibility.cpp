// What Qt Quick's controls tell assistive tools once the corrections are in
// place: only the control with the keyboard says it is focused, not the
// focus scopes around it, and a slider that says its place in words gives
// no number beside them. (tests/accessibility_bus.py reads the same over the
// real bus.)
#include "platform/ControlAccessibility.h"

#include <QAccessible>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <memory>

namespace {

/// A window with a page stack around a pane around a field and a button,
/// as the application's screens nest them. The roles are given: without a
/// platform bridge (offscreen) the controls take theirs only when one is
/// there.
constexpr auto nestedScreen = R"(
import QtQuick
import QtQuick.Controls
Window {
    width: 400; height: 300; visible: true
    StackView {
        objectName: "stack"
        Accessible.role: Accessible.LayeredPane
        anchors.fill: parent
        initialItem: Pane {
            objectName: "pane"
            Accessible.role: Accessible.Pane
            Accessible.name: "Page"
            Column {
                TextField { objectName: "field"; Accessible.name: "Field" }
                Button { objectName: "button"; text: "Go"; Accessible.role: Accessible.Button }
            }
        }
    }
}
)";

QAccessible::State stateOf(QObject *object)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(object);
    return accessible ? accessible->state() : QAccessible::State();
}

} // namespace

class ControlAccessibilityTest : public QObject
{
    Q_OBJECT

    QQmlEngine m_engine;

    std::unique_ptr<QObject> make(const QByteArray &qml)
    {
        QQmlComponent component(&m_engine);
        component.setData(qml, QUrl());
        std::unique_ptr<QObject> made(component.create());
        if (!made)
            qWarning() << component.errors();
        return made;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // As when a screen reader runs: controls take their roles when it does.
        QAccessible::setActive(true);
        controlaccessibility::install();
    }

    void onlyTheControlWithTheKeyboardSaysItIsFocused_data()
    {
        QTest::addColumn<QString>("holder");
        QTest::newRow("a field inside the pane") << "field";
        QTest::newRow("a button inside the pane") << "button";
        QTest::newRow("the pane itself") << "pane";
    }
    void onlyTheControlWithTheKeyboardSaysItIsFocused()
    {
        QFETCH(QString, holder);
        const std::unique_ptr<QObject> made = make(nestedScreen);
        auto *window = qobject_cast<QQuickWindow *>(made.get());
        QVERIFY(window);
        window->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(window));
        auto *focused = window->findChild<QQuickItem *>(holder);
        QVERIFY(focused);
        focused->forceActiveFocus();
        QCOMPARE(window->activeFocusItem(), focused);

        for (const char *name : { "stack", "pane", "field", "button" }) {
            auto *item = window->findChild<QQuickItem *>(QLatin1String(name));
            QVERIFY(item);
            QCOMPARE(bool(stateOf(item).focused), item == focused);
        }
    }

    void aSliderThatSaysItsPlaceGivesNoNumber_data()
    {
        QTest::addColumn<QString>("declarations");
        QTest::addColumn<bool>("number");
        QTest::newRow("its place in words")
            << R"(property string valueText: "0:17 of 60:00"; Accessible.name: "Position, " + valueText)"
            << false;
        QTest::newRow("only its number") << R"(Accessible.name: "Position")" << true;
    }
    void aSliderThatSaysItsPlaceGivesNoNumber()
    {
        QFETCH(QString, declarations);
        QFETCH(bool, number);
        const std::unique_ptr<QObject> slider = make(QStringLiteral(
            "import QtQuick\nimport QtQuick.Controls\nSlider { from: 0; to: 3600000; value: 17000; %1 }")
                                                         .arg(declarations)
                                                         .toUtf8());
        QVERIFY(slider);
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(slider.get());
        QVERIFY(accessible);
        QCOMPARE(accessible->role(), QAccessible::Slider);
        QCOMPARE(accessible->valueInterface() != nullptr, number);
        // Its steps stay in reach either way.
        QVERIFY(accessible->actionInterface());
    }
};

QTEST_MAIN(ControlAccessibilityTest)
#include "test_control_accessibility.moc"
