// Pictures kept decoded: a rounded picture shown again is drawn from memory,
// without a request or a decode, and the memory keeps to its budget by
// letting the least recently shown go.
#include "FakeService.h"
#include "QmlHarness.h"
#include "SamplePictures.h"
#include "ui/widgets/PictureMemory.h"
#include "ui/widgets/RoundedPicture.h"

#include <QImage>
#include <QQuickItem>
#include <QTest>

namespace {

using samples::twoColourPng;

QImage filled(QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::gray);
    return image;
}

/// A rounded cover, 60×40 unless the test resizes it.
const QByteArray coverQml = R"(
import QtQuick
import Vorsai

Item {
    width: 200
    height: 100
    property alias url: cover.url
    property alias coverWidth: cover.width
    Cover { id: cover; objectName: "cover"; width: 60; height: 40; radius: 8 }
}
)";

} // namespace

class PictureMemoryTest : public QObject
{
    Q_OBJECT

    FakeService *m_service = nullptr;
    std::unique_ptr<QmlHarness> m_qml;

    QString served(const QString &path) const { return m_service->baseUrl().toString() + path; }
    [[nodiscard]] QQuickItem *picture() const { return m_qml->find("roundedPicture"); }
    [[nodiscard]] int status() const { return picture()->property("status").toInt(); }
    /// The colour drawn `x` pixels into the cover, halfway down.
    [[nodiscard]] QColor drawnAt(qreal x) const
    {
        const QImage frame = m_qml->window()->grabWindow();
        const QPointF at = m_qml->find("cover")->mapToScene({ x, 20 });
        return QColor(frame.pixel(at.toPoint()));
    }
    void show(const QString &path) { m_qml->root()->setProperty("url", served(path)); }

private Q_SLOTS:
    void init()
    {
        PictureMemory::shared().clear();
        PictureMemory::shared().setBudgetBytes(PictureMemory::defaultBudgetBytes);
        m_service = new FakeService(this);
        m_service->on("/covers/a.png",
            ScriptedAnswer::raw(200, "image/png", twoColourPng({ 90, 60 }, Qt::red, Qt::blue)));
        m_service->on("/covers/b.png",
            ScriptedAnswer::raw(200, "image/png", twoColourPng({ 90, 60 }, Qt::green, Qt::yellow)));
        m_qml = std::make_unique<QmlHarness>();
        QVERIFY(m_qml->create(coverQml));
    }
    void cleanup()
    {
        m_qml.reset();
        delete m_service;
        PictureMemory::shared().clear();
        PictureMemory::shared().setBudgetBytes(PictureMemory::defaultBudgetBytes);
    }

    // A card that scrolls back: its cover is drawn before any event runs,
    // and nothing is asked of the network layer (nor of its disk cache).
    void pictureShownAgainComesFromMemory()
    {
        show("/covers/a.png");
        QTRY_COMPARE(status(), 1); // Ready
        show("/covers/b.png");
        QCOMPARE(status(), 2); // Loading: b was never shown
        QTRY_COMPARE(status(), 1);
        QTRY_COMPARE(drawnAt(10), QColor(Qt::green));

        show("/covers/a.png");
        QCOMPARE(status(), 1);
        QVERIFY(m_qml->find("cover")->property("loaded").toBool());
        QCOMPARE(drawnAt(10), QColor(Qt::red));
        QCOMPARE(drawnAt(50), QColor(Qt::blue));
        // Time for a fault to show: a second fetch of a picture already held would go out now.
        QTest::qWait(100);
        QCOMPARE(m_service->count("/covers/a.png"), 1);
        QCOMPARE(m_service->count("/covers/b.png"), 1);
    }

    // A picture kept for one size is not another size's: a resized cover is
    // decoded anew at its new size, and stays on screen meanwhile.
    void resizedPictureIsDecodedAgainWithoutGoingBlank()
    {
        show("/covers/a.png");
        QTRY_COMPARE(status(), 1);
        show("/covers/b.png");
        QTRY_COMPARE(status(), 1);
        show("/covers/a.png"); // from memory: the file itself is not at hand
        QCOMPARE(status(), 1);

        QList<int> statuses;
        connect(qobject_cast<RoundedPicture *>(picture()), &RoundedPicture::changed, this,
            [&] { statuses << status(); });
        m_qml->root()->setProperty("coverWidth", 80);
        const QString resized = PictureMemory::keyOf(QUrl(served("/covers/a.png")), { 80, 40 }, 8);
        QTRY_VERIFY(!PictureMemory::shared().find(resized).isNull());
        QCOMPARE(PictureMemory::shared().find(resized).size(), QSize(80, 40));
        QCOMPARE(m_service->count("/covers/a.png"), 2);
        QVERIFY2(
            !statuses.contains(2) && !statuses.contains(0), "the cover left the screen while it was resized");
        QCOMPARE(status(), 1);
        QCOMPARE(drawnAt(30), QColor(Qt::red));
        QCOMPARE(drawnAt(50), QColor(Qt::blue));
    }

