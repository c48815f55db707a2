// The page widgets (PageFrame, Section, ErrorBox) and the picture cache on disk.
#include "FakeService.h"
#include "QmlHarness.h"
#include "TaskRunner.h"
#include "platform/ImageCache.h"
#include "platform/NetworkAccess.h"

#include <QBuffer>
#include <QImage>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QQmlComponent>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Encodes a solid 64 by 64 picture in memory. The tests call this again for each comparison, so
// they rely on equal images encoding to equal bytes.
QByteArray png()
{
    QImage image(QSize(64, 64), QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

/// Fetches `url` with `manager` and waits for the whole answer.
QByteArray fetch(QNetworkAccessManager &manager, const QUrl &url)
{
    // The reply is deleted when this function returns, while the caller's manager is still alive.
    // An HTTP error also counts as finished, so a 404 gives back its body here and the status is
    // not checked.
    std::unique_ptr<QNetworkReply> reply(manager.get(QNetworkRequest(url)));
    // If the wait gives up, the result is empty, which can't equal png(), so a comparing test
    // fails there.
    if (!testing::spinUntil([&] { return reply->isFinished(); }))
        return {};
    return reply->readAll();
}

// The 1500 pixel block makes the body taller than the 600 pixel window used below, so there is
// something to scroll. The object names are the handles for qml.find().
const QByteArray frameQml = R"(
import QtQuick
import Vorsai

PageFrame {
    anchors.fill: parent
    title: "Library"

    Column {
        objectName: "column"
        width: parent.width

        Section { objectName: "section"; width: parent.width; title: "Artists" }
        Rectangle { objectName: "block"; width: parent.width; height: 1500; color: "gray" }
    }
}
)";

// In onRetry, parent is the root Item, so each retry signal raises a counter the test can read
// from the root.
const QByteArray errorQml = R"(
import QtQuick
import Vorsai

Item {
    property int retries: 0
    anchors.fill: parent

    ErrorBox {
        anchors.fill: parent
        message: "The service is down."
        onRetry: parent.retries++
    }
}
)";

} // namespace

