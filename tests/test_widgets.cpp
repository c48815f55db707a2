// The picture widgets: the address rule, the rounded picture, and
// SafeNetworkImage / Cover / Avatar loaded offscreen against the FakeService.
// (The count texts' plural forms are the languages' test's.)
#include "FakeService.h"
#include "QmlHarness.h"
#include "SamplePictures.h"
#include "models/Artist.h"
#include "models/Json.h"
#include "ui/widgets/ImageUrl.h"
#include "ui/widgets/RoundedPicture.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QQuickItem>
#include <QTest>

namespace {

/// Rows for both kinds of picture: square ones go through Image, rounded ones
/// through RoundedPicture, and both must behave alike.
void addPictureKinds()
{
    // The tests fetch this column with QFETCH(double, radius), and QTest insists on the same type,
    // so the rows hold 0.0 and 12.0 rather than whole numbers.
    QTest::addColumn<double>("radius");
    QTest::newRow("square") << 0.0;
    QTest::newRow("rounded") << 12.0;
}

using samples::twoColourPng;

// The address and the radius are left out here; each test hands them to create() as starting
// properties. The 120×80 size and the "landscape" icon are compared in the tests below, so they
// change together.
const QByteArray imageQml = R"(
import QtQuick
import Vorsai

SafeNetworkImage {
    width: 120
    height: 80
    fallbackIcon: "landscape"
}
)";

// The wrapper passes user and size on to an Avatar that can be found by name. Its root has no
// radius property, so picture() can't choose for it and the avatar tests look up "roundedPicture"
// themselves.
const QByteArray avatarQml = R"(
import QtQuick
import Vorsai

Item {
    property alias user: avatar.user
    property alias size: avatar.size
    Avatar { id: avatar; objectName: "avatar" }
}
)";

} // namespace

// Each test scripts the service's answers first and creates the scene second, because a usable
// address may be requested as soon as the scene exists.
class WidgetsTest : public QObject
{
    Q_OBJECT

    FakeService *m_service = nullptr;
    std::unique_ptr<QmlHarness> m_qml;

    // The path is joined on as plain text, so it has to bring its own leading slash.
    QString served(const QString &path) const { return m_service->baseUrl().toString() + path; }
    QQuickItem *tile() const { return m_qml->find("fallbackTile"); }
    /// The picture item in use: Image for square pictures, RoundedPicture for rounded ones.
    QQuickItem *picture() const
    {
        // The radius is read from the root at each call, so this works only after create(). A root
        // without that property reads as 0 and leads to "plainPicture".
        return m_qml->find(
            m_qml->root()->property("radius").toDouble() > 0 ? "roundedPicture" : "plainPicture");
    }

private Q_SLOTS:
    // QTest runs this before every data row as well as every test, so request counts start from
    // zero each time.
    void init()
    {
        m_service = new FakeService(this);
        m_qml = std::make_unique<QmlHarness>();
    }
    void cleanup()
    {
        // The scene goes before the service, so no item is left that could still be loading from a
        // deleted server. Deleting the service here also keeps one per row from piling up under
        // its parent.
        m_qml.reset();
        delete m_service;
    }

    void validImageUrl_data()
    {
        QTest::addColumn<QString>("address");
        // Null and empty differ here: the test reads isNull(), so a row written with "" would mean
        // "valid, with an empty result".
        QTest::addColumn<QString>("valid"); // null: not valid

        QTest::newRow("empty") << "" << QString();
        QTest::newRow("blanks") << " \t\n " << QString();
        QTest::newRow("https") << "https://cdn.example.com/c/1.jpg"
                               << "https://cdn.example.com/c/1.jpg";
        QTest::newRow("http with a port and a query") << "http://127.0.0.1:8080/a.png?v=2"
                                                      << "http://127.0.0.1:8080/a.png?v=2";
        QTest::newRow("blanks around are trimmed") << "  https://cdn.example.com/a.png \n"
                                                   << "https://cdn.example.com/a.png";
        // QUrl lowers the scheme as it parses, so the expected text is the normal form and not the
        // input.
        QTest::newRow("upper-case scheme") << "HTTPS://cdn.example.com/a.png"
                                           << "https://cdn.example.com/a.png";
        QTest::newRow("another scheme: ftp") << "ftp://files.example.com/a.png" << QString();
        QTest::newRow("another scheme: file") << "file:///home/me/a.png" << QString();
        QTest::newRow("another scheme: data") << "data:image/png;base64,iVBORw0KGgo=" << QString();
        QTest::newRow("relative path") << "uploads/covers/a.png" << QString();
        QTest::newRow("absolute path") << "/uploads/covers/a.png" << QString();
        // This parses with a host but no scheme, so a check of the host alone would let it
        // through; the next row is the reverse, a scheme without a host.
        QTest::newRow("no scheme but a host") << "//cdn.example.com/a.png" << QString();
        QTest::newRow("scheme with an empty host") << "http:///a.png" << QString();
        QTest::newRow("scheme only") << "https://" << QString();
        // The bracket opens an IPv6 address and is never closed, so QUrl finds the whole address
        // invalid.
        QTest::newRow("does not parse") << "http://[::1/a.png" << QString();
    }
    void validImageUrl()
    {
        QFETCH(QString, address);
        QFETCH(QString, valid);
        const std::optional<QUrl> url = images::validImageUrl(address);
        QCOMPARE(url.has_value(), !valid.isNull());
        if (url)
            QCOMPARE(url->toString(), valid);
        QCOMPARE(ImageUrl::valid(address), valid.isNull() ? QString() : valid); // what QML calls
    }