    // With room for one cover only, showing another lets the first go: it is
    // fetched again when it comes back, and still drawn right.
    void pictureLetGoIsFetchedAgain()
    {
        PictureMemory::shared().setBudgetBytes(60 * 40 * 4);
        show("/covers/a.png");
        QTRY_COMPARE(status(), 1);
        show("/covers/b.png");
        QTRY_COMPARE(status(), 1);
        QCOMPARE(PictureMemory::shared().usedBytes(), 60 * 40 * 4);

        show("/covers/a.png");
        QCOMPARE(status(), 2); // Loading
        QTRY_COMPARE(status(), 1);
        QCOMPARE(m_service->count("/covers/a.png"), 2);
        QTRY_COMPARE(drawnAt(10), QColor(Qt::red));
    }

    // The memory itself: bytes within the budget, the least recently used
    // let go first, whatever order things were kept and found in.
    void budgetLetsTheLeastRecentlyUsedGo_data()
    {
        QTest::addColumn<QStringList>("steps"); // "+name" keeps a 10×10 picture, "?name" finds one
        QTest::addColumn<QStringList>("kept");

        // The budget holds three 10×10 pictures.
        QTest::newRow("oldest goes") << QStringList { "+a", "+b", "+c", "+d" }
                                     << QStringList { "b", "c", "d" };
        QTest::newRow("found is used")
            << QStringList { "+a", "+b", "+c", "?a", "+d" } << QStringList { "a", "c", "d" };
        QTest::newRow("kept again is used")
            << QStringList { "+a", "+b", "+c", "+a", "+d" } << QStringList { "a", "c", "d" };
        QTest::newRow("missing find changes nothing")
            << QStringList { "+a", "+b", "?x", "+c", "+d" } << QStringList { "b", "c", "d" };
    }
    void budgetLetsTheLeastRecentlyUsedGo()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, kept);
        const qsizetype pictureBytes = filled({ 10, 10 }).sizeInBytes();
        PictureMemory memory(3 * pictureBytes);
        for (const QString &step : steps) {
            if (step.startsWith(u'+'))
                memory.insert(step.mid(1), filled({ 10, 10 }));
            else
                Q_UNUSED(memory.find(step.mid(1)));
            QVERIFY(memory.usedBytes() <= memory.budgetBytes());
        }
        QStringList found;
        for (const QString name : { "a", "b", "c", "d", "x" }) {
            if (!memory.find(name).isNull())
                found << name;
        }
        QCOMPARE(found, kept);
        QCOMPARE(memory.usedBytes(), kept.size() * pictureBytes);
    }

    void budgetBoundsBytesNotPictures()
    {
        const qsizetype smallBytes = filled({ 10, 10 }).sizeInBytes();
        PictureMemory memory(4 * smallBytes);
        memory.insert("small", filled({ 10, 10 }));
        memory.insert("wide", filled({ 30, 10 })); // three small ones' worth: the budget is full
        QCOMPARE(memory.usedBytes(), 4 * smallBytes);
        memory.insert("another", filled({ 10, 10 }));
        QVERIFY(memory.find("small").isNull());
        QVERIFY(memory.usedBytes() <= memory.budgetBytes());
        // A picture larger than the whole budget is not kept, and pushes nothing out.
        memory.insert("huge", filled({ 50, 10 }));
        QVERIFY(memory.find("huge").isNull());
        QVERIFY(!memory.find("another").isNull());
        // A smaller budget lets pictures go at once.
        memory.setBudgetBytes(smallBytes);
        QVERIFY(memory.usedBytes() <= smallBytes);
    }

    void keyNamesTheDrawnPicture()
    {
        const QUrl a(QStringLiteral("https://cdn.example.com/a.png"));
        const QString key = PictureMemory::keyOf(a, { 60, 40 }, 8);
        QCOMPARE(PictureMemory::keyOf(a, { 60, 40 }, 8), key);
        QVERIFY(PictureMemory::keyOf(a, { 40, 60 }, 8) != key);
        QVERIFY(PictureMemory::keyOf(a, { 60, 40 }, 8.5) != key);
        QVERIFY(PictureMemory::keyOf(QUrl(QStringLiteral("https://cdn.example.com/b.png")), { 60, 40 }, 8)
            != key);
    }
};

QTEST_MAIN(PictureMemoryTest)
#include "test_picture_memory.moc"