// Qt Test runs each private slot as a separate test. Every slot builds its own harness or service
// and folder, so none depends on what another left behind.
class WidgetsPageTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pageFrameLaysOutHeadingAndScrollingBody()
    {
        QmlHarness qml;
        QVERIFY(qml.create(frameQml, {}, { 900, 600 }));
        auto *title = qml.find("pageTitle");
        QCOMPARE(title->property("text").toString(), QStringLiteral("Library"));
        QCOMPARE(title->x(), 28.0);
        QCOMPARE(title->height(), 76.0);
        QCOMPARE(title->property("font").value<QFont>().pixelSize(), 28);
        QVERIFY(title->property("font").value<QFont>().bold());

        auto *scroller = qml.find("pageScroller");
        QCOMPARE(scroller->y(), 76.0);
        QCOMPARE(scroller->height(), 600.0 - 76);
        auto *column = qml.find("column");
        // Mapped into the scroller, because x() alone is relative to the column's direct parent.
        QCOMPARE(column->mapToItem(scroller, { 0, 0 }).x(), 28.0);
        QCOMPARE(column->width(), 900.0 - 2 * 28);
        // All of the body scrolls, with 100 pixels of room after it.
        const qreal bodyHeight = column->height();
        QCOMPARE(scroller->property("contentHeight").toReal(), bodyHeight + 100);
        // Scrolls to the very end: content height minus visible height. With a 524 pixel scroller,
        // the column's bottom edge should then sit at 524 - 100 = 424.
        scroller->setProperty("contentY", bodyHeight + 100 - scroller->height());
        QTRY_COMPARE(column->mapToItem(scroller, { 0, bodyHeight }).y(), scroller->height() - 100);
    }

    void sectionSpacing()
    {
        QmlHarness qml;
        QVERIFY(qml.create(frameQml));
        auto *section = qml.find("section");
        auto *label = qml.find("sectionTitle");
        QCOMPARE(label->property("text").toString(), QStringLiteral("Artists"));
        QCOMPARE(label->y(), 28.0);
        // The label's height depends on the font, so it is measured; only the 28 above and the 12
        // below are fixed.
        QCOMPARE(section->height(), 28 + label->height() + 12);
        QCOMPARE(label->property("font").value<QFont>().pixelSize(), 20);
        QVERIFY(label->property("font").value<QFont>().bold());
        // The column sets no spacing, so the block starts exactly where the section ends.
        QCOMPARE(qml.find("block")->y(), section->height());
    }

    void errorBoxShowsTheMessageAndRetries()
    {
        QmlHarness qml;
        QVERIFY(qml.create(errorQml, {}, { 800, 500 }));
        auto *message = qml.find("errorMessage");
        auto *button = qml.find("retryButton");
        QCOMPARE(message->property("text").toString(), QStringLiteral("The service is down."));
        QCOMPARE(button->property("text").toString(), QStringLiteral("Try again"));
        // Centred, the button 12 pixels under the text.
        const QPointF messageAt = message->mapToScene({ 0, 0 });
        // Scene coordinates keep the two positions comparable even if the items have different
        // parents.
        const QPointF buttonAt = button->mapToScene({ 0, 0 });
        QCOMPARE(buttonAt.y() - (messageAt.y() + message->height()), 12.0);
        QCOMPARE(qRound(messageAt.x() + message->width() / 2), 400);
        // The middle of the pair, from the top of the text to the bottom of the button, must be
        // half of 500. One pixel of slack allows for rounding.
        QVERIFY(qAbs((messageAt.y() + buttonAt.y() + button->height()) / 2 - 250) <= 1);
        qml.click(button);
        qml.click(button);
        QCOMPARE(qml.root()->property("retries").toInt(), 2);
    }

    // A picture is fetched once: a second manager on the same folder (another
    // page, or the next run) answers from the disk.
    void picturesAreFetchedOncePerCacheFolder()
    {
        FakeService service;
        service.on("/covers/a.png", ScriptedAnswer::raw(200, "image/png", png()));
        QTemporaryDir folder;
        ImageCacheFactory factory(folder.path());
        const QUrl url(service.baseUrl().toString() + QStringLiteral("/covers/a.png"));

        std::unique_ptr<QNetworkAccessManager> first(factory.create(nullptr));
        QCOMPARE(fetch(*first, url), png());
        // Destroying the first manager leaves the second with only the folder to answer from.
        first.reset();
        std::unique_ptr<QNetworkAccessManager> second(factory.create(nullptr));
        QCOMPARE(fetch(*second, url), png());
        QCOMPARE(fetch(*second, url), png());
        // Three fetches, one request: only the first reached the service.
        QCOMPARE(service.count("/covers/a.png"), 1);
    }

    // A failed download is not kept: the picture is asked for again later.
    void failuresAreNotCached()
    {
        FakeService service;
        service.on("/covers/c.png", ScriptedAnswer::raw(404, "text/html", "<p>not yet</p>"));
        QTemporaryDir folder;
        ImageCacheFactory factory(folder.path());
        const QUrl url(service.baseUrl().toString() + QStringLiteral("/covers/c.png"));
        std::unique_ptr<QNetworkAccessManager> manager(factory.create(nullptr));
        // The result is ignored, but the wait matters: the 404 must have arrived before the answer
        // is replaced below.
        fetch(*manager, url);
        service.on("/covers/c.png", ScriptedAnswer::raw(200, "image/png", png()));
        QCOMPARE(fetch(*manager, url), png());
        QCOMPARE(fetch(*manager, url), png());
        // The 404 and the first good download make two requests; the third fetch comes from the
        // cache.
        QCOMPARE(service.count("/covers/c.png"), 2);
    }

    void qmlPicturesGoThroughTheCache()
    {
        FakeService service;
        service.on("/covers/b.png", ScriptedAnswer::raw(200, "image/png", png()));
        QTemporaryDir folder;
        ImageCacheFactory factory(folder.path());
        const QString url = service.baseUrl().toString() + QStringLiteral("/covers/b.png");
        const QByteArray imageQml
            = "import QtQuick\nImage { asynchronous: true; source: \"" + url.toUtf8() + "\" }";

        // Each run has a new engine, while the factory and folder outlive both.
        for (int run = 0; run < 2; ++run) {
            QmlHarness qml;
            // Must be set before the QML is created, so that the engine's network access already
            // uses the factory.
            qml.engine().setNetworkAccessManagerFactory(&factory);
            QVERIFY(qml.create(imageQml));
            QTRY_COMPARE(qml.root()->property("status").toInt(), 1); // Image.Ready
        }
        QCOMPARE(service.count("/covers/b.png"), 1);
        // A count of 1 could also come from a picture held in memory; files in the folder show
        // that the disk cache was written.
        QVERIFY(!QDir(folder.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot));
    }
};

// Supplies main() with the application object that Qt Quick needs. The moc file is included after
// it because the Q_OBJECT class is declared in a source file.
QTEST_MAIN(WidgetsPageTest)
#include "test_widgets_page.moc"