    void absentAddressesAreNotValid()
    {
        QVERIFY(ImageUrl::valid(QVariant()).isEmpty()); // undefined
        QVERIFY(ImageUrl::valid(QVariant::fromValue(nullptr)).isEmpty()); // null
        // An address may also arrive as a QUrl instead of a string, and must then be accepted too.
        QVERIFY(!ImageUrl::valid(QUrl(QStringLiteral("https://a.example/x.png"))).isEmpty());
    }

    // The picture is scaled to cover the box, centred, cut, and its corners
    // are transparent.
    void roundedPictureCoversAndRounds()
    {
        // A radius of 20 on a 40×40 box makes a full circle. The centre of pixel (0, 0) lies about
        // 27.6 from the middle, well outside it.
        const QImage image = images::roundedPicture(twoColourPng({ 160, 80 }), { 40, 40 }, 20);
        QCOMPARE(image.size(), QSize(40, 40));
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(image.pixel(39, 39)), 0);
        QCOMPARE(qAlpha(image.pixel(20, 20)), 255);
        // 160×80 scaled to 80×40 and its middle 40 columns kept: half red, half blue.
        QCOMPARE(QColor(image.pixel(10, 20)), QColor(Qt::red));
        // The cut starts at column 20 of the scaled picture, so column 30 here is column 50 there
        // and column 100 of the original 160, in the right half. Column 10 comes from column 60,
        // in the left.
        QCOMPARE(QColor(image.pixel(30, 20)), QColor(Qt::blue));
    }

    void roundedPictureOfSomethingElseIsNull()
    {
        // Two ways to get a null image: bytes that do not decode, and a good picture for a box
        // without area.
        QVERIFY(images::roundedPicture("<html>not a picture</html>", { 40, 40 }, 20).isNull());
        QVERIFY(images::roundedPicture(twoColourPng({ 8, 8 }), { 0, 0 }, 0).isNull());
    }

    // Unusable addresses show the tile at once and make no request.
    void unusableAddressShowsTheTileWithoutARequest_data()
    {
        // The column holds a QVariant so that one row can pass an invalid one, which QML sees as
        // undefined.
        QTest::addColumn<QVariant>("url");
        QTest::newRow("undefined") << QVariant();
        QTest::newRow("empty") << QVariant(QString());
        QTest::newRow("blanks") << QVariant(QStringLiteral("   "));
        QTest::newRow("ftp") << QVariant(QStringLiteral("ftp://127.0.0.1/a.png"));
        QTest::newRow("relative") << QVariant(QStringLiteral("covers/a.png"));
        QTest::newRow("empty host") << QVariant(QStringLiteral("http:///covers/a.png"));
    }
    void unusableAddressShowsTheTileWithoutARequest()
    {
        QFETCH(QVariant, url);
        QVERIFY(m_qml->create(imageQml, { { QStringLiteral("url"), url } }));
        QVERIFY(tile()->isVisible());
        // The tile's first child item is its icon, and the icon's name is that item's text.
        QCOMPARE(m_qml->find("fallbackTile")->findChild<QQuickItem *>()->property("text").toString(),
            QStringLiteral("landscape"));
        QCOMPARE(picture()->property("status").toInt(), 0); // Null: nothing requested
        // Time for a fault to show: a request for an address that is not one would go out now.
        QTest::qWait(100);
        QVERIFY(m_service->requests().isEmpty());
    }

    void loadedPictureReplacesTheTile_data() { addPictureKinds(); }
    void loadedPictureReplacesTheTile()
    {
        QFETCH(double, radius);
        m_service->on("/covers/a.png", ScriptedAnswer::raw(200, "image/png", twoColourPng({ 300, 200 })));
        QVERIFY(m_qml->create(imageQml,
            { { QStringLiteral("url"), QStringLiteral("  %1  ").arg(served("/covers/a.png")) },
                { QStringLiteral("radius"), radius } }));
        // The answer and the decoding come through the event loop, so this has to poll; the checks
        // after it rely on the load being over.
        QTRY_VERIFY(m_qml->root()->property("loaded").toBool());
        QVERIFY(picture()->isVisible());
        QVERIFY(!tile()->isVisible());
        QCOMPARE(m_service->count("/covers/a.png"), 1); // the trimmed address, once
        if (radius == 0) // decoded at the drawn size, not at 300×200
            QCOMPARE(picture()->property("sourceSize").toSize(), QSize(120, 80));
    }

    // A picture that failed, or has not come yet, leaves the tile in its place.
    void pictureNotShownShowsTheTile_data()
    {
        QTest::addColumn<double>("radius");
        QTest::addColumn<ScriptedAnswer>("answer");
        QTest::addColumn<int>("status"); ///< of the Image
        // Five seconds keep the answer out while the pending rows are checked, which takes far
        // less.
        const ScriptedAnswer slow
            = ScriptedAnswer::raw(200, "image/png", twoColourPng({ 20, 20 })).after(5000);
        // These are the numbers of QML's Image.status. The rounded rows expect the same ones, so
        // RoundedPicture has to keep to them.
        constexpr int loading = 2;
        constexpr int error = 3;
        QTest::newRow("square, error status")
            << 0.0 << ScriptedAnswer::raw(404, "image/png", "gone") << error;
        QTest::newRow("rounded, error status")
            << 12.0 << ScriptedAnswer::raw(500, "image/png", "oops") << error;
        // Status and content type are both fine here, so the error can only come from decoding the
        // body.
        QTest::newRow("square, not a picture")
            << 0.0 << ScriptedAnswer::raw(200, "image/png", "<html></html>") << error;
        QTest::newRow("rounded, not a picture")
            << 12.0 << ScriptedAnswer::raw(200, "image/png", "<html></html>") << error;
        QTest::newRow("square, pending") << 0.0 << slow << loading;
        QTest::newRow("rounded, pending") << 12.0 << slow << loading;
    }
    void pictureNotShownShowsTheTile()
    {
        QFETCH(double, radius);
        QFETCH(ScriptedAnswer, answer);
        QFETCH(int, status);
        m_service->on("/covers/bad.png", answer);
        QVERIFY(m_qml->create(imageQml,
            { { QStringLiteral("url"), served("/covers/bad.png") }, { QStringLiteral("radius"), radius } }));
        // Waiting for the request proves that the tile is there in spite of a real attempt, not
        // because nothing was asked for.
        QVERIFY(m_service->waitForRequests(1));
        QTRY_COMPARE(picture()->property("status").toInt(), status);
        QVERIFY(tile()->isVisible());
        QVERIFY(!picture()->isVisible());
        QVERIFY(!m_qml->root()->property("loaded").toBool());
    }

    void avatarWithoutPictureIsADarkDisc()
    {
        const Artist user = Artist::fromJson(Json { { "id", 3 }, { "username", "nova" } });
        QVERIFY(m_qml->create(avatarQml,
            { { QStringLiteral("user"), QVariant::fromValue(user) }, { QStringLiteral("size"), 34.0 } }));
        QQuickItem *avatar = m_qml->find("avatar");
        QCOMPARE(avatar->size(), QSizeF(34, 34));
        QVERIFY(tile()->isVisible());
        // Half of the size 34, which turns the square tile into a disc.
        QCOMPARE(tile()->property("radius").toDouble(), 17.0);
        QCOMPARE(tile()->property("color").value<QColor>(), QColor(0x17, 0x24, 0x38));
        auto *glyph = tile()->findChild<QQuickItem *>();
        QCOMPARE(glyph->property("text").toString(), QStringLiteral("person"));
        QCOMPARE(glyph->property("opacity").toDouble(), 0.54);
    }

    // The circle is cut out of the picture itself: its corners show what lies below.
    void avatarPictureIsACircle()
    {
        m_service->on("/avatars/nova.png", ScriptedAnswer::raw(200, "image/png", twoColourPng({ 96, 96 })));
        const Artist user = Artist::fromJson(Json { { "id", 3 }, { "username", "nova" },
            { "avatar_url", served("/avatars/nova.png").toStdString() } });
        QVERIFY(m_qml->create(avatarQml,
            { { QStringLiteral("user"), QVariant::fromValue(user) }, { QStringLiteral("size"), 48.0 } }));
        QTRY_COMPARE(m_qml->find("roundedPicture")->property("status").toInt(), 1); // Ready
        QVERIFY(!tile()->isVisible());

        QImage frame;
        // Ready does not mean painted, so frames are grabbed until the red half shows. The last
        // grab stays in frame for the checks below, and the outer brackets keep the comma inside
        // one macro argument.
        QTRY_VERIFY((frame = m_qml->window()->grabWindow(), QColor(frame.pixel(12, 24)) == QColor(Qt::red)));
        const QPointF origin = m_qml->find("avatar")->mapToScene({ 0, 0 });
        const auto at
            = [&](qreal x, qreal y) { return QColor(frame.pixel((origin + QPointF(x, y)).toPoint())); };
        // The 96×96 picture is drawn at 48, so x = 12 shows its column 24, in the red half, and x
        // = 36 its column 72, in the blue.
        QCOMPARE(at(12, 24), QColor(Qt::red));
        QCOMPARE(at(36, 24), QColor(Qt::blue));
        // The circle has its centre at (24, 24) and a radius of 24; (1, 1) is about 32.5 away and
        // (46, 46) about 31.
        QVERIFY(at(1, 1) != QColor(Qt::red)); // outside the circle
        QVERIFY(at(46, 46) != QColor(Qt::blue));
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so the moc include after this line has to
// stay for the test to link.
QTEST_MAIN(WidgetsTest)
#include "test_widgets.moc"
